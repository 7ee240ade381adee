// How a licence class reads in a driver form: a driver converting a foreign licence sees the category
// of their own country's system, in their language where it has one.
import { defaultResidenceCountry, getResidenceCountry } from './countries';
import { toReferenceLanguage } from './language';
import { findLicenseClass } from './licenses';

export function formatLicenseLabel(
  id: string,
  language: string | null | undefined,
  licenseOrigin?: string | null,
  residenceCountry?: string | null,
): string {
  const cls = findLicenseClass(id);
  if (!cls) return id;
  const lang = toReferenceLanguage(language);
  const residence = String(residenceCountry ?? '').trim().toUpperCase();
  const abroad = residence !== '' && residence !== 'JP';
  if (lang === 'ja') {
    if (licenseOrigin === 'foreign_gaimen' && abroad) {
      return `${cls.jaShort}相当（${getResidenceCountry(residence).jaName}免許・外免切替対象）`;
    }
    return cls.jpLabels.ja;
  }
  if (licenseOrigin === 'foreign_gaimen') {
    const country = abroad ? getResidenceCountry(residence) : defaultResidenceCountry(lang);
    const system = country.licenseSystem === 'JP' ? 'INTL_PH' : country.licenseSystem;
    const foreign = cls.foreignBySystem[system] ?? cls.foreignBySystem.INTL_PH;
    return foreign[lang] || cls.jpLabels[lang] || foreign.en || cls.jpLabels.en;
  }
  return cls.jpLabels[lang] || cls.jpLabels.en || cls.jpLabels.ja;
}
