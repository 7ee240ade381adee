/** "Mehmon" ("guest" in Uzbek) marks a profile whose name is not set yet. */
export const GUEST_NAME = 'Mehmon';

export interface ShellProfile {
  userId: string;
  fullName: string;
  birthDate: string;
  residenceCountry: string;
  licenseType: string;
  experience: string;
  email: string;
  gender: string;
  personalRequests: string;
  avatar: string | null;
  workHistory: unknown[];
  addressHistory: unknown[];
  educationHistory: unknown[];
  [field: string]: unknown;
}

export function guestProfile(localUserId: string): ShellProfile {
  return {
    userId: localUserId,
    fullName: GUEST_NAME,
    birthDate: '',
    residenceCountry: '',
    licenseType: '',
    experience: '',
    email: '',
    gender: '',
    personalRequests: '',
    avatar: null,
    workHistory: [],
    addressHistory: [],
    educationHistory: [],
  };
}

/** The name to show: the user's own when known, otherwise nothing (callers show "guest"). */
export function displayName(profile: { fullName?: unknown } | null | undefined): string {
  const name = typeof profile?.fullName === 'string' ? profile.fullName.trim() : '';
  return name && name !== GUEST_NAME ? name : '';
}
