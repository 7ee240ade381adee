// The session provider: the current user and role for every screen, sign-in and sign-out actions, and the
// triggers that keep the session fresh (mount, every minute while visible, on return to the page, on coming
// back online). Every await is followed by an epoch check so a late answer never overrides a newer session.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { fetchCurrentUser } from './currentUser';
import { updateCurrentUser } from './account';
import { dispatchSessionExpired, SESSION_EXPIRED_EVENT, SESSION_EXPIRED_NOTICE_KEY } from './events';
import { getImpersonationExpiryMs, isEndedImpersonationTab, isImpersonating } from './impersonation';
import { logoutUser, revokeAndForgetSavedAccount, signOutKeepSaved } from './logout';
import { ensureFreshAccessToken } from './refresh';
import { loginUser, registerUser } from './signIn';
import { local, session } from '../shared/storage';
import { switchToSavedAccount } from './switchAccount';
import {
  getAuthSessionEpoch,
  getStoredRefreshTokenValue,
  getStoredToken,
  getStoredUser,
  GUEST_SESSION_KEY,
  hasAnyStoredToken,
  hydrateFromNativeStorage,
} from './tokens';
import { getSavedAccounts } from './savedAccounts';
import { subscribeAuthSync } from './authSync';
import type { CompanyType, SavedAccount, UserRecord, UserRole } from './types';
import { normalizeRole, userCompanyType } from './types';
import './boot';

const FRESHNESS_INTERVAL_MS = 60_000;

export interface AuthContextValue {
  user: UserRecord | null;
  userRole: UserRole | null;
  companyType: CompanyType | undefined;
  setUserRole: (role: UserRole | null) => void;
  isAuthenticated: boolean;
  isLoading: boolean;
  isImpersonating: boolean;
  savedAccounts: SavedAccount[];
  sessionExpiredNotice: boolean;
  dismissSessionExpiredNotice: () => void;
  login: (email: string, password: string, role?: UserRole | 'school' | null, companyType?: CompanyType | null) => Promise<UserRecord>;
  register: (payload: Record<string, unknown>) => Promise<UserRecord>;
  switchAccount: (idOrEmail: string) => Promise<UserRecord>;
  logout: (options?: { keepSavedAccount?: boolean }) => Promise<void>;
  logoutKeepSaved: () => Promise<void>;
  forgetSavedAccount: (idOrEmail: string) => void;
  refreshUser: () => Promise<void>;
  updateProfile: (changes: Record<string, unknown>) => Promise<UserRecord | undefined>;
}

const AuthContext = createContext<AuthContextValue | null>(null);

function roleOf(user: UserRecord | null | undefined): UserRole | null {
  if (!user) return null;
  return normalizeRole(user.role).role;
}

function storedSignedInUser(): UserRecord | null {
  if (isEndedImpersonationTab()) return null;
  if (!hasAnyStoredToken()) return null;
  const user = getStoredUser();
  return user && roleOf(user) !== 'guest' ? user : null;
}

function clearSessionExpiredFlag(): void {
  session.remove(SESSION_EXPIRED_NOTICE_KEY);
}

