// A sign-up interrupted before the account existed (e-mail check, role choice): kept for half an hour so the
// form comes back filled in, never with the password.
import { local } from '../shared/storage';

export const PENDING_SIGNUP_KEY = 'zelvo_pending_signup_v1';

const PENDING_SIGNUP_LIFE_MS = 1_800_000;

const PENDING_LIMITS: Record<string, number> = {
  fullName: 120,
  birthDate: 20,
  residenceCountry: 20,
  nationalityCode: 20,
  visaStatus: 60,
  driverZipCode: 20,
  address: 200,
  corporateNumber: 20,
  companyName: 200,
  phone: 40,
};

export interface PendingSignup {
  email: string;
  selectedRole: string;
  companyType: string;
  savedAt: number;
  [field: string]: unknown;
}

export function savePendingSignup(fields: Record<string, unknown>): void {
  const record: PendingSignup = {
    ...Object.fromEntries(
      Object.entries(fields)
        .filter(([, value]) => typeof value === 'string' || typeof value === 'boolean' || typeof value === 'number')
        .map(([name, value]) => [name, typeof value === 'string' ? value.slice(0, PENDING_LIMITS[name] ?? 200) : value]),
    ),
    email: String(fields.email ?? '').trim().toLowerCase(),
    selectedRole: String(fields.selectedRole || 'driver'),
    companyType: String(fields.companyType || 'logistics'),
    savedAt: Date.now(),
  };
  delete (record as Record<string, unknown>).password;
  local.setJson(PENDING_SIGNUP_KEY, record);
}

export function loadPendingSignup(): PendingSignup | null {
  const record = local.getJson<PendingSignup | null>(PENDING_SIGNUP_KEY, null);
  if (!record || typeof record !== 'object') return null;
  if (!(Number(record.savedAt) > 0) || Date.now() - Number(record.savedAt) > PENDING_SIGNUP_LIFE_MS) {
    clearPendingSignup();
    return null;
  }
  return record;
}

export function clearPendingSignup(): void {
  local.remove(PENDING_SIGNUP_KEY);
}
