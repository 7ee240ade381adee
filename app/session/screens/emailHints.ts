// Help for the e-mail field: fixes for common misspelt domains, and a warning for Japanese carrier mail,
// which often filters messages from unknown senders (the verification code would never arrive).

const DOMAIN_FIXES: Record<string, string> = {
  'gmial.com': 'gmail.com',
  'gamil.com': 'gmail.com',
  'gnail.com': 'gmail.com',
  'gmai.com': 'gmail.com',
  'gmail.co': 'gmail.com',
  'gmail.jp': 'gmail.com',
  'yaho.co.jp': 'yahoo.co.jp',
  'yahoo.co.j': 'yahoo.co.jp',
  'yaho.com': 'yahoo.com',
  'iclod.com': 'icloud.com',
  'icloud.co': 'icloud.com',
  'outlok.com': 'outlook.com',
  'hotmial.com': 'hotmail.com',
};

const CARRIER_DOMAINS = ['docomo.ne.jp', 'ezweb.ne.jp', 'au.com', 'softbank.ne.jp', 'i.softbank.jp', 'ymobile.ne.jp'];

function splitAddress(email: string): [string, string] | null {
  const at = email.trim().toLowerCase().lastIndexOf('@');
  if (at <= 0) return null;
  const address = email.trim().toLowerCase();
  return [address.slice(0, at), address.slice(at + 1)];
}

/** The corrected address when the domain is a known misspelling, else null. */
export function suggestEmailFix(email: string): string | null {
  const parts = splitAddress(email);
  if (!parts) return null;
  const fixed = DOMAIN_FIXES[parts[1]];
  return fixed ? `${parts[0]}@${fixed}` : null;
}

export function isCarrierAddress(email: string): boolean {
  const parts = splitAddress(email);
  return Boolean(parts && CARRIER_DOMAINS.includes(parts[1]));
}
