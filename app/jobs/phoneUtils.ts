// Phone numbers as companies type them ("０３−1234−5678", "+81 90 1234 5678") in the form a tel: link needs.

/** NFKC, a leading "+" kept, every digit kept; fewer than 7 digits is no phone number. */
export function normalizePhone(value: unknown): string {
  if (typeof value !== 'string') return '';
  const text = value.normalize('NFKC').trim();
  const digits = text.replace(/\D/g, '');
  if (digits.length < 7) return '';
  return (text.startsWith('+') ? '+' : '') + digits;
}

export function telLink(value: unknown): string | undefined {
  const phone = normalizePhone(value);
  return phone ? `tel:${phone}` : undefined;
}
