// Read-only "view as" sessions that an administrator opens with a token in the URL fragment. The token lives
// only in this tab's session storage; the user record lives in memory; nothing is written to local storage.
import { decodeJwtPayload } from './jwt';
import { session } from '../shared/storage';

export const VIEW_AS_KEY = 'zelvo_view_as';
export const WAS_VIEW_AS_TAB_KEY = 'zelvo_was_view_as_tab';

export function isValidImpersonationToken(token: unknown): token is string {
  const payload = decodeJwtPayload(token);
  if (!payload || payload.scope !== 'impersonate') return false;
  return typeof payload.exp === 'number' && payload.exp * 1000 > Date.now();
}

function readFragmentToken(hash: string): string | null {
  const body = hash.replace(/^#/, '');
  for (const part of body.split('&')) {
    const eq = part.indexOf('=');
    const name = eq < 0 ? part : part.slice(0, eq);
    if (name === VIEW_AS_KEY) {
      try {
        return decodeURIComponent(eq < 0 ? '' : part.slice(eq + 1));
      } catch {
        return '';
      }
    }
  }
  return null;
}

/** Runs once when the session code loads: takes the fragment token (and wipes it from the address bar). */
export function initImpersonation(): void {
  if (typeof window === 'undefined') return;
  let hash = '';
  try {
    hash = window.location.hash ?? '';
  } catch {
    hash = '';
  }
  const fromFragment = hash ? readFragmentToken(hash) : null;
  if (fromFragment !== null) {
    try {
      const { pathname, search } = window.location;
      window.history.replaceState(window.history.state, '', `${pathname}${search}`);
    } catch {
      /* the token is still kept out of storage when the address cannot be rewritten */
    }
    session.set(WAS_VIEW_AS_TAB_KEY, '1');
    if (isValidImpersonationToken(fromFragment)) session.set(VIEW_AS_KEY, fromFragment);
    else session.remove(VIEW_AS_KEY);
    return;
  }
  const kept = session.get(VIEW_AS_KEY);
  if (kept && !isValidImpersonationToken(kept)) session.remove(VIEW_AS_KEY);
}

export function getImpersonationToken(): string | null {
  const token = session.get(VIEW_AS_KEY);
  return isValidImpersonationToken(token) ? token : null;
}

export function isImpersonating(): boolean {
  return getImpersonationToken() !== null;
}

/** A tab whose view-as session expired stays without user and per-user store until it is closed. */
export function isEndedImpersonationTab(): boolean {
  return session.get(WAS_VIEW_AS_TAB_KEY) === '1' && !isImpersonating();
}

export function getImpersonationExpiryMs(): number | null {
  const exp = decodeJwtPayload(getImpersonationToken())?.exp;
  return typeof exp === 'number' ? exp * 1000 : null;
}

export function endImpersonation(): void {
  session.remove(VIEW_AS_KEY);
}
