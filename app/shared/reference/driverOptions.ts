// The choices of the driver forms: how the licence is held, transmission, the heaviest vehicle driven,
// visa status, education and job role. jaLabel / jaOfficial is the wording Japanese documents use.
import type { Labels } from './language';

export interface LabelledOption {
  id: string;
  labels: Labels;
}
export interface DocumentOption extends LabelledOption {
  jaOfficial: string;
}

export const LICENSE_ORIGINS: readonly LabelledOption[] = [
  {
    id: 'jp_license',
    labels: {
      ja: '🇯🇵 日本の運転免許を保有（すぐに乗務可能）',
      uz: '🇯🇵 Yaponiya haydovchilik guvohnomam bor (darhol ishlay olaman)',
      en: '🇯🇵 Hold a Japanese Driver’s License (Ready to drive)',
      ru: '🇯🇵 Есть японские водительские права (готов работать)',
      zh: '🇯🇵 持有日本驾照（可立即上岗）',
      vi: '🇯🇵 Có bằng lái Nhật Bản (Sẵn sàng lái xe)',
      ne: '🇯🇵 जापानी सवारी चालक अनुमतिपत्र छ (तुरुन्त चलाउन तयार)',
    },
  },
  {
    id: 'foreign_gaimen',
    labels: {
      ja: '🔄 母国の免許を保有（外免切替で日本の免許へ）',
      uz: '🔄 Oʻz davlatimning guvohnomasi bor (Gaimen Kirikae orqali almashtiraman)',
      en: '🔄 Hold Home-Country License (Will convert via Gaimen Kirikae)',
      ru: '🔄 Есть права своей страны (обменяю через Гаймэн Кирикаэ)',
      zh: '🔄 持有本国驾照（将通过外免切替转换）',
      vi: '🔄 Có bằng lái nước mình (Sẽ chuyển đổi qua Gaimen Kirikae)',
      ne: '🔄 आफ्नो देशको अनुमतिपत्र छ (गाइमेन किरिकाएबाट परिवर्तन गर्ने)',
    },
  },
  {
    id: 'school_planned',
    labels: {
      ja: '🎓 日本の教習所で取得予定',
      uz: '🎓 Yaponiya avtomaktabida olishni rejalashtiryapman',
      en: '🎓 Plan to obtain at a Japanese Driving School',
      ru: '🎓 Планирую получить в японской автошколе',
      zh: '🎓 计划在日本驾校考取',
      vi: '🎓 Dự định lấy bằng tại trường lái xe Nhật Bản',
      ne: '🎓 जापानी ड्राइभिङ स्कूलबाट लिने योजना',
    },
  },
];

export interface DocumentLabelledOption extends LabelledOption {
  jaLabel: string;
}

export const TRANSMISSIONS: readonly DocumentLabelledOption[] = [
  {
    id: 'MT', jaLabel: 'MT（マニュアル・AT両方運転可）',
    labels: { ja: 'MT（マニュアル・AT両方運転可）', uz: 'MT (mexanika va avtomat)', en: 'MT (Manual & Automatic)', ru: 'МКПП (механика и автомат)', zh: 'MT（手动挡与自动挡均可）', vi: 'MT (Số sàn & Số tự động)', ne: 'MT (म्यानुअल र अटोमेटिक)' },
  },
  {
    id: 'AT', jaLabel: 'AT限定（オートマ限定）',
    labels: { ja: 'AT限定（オートマ限定）', uz: 'Faqat AT (avtomat)', en: 'AT Only (Automatic)', ru: 'Только АКПП (автомат)', zh: '仅限AT（自动挡）', vi: 'Chỉ AT (Số tự động)', ne: 'AT मात्र (अटोमेटिक)' },
  },
];

