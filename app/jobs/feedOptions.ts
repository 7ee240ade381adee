// The option tables of the feed's filter panel, with their names in the seven UI languages.
import { pickText } from '../i18n';

export interface FeedOption {
  id: string;
  names: Record<'ja' | 'uz' | 'en' | 'ru' | 'zh' | 'vi' | 'ne', string>;
}

type Row = [id: string, ja: string, uz: string, en: string, ru: string, zh: string, vi: string, ne: string];
const rows = (list: Row[]): FeedOption[] =>
  list.map(([id, ja, uz, en, ru, zh, vi, ne]) => ({ id, names: { ja, uz, en, ru, zh, vi, ne } }));

export const optionName = (o: FeedOption, language: string) => pickText(language, o.names);

export const EMPLOYMENT_OPTIONS = rows([
  ['fulltime', '正社員', 'Doimiy xodim', 'Full-time employee', 'Штатный сотрудник', '正式员工', 'Nhân viên chính thức', 'स्थायी कर्मचारी'],
  ['contract', '契約社員', 'Shartnoma asosidagi xodim', 'Contract employee', 'Сотрудник по контракту', '合同工', 'Nhân viên hợp đồng', 'करार कर्मचारी'],
  ['parttime', 'アルバイト・パート', 'Yarim stavka', 'Part-time', 'Подработка', '兼职', 'Bán thời gian', 'पार्ट-टाइम'],
  ['outsourcing', '業務委託・一人親方', "Pudrat (o'zi uchun ishlash)", 'Independent contractor', 'Подряд (самозанятый)', '业务委托・个体承包', 'Hợp đồng dịch vụ (tự làm chủ)', 'ठेक्का (स्वरोजगार)'],
  ['dispatch', '派遣社員', 'Agentlik orqali ishchi (haken)', 'Agency temp (haken)', 'Работа через кадровое агентство (хакэн)', '派遣员工', 'Nhân viên phái cử', 'एजेन्सीमार्फत अस्थायी कर्मचारी'],
  ['intern', 'インターン・研修生', 'Amaliyotchi va stajyor', 'Intern and trainee', 'Стажёр и практикант', '实习生・研修生', 'Thực tập sinh', 'इन्टर्न र प्रशिक्षार्थी'],
]);

export const DURATION_OPTIONS = rows([
  ['short_1w', '短期(1週間以内)', 'Qisqa muddat (1 haftagacha)', 'Short term (up to 1 week)', 'Краткосрочно (до 1 недели)', '短期（1周以内）', 'Ngắn hạn (tối đa 1 tuần)', 'छोटो अवधि (१ हप्तासम्म)'],
  ['short_1m', '短期(1ヶ月以内)', 'Qisqa muddat (1 oygacha)', 'Short term (up to 1 month)', 'Краткосрочно (до 1 месяца)', '短期（1个月以内）', 'Ngắn hạn (tối đa 1 tháng)', 'छोटो अवधि (१ महिनासम्म)'],
  ['long', '長期', 'Uzoq muddat', 'Long term', 'Долгосрочно', '长期', 'Dài hạn', 'लामो अवधि'],
  ['single_day', '単発・1日のみ', 'Bir martalik (1 kun)', 'One day only', 'Разовая работа (1 день)', '单次（仅1天）', 'Làm một ngày', 'एक दिनको मात्र'],
]);

export const TIME_SLOT_OPTIONS = rows([
  ['morning', '朝(6時〜9時)', 'Ertalab (6:00–9:00)', 'Morning (6–9)', 'Утро (6–9)', '早上（6点〜9点）', 'Sáng sớm (6h–9h)', 'बिहान (६–९ बजे)'],
  ['daytime', '昼(9時〜18時)', 'Kunduzi (9:00–18:00)', 'Daytime (9–18)', 'День (9–18)', '白天（9点〜18点）', 'Ban ngày (9h–18h)', 'दिउँसो (९–१८ बजे)'],
  ['evening', '夕方(16時〜20時)', 'Kechqurun (16:00–20:00)', 'Evening (16–20)', 'Вечер (16–20)', '傍晚（16点〜20点）', 'Chiều tối (16h–20h)', 'साँझ (१६–२० बजे)'],
  ['night', '夜(20時〜24時)', 'Tunda (20:00–24:00)', 'Night (20–24)', 'Ночь (20–24)', '夜间（20点〜24点）', 'Buổi tối (20h–24h)', 'राति (२०–२४ बजे)'],
  ['midnight', '深夜(0時〜6時)', 'Yarim tunda (0:00–6:00)', 'Late night (0–6)', 'Глубокая ночь (0–6)', '深夜（0点〜6点）', 'Đêm khuya (0h–6h)', 'मध्यरात (०–६ बजे)'],
]);

