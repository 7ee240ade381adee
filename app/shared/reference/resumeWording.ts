// The Japanese wording a résumé uses for what a driver entered in any language: the address, the licence
// line, school and job lines, and the motivation and self-promotion texts.
import { getResidenceCountry, RESIDENCE_COUNTRIES } from './countries';
import { EDUCATION_LEVELS, JOB_ROLE_CATEGORIES, TONNAGE_CLASSES } from './driverOptions';
import { findLicenseClass } from './licenses';
import { MOTIVATION_PRESETS, SELF_PR_PRESETS, type ResumePreset } from './presets';
import { findAddressRegion } from './regions';

const JAPANESE = /[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]/;

/** True when the text holds kana or kanji. */
export function hasJapanese(text: string): boolean {
  return JAPANESE.test(text);
}

const str = (v: unknown) => (typeof v === 'string' ? v.trim() : '');

export function formatResumeAddress(address: unknown, residenceCountry?: unknown): string {
  const text = str(address);
  const code = str(residenceCountry).toUpperCase() || 'JP';
  if (code === 'JP') {
    if (!text) return '';
    if (hasJapanese(text)) return text;
  }
  const region = findAddressRegion(text);
  if (code !== 'JP') {
    const jaName = countryJaName(code);
    const prefix = region ? `${jaName}・${region}` : jaName;
    if (!text) return `${prefix}（海外在住）`;
    if (text.includes(jaName)) return text;
    return `${prefix}（${text}）`;
  }
  return region && !text.includes(region) ? `${region}（${text}）` : text;
}

export interface ResumeLicenseContext {
  licenseOrigin?: unknown;
  residenceCountry?: unknown;
  nationalityCode?: unknown;
  licenseTransmission?: unknown;
  maxDrivenTonnage?: unknown;
  gaimenStay3Months?: unknown;
}

function countryJaName(code: string): string {
  const found = RESIDENCE_COUNTRIES.find((c) => c.code === code);
  return (found ?? getResidenceCountry('OTHER')).jaName;
}

export function formatResumeLicense(id: unknown, context: ResumeLicenseContext = {}): string {
  const cls = findLicenseClass(id);
  if (!cls) return String(id ?? '');
  const residence = str(context.residenceCountry).toUpperCase();
  const origin = str(context.licenseOrigin) || (residence && residence !== 'JP' ? 'foreign_gaimen' : 'jp_license');
  const transmission = str(context.licenseTransmission).toUpperCase();
  const suffix = transmission === 'AT' ? '・AT限定' : transmission === 'MT' ? '・MT' : '';
  if (origin === 'jp_license') return `${cls.jaOfficial}（日本の免許証保有${suffix}）`;
  if (origin === 'school_planned') return `${cls.jaShort}免許（日本の教習所で取得希望）`;
  const nationality = str(context.nationalityCode).toUpperCase();
  const country = residence && residence !== 'JP' ? residence : nationality || 'OTHER';
  const tonnage = TONNAGE_CLASSES.find((t) => t.id === str(context.maxDrivenTonnage));
  const tonnagePart = tonnage ? `・実務乗務: ${tonnage.jaLabel}` : '';
  const stayPart = str(context.gaimenStay3Months) === 'yes' ? '・発給国3ヶ月滞在要件充足' : '';
  return `外国運転免許〔${countryJaName(country)}〕（日本の${cls.jaShort}相当${suffix}${tonnagePart}${stayPart}・外免切替予定）`;
}

const UNIVERSITY = /universit|institut|университ|институт|bachelor|大学|đại học/i;
const COLLEGE = /kollej|texnikum|college|колледж|техникум|専門|cao đẳng/i;
const SCHOOL = /maktab|litsey|lyceum|school|школа|лицей|高校|thpt/i;

export function formatResumeEducation(entry: { school?: unknown; major?: unknown; degreeLevel?: unknown }): string {
  const school = str(entry.school);
  const major = str(entry.major);
  let level = EDUCATION_LEVELS.find((l) => l.id === str(entry.degreeLevel))?.jaOfficial ?? '';
  if (!level && school) {
    const text = `${school} ${major}`;
    if (UNIVERSITY.test(text)) level = '4年制大学（学士課程）';
    else if (COLLEGE.test(text)) level = '専門学校・カレッジ';
    else if (SCHOOL.test(text)) level = '高等学校・リツェイ';
  }
  const parts = [school, level && !school.includes(level) ? `〔${level}〕` : '', major ? `（専攻: ${major}）` : ''];
  return parts.filter(Boolean).join(' ');
}

const WORD_EDGE = '(?![\\p{L}\\p{N}])';
const ROLE_GUESSES: readonly [RegExp, string][] = [
  [new RegExp(`10\\s*t|kamaz|man${WORD_EDGE}|howo|og'ir|тяжел|большегруз|大型|hạng nặng`, 'iu'), '大型トラック運転手（10t車以上）'],
  [/fura|tirkama|trailer|прицеп|фура|けん引|đầu kéo/i, 'トレーラー・けん引運転手'],
  [/[458]t|isuzu|o'rta|средн|中型/i, '中型トラック運転手（4t〜8t）'],
  [/bus|avtobus|автобус|バス|xe buýt|xe khách/i, 'バス運転手（旅客輸送）'],
  [/taksi|taxi|такси|タクシー/i, 'タクシードライバー'],
  [/forklift|kara|погрузчик|フォークリフト|xe nâng/i, 'フォークリフト・倉庫荷役'],
  [/haydovchi|driver|водитель|tài xế|चालक|司机/i, 'トラック・車両運転手'],
];

export function formatResumeWork(entry: { company?: unknown; position?: unknown; roleCategory?: unknown }): {
  companyLabel: string;
  positionLabel: string;
} {
  const company = str(entry.company);
  const position = str(entry.position);
  let role = JOB_ROLE_CATEGORIES.find((r) => r.id === str(entry.roleCategory))?.jaOfficial ?? '';
  if (!role && position) {
    // Uzbek positions are written with any apostrophe form; the guesses spell the plain one.
    const probe = position.replace(/[ʻʼ‘’`]/g, "'");
    role = ROLE_GUESSES.find(([pattern]) => pattern.test(probe))?.[1] ?? '';
  }
  const companyLabel = company || '物流・運送企業';
  let positionLabel: string;
  if (role) positionLabel = position && !hasJapanese(position) ? `${role}（${position}）` : role;
  else positionLabel = position || 'ドライバー';
  return { companyLabel, positionLabel };
}

function resolvePresetText(text: unknown, twin: unknown, presets: readonly ResumePreset[]): string {
  const ja = str(twin);
  if (ja) return ja;
  const own = str(text);
  if (!own) return presets[0].jaText;
  const preset = presets.find((p) => Object.values(p.nativeTexts).some((native) => own.includes(native.slice(0, 28))));
  if (preset) return preset.jaText;
  if (hasJapanese(own)) return own;
  return `${presets[0].jaText}\n【候補者原文】: ${own}`;
}

export function resolveMotivationJa(profile: { motivation?: unknown; motivationJa?: unknown }): string {
  return resolvePresetText(profile.motivation, profile.motivationJa, MOTIVATION_PRESETS);
}

export function resolveSelfPrJa(profile: { selfPR?: unknown; selfPRJa?: unknown }): string {
  return resolvePresetText(profile.selfPR, profile.selfPRJa, SELF_PR_PRESETS);
}
