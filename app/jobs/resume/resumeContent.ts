// What the résumé's tables say: the history rows (学歴・職歴), the licence rows (免許・資格), the free-text
// boxes and the address, all in Japanese whatever language the form was filled in.
import {
  formatResumeAddress,
  formatResumeEducation,
  formatResumeLicense,
  formatResumeWork,
  getResidenceCountry,
  normalizeCertificateId,
  resolveMotivationJa,
  resolveSelfPrJa,
  RESIDENCE_COUNTRIES,
  VISA_STATUSES,
} from '../../shared/reference';
import { historyEraYear, parseYearMonth } from './resumeDates';
import { isAbroad, type EducationEntry, type ResumeForm, type WorkEntry } from './resumeForm';

export interface TableRow {
  year: string;
  month: string;
  text: string;
  align?: 'center' | 'right';
}

export const HISTORY_ROWS = 12;
export const LICENSE_ROWS = 6;
export const CLOSING_MARK = '以　　上';

const blankRow = (): TableRow => ({ year: '', month: '', text: '' });
const undated = (text: string, align?: TableRow['align']): TableRow => (align ? { year: '', month: '', text, align } : { year: '', month: '', text });

function datedRow(value: string, text: string): TableRow | null {
  const ym = parseYearMonth(value);
  return ym ? { year: historyEraYear(ym.year), month: String(ym.month), text } : null;
}

function padRows(rows: TableRow[], count: number): TableRow[] {
  const out = [...rows];
  while (out.length < count) out.push(blankRow());
  return out;
}

const isPresent = (value: string) => /^(present|now|current)$/i.test(value.trim());

function degreeWording(entry: EducationEntry): string {
  const degree = (entry.degree ?? '').trim();
  if (!degree) return '卒業';
  return /卒|修了/.test(degree) ? degree : `${degree}　卒業`;
}

function educationRows(entry: EducationEntry): TableRow[] {
  const school = entry.school.trim();
  const major = entry.major.trim();
  const label = formatResumeEducation(entry) || [school, major].filter(Boolean).join('　');
  const rows: TableRow[] = [];
  const start = datedRow(entry.startDate, `${label}　入学`);
  if (start) rows.push(start);
  if (entry.isCurrent || isPresent(entry.endDate)) {
    rows.push(undated(`${label}　現在在学中`));
    return rows;
  }
  const end = datedRow(entry.endDate, `${label}　${degreeWording(entry)}`) ?? datedRow((entry as { graduationDate?: string }).graduationDate ?? '', `${label}　${degreeWording(entry)}`);
  if (end) rows.push(end);
  else if (!start) rows.push(undated(`${label}　${degreeWording(entry)}`));
  return rows;
}

function workRows(entry: WorkEntry): TableRow[] {
  const { companyLabel, positionLabel } = formatResumeWork(entry);
  const label = positionLabel ? `${companyLabel}（${positionLabel}）` : companyLabel;
  const rows: TableRow[] = [];
  const start = datedRow(entry.startDate, `${label}　入社`);
  if (start) rows.push(start);
  if (entry.isCurrent || isPresent(entry.endDate)) {
    rows.push(undated(start ? '現在に至る' : `${label}　在職中`));
    return rows;
  }
  const end = datedRow(entry.endDate, `${companyLabel}　一身上の都合により退社`);
  if (end) rows.push(end);
  else if (!start) rows.push(undated(label));
  return rows;
}

/** The 学歴・職歴 table's rows, padded with blank rows to twelve. */
export function historyRows(form: ResumeForm): TableRow[] {
  const education = form.educationHistory.filter((e) => e.school.trim() || e.major.trim());
  const work = form.workHistory.filter((e) => e.company.trim() || e.position.trim() || e.roleCategory.trim());
  const rows: TableRow[] = [];
  if (education.length) {
    rows.push(undated('学　　歴', 'center'));
    for (const entry of education) rows.push(...educationRows(entry));
  }
  if (work.length) {
    rows.push(undated('職　　歴', 'center'));
    for (const entry of work) rows.push(...workRows(entry));
  }
  if (rows.length) rows.push(undated(CLOSING_MARK, 'right'));
  return padRows(rows, HISTORY_ROWS);
}

