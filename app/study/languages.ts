// The fifteen study languages, in table order, and the normalisation every study loader applies.
export type StudyLang = 'ja' | 'uz' | 'en' | 'ru' | 'zh' | 'vi' | 'ne' | 'tl' | 'id' | 'my' | 'si' | 'hi' | 'bn' | 'ur' | 'pt';
type Script = 'cjk' | 'latin' | 'cyrillic' | 'brahmic' | 'arabic';

export interface StudyLanguage {
  code: StudyLang;
  flag: string;
  short: string;
  label: string;
  dir: 'ltr' | 'rtl';
  script: Script;
  isRtl: boolean;
  isBrahmic: boolean;
  xmlLang: string;
  edgeVoiceFemale: string;
  edgeVoiceMale: string;
}

const ROWS: [StudyLang, string, string, Script, string, string][] = [
  ['ja', '🇯🇵', '日本語', 'cjk', 'ja-JP', 'ja-JP-NanamiNeural|ja-JP-KeitaNeural'],
  ['uz', '🇺🇿', 'O‘zbekcha', 'latin', 'uz-UZ', 'uz-UZ-MadinaNeural|uz-UZ-SardorNeural'],
  ['en', '🇺🇸', 'English', 'latin', 'en-US', 'en-US-AriaNeural|en-US-AndrewNeural'],
  ['ru', '🇷🇺', 'Русский', 'cyrillic', 'ru-RU', 'ru-RU-SvetlanaNeural|ru-RU-DmitryNeural'],
  ['zh', '🇨🇳', '中文', 'cjk', 'zh-CN', 'zh-CN-XiaoxiaoNeural|zh-CN-YunxiNeural'],
  ['vi', '🇻🇳', 'Tiếng Việt', 'latin', 'vi-VN', 'vi-VN-HoaiMyNeural|vi-VN-NamMinhNeural'],
  ['ne', '🇳🇵', 'नेपाली', 'brahmic', 'ne-NP', 'ne-NP-HemkalaNeural|ne-NP-SagarNeural'],
  ['tl', '🇵🇭', 'Tagalog', 'latin', 'fil-PH', 'fil-PH-BlessicaNeural|fil-PH-AngeloNeural'],
  ['id', '🇮🇩', 'Bahasa Indonesia', 'latin', 'id-ID', 'id-ID-GadisNeural|id-ID-ArdiNeural'],
  ['my', '🇲🇲', 'မြန်မာ', 'brahmic', 'my-MM', 'my-MM-NilarNeural|my-MM-ThihaNeural'],
  ['si', '🇱🇰', 'සිංහල', 'brahmic', 'si-LK', 'si-LK-ThiliniNeural|si-LK-SameeraNeural'],
  ['hi', '🇮🇳', 'हिन्दी', 'brahmic', 'hi-IN', 'hi-IN-SwaraNeural|hi-IN-MadhurNeural'],
  ['bn', '🇧🇩', 'বাংলা', 'brahmic', 'bn-BD', 'bn-BD-NabanitaNeural|bn-BD-PradeepNeural'],
  ['ur', '🇵🇰', 'اردو', 'arabic', 'ur-PK', 'ur-PK-UzmaNeural|ur-PK-AsadNeural'],
  ['pt', '🇧🇷', 'Português', 'latin', 'pt-BR', 'pt-BR-FranciscaNeural|pt-BR-AntonioNeural'],
];

export const STUDY_LANGUAGES: StudyLanguage[] = ROWS.map(([code, flag, label, script, xmlLang, voices]) => {
  const [edgeVoiceFemale, edgeVoiceMale] = voices.split('|');
  return {
    code, flag, short: code.toUpperCase(), label, dir: code === 'ur' ? 'rtl' : 'ltr', script,
    isRtl: code === 'ur', isBrahmic: script === 'brahmic', xmlLang, edgeVoiceFemale, edgeVoiceMale,
  };
});

export const STUDY_LANG_CODES: StudyLang[] = STUDY_LANGUAGES.map((l) => l.code);
const CODES = new Set<string>(STUDY_LANG_CODES);

const ALIASES: Record<string, StudyLang> = {};
const ALIAS_LIST: [StudyLang, string[]][] = [
  ['tl', ['fil', 'tgl', 'ph', 'tagalog', 'filipino']],
  ['id', ['in', 'ind', 'indonesian']],
  ['ja', ['jp', 'jpn', 'japanese']],
  ['zh', ['cn', 'zho', 'chi', 'chinese']],
  ['ur', ['pk', 'urd', 'urdu']],
  ['si', ['lk', 'sin', 'sinhala']],
  ['bn', ['bd', 'ben', 'bengali', 'bangla']],
  ['my', ['mm', 'bur', 'mya', 'burmese', 'myanmar']],
  ['pt', ['br', 'por', 'portuguese']],
  ['hi', ['hin', 'hindi']],
  ['uz', ['uzb', 'uzbek']],
  ['en', ['eng', 'english']],
  ['ru', ['rus', 'russian']],
  ['vi', ['vn', 'vie', 'vietnamese']],
  ['ne', ['np', 'nep', 'nepali']],
];
for (const [code, names] of ALIAS_LIST) for (const n of names) ALIASES[n] = code;

function direct(code: string): StudyLang | null {
  if (CODES.has(code)) return code as StudyLang;
  return ALIASES[code] ?? null;
}

export function normalizeStudyLang<F extends string>(value: unknown, fallback: F): StudyLang | F {
  const code = typeof value === 'string' ? value.trim().toLowerCase() : '';
  if (!code) return fallback;
  const whole = direct(code);
  if (whole) return whole;
  const head = code.split(/[-_]/)[0];
  return direct(head) ?? direct(head.slice(0, 2)) ?? fallback;
}

export function isStudyLangRtl(value: unknown): boolean {
  return normalizeStudyLang(value, '') === 'ur';
}
