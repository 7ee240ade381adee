// How a hiring track is shown: icon, colour, short label, timeline and headline in the seven languages.
// The headline names what the candidate already holds, so it depends on the sector, the Japanese level
// and the Japanese licence class as well as on the track.
import { pickText, type InlineTexts } from '../../i18n';
import type { HiringTrack } from '../../platform/engineRecords';

export interface TrackPresentation {
  track: HiringTrack;
  icon: string;
  /** The track's own colour (border, icon). */
  color: string;
  background: string;
  /** A darker shade of the colour for text on the background, readable at 4.5:1 or better. */
  textColor: string;
  shortLabel: string;
  timeline: string;
  headline: string;
}

interface TrackTexts {
  icon: string;
  color: string;
  background: string;
  textColor: string;
  shortLabel: InlineTexts;
  timeline: InlineTexts;
  headline: InlineTexts;
}

const TRACKS: Record<HiringTrack, TrackTexts> = {
  TRACK_C_JP_READY: {
    icon: '🟢',
    color: '#16a34a',
    textColor: '#166534',
    background: '#dcfce7',
    shortLabel: {
      ja: 'トラックC • 日本の免許あり', uz: "C yo'nalish • Yaponiya guvohnomasi bor", en: 'Track C • JP License Ready',
      ru: 'Трек C • Есть японские права', zh: 'C 路线 • 已持日本驾照', vi: 'Lộ trình C • Đã có bằng lái Nhật', ne: 'ट्र्याक C • जापानी लाइसेन्स तयार',
    },
    timeline: { ja: '2〜4週間', uz: "2–4 hafta", en: '2–4 weeks', ru: '2–4 недели', zh: '2–4 周', vi: '2–4 tuần', ne: '२–४ हप्ता' },
    headline: {
      ja: '🟢 日本の運転免許を保有 • 最短2週間で乗務可能',
      uz: "🟢 Yaponiya haydovchilik guvohnomasi bor • Eng tezi 2 haftada ishga chiqa oladi",
      en: '🟢 Holds Japanese license • Ready to drive in as fast as 2 weeks',
      ru: '🟢 Есть японские права • Может выйти в рейс уже через 2 недели',
      zh: '🟢 持有日本驾照 • 最快 2 周即可上岗驾驶',
      vi: '🟢 Có bằng lái Nhật • Có thể lái xe sớm nhất sau 2 tuần',
      ne: '🟢 जापानी लाइसेन्स छ • छिटोमा २ हप्तामै गाडी चलाउन तयार',
    },
  },
  TRACK_B_IN_JP_CONVERT: {
    icon: '🔵',
    color: '#2563eb',
    textColor: '#1d4ed8',
    background: '#dbeafe',
    shortLabel: {
      ja: 'トラックB • 日本在住（免許切替・在留資格変更）', uz: "B yo'nalish • Yaponiyada (guvohnoma/viza almashtirish)",
      en: 'Track B • In Japan (License/Visa Switch)', ru: 'Трек B • В Японии (замена прав/визы)',
      zh: 'B 路线 • 在日本（换驾照/转签证）', vi: 'Lộ trình B • Ở Nhật (đổi bằng/đổi visa)', ne: 'ट्र्याक B • जापानमै (लाइसेन्स/भिसा परिवर्तन)',
    },
    timeline: { ja: '1〜3か月', uz: "1–3 oy", en: '1–3 months', ru: '1–3 месяца', zh: '1–3 个月', vi: '1–3 tháng', ne: '१–३ महिना' },
    headline: {
      ja: '🔵 日本在住 • 外免切替・特定技能への変更で1〜3か月で就業可能',
      uz: "🔵 Yaponiyada yashaydi • Guvohnomani almashtirish / SSW vizasiga o'tish orqali 1–3 oyda tayyor",
      en: '🔵 Residing in Japan • Ready in 1–3 months via license conversion / SSW switch',
      ru: '🔵 Живёт в Японии • Готов через 1–3 месяца после замены прав / перехода на SSW',
      zh: '🔵 居住在日本 • 通过换领驾照 / 转为特定技能，1–3 个月可就业',
      vi: '🔵 Đang sống ở Nhật • Sẵn sàng sau 1–3 tháng nhờ đổi bằng lái / chuyển sang SSW',
      ne: '🔵 जापानमा बसोबास • लाइसेन्स रूपान्तरण / SSW परिवर्तनबाट १–३ महिनामा तयार',
    },
  },
  TRACK_A_OVERSEAS_SSW: {
    icon: '🟡',
    color: '#d97706',
    textColor: '#92400e',
    background: '#fef3c7',
    shortLabel: {
      ja: 'トラックA • 海外（特定技能試験・滞在要件クリア）', uz: "A yo'nalish • Xorijda (SSW imtihoni va yashash sharti bajarilgan)",
      en: 'Track A • Overseas SSW Exam & Stay Ready', ru: 'Трек A • За рубежом (экзамен SSW и пребывание готовы)',
      zh: 'A 路线 • 海外（特定技能考试与居留要求已具备）', vi: 'Lộ trình A • Ở nước ngoài (đã đạt thi SSW và thời gian lưu trú)',
      ne: 'ट्र्याक A • विदेशमा (SSW परीक्षा र बसाइ तयार)',
    },
    timeline: { ja: '4〜6か月', uz: "4–6 oy", en: '4–6 months', ru: '4–6 месяцев', zh: '4–6 个月', vi: '4–6 tháng', ne: '४–६ महिना' },
    headline: {
      ja: '🟡 特定技能評価試験・日本語N4/JFT合格 • 90日滞在を確認済み',
      uz: "🟡 SSW soha imtihoni va yapon tili N4/JFT topshirilgan • 90 kunlik yashash tasdiqlangan",
      en: '🟡 SSW Sector Exam + Japanese N4/JFT passed • 90-day stay verified',
      ru: '🟡 Сдан отраслевой экзамен SSW и японский N4/JFT • Пребывание 90 дней подтверждено',
      zh: '🟡 已通过特定技能评价考试及日语 N4/JFT • 已确认 90 天居留',
      vi: '🟡 Đã đậu thi ngành SSW + tiếng Nhật N4/JFT • Đã xác nhận lưu trú 90 ngày',
      ne: '🟡 SSW क्षेत्र परीक्षा + जापानी N4/JFT उत्तीर्ण • ९० दिनको बसाइ पुष्टि',
    },
  },
  TRACK_PREP: {
    icon: '⚪',
    color: '#64748b',
    textColor: '#475569',
    background: '#f1f5f9',
    shortLabel: {
      ja: 'トラック準備 • 特定技能の準備段階', uz: "Tayyorgarlik yo'nalishi • SSW tayyorgarlik bosqichi",
      en: 'Track Prep • SSW Preparation Stage', ru: 'Трек «Подготовка» • Этап подготовки к SSW',
      zh: '准备路线 • 特定技能准备阶段', vi: 'Lộ trình chuẩn bị • Giai đoạn chuẩn bị SSW', ne: 'तयारी ट्र्याक • SSW तयारी चरण',
    },
    timeline: { ja: '準備中', uz: "Tayyorlanmoqda", en: 'In Prep', ru: 'Идёт подготовка', zh: '准备中', vi: 'Đang chuẩn bị', ne: 'तयारीमा' },
    headline: {
      ja: '⚪ 特定技能試験・日本語の証明書・書類パスポートを準備中',
      uz: "⚪ SSW imtihoni, yapon tili sertifikati va Hujjatlar pasportini tayyorlamoqda",
      en: '⚪ Preparing SSW exam, Japanese certificate, and Document Passport',
      ru: '⚪ Готовится к экзамену SSW, сертификату по японскому и Паспорту документов',
      zh: '⚪ 正在准备特定技能考试、日语证书和资料护照',
      vi: '⚪ Đang chuẩn bị thi SSW, chứng chỉ tiếng Nhật và Hộ chiếu hồ sơ',
      ne: '⚪ SSW परीक्षा, जापानी प्रमाणपत्र र कागजात राहदानी तयार गर्दै',
    },
  },
};