const JAPANESE_LICENSE_NAMES: Readonly<Record<string, string>> = {
  futsu: '普通自動車第一種免許',
  junchugata: '準中型自動車免許',
  chugata: '中型自動車第一種免許',
  oogata: '大型自動車第一種免許',
  ogata: '大型自動車第一種免許',
  oogata_tokushu: '大型特殊自動車免許',
  ogata_tokushu: '大型特殊自動車免許',
  tokushu: '大型特殊自動車免許',
  kogata_tokushu: '小型特殊自動車免許',
  kenin: '牽引第一種免許',
  kenbiki: '牽引第一種免許',
  motorcycle: '普通自動二輪車免許',
  futsu_nirin: '普通自動二輪車免許',
  nirin: '普通自動二輪車免許',
  oogata_motorcycle: '大型自動二輪車免許',
  oogata_nirin: '大型自動二輪車免許',
  gentsuki: '原動機付自転車免許',
  dainishu: '第二種運転免許',
  futsu_nishu: '普通自動車第二種免許',
  futsunishu: '普通自動車第二種免許',
  junchugata_nishu: '準中型自動車第二種免許',
  chugata_nishu: '中型自動車第二種免許',
  oogata_nishu: '大型自動車第二種免許',
  oogatanishu: '大型自動車第二種免許',
  oogata_tokushu_nishu: '大型特殊自動車第二種免許',
  kenin_nishu: '牽引第二種免許',
};

const CERTIFICATE_NAMES: Readonly<Record<string, string>> = {
  forklift: 'フォークリフト運転技能講習',
  tamakake: '玉掛け技能講習',
  crane: '小型移動式クレーン運転技能講習',
  mobile_crane: '小型移動式クレーン運転技能講習',
  excavator: '車両系建設機械運転技能講習',
  aerial_work: '高所作業車運転技能講習',
  welding: 'ガス溶接技能講習',
  hazardous: '危険物取扱者',
  towing: '牽引自動車運転免許',
};

/** A licence the driver holds in Japan, by its official name. */
export function japaneseLicenseName(id: string, transmission: string): string {
  const key = id.trim().toLowerCase().replace(/^lic_/, '');
  const name = JAPANESE_LICENSE_NAMES[key] ?? `${key.toUpperCase()} 運転免許`;
  return `${name}${transmission === 'AT' ? '（AT限定）' : ''} 取得`;
}

function usesForeignLabel(form: ResumeForm): boolean {
  return form.licenseOrigin === 'foreign_gaimen' || form.licenseOrigin === 'school_planned' || (isAbroad(form.residenceCountry) && form.licenseOrigin !== 'jp_license');
}

/** The 免許・資格 table's rows, padded with blank rows to six. */
export function licenseRows(form: ResumeForm): TableRow[] {
  const rows: TableRow[] = [];
  const foreign = usesForeignLabel(form);
  for (const id of form.driverLicenses) {
    const text = foreign
      ? formatResumeLicense(id, {
          licenseOrigin: form.licenseOrigin,
          residenceCountry: form.residenceCountry,
          nationalityCode: form.nationalityCode,
          licenseTransmission: form.licenseTransmission,
          maxDrivenTonnage: form.maxDrivenTonnage,
          gaimenStay3Months: form.gaimenStay3Months,
        })
      : japaneseLicenseName(id, form.licenseTransmission);
    rows.push(undated(text));
  }
  for (const raw of form.techCertificates) {
    const id = normalizeCertificateId(raw);
    if (!id) continue;
    rows.push(undated(`${CERTIFICATE_NAMES[id] ?? `${id.toUpperCase()} 資格`} 修了`));
  }
  if (/^N[1-5]$/.test(form.jlptStatus.level)) rows.push(undated(`日本語能力試験 ${form.jlptStatus.level} 相当（自己申告）`));
  return padRows(rows, LICENSE_ROWS);
}

/** The address the résumé prints, written for the driver's country of residence. */
export function resumeAddress(form: ResumeForm): string {
  return formatResumeAddress(form.address, form.residenceCountry);
}

/** The motivation box: the Japanese motivation, a blank line, the Japanese self-PR. */
export function motivationBoxText(form: ResumeForm): string {
  return `${resolveMotivationJa(form)}\n\n${resolveSelfPrJa(form)}`;
}

function nationalityText(form: ResumeForm): string {
  const written = form.nationality.trim();
  const code = (written || form.nationalityCode).trim().toUpperCase();
  const country = RESIDENCE_COUNTRIES.find((c) => c.code === code);
  if (country) return getResidenceCountry(country.code).jaName;
  return written;
}

export const DEFAULT_REQUESTS = '貴社規定に従います。';

/** The requests box: nationality and visa status on their own line when known, then the driver's wishes. */
export function requestsBoxText(form: ResumeForm): string {
  const facts: string[] = [];
  const nationality = nationalityText(form);
  if (nationality) facts.push(`【国籍】 ${nationality}`);
  const visa = VISA_STATUSES.find((v) => v.id === form.visaStatus);
  if (visa) facts.push(`【在留資格・応募区分】 ${visa.jaOfficial}`);
  const wishes = form.personalRequests.trim() || DEFAULT_REQUESTS;
  return facts.length ? `${facts.join('　')}\n${wishes}` : wishes;
}
