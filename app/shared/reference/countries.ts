// Countries a driver may live in, with the licensing system their licences follow.
import { toReferenceLanguage, type Labels } from './language';

export type LicenseSystem = 'JP' | 'VIENNA_CIS' | 'VN' | 'CN' | 'NP' | 'INTL_PH';

export interface ResidenceCountry {
  code: string;
  flag: string;
  dialCode: string;
  phonePlaceholder: string;
  licenseSystem: LicenseSystem;
  /** The country's name in Japanese documents. */
  jaName: string;
  /** The entry as the residence picker shows it. */
  labels: Labels;
  countryNames: Labels;
}

export const RESIDENCE_COUNTRIES: readonly ResidenceCountry[] = [
  {
    code: 'JP', flag: '🇯🇵', dialCode: '+81', phonePlaceholder: '090-1234-5678', licenseSystem: 'JP', jaName: '日本',
    labels: { ja: '日本（国内在住）', uz: 'Yaponiya (Yaponiyada yashayman)', en: 'Japan (Living in Japan)', ru: 'Япония (живу в Японии)', zh: '日本（居住在日本）', vi: 'Nhật Bản (Đang sống tại Nhật)', ne: 'जापान (जापानमा बस्दै)' },
    countryNames: { ja: '日本', uz: 'Yaponiya', en: 'Japan', ru: 'Япония', zh: '日本', vi: 'Nhật Bản', ne: 'जापान' },
  },
  {
    code: 'UZ', flag: '🇺🇿', dialCode: '+998', phonePlaceholder: '+998 90 123 45 67', licenseSystem: 'VIENNA_CIS', jaName: 'ウズベキスタン',
    labels: { ja: 'ウズベキスタン', uz: 'Oʻzbekiston', en: 'Uzbekistan', ru: 'Узбекистан', zh: '乌兹别克斯坦', vi: 'Uzbekistan', ne: 'उज्बेकिस्तान' },
    countryNames: { ja: 'ウズベキスタン', uz: 'Oʻzbekiston', en: 'Uzbekistan', ru: 'Узбекистан', zh: '乌兹别克斯坦', vi: 'Uzbekistan', ne: 'उज्बेकिस्तान' },
  },
  {
    code: 'VN', flag: '🇻🇳', dialCode: '+84', phonePlaceholder: '+84 91 234 56 78', licenseSystem: 'VN', jaName: 'ベトナム',
    labels: { ja: 'ベトナム', uz: 'Vyetnam', en: 'Vietnam', ru: 'Вьетнам', zh: '越南', vi: 'Việt Nam', ne: 'भियतनाम' },
    countryNames: { ja: 'ベトナム', uz: 'Vyetnam', en: 'Vietnam', ru: 'Вьетнам', zh: '越南', vi: 'Việt Nam', ne: 'भियतनाम' },
  },
  {
    code: 'NP', flag: '🇳🇵', dialCode: '+977', phonePlaceholder: '+977 984-1234567', licenseSystem: 'NP', jaName: 'ネパール',
    labels: { ja: 'ネパール', uz: 'Nepal', en: 'Nepal', ru: 'Непал', zh: '尼泊尔', vi: 'Nepal', ne: 'नेपाल' },
    countryNames: { ja: 'ネパール', uz: 'Nepal', en: 'Nepal', ru: 'Непал', zh: '尼泊尔', vi: 'Nepal', ne: 'नेपाल' },
  },
  {
    code: 'KG', flag: '🇰🇬', dialCode: '+996', phonePlaceholder: '+996 555 123 456', licenseSystem: 'VIENNA_CIS', jaName: 'キルギス',
    labels: { ja: 'キルギス', uz: 'Qirgʻiziston', en: 'Kyrgyzstan', ru: 'Кыргызстан', zh: '吉尔吉斯斯坦', vi: 'Kyrgyzstan', ne: 'किर्गिस्तान' },
    countryNames: { ja: 'キルギス', uz: 'Qirgʻiziston', en: 'Kyrgyzstan', ru: 'Кыргызстан', zh: '吉尔吉斯斯坦', vi: 'Kyrgyzstan', ne: 'किर्गिस्तान' },
  },
  {
    code: 'KZ', flag: '🇰🇿', dialCode: '+7', phonePlaceholder: '+7 701 123 4567', licenseSystem: 'VIENNA_CIS', jaName: 'カザフスタン',
    labels: { ja: 'カザフスタン', uz: 'Qozogʻiston', en: 'Kazakhstan', ru: 'Казахстан', zh: '哈萨克斯坦', vi: 'Kazakhstan', ne: 'काजाकस्तान' },
    countryNames: { ja: 'カザフスタン', uz: 'Qozogʻiston', en: 'Kazakhstan', ru: 'Казахстан', zh: '哈萨克斯坦', vi: 'Kazakhstan', ne: 'काजाकस्तान' },
  },
  {
    code: 'TJ', flag: '🇹🇯', dialCode: '+992', phonePlaceholder: '+992 92 123 4567', licenseSystem: 'VIENNA_CIS', jaName: 'タジキスタン',
    labels: { ja: 'タジキスタン', uz: 'Tojikiston', en: 'Tajikistan', ru: 'Таджикистан', zh: '塔吉克斯坦', vi: 'Tajikistan', ne: 'ताजिकिस्तान' },
    countryNames: { ja: 'タジキスタン', uz: 'Tojikiston', en: 'Tajikistan', ru: 'Таджикистан', zh: '塔吉克斯坦', vi: 'Tajikistan', ne: 'ताजिकिस्तान' },
  },
  {
    code: 'RU', flag: '🇷🇺', dialCode: '+7', phonePlaceholder: '+7 916 123-45-67', licenseSystem: 'VIENNA_CIS', jaName: 'ロシア',
    labels: { ja: 'ロシア', uz: 'Rossiya', en: 'Russia', ru: 'Россия', zh: '俄罗斯', vi: 'Nga', ne: 'रुस' },
    countryNames: { ja: 'ロシア', uz: 'Rossiya', en: 'Russia', ru: 'Россия', zh: '俄罗斯', vi: 'Nga', ne: 'रुस' },
  },
  {
    code: 'CN', flag: '🇨🇳', dialCode: '+86', phonePlaceholder: '+86 138 0013 8000', licenseSystem: 'CN', jaName: '中国',
    labels: { ja: '中国', uz: 'Xitoy', en: 'China', ru: 'Китай', zh: '中国', vi: 'Trung Quốc', ne: 'चीन' },
    countryNames: { ja: '中国', uz: 'Xitoy', en: 'China', ru: 'Китай', zh: '中国', vi: 'Trung Quốc', ne: 'चीन' },
  },
  {
    code: 'PH', flag: '🇵🇭', dialCode: '+63', phonePlaceholder: '+63 917 123 4567', licenseSystem: 'INTL_PH', jaName: 'フィリピン',
    labels: { ja: 'フィリピン', uz: 'Filippin', en: 'Philippines', ru: 'Филиппины', zh: '菲律宾', vi: 'Philippines', ne: 'फिलिपिन्स' },
    countryNames: { ja: 'フィリピン', uz: 'Filippin', en: 'Philippines', ru: 'Филиппины', zh: '菲律宾', vi: 'Philippines', ne: 'फिलिपिन्स' },
  },
  {
    code: 'ID', flag: '🇮🇩', dialCode: '+62', phonePlaceholder: '+62 812-3456-7890', licenseSystem: 'INTL_PH', jaName: 'インドネシア',
    labels: { ja: 'インドネシア', uz: 'Indoneziya', en: 'Indonesia', ru: 'Индонезия', zh: '印度尼西亚', vi: 'Indonesia', ne: 'इन्डोनेसिया' },
    countryNames: { ja: 'インドネシア', uz: 'Indoneziya', en: 'Indonesia', ru: 'Индонезия', zh: '印度尼西亚', vi: 'Indonesia', ne: 'इन्डोनेसिया' },
  },
  {
    code: 'OTHER', flag: '🌍', dialCode: '+', phonePlaceholder: '+1 234 567 8900', licenseSystem: 'INTL_PH', jaName: '外国（その他）',
    labels: { ja: 'その他（海外）', uz: 'Boshqa davlat', en: 'Other Country', ru: 'Другая страна', zh: '其他国家', vi: 'Quốc gia khác', ne: 'अन्य देश' },
    countryNames: { ja: '外国', uz: 'Xorij', en: 'Overseas', ru: 'Зарубежье', zh: '海外', vi: 'Nước ngoài', ne: 'विदेश' },
  },
];

/** The entry with the upper-cased code; an empty or unknown code gives Japan. */
export function getResidenceCountry(code: string | null | undefined): ResidenceCountry {
  const wanted = String(code ?? '').trim().toUpperCase() || 'JP';
  return RESIDENCE_COUNTRIES.find((c) => c.code === wanted) ?? RESIDENCE_COUNTRIES[0];
}

/** The foreign country a new driver most likely lives in, by interface language. */
export function defaultResidenceCountry(language: string | null | undefined): ResidenceCountry {
  const byLanguage: Record<string, string> = { vi: 'VN', ne: 'NP', zh: 'CN', en: 'PH' };
  return getResidenceCountry(byLanguage[toReferenceLanguage(language)] ?? 'UZ');
}
