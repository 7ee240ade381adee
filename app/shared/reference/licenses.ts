// The Japanese licence classes with the nearest category of each foreign licensing system, and the ids
// the forms, the résumé and older records use for them.
import type { LicenseSystem } from './countries';
import type { Labels } from './language';

/** The nearest foreign category: English always, plus the licensing system's own languages. */
export type ForeignEquivalent = { en: string } & Partial<Labels>;

export interface LicenseClass {
  id: string;
  /** The normalised id. */
  shortId: string;
  /** A further id accepted on lookup. */
  trustId: string | null;
  jaOfficial: string;
  jaShort: string;
  jpLabels: Labels;
  foreignBySystem: Record<Exclude<LicenseSystem, 'JP'>, ForeignEquivalent>;
}

export const LICENSE_CLASSES: readonly LicenseClass[] = [
  {
    id: 'lic_gentsuki', shortId: 'gentsuki', trustId: null, jaOfficial: '原動機付自転車（原付 ≤50cc）', jaShort: '原付',
    jpLabels: { ja: '原付免許（〜50cc）', uz: 'Moped (Gentsuki, ≤50 sm³)', en: 'Moped (Gentsuki ≤50cc)', ru: 'Мопед (гэнцуки, ≤50 см³)', zh: '原付（轻便摩托，≤50cc）', vi: 'Xe máy dưới 50cc (Gentsuki)', ne: 'मोपेड (गेन्त्सुकी ≤५०cc)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category M / A1 — Moped (→ JP: Gentsuki)', uz: 'M / A1 toifa — moped (→ JP: Gentsuki)', ru: 'Категория M / A1 — мопед (→ JP: гэнцуки)' },
      VN: { en: 'Class A1 — Moped/Scooter (→ JP: Gentsuki)', vi: 'Hạng A1 — Xe máy/xe tay ga (→ JP: Gentsuki)' },
      CN: { en: 'Class F — Light Moped (→ JP: Gentsuki)', zh: 'F照 — 轻便摩托车（→ 日本：原付）' },
      NP: { en: 'Category K — Scooter/Moped (→ JP: Gentsuki)', ne: 'वर्ग K — स्कुटर/मोपेड (→ JP: गेन्त्सुकी)' },
      INTL_PH: { en: 'Category A1 / LTO Moped (→ JP: Gentsuki ≤50cc)' },
    },
  },
  {
    id: 'lic_futsu_nirin', shortId: 'motorcycle', trustId: null, jaOfficial: '普通自動二輪（≤400cc）', jaShort: '普通二輪',
    jpLabels: { ja: '普通自動二輪（〜400cc）', uz: 'Standart mototsikl (≤400 sm³)', en: 'Standard Motorcycle (≤400cc)', ru: 'Стандартный мотоцикл (≤400 см³)', zh: '普通二轮摩托车（≤400cc）', vi: 'Mô tô tiêu chuẩn (≤400cc)', ne: 'साधारण मोटरसाइकल (≤४००cc)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category A — Motorcycle (→ JP: Standard Moto)', uz: 'A toifa — mototsikl (→ JP: standart moto)', ru: 'Категория A — мотоцикл (→ JP: стандартный мотоцикл)' },
      VN: { en: 'Class A1 / A2 — Motorcycle (→ JP: Standard Moto)', vi: 'Hạng A1 / A2 — Mô tô (→ JP: Mô tô tiêu chuẩn)' },
      CN: { en: 'Class E — Motorcycle (→ JP: Standard Moto)', zh: 'E照 — 普通二轮摩托车（→ 日本：普通二轮）' },
      NP: { en: 'Category A — Motorcycle (→ JP: Standard Moto)', ne: 'वर्ग A — मोटरसाइकल (→ JP: साधारण मोटरसाइकल)' },
      INTL_PH: { en: 'Category A / LTO Code A — Motorcycle (→ JP: Standard Moto)' },
    },
  },
  {
    id: 'lic_oogata_nirin', shortId: 'oogata_nirin', trustId: null, jaOfficial: '大型自動二輪（400cc超）', jaShort: '大型二輪',
    jpLabels: { ja: '大型自動二輪（400cc超）', uz: 'Ogʻir mototsikl (>400 sm³)', en: 'Heavy Motorcycle (>400cc)', ru: 'Тяжёлый мотоцикл (>400 см³)', zh: '大型二轮摩托车（>400cc）', vi: 'Mô tô phân khối lớn (>400cc)', ne: 'भारी मोटरसाइकल (>४००cc)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category A (>400cc Heavy Moto → JP: Oogata Nirin)', uz: 'A toifa (>400 sm³ ogʻir moto → JP: Oogata Nirin)', ru: 'Категория A (>400 см³ → JP: оогата нирин)' },
      VN: { en: 'Class A2 / A (>400cc) — Heavy Moto (→ JP: Oogata Nirin)', vi: 'Hạng A2 / A (>400cc) — Mô tô lớn (→ JP: Oogata Nirin)' },
      CN: { en: 'Class D / E (>400cc Moto → JP: Oogata Nirin)', zh: 'D照 / E照（>400cc 摩托车 → 日本：大型二轮）' },
      NP: { en: 'Category A (>400cc Moto → JP: Oogata Nirin)', ne: 'वर्ग A (>४००cc मोटरसाइकल → JP: ओओगाता निरिन)' },
      INTL_PH: { en: 'Category A (>400cc Heavy Motorcycle → JP: Oogata Nirin)' },
    },
  },
  {
    id: 'lic_futsu', shortId: 'futsu', trustId: 'futsu', jaOfficial: '普通自動車一種（総重量3.5t未満・最大積載2t未満）', jaShort: '普通一種',
    jpLabels: { ja: '普通免許（総重量3.5t未満・乗用車/軽バン）', uz: 'Futsu (yengil avtomobil / furgon <3,5 t)', en: 'Futsu (Standard Car / Van <3.5t)', ru: 'Фуцу (легковой / фургон <3,5 т)', zh: '普通驾照（轿车 / 面包车 <3.5吨）', vi: 'Futsu (Ô tô con / Xe van <3,5 tấn)', ne: 'फुत्सु (साधारण कार / भ्यान <३.५ टन)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category B — Passenger Car / Van ≤3.5t (→ JP: Futsu)', uz: 'B toifa — yengil avtomobil / furgon ≤3,5 t (→ JP: Futsu)', ru: 'Категория B — легковой / фургон ≤3,5 т (→ JP: фуцу)' },
      VN: { en: 'Class B1 / B2 (≤3.5t Car/Van → JP: Futsu)', vi: 'Hạng B1 / B2 (Ô tô/xe van ≤3,5 tấn → JP: Futsu)' },
      CN: { en: 'Class C1 / C2 — Standard Car (→ JP: Futsu)', zh: 'C1 / C2照 — 小型汽车（→ 日本：普通）' },
      NP: { en: 'Category B — Car / Jeep / Van ≤3.5t (→ JP: Futsu)', ne: 'वर्ग B — कार / जीप / भ्यान ≤३.५ टन (→ JP: फुत्सु)' },
      INTL_PH: { en: 'Class B / LTO Restriction 2 — Car & Light Van ≤3.5t (→ JP: Futsu)' },
    },
  },
  {
    id: 'lic_junchugata', shortId: 'junchugata', trustId: 'junchugata', jaOfficial: '準中型自動車一種（総重量3.5t〜7.5t未満・最大積載4.5t未満）', jaShort: '準中型一種',
    jpLabels: { ja: '準中型免許（総重量3.5t〜7.5t・2t〜4tトラック）', uz: 'Jun-chugata (yengil-oʻrta yuk mashinasi 3,5–7,5 t)', en: 'Jun-chugata (Light-Medium Truck 3.5t–7.5t)', ru: 'Дзюн-тюгата (лёгкий средний грузовик 3,5–7,5 т)', zh: '准中型驾照（3.5–7.5吨轻中型卡车）', vi: 'Jun-chugata (Xe tải nhẹ-trung 3,5–7,5 tấn)', ne: 'जुन-चुगाता (हल्का-मध्यम ट्रक ३.५–७.५ टन)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category C1 / C (3.5t–7.5t Truck → JP: Jun-chugata equiv.)', uz: 'C1 / C toifa (3,5–7,5 t yuk mashinasi → JP: Jun-chugata ekv.)', ru: 'Категория C1 / C (грузовик 3,5–7,5 т → JP: экв. дзюн-тюгата)' },
      VN: { en: 'Class C1 / C (3.5t–7.5t Truck → JP: Jun-chugata equiv.)', vi: 'Hạng C1 / C (Xe tải 3,5–7,5 tấn → JP: tương đương Jun-chugata)' },
      CN: { en: 'Class B2 (3.5t–7.5t Truck → JP: Jun-chugata equiv.)', zh: 'B2照（3.5–7.5吨货车 → 日本：相当于准中型）' },
      NP: { en: 'Category F — Minitruck 3.5t–7.5t (→ JP: Jun-chugata equiv.)', ne: 'वर्ग F — मिनी ट्रक ३.५–७.५ टन (→ JP: जुन-चुगाता समकक्ष)' },
      INTL_PH: { en: 'Class C1 / LTO Restriction 3 (3.5t–7.5t Truck → JP: Jun-chugata equiv.)' },
    },
  },
  {
    id: 'lic_chugata', shortId: 'chugata', trustId: 'chugata', jaOfficial: '中型自動車一種（総重量7.5t〜11t未満・最大積載6.5t未満）', jaShort: '中型一種',
    jpLabels: { ja: '中型免許（総重量7.5t〜11t・4t〜8tトラック/マイクロバス）', uz: 'Chugata (oʻrta yuk mashinasi 7,5–11 t / mikroavtobus)', en: 'Chugata (Medium Truck 7.5t–11t / Microbus)', ru: 'Тюгата (средний грузовик 7,5–11 т / микроавтобус)', zh: '中型驾照（7.5–11吨中型卡车 / 小型巴士）', vi: 'Chugata (Xe tải trung 7,5–11 tấn / Xe buýt nhỏ)', ne: 'चुगाता (मध्यम ट्रक ७.५–११ टन / माइक्रोबस)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category C (7.5t–11t Medium Truck) / D1 (→ JP: Chugata equiv.)', uz: 'C toifa (7,5–11 t oʻrta yuk mashinasi) / D1 (→ JP: Chugata ekv.)', ru: 'Категория C (средний грузовик 7,5–11 т) / D1 (→ JP: экв. тюгата)' },
      VN: { en: 'Class C (7.5t–11t Medium Truck → JP: Chugata equiv.)', vi: 'Hạng C (Xe tải trung 7,5–11 tấn → JP: tương đương Chugata)' },
      CN: { en: 'Class B2 (7.5t–11t Truck) / B1 (→ JP: Chugata equiv.)', zh: 'B2照（7.5–11吨货车）/ B1照（→ 日本：相当于中型）' },
      NP: { en: 'Category F / G (7.5t–11t Medium Truck → JP: Chugata equiv.)', ne: 'वर्ग F / G (७.५–११ टन मध्यम ट्रक → JP: चुगाता समकक्ष)' },
      INTL_PH: { en: 'Class C (7.5t–11t Medium Truck → JP: Chugata equiv.)' },
    },
  },
  {
    id: 'lic_oogata', shortId: 'oogata', trustId: 'ogata', jaOfficial: '大型自動車一種（総重量11t以上・最大積載6.5t以上）', jaShort: '大型一種',
    jpLabels: { ja: '大型免許（総重量11t以上・10t大型トラック/ダンプ）', uz: 'Oogata (ogʻir yuk mashinasi ≥11 t / 10 t+ yuk)', en: 'Oogata (Heavy Truck ≥11t GVW / 10t+ Payload)', ru: 'Оогата (тяжёлый грузовик ≥11 т / 10 т+ груза)', zh: '大型驾照（总重≥11吨重型卡车 / 载重10吨以上）', vi: 'Oogata (Xe tải nặng ≥11 tấn / Tải trọng 10 tấn+)', ne: 'ओओगाता (भारी ट्रक ≥११ टन / १० टन+ भार)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category C — Heavy Truck ≥11t (→ JP: Oogata Heavy equiv.)', uz: 'C toifa — ogʻir yuk mashinasi ≥11 t (→ JP: Oogata ekv.)', ru: 'Категория C — тяжёлый грузовик ≥11 т (→ JP: экв. оогата)' },
      VN: { en: 'Class C — Heavy Truck ≥11t (→ JP: Oogata Heavy equiv.)', vi: 'Hạng C — Xe tải nặng ≥11 tấn (→ JP: tương đương Oogata)' },
      CN: { en: 'Class B2 — Heavy Truck ≥11t (→ JP: Oogata Heavy equiv.)', zh: 'B2照 — 重型货车 ≥11吨（→ 日本：相当于大型）' },
      NP: { en: 'Category G — Heavy Truck / Lorry ≥11t (→ JP: Oogata Heavy equiv.)', ne: 'वर्ग G — भारी ट्रक / लरी ≥११ टन (→ JP: ओओगाता समकक्ष)' },
      INTL_PH: { en: 'Class C / LTO Restriction 3 — Heavy Truck ≥11t (→ JP: Oogata equiv.)' },
    },
  },
  {
    id: 'lic_kenin', shortId: 'kenin', trustId: 'kenin', jaOfficial: 'けん引自動車一種（750kg超のトレーラー牽引）', jaShort: 'けん引一種',
    jpLabels: { ja: 'けん引免許（トレーラー・コンテナ牽引）', uz: 'Ken-in (tyagach-tirkama / 750 kg dan ogʻir yarim tirkama)', en: 'Ken-in (Tractor-Trailer / Articulated Semi >750kg)', ru: 'Кэнъин (тягач с прицепом / полуприцеп >750 кг)', zh: '牵引驾照（牵引车 / 750kg以上半挂车）', vi: 'Ken-in (Đầu kéo / Sơ mi rơ moóc >750kg)', ne: 'केनिन (ट्र्याक्टर-ट्रेलर / ७५० केजीभन्दा माथि)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category CE / BE / DE — Articulated Trailer (→ JP: Ken-in equiv.)', uz: 'CE / BE / DE toifa — tirkama bilan (→ JP: Ken-in ekv.)', ru: 'Категория CE / BE / DE — с прицепом (→ JP: экв. кэнъин)' },
      VN: { en: 'Class FC / CE — Tractor-Trailer (→ JP: Ken-in equiv.)', vi: 'Hạng FC / CE — Đầu kéo rơ moóc (→ JP: tương đương Ken-in)' },
      CN: { en: 'Class A2 — Tractor-Trailer (→ JP: Ken-in equiv.)', zh: 'A2照 — 牵引车（→ 日本：相当于牵引）' },
      NP: { en: 'Category G + Trailer (→ JP: Ken-in equiv.)', ne: 'वर्ग G + ट्रेलर (→ JP: केनिन समकक्ष)' },
      INTL_PH: { en: 'Class CE / LTO Restriction 8 — Articulated Trailer (→ JP: Ken-in equiv.)' },
    },
  },
  {
    id: 'lic_oogata_tokushu', shortId: 'oogata_tokushu', trustId: 'ogata_tokushu', jaOfficial: '大型特殊自動車一種（建機・ホイールローダー・クレーン等）', jaShort: '大型特殊',
    jpLabels: { ja: '大型特殊免許（ホイールローダー・クレーン・除雪車等）', uz: 'Oogata Tokushu (ogʻir maxsus texnika / yuklagich / kran)', en: 'Oogata Tokushu (Heavy Special Machinery / Loader / Crane)', ru: 'Оогата токусю (тяжёлая спецтехника / погрузчик / кран)', zh: '大型特殊驾照（重型专用机械 / 装载机 / 起重机）', vi: 'Oogata Tokushu (Máy chuyên dụng lớn / Xe xúc / Cần cẩu)', ne: 'ओओगाता तोकुशु (भारी विशेष मेसिन / लोडर / क्रेन)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Special Heavy Machinery / Tractor License (→ JP: Oogata Tokushu)', uz: 'Ogʻir maxsus texnika / traktor guvohnomasi (→ JP: Oogata Tokushu)', ru: 'Удостоверение тракториста-машиниста (→ JP: оогата токусю)' },
      VN: { en: 'Special Construction Machinery License (→ JP: Oogata Tokushu)', vi: 'Chứng chỉ vận hành máy xây dựng chuyên dùng (→ JP: Oogata Tokushu)' },
      CN: { en: 'Class M / Special Machinery (→ JP: Oogata Tokushu)', zh: 'M照 / 专用机械（→ 日本：大型特殊）' },
      NP: { en: 'Category H / I — Dozer, Crane, Loader (→ JP: Oogata Tokushu)', ne: 'वर्ग H / I — डोजर, क्रेन, लोडर (→ JP: ओओगाता तोकुशु)' },
      INTL_PH: { en: 'Heavy Equipment / Special Machinery License (→ JP: Oogata Tokushu)' },
    },
  },
  {
    id: 'lic_kogata_tokushu', shortId: 'kogata_tokushu', trustId: null, jaOfficial: '小型特殊自動車免許（農耕トラクター・小型フォークリフト等）', jaShort: '小型特殊',
    jpLabels: { ja: '小型特殊免許（小型トラクター・構内作業車等）', uz: 'Kogata Tokushu (kichik maxsus texnika / ixcham traktor)', en: 'Kogata Tokushu (Small Special Vehicle / Compact Tractor)', ru: 'Когата токусю (малая спецтехника / мини-трактор)', zh: '小型特殊驾照（小型专用车辆 / 小型拖拉机）', vi: 'Kogata Tokushu (Xe chuyên dụng nhỏ / Máy kéo nhỏ)', ne: 'कोगाता तोकुशु (सानो विशेष सवारी / सानो ट्र्याक्टर)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Compact Tractor / Utility Machinery (→ JP: Kogata Tokushu)', uz: 'Kichik traktor / yordamchi texnika (→ JP: Kogata Tokushu)', ru: 'Мини-трактор / вспомогательная техника (→ JP: когата токусю)' },
      VN: { en: 'Class A4 — Small Tractor (→ JP: Kogata Tokushu)', vi: 'Hạng A4 — Máy kéo nhỏ (→ JP: Kogata Tokushu)' },
      CN: { en: 'Class K — Small Tractor (→ JP: Kogata Tokushu)', zh: '小型拖拉机驾驶证（→ 日本：小型特殊）' },
      NP: { en: 'Category E — Tractor (→ JP: Kogata Tokushu)', ne: 'वर्ग E — ट्र्याक्टर (→ JP: कोगाता तोकुशु)' },
      INTL_PH: { en: 'Compact Utility / Tractor License (→ JP: Kogata Tokushu)' },
    },
  },
  {
    id: 'lic_dainishu', shortId: 'dainishu', trustId: 'dainishu', jaOfficial: '第二種運転免許（タクシー・ハイヤー・路線/観光バス旅客輸送）', jaShort: '二種（旅客）',
    jpLabels: { ja: '第二種免許（普通二種・中型二種・大型二種 / タクシー・バス）', uz: 'Dainishu — 2-toifa tijoriy yoʻlovchi (taksi / avtobus)', en: 'Class 2 Commercial Passenger (Dainishu: Taxi / Bus)', ru: 'Второй класс — коммерческие пассажирские перевозки (такси / автобус)', zh: '第二种驾照（商业客运：出租车 / 巴士）', vi: 'Bằng hạng 2 chở khách thương mại (Dainishu: Taxi / Xe buýt)', ne: 'दोस्रो वर्ग व्यावसायिक यात्रु (दाइनिशु: ट्याक्सी / बस)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category D / D1 — Passenger Bus / Taxi Experience (→ JP: Class 2 exam required)', uz: 'D / D1 toifa — avtobus / taksi tajribasi (→ JP: 2-toifa imtihoni shart)', ru: 'Категория D / D1 — опыт автобуса / такси (→ JP: нужен экзамен 2-го класса)' },
      VN: { en: 'Class D / E — Passenger Bus Experience (→ JP: Class 2 equivalent exp.)', vi: 'Hạng D / E — Kinh nghiệm lái xe khách (→ JP: kinh nghiệm tương đương hạng 2)' },
      CN: { en: 'Class A1 / A3 / B1 — Passenger Bus (→ JP: Class 2 equivalent exp.)', zh: 'A1 / A3 / B1照 — 客车（→ 日本：相当于第二种经验）' },
      NP: { en: 'Category F / G — Passenger Bus Experience (→ JP: Class 2 equivalent exp.)', ne: 'वर्ग F / G — यात्रुवाहक बस अनुभव (→ JP: दोस्रो वर्ग समकक्ष अनुभव)' },
      INTL_PH: { en: 'Class D — Commercial Passenger Bus / Taxi (→ JP: Class 2 equivalent exp.)' },
    },
  },
  {
    id: 'lic_futsu_nishu', shortId: 'futsu_nishu', trustId: 'futsu2', jaOfficial: '普通自動車第二種免許（タクシー・ハイヤー旅客輸送）', jaShort: '普通二種',
    jpLabels: { ja: '普通二種免許（タクシー・ハイヤー）', uz: 'Futsu Nishu (2-toifa tijoriy taksi / avtomobil)', en: 'Futsu Nishu (Class 2 Commercial Taxi / Car)', ru: 'Фуцу нисю (2-й класс: такси / легковой)', zh: '普通第二种驾照（出租车 / 专车）', vi: 'Futsu Nishu (Hạng 2 taxi / ô tô thương mại)', ne: 'फुत्सु निशु (दोस्रो वर्ग व्यावसायिक ट्याक्सी / कार)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category B / D1 — Commercial Taxi Experience (→ JP: Futsu Nishu equiv.)', uz: 'B / D1 toifa — tijoriy taksi tajribasi (→ JP: Futsu Nishu ekv.)', ru: 'Категория B / D1 — опыт работы в такси (→ JP: экв. фуцу нисю)' },
      VN: { en: 'Class B2 / D — Commercial Taxi Experience (→ JP: Futsu Nishu equiv.)', vi: 'Hạng B2 / D — Kinh nghiệm lái taxi (→ JP: tương đương Futsu Nishu)' },
      CN: { en: 'Class C1 / B1 — Commercial Taxi Experience (→ JP: Futsu Nishu equiv.)', zh: 'C1 / B1照 — 出租车营运经验（→ 日本：相当于普通二种）' },
      NP: { en: 'Category B / F — Commercial Taxi Experience (→ JP: Futsu Nishu equiv.)', ne: 'वर्ग B / F — व्यावसायिक ट्याक्सी अनुभव (→ JP: फुत्सु निशु समकक्ष)' },
      INTL_PH: { en: 'Commercial Taxi / Passenger Car Experience (→ JP: Futsu Nishu equiv.)' },
    },
  },
  {
    id: 'lic_chugata_nishu', shortId: 'chugata_nishu', trustId: 'chugata2', jaOfficial: '中型自動車第二種免許（中型バス・送迎バス旅客輸送）', jaShort: '中型二種',
    jpLabels: { ja: '中型二種免許（マイクロバス・中型送迎バス）', uz: 'Chugata Nishu (2-toifa oʻrta yoʻlovchi avtobusi)', en: 'Chugata Nishu (Class 2 Medium Passenger Bus)', ru: 'Тюгата нисю (2-й класс: средний пассажирский автобус)', zh: '中型第二种驾照（中型客运巴士）', vi: 'Chugata Nishu (Hạng 2 xe buýt khách cỡ trung)', ne: 'चुगाता निशु (दोस्रो वर्ग मध्यम यात्रुवाहक बस)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category D1 / D — Medium Bus Experience (→ JP: Chugata Nishu equiv.)', uz: 'D1 / D toifa — oʻrta avtobus tajribasi (→ JP: Chugata Nishu ekv.)', ru: 'Категория D1 / D — опыт на среднем автобусе (→ JP: экв. тюгата нисю)' },
      VN: { en: 'Class D — Medium Passenger Bus (→ JP: Chugata Nishu equiv.)', vi: 'Hạng D — Xe khách cỡ trung (→ JP: tương đương Chugata Nishu)' },
      CN: { en: 'Class B1 — Medium Passenger Bus (→ JP: Chugata Nishu equiv.)', zh: 'B1照 — 中型客车（→ 日本：相当于中型二种）' },
      NP: { en: 'Category F — Minibus Experience (→ JP: Chugata Nishu equiv.)', ne: 'वर्ग F — मिनीबस अनुभव (→ JP: चुगाता निशु समकक्ष)' },
      INTL_PH: { en: 'Class D1 / Medium Passenger Bus Experience (→ JP: Chugata Nishu equiv.)' },
    },
  },
  {
    id: 'lic_oogata_nishu', shortId: 'oogata_nishu', trustId: 'ogata2', jaOfficial: '大型自動車第二種免許（路線バス・観光バス旅客輸送）', jaShort: '大型二種',
    jpLabels: { ja: '大型二種免許（大型路線バス・観光バス・30名以上）', uz: 'Oogata Nishu (2-toifa ogʻir yoʻlovchi avtobusi / shahar avtobusi)', en: 'Oogata Nishu (Class 2 Heavy Commercial Coach / Transit Bus)', ru: 'Оогата нисю (2-й класс: большой автобус / междугородний)', zh: '大型第二种驾照（大型客运 / 公交巴士）', vi: 'Oogata Nishu (Hạng 2 xe khách lớn / Xe buýt)', ne: 'ओओगाता निशु (दोस्रो वर्ग भारी व्यावसायिक कोच / बस)' },
    foreignBySystem: {
      VIENNA_CIS: { en: 'Category D — Heavy Passenger Coach / Bus (→ JP: Oogata Nishu equiv.)', uz: 'D toifa — katta yoʻlovchi avtobusi (→ JP: Oogata Nishu ekv.)', ru: 'Категория D — большой пассажирский автобус (→ JP: экв. оогата нисю)' },
      VN: { en: 'Class E — Heavy Passenger Bus >30 seats (→ JP: Oogata Nishu equiv.)', vi: 'Hạng E — Xe khách trên 30 chỗ (→ JP: tương đương Oogata Nishu)' },
      CN: { en: 'Class A1 / A3 — Heavy Passenger Bus (→ JP: Oogata Nishu equiv.)', zh: 'A1 / A3照 — 大型客车（→ 日本：相当于大型二种）' },
      NP: { en: 'Category G — Heavy Passenger Bus (→ JP: Oogata Nishu equiv.)', ne: 'वर्ग G — भारी यात्रुवाहक बस (→ JP: ओओगाता निशु समकक्ष)' },
      INTL_PH: { en: 'Class D — Heavy Commercial Passenger Bus (→ JP: Oogata Nishu equiv.)' },
    },
  },
];

