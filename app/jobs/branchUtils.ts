// Work sites (branches) of a listing: checking a branch form, its address in the reader's language, its
// map link and phone.
import { pickText } from '../i18n';
import { MAP_SEARCH_URL } from './config';
import { localizeCity, localizeFreeText, localizePrefecture } from './places';
import type { PlaceLanguage } from './places';
import type { ListingBranch } from './types';

/** Shown where a branch keeps its phone number private. */
export const HIDDEN_BRANCH_PHONE = '面接時にお知らせします';

type Texts = Record<'ja' | 'uz' | 'en' | 'ru' | 'zh' | 'vi' | 'ne', string>;
const MESSAGES: Record<string, Texts> = {
  missing: {
    ja: '支店・営業所の情報がありません', en: 'Branch details are missing', uz: "Filial ma'lumotlari yo'q", ru: 'Нет данных о филиале',
    zh: '缺少分店・营业所信息', vi: 'Thiếu thông tin chi nhánh', ne: 'शाखाको विवरण छैन',
  },
  name: {
    ja: '支店・営業所名を入力してください', en: 'Enter the branch name', uz: 'Filial nomini kiriting', ru: 'Введите название филиала',
    zh: '请输入分店・营业所名称', vi: 'Vui lòng nhập tên chi nhánh', ne: 'शाखाको नाम लेख्नुहोस्',
  },
  postalRequired: {
    ja: '郵便番号を入力してください', en: 'Enter the postal code', uz: 'Pochta indeksini kiriting', ru: 'Введите почтовый индекс',
    zh: '请输入邮政编码', vi: 'Vui lòng nhập mã bưu điện', ne: 'हुलाक कोड लेख्नुहोस्',
  },
  postalFormat: {
    ja: '郵便番号は7桁（例：100-0001）で入力してください', en: 'Enter a 7-digit postal code (e.g. 100-0001)',
    uz: "Pochta indeksi 7 ta raqam bo'lsin (masalan, 100-0001)", ru: 'Индекс — 7 цифр (например, 100-0001)',
    zh: '邮政编码为7位数字（例：100-0001）', vi: 'Mã bưu điện gồm 7 chữ số (ví dụ: 100-0001)', ne: 'हुलाक कोड ७ अङ्कको हुनुपर्छ (जस्तै 100-0001)',
  },
  prefecture: {
    ja: '都道府県を選択してください', en: 'Choose the prefecture', uz: 'Prefekturani tanlang', ru: 'Выберите префектуру',
    zh: '请选择都道府县', vi: 'Vui lòng chọn tỉnh', ne: 'प्रिफेक्चर छान्नुहोस्',
  },
  city: {
    ja: '市区町村を入力してください', en: 'Enter the city', uz: 'Shahar yoki tumanni kiriting', ru: 'Введите город или район',
    zh: '请输入市区町村', vi: 'Vui lòng nhập thành phố/quận', ne: 'सहर वा नगर लेख्नुहोस्',
  },
  town: {
    ja: '町名・番地を入力してください', en: 'Enter the street address', uz: "Ko'cha va uy raqamini kiriting", ru: 'Введите улицу и номер дома',
    zh: '请输入町名・门牌号', vi: 'Vui lòng nhập tên phố và số nhà', ne: 'टोल र घर नम्बर लेख्नुहोस्',
  },
  phoneRequired: {
    ja: '電話番号を入力してください', en: 'Enter the phone number', uz: 'Telefon raqamini kiriting', ru: 'Введите номер телефона',
    zh: '请输入电话号码', vi: 'Vui lòng nhập số điện thoại', ne: 'फोन नम्बर लेख्नुहोस्',
  },
  phoneFormat: {
    ja: '電話番号の形式が正しくありません（例：03-1234-5678）', en: 'The phone number is not valid (e.g. 03-1234-5678)',
    uz: "Telefon raqami noto'g'ri (masalan, 03-1234-5678)", ru: 'Неверный формат номера (например, 03-1234-5678)',
    zh: '电话号码格式不正确（例：03-1234-5678）', vi: 'Số điện thoại không đúng định dạng (ví dụ: 03-1234-5678)',
    ne: 'फोन नम्बर मिलेन (जस्तै 03-1234-5678)',
  },
  walk: {
    ja: '徒歩（分）は数字で入力してください', en: 'Enter the walking time in minutes as a number', uz: 'Piyoda yurish vaqtini raqamda kiriting',
    ru: 'Укажите время пешком числом (в минутах)', zh: '步行时间（分钟）请输入数字', vi: 'Thời gian đi bộ (phút) phải là số',
    ne: 'हिँड्ने समय (मिनेट) अङ्कमा लेख्नुहोस्',
  },
  headcount: {
    ja: '募集人数は1以上の数字で入力してください', en: 'Enter a number of openings of 1 or more', uz: "Kerakli xodimlar soni 1 yoki undan ko'p bo'lsin",
    ru: 'Число мест — число от 1', zh: '招聘人数请输入1以上的数字', vi: 'Số người cần tuyển phải từ 1 trở lên',
    ne: 'चाहिने कामदार संख्या १ वा बढी हुनुपर्छ',
  },
};

const msg = (key: string, language: string) => pickText(language, MESSAGES[key]);
const comparable = (s: unknown) => (typeof s === 'string' ? s.normalize('NFKC').trim().replace(/[ー−―–—]/g, '-') : '');

/** Field -> message for every problem of a branch form; empty when it is complete. */
export function validateBranch(branch: Partial<ListingBranch> | null | undefined, language: string): Record<string, string> {
  if (!branch) return { name: msg('missing', language) };
  const errors: Record<string, string> = {};
  if (!comparable(branch.name)) errors.name = msg('name', language);
  let postal = comparable(branch.postalCode).replace(/^〒\s*/, '');
  if (/^\d{7}$/.test(postal)) postal = `${postal.slice(0, 3)}-${postal.slice(3)}`;
  if (!postal) errors.postalCode = msg('postalRequired', language);
  else if (!/^(\d{3}-\d{4}|\d{7})$/.test(postal)) errors.postalCode = msg('postalFormat', language);
  if (!comparable(branch.prefecture)) errors.prefecture = msg('prefecture', language);
  if (!comparable(branch.city)) errors.city = msg('city', language);
  if (!comparable(branch.town)) errors.town = msg('town', language);
  const phone = comparable(branch.phone).replace(/[\s()（）]/g, '');
  if (!phone) errors.phone = msg('phoneRequired', language);
  else if (!/^0\d{1,4}-?\d{1,4}-?\d{3,4}$/.test(phone)) errors.phone = msg('phoneFormat', language);
  const walk = branch.walkMinutes;
  if (walk !== null && walk !== undefined && String(walk) !== '' && !/^\d{1,3}$/.test(comparable(String(walk))))
    errors.walkMinutes = msg('walk', language);
  const headcount = branch.headcount;
  if (headcount !== null && headcount !== undefined && String(headcount) !== '') {
    const text = comparable(String(headcount));
    if (!/^\d{1,4}$/.test(text) || Number(text) <= 0) errors.headcount = msg('headcount', language);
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