export const TONNAGE_CLASSES: readonly DocumentLabelledOption[] = [
  {
    id: 'under_3_5t', jaLabel: '小型・普通車（3.5t未満 / 2t配送バン等）',
    labels: { ja: '小型・普通車（3.5t未満 / 2t配送バン等）', uz: '3,5 t gacha (yengil avtomobil / yengil yuk furgoni)', en: 'Up to 3.5t (Car / Light Delivery Van)', ru: 'До 3,5 т (легковой / лёгкий фургон)', zh: '3.5吨以下（轿车 / 小型送货车）', vi: 'Dưới 3,5 tấn (Ô tô con / Xe van giao hàng nhỏ)', ne: '३.५ टनसम्म (कार / सानो डेलिभरी भ्यान)' },
  },
  {
    id: '3_5t_to_7_5t', jaLabel: '準中型トラック相当（3.5t〜7.5t / 4tトラック等）',
    labels: { ja: '準中型トラック相当（3.5t〜7.5t / 4tトラック等）', uz: '3,5 t – 7,5 t (4–5 t li yengil-oʻrta yuk mashinasi)', en: '3.5t – 7.5t (Light-Medium 4t–5t Truck)', ru: '3,5–7,5 т (лёгкий средний грузовик 4–5 т)', zh: '3.5吨–7.5吨（4–5吨轻中型卡车）', vi: '3,5 – 7,5 tấn (Xe tải nhẹ-trung 4–5 tấn)', ne: '३.५–७.५ टन (४–५ टनको हल्का-मध्यम ट्रक)' },
  },
  {
    id: '7_5t_to_11t', jaLabel: '中型トラック相当（7.5t〜11t / 8tトラック等）',
    labels: { ja: '中型トラック相当（7.5t〜11t / 8tトラック等）', uz: '7,5 t – 11 t (8–10 t li oʻrta yuk mashinasi)', en: '7.5t – 11t (Medium 8t–10t Truck)', ru: '7,5–11 т (средний грузовик 8–10 т)', zh: '7.5吨–11吨（8–10吨中型卡车）', vi: '7,5 – 11 tấn (Xe tải trung 8–10 tấn)', ne: '७.५–११ टन (८–१० टनको मध्यम ट्रक)' },
  },
  {
    id: 'over_11t', jaLabel: '大型トラック相当（11t以上・10t大型ダンプ・長距離等）',
    labels: { ja: '大型トラック相当（11t以上・10t大型ダンプ・長距離等）', uz: '11 t dan ortiq ogʻir yuk mashinasi (10 t+ yuk / ogʻir shassi)', en: '11t+ Heavy Truck (10t+ Payload / Heavy Rigid)', ru: 'Тяжёлый грузовик 11 т+ (грузоподъёмность 10 т+)', zh: '11吨以上重型卡车（载重10吨以上）', vi: 'Xe tải nặng trên 11 tấn (Tải trọng 10 tấn+)', ne: '११ टनभन्दा माथिको भारी ट्रक (१० टन+ भार)' },
  },
  {
    id: 'trailer', jaLabel: 'けん引・トレーラー（フルトレーラー・セミトレーラー）',
    labels: { ja: 'けん引・トレーラー（フルトレーラー・セミトレーラー）', uz: 'Shatakli tyagach / yarim tirkama (fura)', en: 'Articulated Tractor-Trailer / Semi-Truck', ru: 'Седельный тягач / полуприцеп (фура)', zh: '牵引车 / 半挂车', vi: 'Đầu kéo / Sơ mi rơ moóc', ne: 'ट्र्याक्टर-ट्रेलर / सेमी-ट्रक' },
  },
  {
    id: 'bus_passenger', jaLabel: 'バス・旅客輸送（大型・マイクロバス・タクシー経験）',
    labels: { ja: 'バス・旅客輸送（大型・マイクロバス・タクシー経験）', uz: 'Yoʻlovchi avtobusi / mikroavtobus / taksi', en: 'Passenger Bus / Minibus / Commercial Taxi', ru: 'Пассажирский автобус / микроавтобус / такси', zh: '客运巴士 / 小型巴士 / 出租车', vi: 'Xe buýt khách / Xe khách nhỏ / Taxi', ne: 'यात्रुवाहक बस / मिनीबस / ट्याक्सी' },
  },
];

