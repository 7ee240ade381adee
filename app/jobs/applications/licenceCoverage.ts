// Which of a job's required licences the driver's profile does not show. A higher Japanese class also
// entitles the holder to drive the lower ones (大型 covers 中型, 準中型 and 普通; a class-2 licence covers
// its class-1 counterpart), so a driver is warned only about what their licences really do not cover.
// The warning never blocks: profiles are often incomplete, and the company decides.
import type { RawRecord } from './types';

export type LicenceClass =
  | 'futsu' | 'junchugata' | 'chugata' | 'oogata' | 'futsu_nishu' | 'chugata_nishu' | 'oogata_nishu' | 'kenin' | 'oogata_tokushu' | 'forklift';

/** What each licence entitles its holder to drive, itself included. */
const COVERS: Record<LicenceClass, LicenceClass[]> = {
  futsu: ['futsu'],
  junchugata: ['junchugata', 'futsu'],
  chugata: ['chugata', 'junchugata', 'futsu'],
  oogata: ['oogata', 'chugata', 'junchugata', 'futsu'],
  futsu_nishu: ['futsu_nishu', 'futsu'],
  chugata_nishu: ['chugata_nishu', 'futsu_nishu', 'chugata', 'junchugata', 'futsu'],
  oogata_nishu: ['oogata_nishu', 'chugata_nishu', 'futsu_nishu', 'oogata', 'chugata', 'junchugata', 'futsu'],
  kenin: ['kenin'],
  oogata_tokushu: ['oogata_tokushu'],
  forklift: ['forklift'],
};

/** The catalogue's codes and their older spellings, and the plain choices of the quick-apply sheet. */
const CODES: Record<string, LicenceClass> = {
  lic_futsu: 'futsu', futsu: 'futsu',
  lic_junchugata: 'junchugata', lic_jun_chugata: 'junchugata', junchugata: 'junchugata',
  lic_chugata: 'chugata', chugata: 'chugata',
  lic_oogata: 'oogata', lic_ogata: 'oogata', oogata: 'oogata',
  lic_futsu_nishu: 'futsu_nishu', futsu_nishu: 'futsu_nishu',
  lic_chugata_nishu: 'chugata_nishu', chugata_nishu: 'chugata_nishu',
  lic_oogata_nishu: 'oogata_nishu', lic_ogata_nishu: 'oogata_nishu', oogata_nishu: 'oogata_nishu',
  lic_kenin: 'kenin', kenin: 'kenin',
  lic_oogata_tokushu: 'oogata_tokushu', lic_tokushu: 'oogata_tokushu', oogata_tokushu: 'oogata_tokushu',
  tech_forklift: 'forklift', lic_forklift: 'forklift', forklift: 'forklift',
};

/** Japanese names as people type them, most specific first (大型特殊 before 大型, 準中型 before 中型). */
const NAMES: [RegExp, LicenceClass][] = [
  [/大型特殊/, 'oogata_tokushu'],
  [/大型二種/, 'oogata_nishu'],
  [/中型二種/, 'chugata_nishu'],
  [/普通二種/, 'futsu_nishu'],
  [/けん引|牽引/, 'kenin'],
  [/フォークリフト/, 'forklift'],
  [/準中型/, 'junchugata'],
  [/大型/, 'oogata'],
  [/中型/, 'chugata'],
  [/普通/, 'futsu'],
];

/** The licence class a code or a Japanese name stands for; null for anything else. */
export function licenceClassOf(value: unknown): LicenceClass | null {
  if (typeof value !== 'string') return null;
  const text = value.normalize('NFKC').trim();
  if (!text) return null;
  const code = CODES[text.toLowerCase()];
  if (code) return code;
  // Plans ("免許取得予定", "外免切替予定") are not licences held.
  if (/予定/.test(text)) return null;
  for (const [pattern, cls] of NAMES) if (pattern.test(text)) return cls;
  return null;
}

/** Every licence class the profile says the driver holds. */
export function heldLicences(profile: RawRecord | null | undefined): Set<LicenceClass> {
  const p = profile ?? {};
  const held = new Set<LicenceClass>();
  const sources = [...(Array.isArray(p.driverLicenses) ? p.driverLicenses : []), p.licenseType, p.japaneseLicenseClass];
  for (const source of sources) {
    const value = source && typeof source === 'object' ? (source as RawRecord).type ?? (source as RawRecord).id : source;
    const cls = licenceClassOf(value);
    if (cls) for (const covered of COVERS[cls]) held.add(covered);
  }
  return held;
}

/** The job's licence codes the driver's licences do not cover, as the job lists them. */
export function missingLicences(job: RawRecord, profile: RawRecord | null | undefined): string[] {
  const required = Array.isArray(job.licenses) ? job.licenses : typeof job.license === 'string' ? [job.license] : [];
  const held = heldLicences(profile);
  const missing: string[] = [];
  for (const code of required) {
    const cls = licenceClassOf(code);
    // A requirement this table does not know cannot be judged; it is not held against the driver.
    if (cls && !held.has(cls) && !missing.includes(code as string)) missing.push(code as string);
  }
  return missing;
}
