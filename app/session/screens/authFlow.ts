// Small pieces of the sign-in flow that several steps share.
import { pickProfileFields } from '../profileFields';
import { local } from '../../shared/storage';
import type { CompanyType, UserRecord, UserRole } from '../types';
import { normalizeRole, userCompanyType } from '../types';
import type { AuthTextKey } from './useAuthText';

export type AuthStep = 'role' | 'company_type' | 'login' | 'register' | 'forgot_password';
export const AUTH_STEPS: readonly AuthStep[] = ['role', 'company_type', 'login', 'register', 'forgot_password'];

export interface RoleChoice {
  role: 'driver' | 'company' | 'agency';
  companyType?: CompanyType;
}

export interface AuthenticatedResult {
  role: UserRole;
  companyType?: CompanyType;
  profile: Record<string, unknown>;
  user: UserRecord;
}

const OLD_SIGN_IN_PREFIXES = ['zelvo_v2_lockout_', 'zelvo_v2_attempts_', 'zelvo_v2_level_'];

/** An older sign-in kept lock-out counters on the device; the server rate-limits now. */
export function clearOldSignInCounters(email?: string): void {
  for (const key of local.keys()) if (OLD_SIGN_IN_PREFIXES.some((prefix) => key.startsWith(prefix))) local.remove(key);
  if (email) local.remove(`zelvo_v2_otp_${email.trim().toLowerCase()}`);
}

export function authenticatedResult(user: UserRecord): AuthenticatedResult {
  const { role, companyType } = normalizeRole(user.role, userCompanyType(user));
  const profile: Record<string, unknown> = {
    ...pickProfileFields(user.profileData ?? {}),
    ...pickProfileFields({ fullName: user.fullName, email: user.email, phone: user.phone, avatar: user.avatar, companyName: user.companyName }),
    isEmailVerified: true,
    userId: user.id,
    id: user.id,
  };
  if (companyType) profile.companyType = companyType;
  return { role, companyType, profile, user };
}

/** The sentence that names the kind of account the user actually has. */
export function roleMismatchKey(actualRole?: string, actualCompanyType?: string): AuthTextKey {
  const { role, companyType } = normalizeRole(actualRole, actualCompanyType);
  if (role === 'agency') return 'roleMismatchAgency';
  if (role === 'company') {
    if (companyType === 'driving_school') return 'roleMismatchSchool';
    if (companyType === 'auto_service') return 'roleMismatchAutoService';
    return 'roleMismatchCompany';
  }
  return 'roleMismatchDriver';
}

export function roleLabelKey(role: string, companyType?: string): AuthTextKey {
  if (role === 'agency') return 'roleLabelAgency';
  if (role === 'company') {
    if (companyType === 'driving_school') return 'roleLabelSchool';
    if (companyType === 'auto_service') return 'roleLabelAutoService';
    return 'roleLabelCompany';
  }
  return 'roleLabelDriver';
}
