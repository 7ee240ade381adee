// Hands the request module the session's tokens, renewal and sign-out (the request layer cannot import
// the session layer above it).
import { installSessionHooks } from '../api/sessionHooks';
import { dispatchSessionExpired } from './events';
import { isEndedImpersonationTab, isImpersonating } from './impersonation';
import { DEV_PLACEHOLDER_TOKEN, isTokenExpired } from './jwt';
import { logoutUser } from './logout';
import { ensureFreshAccessToken, refreshAccessToken } from './refresh';
import { getAuthSessionEpoch, getStoredRefreshTokenValue, getStoredToken } from './tokens';

export function installRequestHooks(): void {
  installSessionHooks({
    isReadOnly: () => isImpersonating() || isEndedImpersonationTab(),
    accessToken: getStoredToken,
    refreshToken: getStoredRefreshTokenValue,
    epoch: getAuthSessionEpoch,
    isSendable: (token) => token !== DEV_PLACEHOLDER_TOKEN,
    isExpired: (token, skewMs) => isTokenExpired(token, skewMs),
    ensureFresh: (skewMs) => ensureFreshAccessToken({ skewMs }),
    renew: refreshAccessToken,
    async signOutExpired() {
      await logoutUser();
      dispatchSessionExpired();
    },
  });
}