export function AuthProvider({ children }: { children: ReactNode }) {
  const [user, setUser] = useState<UserRecord | null>(() => storedSignedInUser());
  const [userRole, setRole] = useState<UserRole | null>(() => roleOf(storedSignedInUser()));
  const [isLoading, setIsLoading] = useState(true);
  const [savedAccounts, setSavedAccounts] = useState<SavedAccount[]>(() => getSavedAccounts());
  const [sessionExpiredNotice, setSessionExpiredNotice] = useState(() => session.get(SESSION_EXPIRED_NOTICE_KEY) === '1');
  const mounted = useRef(true);

  const reloadSavedAccounts = useCallback(() => setSavedAccounts(getSavedAccounts()), []);

  const clearUser = useCallback(() => {
    setUser(null);
    setRole(null);
  }, []);

  const adopt = useCallback((next: UserRecord | null | undefined) => {
    if (next && roleOf(next) !== 'guest') {
      setUser(next);
      setRole(roleOf(next) ?? 'driver');
    } else {
      setUser(null);
      setRole(null);
    }
  }, []);

  // A session the server refused to renew (revoked, expired, banned) ended without the user asking: they
  // must be told, at start-up as much as while the app runs, rather than find themselves signed out.
  const signOutDeadSession = useCallback(async () => {
    await logoutUser();
    clearUser();
    reloadSavedAccounts();
    dispatchSessionExpired();
  }, [clearUser, reloadSavedAccounts]);

  const refreshUser = useCallback(async () => {
    try {
      if (isEndedImpersonationTab()) {
        clearUser();
        setSavedAccounts([]);
        return;
      }
      if (!isImpersonating()) await hydrateFromNativeStorage();
      reloadSavedAccounts();
      if (!hasAnyStoredToken()) {
        clearUser();
        return;
      }
      const epoch = getAuthSessionEpoch();
      const fresh = await ensureFreshAccessToken();
      if (getAuthSessionEpoch() !== epoch) {
        adopt(storedSignedInUser());
        return;
      }
      if (fresh === false) {
        await signOutDeadSession();
        return;
      }
      if (!getStoredToken() && getStoredRefreshTokenValue()) {
        adopt(storedSignedInUser());
        return;
      }
      const current = await fetchCurrentUser();
      if (getAuthSessionEpoch() !== epoch) {
        adopt(storedSignedInUser());
        return;
      }
      adopt(current ?? null);
      reloadSavedAccounts();
    } catch (err) {
      console.warn('[auth] AuthContext refresh error:', (err as Error)?.message ?? err);
      adopt(storedSignedInUser());
    } finally {
      if (mounted.current) setIsLoading(false);
    }
  }, [adopt, clearUser, reloadSavedAccounts, signOutDeadSession]);

  // Mount: confirm the stored session with the server.
  useEffect(() => {
    mounted.current = true;
    void refreshUser();
    return () => {
      mounted.current = false;
    };
  }, [refreshUser]);

  // A view-as session ends by itself when its token expires.
  useEffect(() => {
    const expiry = getImpersonationExpiryMs();
    if (expiry === null) return undefined;
    const timer = setTimeout(() => {
      if (!isImpersonating()) {
        clearUser();
        setSavedAccounts([]);
      }
    }, Math.max(0, expiry - Date.now()) + 25);
    return () => clearTimeout(timer);
  }, [clearUser]);

  // Keep the session fresh while the page is in use.
  useEffect(() => {
    let busy = false;
    const check = async () => {
      if (busy) return;
      busy = true;
      try {
        if (isEndedImpersonationTab()) {
          clearUser();
          setSavedAccounts([]);
          return;
        }
        if (!hasAnyStoredToken()) return;
        const epoch = getAuthSessionEpoch();
        const fresh = await ensureFreshAccessToken();
        if (fresh === false && getAuthSessionEpoch() === epoch) await signOutDeadSession();
      } finally {
        busy = false;
      }
    };
    const visible = () => typeof document === 'undefined' || document.visibilityState !== 'hidden';
    const timer = setInterval(() => {
      if (visible()) void check();
    }, FRESHNESS_INTERVAL_MS);
    const onVisibility = () => {
      if (visible()) void check();
    };
    const onOnline = () => void check();
    const onAppState = (event: Event) => {
      if ((event as CustomEvent<{ isActive?: boolean }>).detail?.isActive) void check();
    };
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('online', onOnline);
    window.addEventListener('zelvo:app-state', onAppState);
    return () => {
      clearInterval(timer);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('online', onOnline);
      window.removeEventListener('zelvo:app-state', onAppState);
    };
  }, [clearUser, signOutDeadSession]);

  // Other tabs of the same profile.
  useEffect(
    () =>
      subscribeAuthSync((message) => {
        if (isImpersonating()) return;
        if (message.type === 'SIGNED_OUT') clearUser();
        else if (message.type === 'TOKENS_UPDATED') adopt(storedSignedInUser());
        reloadSavedAccounts();
      }),
    [adopt, clearUser, reloadSavedAccounts],
  );

  // A renewal that found the session dead.
  useEffect(() => {
    const onExpired = () => {
      reloadSavedAccounts();
      clearUser();
      if (!isImpersonating()) {
        local.remove(GUEST_SESSION_KEY);
        session.set(SESSION_EXPIRED_NOTICE_KEY, '1');
        setSessionExpiredNotice(true);
      }
    };
    window.addEventListener(SESSION_EXPIRED_EVENT, onExpired);
    return () => window.removeEventListener(SESSION_EXPIRED_EVENT, onExpired);
  }, [clearUser, reloadSavedAccounts]);

  const afterSignIn = useCallback(
    (next: UserRecord) => {
      clearSessionExpiredFlag();
      setSessionExpiredNotice(false);
      local.remove(GUEST_SESSION_KEY);
      adopt(next);
      reloadSavedAccounts();
      return next;
    },
    [adopt, reloadSavedAccounts],
  );

  const value = useMemo<AuthContextValue>(
    () => ({
      user,
      userRole,
      companyType: userRole === 'company' ? userCompanyType(user) ?? 'logistics' : undefined,
      setUserRole: (role) => {
        setRole(role);
        if (!isImpersonating() && role) local.remove(GUEST_SESSION_KEY);
      },
      isAuthenticated: Boolean(user) && userRole !== 'guest',
      isLoading,
      isImpersonating: isImpersonating(),
      savedAccounts,
      sessionExpiredNotice,
      dismissSessionExpiredNotice: () => {
        clearSessionExpiredFlag();
        setSessionExpiredNotice(false);
      },
      login: async (email, password, role, companyType) => afterSignIn((await loginUser(email, password, role, companyType)).user),
      register: async (payload) => afterSignIn((await registerUser(payload)).user),
      switchAccount: async (idOrEmail) => {
        try {
          return afterSignIn((await switchToSavedAccount(idOrEmail)).user);
        } finally {
          reloadSavedAccounts();
        }
      },
      logout: async ({ keepSavedAccount } = {}) => {
        if (keepSavedAccount) await signOutKeepSaved();
        else await logoutUser({ clearUserDrafts: true });
        clearUser();
        reloadSavedAccounts();
      },
      logoutKeepSaved: async () => {
        await signOutKeepSaved();
        clearUser();
        reloadSavedAccounts();
      },
      forgetSavedAccount: (idOrEmail) => {
        revokeAndForgetSavedAccount(idOrEmail);
        reloadSavedAccounts();
      },
      refreshUser,
      updateProfile: async (changes) => {
        const next = await updateCurrentUser(changes);
        if (next && hasAnyStoredToken()) adopt(next);
        return next;
      },
    }),
    [user, userRole, isLoading, savedAccounts, sessionExpiredNotice, afterSignIn, clearUser, reloadSavedAccounts, refreshUser, adopt],
  );

  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}

export function useAuth(): AuthContextValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used within an AuthProvider');
  return value;
}
