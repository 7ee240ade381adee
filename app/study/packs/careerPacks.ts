// The eight career packs in display order, with their labels in the fifteen study languages.
import { normalizeStudyLang } from '../languages';

export interface CareerPack {
  id: string;
  label: Record<string, string>;
}

export const CAREER_PACKS: CareerPack[] = [
  { id: 'driver_logistics', label: {
    en: 'Driver & Logistics', ja: 'トラック運転・物流', uz: 'Haydovchi & Logistika', ru: 'Водитель и логистика', zh: '驾驶与物流',
    vi: 'Lái xe & Hậu cần', ne: 'चालक र ढुवानी', tl: 'Drayber at Logistics', id: 'Sopir & Logistik', my: 'ယာဉ်မောင်းနှင့် ထောက်ပံ့ပို့ဆောင်ရေး',
    si: 'රියදුරු සහ ප්‍රවාහන', hi: 'ड्राइवर और लॉजिस्टिक्स', bn: 'চালক ও লজিস্টিকস', ur: 'ڈرائیور اور لاجسٹکس', pt: 'Motorista e Logística' } },
  { id: 'auto_service', label: {
    en: 'Auto Service & Shaken', ja: '車検・自動車整備', uz: 'Avtoservis & Shaken', ru: 'Автосервис и техосмотр', zh: '汽车维修与车检',
    vi: 'Dịch vụ ô tô & Shaken', ne: 'अटो सर्भिस र शाकेन', tl: 'Serbisyo ng Sasakyan at Shaken', id: 'Servis Mobil & Shaken', my: 'ကားပြုပြင်ရေးနှင့် ရှာကန်',
    si: 'වාහන සේවා සහ ෂාකෙන්', hi: 'ऑटो सर्विस और शाकेन', bn: 'অটো সার্ভিস ও শাকেন', ur: 'آٹو سروس اور شاکن', pt: 'Oficina e Shaken' } },
  { id: 'life_visa', label: {
    en: 'Japan Life, Visa & Labor', ja: '生活・市役所・ビザ・労務', uz: 'Hayot, Viza & Mehnat', ru: 'Жизнь в Японии, виза и труд', zh: '日本生活、签证与劳务',
    vi: 'Cuộc sống, Visa & Lao động', ne: 'जापानमा जीवन, भिसा र श्रम', tl: 'Buhay sa Japan, Visa at Trabaho', id: 'Hidup di Jepang, Visa & Kerja', my: 'ဂျပန်ဘဝ၊ ဗီဇာနှင့် အလုပ်သမားရေးရာ',
    si: 'ජපාන ජීවිතය, වීසා සහ රැකියා', hi: 'जापान में जीवन, वीज़ा और श्रम', bn: 'জাপানে জীবন, ভিসা ও শ্রম', ur: 'جاپان میں زندگی، ویزا اور محنت', pt: 'Vida no Japão, Visto e Trabalho' } },
  { id: 'medical_emergency', label: {
    en: 'Medical & Emergency', ja: '医療・病院・緊急防災', uz: 'Tibbiyot & Favqulodda', ru: 'Медицина и экстренные случаи', zh: '医疗与紧急情况',
    vi: 'Y tế & Khẩn cấp', ne: 'स्वास्थ्य र आपतकाल', tl: 'Medikal at Emerhensiya', id: 'Medis & Darurat', my: 'ဆေးဘက်နှင့် အရေးပေါ်',
    si: 'වෛද්‍ය සහ හදිසි අවස්ථා', hi: 'चिकित्सा और आपातकाल', bn: 'চিকিৎসা ও জরুরি অবস্থা', ur: 'طبی اور ہنگامی حالات', pt: 'Saúde e Emergências' } },
  { id: 'construction_genba', label: {
    en: 'Construction & Site Safety', ja: '建設・現場安全 (KY)', uz: 'Qurilish & Genba', ru: 'Стройка и безопасность на объекте', zh: '建筑与现场安全',
    vi: 'Xây dựng & An toàn công trường', ne: 'निर्माण र साइट सुरक्षा', tl: 'Konstruksiyon at Kaligtasan sa Site', id: 'Konstruksi & Keselamatan Lokasi', my: 'ဆောက်လုပ်ရေးနှင့် လုပ်ငန်းခွင်ဘေးကင်းရေး',
    si: 'ඉදිකිරීම් සහ වැඩබිම් ආරක්ෂාව', hi: 'निर्माण और साइट सुरक्षा', bn: 'নির্মাণ ও সাইট নিরাপত্তা', ur: 'تعمیرات اور سائٹ کی حفاظت', pt: 'Construção e Segurança na Obra' } },
  { id: 'factory_food', label: {
    en: 'Factory & Food Hygiene', ja: '工場製造・食品衛生 (5S)', uz: 'Zavod & Oziq-ovqat (5S)', ru: 'Завод и пищевая гигиена (5S)', zh: '工厂与食品卫生 (5S)',
    vi: 'Nhà máy & Vệ sinh thực phẩm (5S)', ne: 'कारखाना र खाद्य स्वच्छता (5S)', tl: 'Pabrika at Kalinisan ng Pagkain (5S)', id: 'Pabrik & Higiene Pangan (5S)', my: 'စက်ရုံနှင့် အစားအစာသန့်ရှင်းရေး (5S)',
    si: 'කර්මාන්තශාලා සහ ආහාර සනීපාරක්ෂාව (5S)', hi: 'कारखाना और खाद्य स्वच्छता (5S)', bn: 'কারখানা ও খাদ্য স্বাস্থ্যবিধি (5S)', ur: 'فیکٹری اور خوراک کی صفائی (5S)', pt: 'Fábrica e Higiene Alimentar (5S)' } },
  { id: 'nursing_kaigo', label: {
    en: 'Nursing Care (Kaigo)', ja: '介護・福祉ケア', uz: 'Kaigo Parvarish', ru: 'Уход за пожилыми (кайго)', zh: '护理（介护）',
    vi: 'Điều dưỡng (Kaigo)', ne: 'हेरचाह सेवा (काइगो)', tl: 'Pag-aalaga (Kaigo)', id: 'Perawatan Lansia (Kaigo)', my: 'သူနာပြုစောင့်ရှောက်မှု (ကိုင်ဂို)',
    si: 'සත්කාර සේවා (කයිගෝ)', hi: 'देखभाल सेवा (काइगो)', bn: 'সেবাযত্ন (কাইগো)', ur: 'نگہداشت (کائیگو)', pt: 'Cuidados a Idosos (Kaigo)' } },
  { id: 'retail_konbini', label: {
    en: 'Konbini & Hospitality', ja: 'コンビニ・飲食・接客バイト', uz: 'Konbini & Baito', ru: 'Комбини и обслуживание', zh: '便利店与接待服务',
    vi: 'Konbini & Phục vụ khách', ne: 'कोन्बिनी र ग्राहक सेवा', tl: 'Konbini at Serbisyo sa Customer', id: 'Konbini & Pelayanan', my: 'ကွန်ဘီနီနှင့် ဧည့်ဝတ်',
    si: 'කොන්බිනි සහ පාරිභෝගික සේවා', hi: 'कोनबिनी और ग्राहक सेवा', bn: 'কনবিনি ও অতিথি সেবা', ur: 'کونبینی اور مہمان نوازی', pt: 'Konbini e Atendimento' } },
];

export const CAREER_PACK_IDS: string[] = CAREER_PACKS.map((p) => p.id);

const INTERFACE_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

/** The studio speaks the application's language when it is one of the seven, English otherwise. */
export function studioInterfaceLang(appLang: string): string {
  const two = (appLang ?? '').slice(0, 2).toLowerCase();
  return INTERFACE_LANGS.includes(two) ? two : 'en';
}

/** The pack's label in the studio's interface language, else English (never for uz), else uz, en, ja, any. */
export function careerPackLabel(pack: CareerPack, appLang: string): string {
  const lang = normalizeStudyLang(studioInterfaceLang(appLang), 'uz');
  const pick = (code: string) => (pack.label[code] ?? '').trim();
  return pick(lang) || (lang !== 'uz' ? pick('en') : '') || pick('uz') || pick('en') || pick('ja')
    || Object.values(pack.label).find((l) => l.trim()) || '';
}
