export type UserRole = 'driver' | 'company' | 'agency' | 'guest';
export const SIGNED_IN_ROLES: readonly UserRole[] = ['driver', 'company', 'agency'];

export const TABS = ['home', 'jobs', 'academy', 'service', 'profile'] as const;
export type Tab = (typeof TABS)[number];

export function isTab(value: unknown): value is Tab {
  return typeof value === 'string' && (TABS as readonly string[]).includes(value);
}

/** Older records store "school" for a driving-school company. */
export function normalizeRole(value: unknown): UserRole | null {
  if (value === 'school') return 'company';
  return value === 'driver' || value === 'company' || value === 'agency' || value === 'guest' ? value : null;
}