// A Japanese licence of a smaller class than large or class 2: ready, but the start takes longer.
const TRACK_C_SMALLER_CLASS: InlineTexts = {
  ja: '🟢 日本の運転免許を保有 • 2〜4週間で就業可能',
  uz: "🟢 Yaponiya haydovchilik guvohnomasi bor • 2–4 haftada ishga tayyor",
  en: '🟢 Holds Japanese driver license • Ready to start in 2–4 weeks',
  ru: '🟢 Есть японские водительские права • Готов приступить через 2–4 недели',
  zh: '🟢 持有日本驾照 • 2–4 周可入职',
  vi: '🟢 Có bằng lái xe Nhật • Sẵn sàng bắt đầu sau 2–4 tuần',
  ne: '🟢 जापानी ड्राइभिङ लाइसेन्स छ • २–४ हप्तामा काम सुरु गर्न तयार',
};

// Bus and taxi ask for intermediate Japanese, so the Track A headline names N3.
const TRACK_A_N3: InlineTexts = {
  ja: '🟡 特定技能評価試験・日本語N3以上合格 • 90日滞在を確認済み',
  uz: "🟡 SSW soha imtihoni va yapon tili N3+ topshirilgan • 90 kunlik yashash tasdiqlangan",
  en: '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified',
  ru: '🟡 Сдан отраслевой экзамен SSW и японский N3+ • Пребывание 90 дней подтверждено',
  zh: '🟡 已通过特定技能评价考试及日语 N3 以上 • 已确认 90 天居留',
  vi: '🟡 Đã đậu thi ngành SSW + tiếng Nhật N3 trở lên • Đã xác nhận lưu trú 90 ngày',
  ne: '🟡 SSW क्षेत्र परीक्षा + जापानी N3+ उत्तीर्ण • ९० दिनको बसाइ पुष्टि',
};

