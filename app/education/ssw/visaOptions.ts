// The statuses of residence the passport offers, from "living abroad" to "Japanese citizen". Values are
// the names the rules engine reads (Japanese official names); the label keeps the official name, which is
// what the residence card says, and adds its meaning in the interface language.
import type { InlineTexts } from '../../i18n';

export interface VisaOption {
  value: string;
  /** Living in Japan under this status (false only for the overseas choice). */
  inJapan: boolean;
  official: string;
  meaning: InlineTexts;
}

export const OVERSEAS_VISA = 'overseas';

export const VISA_OPTIONS: readonly VisaOption[] = [
  {
    value: OVERSEAS_VISA, inJapan: false, official: '海外在住（これから来日・Lane A）',
    meaning: { ja: '海外に住んでいて、これから来日する', uz: "Xorijda yashayman, Yaponiyaga endi kelaman", en: 'Living abroad, coming to Japan', ru: 'Живу за рубежом, собираюсь в Японию', zh: '居住在海外，准备来日本', vi: 'Đang sống ở nước ngoài, sắp sang Nhật', ne: 'विदेशमा बस्छु, जापान आउँदैछु' },
  },
  {
    value: '短期滞在', inJapan: true, official: '短期滞在',
    meaning: { ja: '観光・商用などの短期滞在', uz: "Qisqa muddatli bo'lish (turizm, ish safari)", en: 'Short-term stay (tourism, business visit)', ru: 'Краткосрочное пребывание (туризм, деловой визит)', zh: '短期停留（旅游、商务）', vi: 'Lưu trú ngắn hạn (du lịch, công tác)', ne: 'छोटो बसाइ (पर्यटन, व्यापारिक भ्रमण)' },
  },
  {
    value: '技能実習2号', inJapan: true, official: '技能実習2号',
    meaning: { ja: '技能実習（2号）', uz: 'Texnik stajyor (2-toifa)', en: 'Technical intern (type 2)', ru: 'Технический стажёр (тип 2)', zh: '技能实习（2号）', vi: 'Thực tập sinh kỹ năng (số 2)', ne: 'प्राविधिक प्रशिक्षार्थी (प्रकार २)' },
  },
  {
    value: '技能実習3号', inJapan: true, official: '技能実習3号',
    meaning: { ja: '技能実習（3号）', uz: 'Texnik stajyor (3-toifa)', en: 'Technical intern (type 3)', ru: 'Технический стажёр (тип 3)', zh: '技能实习（3号）', vi: 'Thực tập sinh kỹ năng (số 3)', ne: 'प्राविधिक प्रशिक्षार्थी (प्रकार ३)' },
  },
  {
    value: '特定活動', inJapan: true, official: '特定活動',
    meaning: { ja: '特定活動（準備期間など）', uz: 'Belgilangan faoliyat (tayyorgarlik davri va b.)', en: 'Designated activities (such as a preparation period)', ru: 'Особая деятельность (например, подготовительный период)', zh: '特定活动（如准备期间）', vi: 'Hoạt động đặc định (như thời gian chuẩn bị)', ne: 'निर्दिष्ट गतिविधि (जस्तै तयारी अवधि)' },
  },
  {
    value: '留学', inJapan: true, official: '留学',
    meaning: { ja: '留学生', uz: 'Talaba', en: 'Student', ru: 'Студент', zh: '留学生', vi: 'Du học sinh', ne: 'विद्यार्थी' },
  },
  {
    value: '家族滞在', inJapan: true, official: '家族滞在',
    meaning: { ja: '家族として滞在', uz: "Oila a'zosi sifatida yashash", en: 'Dependent (family member)', ru: 'Член семьи (иждивенец)', zh: '家属居留', vi: 'Người phụ thuộc (thành viên gia đình)', ne: 'आश्रित (परिवारको सदस्य)' },
  },
  {
    value: '技術・人文知識・国際業務', inJapan: true, official: '技術・人文知識・国際業務',
    meaning: { ja: '技術・人文知識・国際業務の就労資格', uz: "Muhandis / gumanitar mutaxassis / xalqaro xizmatlar", en: 'Engineer / Specialist in Humanities / International Services', ru: 'Инженер / специалист гуманитарной сферы / международные услуги', zh: '技术・人文知识・国际业务', vi: 'Kỹ sư / Tri thức nhân văn / Nghiệp vụ quốc tế', ne: 'इन्जिनियर / मानविकी विशेषज्ञ / अन्तर्राष्ट्रिय सेवा' },
  },
  {
    value: '特定技能1号', inJapan: true, official: '特定技能1号',
    meaning: { ja: '特定技能1号（転職を含む）', uz: "Belgilangan ko'nikmali ishchi 1 (ish almashtirish ham)", en: 'Specified Skilled Worker type 1 (also when changing jobs)', ru: 'Особо квалифицированный работник, тип 1 (в том числе при смене работы)', zh: '特定技能1号（含换工作）', vi: 'Kỹ năng đặc định số 1 (kể cả khi chuyển việc)', ne: 'विशिष्ट दक्ष कामदार प्रकार १ (काम परिवर्तन गर्दा पनि)' },
  },
  {
    value: '定住者', inJapan: true, official: '定住者',
    meaning: { ja: '定住者（就労制限なし）', uz: 'Uzoq muddatli rezident (ish cheklovi yo\'q)', en: 'Long-term resident (no work restrictions)', ru: 'Долгосрочный резидент (без ограничений на работу)', zh: '定住者（无就业限制）', vi: 'Người định cư (không hạn chế làm việc)', ne: 'दीर्घकालीन बासिन्दा (कामको सीमा छैन)' },
  },
  {
    value: '永住者', inJapan: true, official: '永住者',
    meaning: { ja: '永住者（就労制限なし）', uz: 'Doimiy rezident (ish cheklovi yo\'q)', en: 'Permanent resident (no work restrictions)', ru: 'Постоянный резидент (без ограничений на работу)', zh: '永住者（无就业限制）', vi: 'Thường trú nhân (không hạn chế làm việc)', ne: 'स्थायी बासिन्दा (कामको सीमा छैन)' },
  },
  {
    value: '日本人の配偶者等', inJapan: true, official: '日本人の配偶者等',
    meaning: { ja: '日本人の配偶者など（就労制限なし）', uz: 'Yaponiya fuqarosining turmush o\'rtog\'i va b. (ish cheklovi yo\'q)', en: 'Spouse or child of a Japanese national (no work restrictions)', ru: 'Супруг(а) или ребёнок гражданина Японии (без ограничений на работу)', zh: '日本人配偶者等（无就业限制）', vi: 'Vợ/chồng hoặc con của người Nhật (không hạn chế làm việc)', ne: 'जापानी नागरिकको पति/पत्नी वा सन्तान (कामको सीमा छैन)' },
  },
  {
    value: '永住者の配偶者等', inJapan: true, official: '永住者の配偶者等',
    meaning: { ja: '永住者の配偶者など（就労制限なし）', uz: 'Doimiy rezidentning turmush o\'rtog\'i va b. (ish cheklovi yo\'q)', en: 'Spouse or child of a permanent resident (no work restrictions)', ru: 'Супруг(а) или ребёнок постоянного резидента (без ограничений на работу)', zh: '永住者配偶者等（无就业限制）', vi: 'Vợ/chồng hoặc con của thường trú nhân (không hạn chế làm việc)', ne: 'स्थायी बासिन्दाको पति/पत्नी वा सन्तान (कामको सीमा छैन)' },
  },
  {
    value: '特別永住者', inJapan: true, official: '特別永住者',
    meaning: { ja: '特別永住者（就労制限なし）', uz: 'Maxsus doimiy rezident (ish cheklovi yo\'q)', en: 'Special permanent resident (no work restrictions)', ru: 'Особый постоянный резидент (без ограничений на работу)', zh: '特别永住者（无就业限制）', vi: 'Thường trú nhân đặc biệt (không hạn chế làm việc)', ne: 'विशेष स्थायी बासिन्दा (कामको सीमा छैन)' },
  },
  {
    value: '日本国籍', inJapan: true, official: '日本国籍（Lane C）',
    meaning: { ja: '日本国籍', uz: 'Yaponiya fuqarosi', en: 'Japanese citizen', ru: 'Гражданин Японии', zh: '日本国籍', vi: 'Quốc tịch Nhật Bản', ne: 'जापानी नागरिक' },
  },
];