/** The order licence choices are offered in, by normalised id. */
export const LICENSE_ORDER: readonly string[] = [
  'futsu', 'junchugata', 'chugata', 'oogata', 'oogata_tokushu', 'kenin', 'dainishu', 'futsu_nishu', 'chugata_nishu',
  'oogata_nishu', 'motorcycle', 'oogata_nirin', 'kogata_tokushu', 'gentsuki',
];

const LICENSE_ALIASES: Readonly<Record<string, string>> = {
  lic_gentsuki: 'gentsuki', gentsuki: 'gentsuki',
  lic_futsu_nirin: 'motorcycle', futsu_nirin: 'motorcycle', motorcycle: 'motorcycle', nirin: 'motorcycle',
  lic_oogata_nirin: 'oogata_nirin', oogata_nirin: 'oogata_nirin', lic_oogata_motorcycle: 'oogata_nirin', oogata_motorcycle: 'oogata_nirin',
  lic_futsu: 'futsu', futsu: 'futsu',
  lic_junchugata: 'junchugata', junchugata: 'junchugata', lic_jun_chugata: 'junchugata', jun_chugata: 'junchugata',
  lic_chugata: 'chugata', chugata: 'chugata',
  lic_oogata: 'oogata', oogata: 'oogata', ogata: 'oogata',
  lic_kenin: 'kenin', kenin: 'kenin', kenbiki: 'kenin', lic_kenbiki: 'kenin',
  lic_oogata_tokushu: 'oogata_tokushu', oogata_tokushu: 'oogata_tokushu', ogata_tokushu: 'oogata_tokushu',
  lic_kogata_tokushu: 'kogata_tokushu', kogata_tokushu: 'kogata_tokushu',
  lic_dainishu: 'dainishu', dainishu: 'dainishu',
  lic_futsu_nishu: 'futsu_nishu', futsu_nishu: 'futsu_nishu', futsunishu: 'futsu_nishu', futsu2: 'futsu_nishu',
  lic_chugata_nishu: 'chugata_nishu', chugata_nishu: 'chugata_nishu', chugata2: 'chugata_nishu',
  lic_oogata_nishu: 'oogata_nishu', oogata_nishu: 'oogata_nishu', oogatanishu: 'oogata_nishu', ogata2: 'oogata_nishu',
};