export const VISA_STATUSES: readonly DocumentOption[] = [
  {
    id: 'ssw1_driver', jaOfficial: '特定技能1号（自動車運送業）',
    labels: { ja: '特定技能1号（自動車運送業）', uz: 'Maxsus malakali ishchi (SSW1 — avtotransport)', en: 'Specified Skilled Worker (SSW1 — Road Transport)', ru: 'Особо квалифицированный работник (SSW1 — автоперевозки)', zh: '特定技能1号（汽车运输业）', vi: 'Kỹ năng đặc định số 1 (SSW1 — Vận tải ô tô)', ne: 'विशिष्ट सीपयुक्त कामदार (SSW1 — सडक यातायात)' },
  },
  {
    id: 'pr_teiju_spouse', jaOfficial: '永住者・定住者・日本人の配偶者等（就労制限なし）',
    labels: { ja: '永住者・定住者・日本人の配偶者等（就労制限なし）', uz: 'Doimiy / uzoq muddatli rezident / turmush oʻrtogʻi (ish cheklovi yoʻq)', en: 'Permanent / Long-Term Resident / Spouse (No work restrictions)', ru: 'ПМЖ / долгосрочный резидент / супруг(а) (без ограничений на работу)', zh: '永住者・定住者・日本人配偶者等（无就业限制）', vi: 'Vĩnh trú / Định trú / Vợ chồng (Không giới hạn việc làm)', ne: 'स्थायी / दीर्घकालीन बासिन्दा / जीवनसाथी (काम प्रतिबन्ध छैन)' },
  },
  {
    id: 'gijinkoku', jaOfficial: '技術・人文知識・国際業務',
    labels: { ja: '技術・人文知識・国際業務', uz: 'Muhandis / gumanitar mutaxassis / xalqaro xizmatlar', en: 'Engineer / Specialist in Humanities / Int’l Services', ru: 'Инженер / специалист гуманитарной сферы / международные услуги', zh: '技术・人文知识・国际业务', vi: 'Kỹ sư / Tri thức nhân văn / Nghiệp vụ quốc tế', ne: 'इन्जिनियर / मानविकी विशेषज्ञ / अन्तर्राष्ट्रिय सेवा' },
  },
  {
    id: 'student_ginou_switch', jaOfficial: '留学・技能実習・特定活動（就労ビザへ切替希望）',
    labels: { ja: '留学・技能実習・特定活動（就労ビザへ切替希望）', uz: 'Talaba / texnik stajyor / maxsus faoliyat (ish vizasiga oʻtmoqchiman)', en: 'Student / Technical Intern / Designated Activities (Seeking Visa Switch)', ru: 'Студент / технический стажёр / особая деятельность (хочу сменить визу)', zh: '留学・技能实习・特定活动（希望转为工作签证）', vi: 'Du học / Thực tập kỹ năng / Hoạt động đặc định (Muốn chuyển visa)', ne: 'विद्यार्थी / प्राविधिक प्रशिक्षार्थी / तोकिएको गतिविधि (भिसा परिवर्तन चाहने)' },
  },
  {
    id: 'jp_citizen', jaOfficial: '日本国籍',
    labels: { ja: '日本国籍', uz: 'Yaponiya fuqarosi', en: 'Japanese Citizen', ru: 'Гражданин Японии', zh: '日本国籍', vi: 'Quốc tịch Nhật Bản', ne: 'जापानी नागरिक' },
  },
  {
    id: 'overseas_applicant', jaOfficial: '海外在住（特定技能1号・新規就労ビザ招聘希望）',
    labels: { ja: '海外在住（特定技能1号・新規就労ビザ招聘希望）', uz: 'Chet eldan ariza (SSW / ish vizasi homiyligini izlayman)', en: 'Applying from Abroad (Seeking SSW / Work Visa Sponsorship)', ru: 'Подаю из-за рубежа (ищу спонсора визы SSW / рабочей визы)', zh: '海外申请（希望获得特定技能 / 工作签证担保）', vi: 'Ứng tuyển từ nước ngoài (Tìm bảo lãnh visa SSW / lao động)', ne: 'विदेशबाट आवेदन (SSW / कार्य भिसा प्रायोजन खोज्दै)' },
  },
];

export const EDUCATION_LEVELS: readonly DocumentOption[] = [
  {
    id: 'high_school', jaOfficial: '高等学校・リツェイ卒業',
    labels: { ja: '高等学校・リツェイ卒業', uz: 'Oʻrta maktab / litsey diplomi', en: 'High School / Lyceum Diploma', ru: 'Средняя школа / лицей', zh: '高中 / 中专毕业', vi: 'Tốt nghiệp THPT / Lyceum', ne: 'माध्यमिक विद्यालय / लिसियम' },
  },
  {
    id: 'vocational_college', jaOfficial: '専門学校・短期大学・カレッジ卒業',
    labels: { ja: '専門学校・短期大学・カレッジ卒業', uz: 'Kasb-hunar kolleji / texnikum', en: 'Vocational / Technical College', ru: 'Колледж / техникум', zh: '职业技术学院 / 大专', vi: 'Cao đẳng / Trường nghề', ne: 'व्यावसायिक / प्राविधिक कलेज' },
  },
  {
    id: 'bachelor', jaOfficial: '4年制大学卒業（学士）',
    labels: { ja: '4年制大学卒業（学士）', uz: 'Universitet — bakalavr', en: 'University — Bachelor’s Degree', ru: 'Университет — бакалавр', zh: '大学本科（学士）', vi: 'Đại học — Cử nhân', ne: 'विश्वविद्यालय — स्नातक' },
  },
  {
    id: 'master', jaOfficial: '大学院修了（修士・博士）',
    labels: { ja: '大学院修了（修士・博士）', uz: 'Magistratura / aspirantura', en: 'Master’s / Postgraduate Degree', ru: 'Магистратура / аспирантура', zh: '研究生（硕士・博士）', vi: 'Thạc sĩ / Sau đại học', ne: 'स्नातकोत्तर / विद्यावारिधि' },
  },
];

