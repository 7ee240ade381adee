// Work sites (branches) of a listing: checking a branch form, its address in the reader's language, its
// map link and phone.
import { tableText } from '../i18n';
import { MAP_SEARCH_URL } from './config';
import { localizeCity, localizeFreeText, localizePrefecture } from './places';
import type { PlaceLanguage } from './places';
import type { ListingBranch } from './types';

/** Shown where a branch keeps its phone number private. */
export const HIDDEN_BRANCH_PHONE = '面接時にお知らせします';

const comparable = (s: unknown) => (typeof s === 'string' ? s.normalize('NFKC').trim().replace(/[ー−―–—]/g, '-') : '');

/** Field -> message for every problem of a branch form; empty when it is complete. */
export function validateBranch(branch: Partial<ListingBranch> | null | undefined, language: string): Record<string, string> {
  if (!branch) return { name: tableText(language, 'branchCheckMissing') };
  const errors: Record<string, string> = {};
  if (!comparable(branch.name)) errors.name = tableText(language, 'branchCheckName');
  let postal = comparable(branch.postalCode).replace(/^〒\s*/, '');
  if (/^\d{7}$/.test(postal)) postal = `${postal.slice(0, 3)}-${postal.slice(3)}`;
  if (!postal) errors.postalCode = tableText(language, 'branchCheckPostalRequired');
  else if (!/^(\d{3}-\d{4}|\d{7})$/.test(postal)) errors.postalCode = tableText(language, 'branchCheckPostalFormat');
  if (!comparable(branch.prefecture)) errors.prefecture = tableText(language, 'branchCheckPrefecture');
  if (!comparable(branch.city)) errors.city = tableText(language, 'branchCheckCity');
  if (!comparable(branch.town)) errors.town = tableText(language, 'branchCheckTown');
  const phone = comparable(branch.phone).replace(/[\s()（）]/g, '');
  if (!phone) errors.phone = tableText(language, 'branchCheckPhoneRequired');
  else if (!/^0\d{1,4}-?\d{1,4}-?\d{3,4}$/.test(phone)) errors.phone = tableText(language, 'branchCheckPhoneFormat');
  const walk = branch.walkMinutes;
  if (walk !== null && walk !== undefined && String(walk) !== '' && !/^\d{1,3}$/.test(comparable(String(walk))))
    errors.walkMinutes = tableText(language, 'branchCheckWalk');
  const headcount = branch.headcount;
  if (headcount !== null && headcount !== undefined && String(headcount) !== '') {
    const text = comparable(String(headcount));
    if (!/^\d{1,4}$/.test(text) || Number(text) <= 0) errors.headcount = tableText(language, 'branchCheckHeadcount');
  }
  return errors;
}

export function formatBranchAddress(branch: ListingBranch, language: PlaceLanguage): string {
  const parts =
    language === 'ja'
      ? [branch.prefecture, branch.city, branch.town, branch.building]
      : [
          branch.prefecture ? localizePrefecture(branch.prefecture, language) : '',
          branch.city ? localizeCity(branch.city, language) : '',
          branch.town ? localizeFreeText(branch.town, language) : '',
          branch.building,
        ];
  const address = parts.filter(Boolean).join(' ');
  return branch.postalCode ? `〒${branch.postalCode} ${address}` : address;
}

export function branchMapLink(branch: ListingBranch): string {
  const query =
    branch.lat !== null && branch.lng !== null
      ? `${branch.lat},${branch.lng}`
      : [branch.prefecture, branch.city, branch.town, branch.building].filter(Boolean).join(' ');
  return MAP_SEARCH_URL + encodeURIComponent(query);
}

export function branchPhone(branch: ListingBranch): string | null {
  return branch.phonePublic === false ? null : branch.phone;
}

export function newBranchId(): string {
  const random = Array.from({ length: 5 }, () => Math.floor(Math.random() * 36).toString(36)).join('');
  return `br_${Date.now().toString(36)}_${random}`;
}
