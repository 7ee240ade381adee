export type PasswordStrength = 'weak' | 'fair' | 'strong';

/** A rough meter: length counts most, then the mix of character kinds. */
export function passwordStrength(password: string): PasswordStrength {
  if (password.length < 8) return 'weak';
  let kinds = 0;
  if (/[a-z]/.test(password)) kinds += 1;
  if (/[A-Z]/.test(password)) kinds += 1;
  if (/\d/.test(password)) kinds += 1;
  if (/[^A-Za-z0-9]/.test(password)) kinds += 1;
  if (password.length >= 12 && kinds >= 3) return 'strong';
  return kinds >= 2 ? 'fair' : 'weak';
}
