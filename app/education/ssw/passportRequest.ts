// The hand-off from the preparation notice to the profile's Document Passport section. The request is
// written to session storage before the profile is opened, because the profile screen may still be
// loading when the event fires; whichever comes first (the flag on mount or the event) opens the section.
import { session } from '../../shared/storage';

export const OPEN_PASSPORT_FLAG_KEY = 'zelvo_open_ssw_passport';
export const OPEN_PASSPORT_EVENT = 'zelvo-open-ssw-passport';
export const PASSPORT_SECTION_ID = 'profile-ssw-passport-section';

/** Called by the shell after it switched to the profile. */
export function requestOpenPassport(): void {
  session.set(OPEN_PASSPORT_FLAG_KEY, '1');
  if (typeof window !== 'undefined') window.dispatchEvent(new CustomEvent(OPEN_PASSPORT_EVENT));
}

/** True once per request: the flag is cleared as it is read. */
export function takeOpenPassportRequest(): boolean {
  if (session.get(OPEN_PASSPORT_FLAG_KEY) !== '1') return false;
  session.remove(OPEN_PASSPORT_FLAG_KEY);
  return true;
}
