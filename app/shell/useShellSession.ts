import { useCallback, useMemo, useState } from 'react';
import { getLocalUserId, useAuth } from '../session';
import type { UserRole } from './roles';

/*
 * The shell's view of the session: the signed-in user, the current role, and the sign-out hook.
 * Sign-in, renewal and saved accounts live in the session module; the shell only reads them.
 */
export interface ShellUser {
  id?: string;
  email?: string;
  fullName?: string;
  companyName?: string;
  role?: string;
  profileData?: Record<string, unknown>;
}

export interface ShellSession {
  user: ShellUser | null;
  userRole: UserRole | null;
  setUserRole: (role: UserRole | null) => void;
  logout: (options?: { keepSavedAccount?: boolean }) => void;
  localUserId: string;
}

/** Used once, by the shell root. */
export function useShellSession(): ShellSession {
  const auth = useAuth();
  // The id depends on who is signed in, which the storage it reads does not announce.
  // eslint-disable-next-line react-hooks/exhaustive-deps -- recomputed when the signed-in user changes
  const localUserId = useMemo(() => getLocalUserId(), [auth.user?.id]);
  // Guest mode is the shell's own choice: the session's start-up check (no tokens → no role) may land
  // after a link already made the visitor a guest, and must not send them back to the role screen.
  const [guest, setGuest] = useState(false);
  const { setUserRole: setAuthRole } = auth;
  const setUserRole = useCallback((role: UserRole | null) => {
    setGuest(role === 'guest');
    setAuthRole(role);
  }, [setAuthRole]);
  const userRole = auth.userRole ?? (guest ? 'guest' : null);
  return useMemo<ShellSession>(() => ({
    user: auth.user as ShellUser | null,
    userRole,
    setUserRole,
    logout: (options) => {
      void auth.logout(options).catch((err: unknown) => console.warn('[shell] logout failed:', err));
    },
    localUserId,
  }), [auth, localUserId, userRole, setUserRole]);
}