export const SPECIAL_OPTIONS = rows([
  ['foreigner_welcome', '外国人歓迎', 'Chet elliklar uchun ochiq', 'Foreigners welcome', 'Иностранцы приветствуются', '欢迎外国人', 'Chào đón người nước ngoài', 'विदेशीलाई स्वागत'],
  ['no_experience', '未経験OK', 'Tajribasiz ham mumkin', 'No experience needed', 'Можно без опыта', '无经验可', 'Không cần kinh nghiệm', 'अनुभव नभए पनि हुन्छ'],
  ['daily_pay', '日払い', "Kunlik to'lov", 'Paid daily', 'Ежедневная оплата', '日结', 'Trả lương theo ngày', 'दैनिक भुक्तानी'],
  ['weekly_pay', '週払い', "Haftalik to'lov", 'Paid weekly', 'Еженедельная оплата', '周结', 'Trả lương theo tuần', 'साप्ताहिक भुक्तानी'],
  ['transport_paid', '交通費支給', "Yo'l haqi to'lanadi", 'Commuting costs paid', 'Оплата проезда', '报销交通费', 'Có trợ cấp đi lại', 'आवतजावत खर्च दिइन्छ'],
  ['dormitory', '寮・社宅あり', 'Yotoqxona yoki kompaniya uyi bor', 'Dormitory or company housing', 'Есть общежитие или служебное жильё', '提供宿舍・公司住房', 'Có ký túc xá hoặc nhà công ty', 'आवास (डर्मिटरी) उपलब्ध'],
  ['insurance', '社会保険完備', "To'liq ijtimoiy sug'urta", 'Full social insurance', 'Полное социальное страхование', '社会保险齐全', 'Đầy đủ bảo hiểm xã hội', 'पूर्ण सामाजिक बीमा'],
  ['promotion', '社員登用あり', "Doimiy xodimlikka o'tish mumkin", 'Path to full-time employment', 'Возможен переход в штат', '可转正式员工', 'Có cơ hội lên nhân viên chính thức', 'स्थायी कर्मचारी बन्ने अवसर'],
  ['tokutei_ginou', '特定技能', "Maxsus ko'nikmali ishchi (SSW)", 'Specified Skilled Worker (SSW)', 'Специалист с определёнными навыками (SSW)', '特定技能', 'Kỹ năng đặc định (SSW)', 'विशिष्ट सीपयुक्त कामदार (SSW)'],
  ['visa_support', 'ビザサポート', "Viza bo'yicha yordam", 'Visa support', 'Помощь с визой', '签证支持', 'Hỗ trợ visa', 'भिसा सहयोग'],
  ['signon_bonus', '社内リファラル・定着支援制度あり', 'Tavsiya va ishda qolish mukofoti bor', 'Referral and retention bonus', 'Бонус за рекомендацию и стаж', '内部推荐・留任奖励制度', 'Có thưởng giới thiệu và gắn bó', 'सिफारिस र टिकाउ बोनस'],
]);

export const SHIFT_OPTIONS = rows([
  ['shift_day', '日勤のみ', 'Faqat kunduzgi smena', 'Day shifts only', 'Только дневные смены', '仅白班', 'Chỉ ca ngày', 'दिउँसोको सिफ्ट मात्र'],
  ['shift_night', '夜勤・深夜あり', 'Tungi smena bor', 'Night shifts', 'Есть ночные смены', '有夜班・深夜班', 'Có ca đêm', 'राति सिफ्ट हुन्छ'],
  ['shift_rotation', 'シフト制・交代制', 'Smenali ish', 'Rotating shifts', 'Сменный график', '轮班制', 'Làm theo ca', 'पालो (सिफ्ट) प्रणाली'],
]);

export const HOLIDAY_OPTIONS = rows([
  ['off_2days_full', '完全週休2日制', 'Haftada 2 kun dam olish', 'Two days off every week', 'Два выходных каждую неделю', '完全双休', 'Nghỉ 2 ngày mỗi tuần', 'हरेक हप्ता २ दिन बिदा'],
  ['off_paid', '有給休暇あり', "Haq to'lanadigan ta'til bor", 'Paid leave', 'Оплачиваемый отпуск', '有带薪休假', 'Có nghỉ phép có lương', 'तलबी बिदा'],
]);