export const JOB_ROLE_CATEGORIES: readonly DocumentOption[] = [
  {
    id: 'heavy_truck_10t', jaOfficial: '大型トラック運転手（10t車以上・長距離/幹線輸送）',
    labels: { ja: '大型トラック運転手（10t以上・長距離）', uz: 'Ogʻir yuk mashinasi haydovchisi (10 t+ / uzoq masofa)', en: 'Heavy Truck Driver (10t+ / Long-Haul)', ru: 'Водитель большегруза (10 т+ / дальнобой)', zh: '重型卡车司机（10吨以上 / 长途）', vi: 'Tài xế xe tải nặng (10 tấn+ / Đường dài)', ne: 'भारी ट्रक चालक (१० टन+ / लामो दूरी)' },
  },
  {
    id: 'medium_truck_4t_8t', jaOfficial: '中型・準中型トラック運転手（4t〜8t車・ルート配送）',
    labels: { ja: '中型トラック運転手（4t〜8t）', uz: 'Oʻrta yuk mashinasi haydovchisi (4–8 t)', en: 'Medium Truck Driver (4t–8t)', ru: 'Водитель среднего грузовика (4–8 т)', zh: '中型卡车司机（4–8吨）', vi: 'Tài xế xe tải trung (4–8 tấn)', ne: 'मध्यम ट्रक चालक (४–८ टन)' },
  },
  {
    id: 'light_delivery_2t', jaOfficial: '小型トラック・配送ドライバー（2t〜3.5t・宅配/集配）',
    labels: { ja: '小型トラック・配送ドライバー（3.5t以下）', uz: 'Yengil yuk mashinasi / yetkazib berish furgoni haydovchisi (≤3,5 t)', en: 'Light Truck / Delivery Van Driver (≤3.5t)', ru: 'Водитель лёгкого грузовика / фургона доставки (≤3,5 т)', zh: '小型卡车 / 送货车司机（≤3.5吨）', vi: 'Tài xế xe tải nhẹ / Xe giao hàng (≤3,5 tấn)', ne: 'हल्का ट्रक / डेलिभरी भ्यान चालक (≤३.५ टन)' },
  },
  {
    id: 'trailer_driver', jaOfficial: 'けん引・トレーラー運転手（コンテナ・セミトレーラー）',
    labels: { ja: 'トレーラー運転手', uz: 'Tyagach / fura haydovchisi', en: 'Tractor-Trailer / Semi-Truck Driver', ru: 'Водитель тягача / фуры', zh: '牵引车 / 半挂车司机', vi: 'Tài xế đầu kéo / Container', ne: 'ट्र्याक्टर-ट्रेलर चालक' },
  },
  {
    id: 'bus_driver', jaOfficial: 'バス運転手（路線バス・観光バス・送迎バス）',
    labels: { ja: 'バス運転手（路線・観光・送迎）', uz: 'Avtobus haydovchisi (yoʻnalish / sayohat / transfer)', en: 'Passenger Bus / Coach / Shuttle Driver', ru: 'Водитель автобуса (маршрут / туристический / трансфер)', zh: '巴士司机（公交 / 旅游 / 接送）', vi: 'Tài xế xe buýt / Xe khách / Xe đưa đón', ne: 'बस / कोच / सटल चालक' },
  },
  {
    id: 'taxi_driver', jaOfficial: 'タクシードライバー・ハイヤー運転手',
    labels: { ja: 'タクシー・ハイヤー運転手', uz: 'Taksi / shaxsiy haydovchi', en: 'Taxi / Chauffeur Driver', ru: 'Водитель такси / персональный водитель', zh: '出租车 / 专车司机', vi: 'Tài xế taxi / Xe riêng', ne: 'ट्याक्सी / निजी चालक' },
  },
  {
    id: 'forklift_warehouse', jaOfficial: 'フォークリフトオペレーター・倉庫内荷役作業',
    labels: { ja: 'フォークリフト・倉庫作業', uz: 'Forklift operatori va ombor logistikasi', en: 'Forklift Operator & Warehouse Logistics', ru: 'Оператор погрузчика и складская логистика', zh: '叉车操作员及仓储物流', vi: 'Vận hành xe nâng & Kho vận', ne: 'फोर्कलिफ्ट अपरेटर र गोदाम लजिस्टिक्स' },
  },
  {
    id: 'mechanic_dispatch', jaOfficial: '自動車整備士・運行管理・配車スタッフ',
    labels: { ja: '整備士・運行管理・配車', uz: 'Avtomexanik / avtopark dispetcheri', en: 'Auto Mechanic / Fleet Dispatcher', ru: 'Автомеханик / диспетчер автопарка', zh: '汽车修理工 / 车队调度', vi: 'Thợ sửa ô tô / Điều phối đội xe', ne: 'अटो मेकानिक / फ्लीट डिस्प्याचर' },
  },
];
