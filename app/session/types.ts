export type AccountRole = 'driver' | 'company' | 'agency';
export type UserRole = AccountRole | 'guest';
export type CompanyType = 'logistics' | 'driving_school' | 'auto_service';

export interface UserRecord {
  id?: string;
  email?: string;
  fullName?: string;
  companyName?: string;
  role?: string;
  phone?: string;
  avatar?: string;
  profileData?: Record<string, unknown>;
  verification?: { status?: 'none' | 'pending' | 'verified' | 'rejected'; eligible?: boolean; missing?: unknown; requestedAt?: string };
  deletion?: { deleteAt?: string } | null;
  agencyProfile?: Record<string, unknown>;
  [extra: string]: unknown;
}

export interface SavedAccount {
  userId: string;
  email: string;
  fullName: string;
  companyName: string;
  role: AccountRole;
  companyType?: CompanyType;
  avatar?: string;
  refreshToken?: string;
  sessionId?: string;
  refreshExpiresAt?: string | number;
  biometricEnabled?: boolean;
  biometricCredentialId?: string;
  lastUsedAt: number;
}

/** Maps stored roles onto the current model: an old "school" is a company of type driving_school. */
export function normalizeRole(role: unknown, companyType?: unknown): { role: UserRole; companyType?: CompanyType } {
  const r = String(role ?? '').toLowerCase();
  if (r === 'school') return { role: 'company', companyType: 'driving_school' };
  if (r === 'company') {
    const t = String(companyType ?? '');
    return { role: 'company', companyType: t === 'driving_school' || t === 'auto_service' ? t : 'logistics' };
  }
  if (r === 'agency' || r === 'guest') return { role: r };
  return { role: 'driver' };
}

export function userCompanyType(user: UserRecord | null | undefined): CompanyType | undefined {
  if (!user) return undefined;
  const pd = user.profileData ?? {};
  return normalizeRole(user.role, (user as { companyType?: unknown }).companyType ?? pd.companyType).companyType;
}