export const TRUCK_OPTIONS = rows([
  ['truck_at', 'AT車限定・ATトラック', 'Avtomat uzatmali (AT) yuk mashinasi', 'Automatic (AT) trucks', 'Грузовик с АКПП (AT)', '自动挡（AT）卡车', 'Xe tải số tự động (AT)', 'अटोमेटिक (AT) ट्रक'],
  ['truck_etc_navi', 'カーナビ・ETC完備', 'Navigator va ETC bor', 'Navigation and ETC fitted', 'Навигатор и ETC', '配备导航和ETC', 'Có định vị và ETC', 'नेभिगेसन र ETC जडित'],
  ['truck_camera', 'バックカメラ・ドラレコ', 'Orqa kamera va videoregistrator', 'Rear camera and dashcam', 'Камера заднего вида и видеорегистратор', '倒车影像・行车记录仪', 'Camera lùi và camera hành trình', 'ब्याक क्यामेरा र ड्यासक्याम'],
  ['truck_dedicated', '一人一本専用車', 'Har bir haydovchiga alohida mashina', 'Your own assigned truck', 'Закреплённый за водителем грузовик', '专人专车', 'Mỗi người một xe riêng', 'आफ्नै तोकिएको ट्रक'],
]);

export const LOADING_OPTIONS = rows([
  ['load_pallet', 'パレット積み主体', 'Asosan palletda yuklash', 'Mostly palletised loads', 'В основном паллеты', '以托盘装卸为主', 'Chủ yếu hàng pallet', 'प्रायः प्यालेटमा लोड'],
  ['load_forklift', 'フォークリフト積み', 'Forklift bilan yuklash', 'Forklift loading', 'Погрузка погрузчиком', '叉车装卸', 'Bốc xếp bằng xe nâng', 'फोर्कलिफ्टबाट लोड'],
  ['load_hand', '手積み・手降ろしあり', "Qo'lda yuklash va tushirish bor", 'Hand loading and unloading', 'Ручная погрузка и разгрузка', '有人工装卸', 'Có bốc xếp bằng tay', 'हातले लोड र अनलोड'],
]);

export const HIGHWAY_OPTIONS = rows([
  ['highway_ok', '高速道路全線利用OK', "Tezyurar yo'llardan bemalol foydalanish", 'Expressways allowed throughout', 'Платные скоростные дороги разрешены', '高速公路全程可用', 'Được đi cao tốc toàn tuyến', 'सबै एक्सप्रेसवे प्रयोग गर्न पाइने'],
]);

export const CHANNEL_OPTIONS = rows([
  ['direct_only', '直接雇用のみ', "Faqat to'g'ridan-to'g'ri ishga olish", 'Direct hire only', 'Только прямой наём', '仅直接雇佣', 'Chỉ tuyển trực tiếp', 'सिधा भर्ना मात्र'],
  ['agency_supported', '人材紹介経由OK', 'Kadrlar agentligi orqali ham mumkin', 'Agencies welcome', 'Можно через агентство', '可经人才中介', 'Nhận qua công ty giới thiệu', 'एजेन्सीमार्फत पनि हुन्छ'],
  ['track_c', '🟢 Track C・日本の免許ですぐ働ける', "🟢 Track C · Yapon guvohnomasi bilan darhol ishga", '🟢 Track C · Japanese license, ready now', '🟢 Track C · японские права, готов сразу', '🟢 Track C · 持日本驾照，可立即上岗', '🟢 Track C · Có bằng lái Nhật, làm ngay', '🟢 Track C · जापानी लाइसेन्स, तुरुन्तै काम'],
  ['track_b', '🔵 Track B・国内在住（免許切替・在留資格変更）', "🔵 Track B · Yaponiyada, guvohnoma yoki vizani almashtirish", '🔵 Track B · In Japan, switching license or visa', '🔵 Track B · в Японии, замена прав или визы', '🔵 Track B · 在日本，换驾照或变更签证', '🔵 Track B · Ở Nhật, đổi bằng lái hoặc visa', '🔵 Track B · जापानमै, लाइसेन्स वा भिसा परिवर्तन'],
  ['track_a', '🌏 Track A・海外から特定技能で来日', "🌏 Track A · Chet eldan SSW vizasi bilan", '🌏 Track A · From abroad on an SSW visa', '🌏 Track A · из-за рубежа по визе SSW', '🌏 Track A · 从海外以特定技能签证来日', '🌏 Track A · Từ nước ngoài với visa kỹ năng đặc định', '🌏 Track A · विदेशबाट SSW भिसामा'],
]);

/** The segment of the feed (the home cards and links choose one too). */
export const SEGMENT_OPTIONS = rows([
  ['all', 'すべて', 'Hammasi', 'All jobs', 'Все вакансии', '全部', 'Tất cả', 'सबै'],
  ['international', '海外から応募できる', "Chet eldan ariza berish mumkin", 'Open to applicants abroad', 'Можно откликнуться из-за рубежа', '可从海外应聘', 'Ứng tuyển được từ nước ngoài', 'विदेशबाट आवेदन दिन मिल्ने'],
  ['permanent', '正社員', 'Doimiy ish', 'Permanent', 'Постоянная работа', '正式员工', 'Nhân viên chính thức', 'स्थायी जागिर'],
  ['hourly', 'パート・契約社員', 'Yarim stavka va shartnoma', 'Part-time and contract', 'Подработка и контракт', '兼职・合同工', 'Bán thời gian và hợp đồng', 'पार्ट-टाइम र करार'],
]);

