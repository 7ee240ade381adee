// Work that must happen once, when the session code first loads and before anything reads the session:
// take over (and hide) a view-as token from the address, clean what older builds left behind, and hand
// the request module the session's tokens.
import { initImpersonation, isImpersonating } from './impersonation';
import { installRequestHooks } from './requestHooks';
import { runCleanSlateMigration } from './migration';
import { local } from '../shared/storage';
import { GUEST_SESSION_KEY } from './tokens';

let booted = false;

export function bootSession(): void {
  if (booted) return;
  booted = true;
  initImpersonation();
  runCleanSlateMigration();
  if (!isImpersonating()) local.remove(GUEST_SESSION_KEY);
  installRequestHooks();
}

/** For tests: run the start-up work again on a fresh storage. */
export function resetSessionBoot(): void {
  booted = false;
}

bootSession();