const TRACK_ALIASES: Record<string, HiringTrack> = {
  TRACK_C_JP_READY: 'TRACK_C_JP_READY', C: 'TRACK_C_JP_READY', LANE_C: 'TRACK_C_JP_READY', LANE_C_DIRECT: 'TRACK_C_JP_READY',
  TRACK_B_IN_JP_CONVERT: 'TRACK_B_IN_JP_CONVERT', B: 'TRACK_B_IN_JP_CONVERT', LANE_B: 'TRACK_B_IN_JP_CONVERT', LANE_B_IN_JAPAN_SSW: 'TRACK_B_IN_JP_CONVERT',
  TRACK_A_OVERSEAS_SSW: 'TRACK_A_OVERSEAS_SSW', A: 'TRACK_A_OVERSEAS_SSW', LANE_A: 'TRACK_A_OVERSEAS_SSW', LANE_A_OVERSEAS_PREP: 'TRACK_A_OVERSEAS_SSW',
};

/** A track name or one of its aliases; anything else is the preparation stage. */
export function presentableTrack(track: unknown): HiringTrack {
  return TRACK_ALIASES[String(track ?? '').trim().toUpperCase()] ?? 'TRACK_PREP';
}

const N3_OR_HIGHER = new Set(['N1', 'N2', 'N3']);

export interface TrackContext {
  sector?: string;
  jlptLevel?: string;
  japaneseLicenseClass?: string;
}

export function trackPresentation(track: unknown, language: string, context: TrackContext = {}): TrackPresentation {
  const id = presentableTrack(track);
  const texts = TRACKS[id];
  let headline = texts.headline;
  const licenceClass = context.japaneseLicenseClass ?? '';
  if (id === 'TRACK_C_JP_READY' && licenceClass && licenceClass !== 'none' && licenceClass !== 'class1_large' && licenceClass !== 'class2') {
    headline = TRACK_C_SMALLER_CLASS;
  }
  const sector = context.sector ?? '';
  if (id === 'TRACK_A_OVERSEAS_SSW' && (sector === 'bus' || sector === 'taxi' || N3_OR_HIGHER.has(String(context.jlptLevel ?? '').toUpperCase()))) {
    headline = TRACK_A_N3;
  }
  return {
    track: id,
    icon: texts.icon,
    color: texts.color,
    background: texts.background,
    textColor: texts.textColor,
    shortLabel: pickText(language, texts.shortLabel),
    timeline: pickText(language, texts.timeline),
    headline: pickText(language, headline),
  };
}