/** The reader's own Japanese level: a job passes when it asks for no more than that. */
export const LANG_LEVEL_OPTIONS = rows([
  ['all', '指定なし', "Ko'rsatilmagan", 'Any', 'Не важно', '不限', 'Không chọn', 'जुनसुकै'],
  ['none', 'ほとんど話せない', 'Deyarli bilmayman', 'Little or none', 'Почти не знаю', '几乎不会', 'Hầu như không biết', 'लगभग आउँदैन'],
  ['n5_n4', 'N5〜N4程度', 'Taxminan N5–N4', 'About N5–N4', 'Около N5–N4', 'N5〜N4左右', 'Khoảng N5–N4', 'करिब N5–N4'],
  ['n3', 'N3程度', 'Taxminan N3', 'About N3', 'Около N3', 'N3左右', 'Khoảng N3', 'करिब N3'],
  ['n2_n1', 'N2以上', 'N2 va undan yuqori', 'N2 or higher', 'N2 и выше', 'N2及以上', 'N2 trở lên', 'N2 वा माथि'],
]);

export const BENEFIT_OPTIONS = rows([
  ['housing', '寮・住宅あり', 'Turar joy beriladi', 'Housing provided', 'Предоставляется жильё', '提供住房', 'Có chỗ ở', 'आवास उपलब्ध'],
  ['foreigner', '外国人歓迎', 'Chet elliklar uchun ochiq', 'Foreigners welcome', 'Иностранцы приветствуются', '欢迎外国人', 'Chào đón người nước ngoài', 'विदेशीलाई स्वागत'],
  ['bonus', '賞与あり', 'Mukofot (bonus) beriladi', 'Bonus paid', 'Есть премии', '有奖金', 'Có thưởng', 'बोनस पाइन्छ'],
  ['insurance', '社会保険あり', "Ijtimoiy sug'urta bor", 'Social insurance', 'Социальное страхование', '有社会保险', 'Có bảo hiểm xã hội', 'सामाजिक बीमा'],
  ['international', '海外から応募できる', "Chet eldan ariza berish mumkin", 'Open to applicants abroad', 'Можно откликнуться из-за рубежа', '可从海外应聘', 'Ứng tuyển được từ nước ngoài', 'विदेशबाट आवेदन दिन मिल्ने'],
  ['signon_bonus', '紹介・定着ボーナスあり', 'Tavsiya va ishda qolish mukofoti', 'Referral and retention bonus', 'Бонус за рекомендацию и стаж', '有推荐・留任奖励', 'Có thưởng giới thiệu và gắn bó', 'सिफारिस र टिकाउ बोनस'],
]);

/**
 * Special chips that say exactly what a benefit chip says: the panel shows the benefit chip only, so
 * one rule never has two switches side by side.
 */
export const SPECIAL_SAME_AS_BENEFIT = new Set(['foreigner_welcome', 'dormitory', 'insurance', 'signon_bonus']);

/** Every chip option of the panel by id, for naming active filters. */
export function findOption(tables: FeedOption[][], id: string): FeedOption | undefined {
  for (const table of tables) {
    const hit = table.find((o) => o.id === id);
    if (hit) return hit;
  }
  return undefined;
}

/** Licence chips: ids as stored, labels from the translation keys of the same name. */
export const LICENSE_OPTIONS: { id: string; labelKey: string }[] = [
  { id: 'lic_futsu', labelKey: 'lic_futsu' },
  { id: 'lic_jun_chugata', labelKey: 'lic_junchugata' },
  { id: 'lic_chugata', labelKey: 'lic_chugata' },
  { id: 'lic_oogata', labelKey: 'lic_oogata' },
  { id: 'lic_oogata_nishu', labelKey: 'lic_oogata_nishu' },
  { id: 'lic_futsu_nishu', labelKey: 'lic_futsu_nishu' },
  { id: 'lic_kenin', labelKey: 'lic_kenin' },
  { id: 'lic_oogata_tokushu', labelKey: 'lic_oogata_tokushu' },
  { id: 'tech_forklift', labelKey: 'lic_forklift' },
];

export const MIN_SALARY_OPTIONS = [0, 200_000, 250_000, 300_000, 350_000, 450_000];
export const RADIUS_OPTIONS = [1, 2, 3, 5, 7, 10, 15, 20];
