// Account rules the sign-up and recovery screens share with the backend: the e-mail address shape and the
// password length. They live in the shared engine; these wrappers wait for it when it is still loading,
// so a check is never skipped or answered differently from the server.
import { callEngine, loadEngine } from '../platform/engine';

/** Starts loading the engine early, so the checks on submit do not wait for it. */
export function prepareAccountRules(): void {
  loadEngine().catch(() => {
    // A failed load is retried by the next check, which reports it.
  });
}

/** local@domain.tld with ASCII letters, digits and ._%+- (the address is compared trimmed and lower case). */
export async function isPlausibleEmail(address: string): Promise<boolean> {
  await loadEngine();
  return callEngine('isPlausibleEmail', String(address ?? ''));
}

export type PasswordLengthProblem = 'passwordTooShort' | 'passwordTooLong';

/** 8 to 128 characters, counted as characters (an emoji is one), as the server counts them. */
export async function passwordLengthProblem(password: string): Promise<PasswordLengthProblem | null> {
  await loadEngine();
  return callEngine('passwordLengthProblem', String(password ?? ''));
}
