import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react';
import { normalizeRole, type UserRole } from './roles';
import { readJson, readLocal, removeLocal, writeLocal } from './storage';

/*
 * The shell's view of the session: the stored user and the current role. Sign-in, token renewal and
 * saved accounts belong to the session module; this adapter reads what it stores so the shell works
 * (and is testable) on its own, and is the one place to switch over to that module's provider.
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

const USER_KEYS = ['zelvo_auth_user', 'zelvo_user_session'];
const LOCAL_ID_KEY = 'zelvo_permanent_user_id';
const ID_ALPHABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';

function readStoredUser(): ShellUser | null {
  for (const key of USER_KEYS) {
    const user = readJson<ShellUser | null>('local', key, null);
    if (user && typeof user === 'object' && normalizeRole(user.role) && user.role !== 'guest') return user;
  }
  return null;
}

function localUserId(): string {
  const stored = readLocal(LOCAL_ID_KEY);
  if (stored?.startsWith('#Zelvo-')) return stored;
  const bytes = new Uint8Array(6);
  crypto.getRandomValues(bytes);
  const id = '#Zelvo-' + Array.from(bytes, (b) => ID_ALPHABET[b % 36]).join('');
  writeLocal(LOCAL_ID_KEY, id);
  return id;
}

const SessionContext = createContext<ShellSession | null>(null);

export function ShellSessionProvider({ children }: { children: ReactNode }) {
  const [user, setUser] = useState<ShellUser | null>(readStoredUser);
  const [userRole, setRole] = useState<UserRole | null>(() => normalizeRole(user?.role));
  const [id] = useState(localUserId);

  const setUserRole = useCallback((role: UserRole | null) => {
    setRole(role);
    if (role && role !== 'guest') removeLocal('zelvo_guest_session');
  }, []);

  const logout = useCallback(() => {
    for (const key of [...USER_KEYS, 'zelvo_jwt_token', 'zelvo_guest_session']) removeLocal(key);
    setUser(null);
    setRole(null);
  }, []);

  const value = useMemo<ShellSession>(() => ({ user, userRole, setUserRole, logout, localUserId: id }), [user, userRole, setUserRole, logout, id]);
  return <SessionContext.Provider value={value}>{children}</SessionContext.Provider>;
}

export function useShellSession(): ShellSession {
  const s = useContext(SessionContext);
  if (!s) throw new Error('useShellSession must be used within ShellSessionProvider');
  return s;
}