const CERTIFICATE_ALIASES: Readonly<Record<string, string>> = {
  tech_forklift: 'forklift', forklift: 'forklift', tech_tamakake: 'tamakake', tamakake: 'tamakake',
  tech_kogata_kuren: 'crane', kogata_kuren: 'crane', crane: 'crane',
  tech_kurendai: 'mobile_crane', kurendai: 'mobile_crane', mobile_crane: 'mobile_crane',
  tech_sharyo_kensetsu: 'excavator', sharyo_kensetsu: 'excavator', excavator: 'excavator',
  tech_kojo_sagyo: 'aerial_work', kojo_sagyo: 'aerial_work', aerial_work: 'aerial_work',
  tech_gas_yousetsu: 'welding', gas_yousetsu: 'welding', tech_arc_yousetsu: 'welding', arc_yousetsu: 'welding', welding: 'welding',
  tech_kikenbutsu: 'hazardous', kikenbutsu: 'hazardous', hazardous: 'hazardous',
};

// The engine (core/ssw) normalises the same ids for the rules; the golden table of normalizeLicenseId
// keeps the two readings equal.
export function normalizeLicenseId(id: unknown): string {
  const key = String(id ?? '').trim().toLowerCase();
  if (!key) return '';
  return LICENSE_ALIASES[key] ?? key.replace(/^lic_/, '');
}

export function normalizeLicenseIds(ids: unknown): string[] {
  if (!Array.isArray(ids)) return [];
  return [...new Set(ids.map(normalizeLicenseId).filter(Boolean))];
}

export function normalizeCertificateId(id: unknown): string {
  const key = String(id ?? '').trim().toLowerCase().replace(/^cert_/, 'tech_');
  return CERTIFICATE_ALIASES[key] ?? key.replace(/^(tech_|cert_)/, '');
}

export function normalizeCertificateIds(ids: unknown): string[] {
  if (!Array.isArray(ids)) return [];
  return [...new Set(ids.map(normalizeCertificateId).filter(Boolean))];
}

/** By id, short id, trust id or "lic_" + the normalised id, first in catalogue order. */
export function findLicenseClass(id: unknown): LicenseClass | null {
  const raw = String(id ?? '').trim().toLowerCase();
  if (!raw) return null;
  const normalised = normalizeLicenseId(raw);
  return (
    LICENSE_CLASSES.find(
      (c) => c.id === raw || c.shortId === normalised || c.trustId === normalised || c.id === `lic_${normalised}`,
    ) ?? null
  );
}
