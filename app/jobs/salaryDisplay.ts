// The salary line of a job in the reader's language. Japanese readers get the text the company wrote;
// everyone else gets it rebuilt from the amounts the engine reads out of it ("月給35万円〜45万円" becomes
// "¥350,000–¥450,000 a month"), so no Japanese salary wording reaches a reader who cannot read it.
import { formatYen } from '../i18n/money';
import { parseSalaryAmount } from './engineRules';
import type { JobListing } from './types';

type Translate = (key: string, defaultText: string, options?: Record<string, unknown>) => string;
type SalaryFields = Pick<JobListing, 'salary' | 'salaryMin' | 'salaryMax' | 'payType'>;

const PERIOD_KEYS: Record<string, [key: string, ja: string]> = {
  monthly: ['salaryMonthly', '月給 {{amount}}'],
  daily: ['salaryDaily', '日給 {{amount}}'],
  hourly: ['salaryHourly', '時給 {{amount}}'],
  weekly: ['salaryWeekly', '週給 {{amount}}'],
  yearly: ['salaryYearly', '年収 {{amount}}'],
};

const BRACKETS = /[（(][^）)]*[）)]/gu;
// A range: a wave dash anywhere, or a hyphen or long vowel mark between an amount and the next one.
const RANGE = /\s*(?:[〜~～–]|(?<=[\d万円])\s*[-ー](?=\s*[\d¥￥]))\s*/u;
const UNIT = /[万円¥￥]/u;

export interface SalaryAmounts {
  min: number;
  max: number;
  /** "15,000円〜": a lower bound without an upper one. */
  openEnded: boolean;
}

/** The amounts a salary text states; min 0 when it states none. */
export function salaryAmounts(text: string): SalaryAmounts {
  const plain = text.normalize('NFKC').replace(BRACKETS, '').trim();
  const split = RANGE.exec(plain);
  if (!split) return { min: parseSalaryAmount(plain), max: 0, openEnded: false };
  const left = plain.slice(0, split.index);
  const right = plain.slice(split.index + split[0].length);
  const max = right ? parseSalaryAmount(right) : 0;
  // "25〜30万円": the unit written once after the upper bound belongs to the lower one too.
  const unit = UNIT.test(left) ? '' : right.includes('万') ? '万円' : right.includes('円') ? '円' : '';
  const min = parseSalaryAmount(left + unit) || parseSalaryAmount(plain);
  return { min, max: max > min ? max : 0, openEnded: !right.trim() };
}

function periodOf(job: SalaryFields): string {
  if (/年収|年俸/u.test(job.salary) || job.payType === 'yearly') return 'yearly';
  return PERIOD_KEYS[job.payType] ? job.payType : 'monthly';
}

/** The salary as shown on cards: the written text in Japanese, figures with the pay period elsewhere. */
export function salaryDisplay(job: SalaryFields, lang: string, t: Translate): string {
  const text = job.salary ?? '';
  if (lang === 'ja') return text.replace(/\s*\/\s*oyiga\s*$/iu, ` / ${t('perMonth', '月')}`);
  const parsed = text ? salaryAmounts(text) : { min: 0, max: 0, openEnded: false };
  const min = job.salaryMin ?? parsed.min;
  const max = job.salaryMax ?? parsed.max;
  // Nothing readable as an amount: the text as written is still better than nothing.
  if (!min) return text;
  let amount = formatYen(min);
  if (max && max > min) amount = `${amount}–${formatYen(max)}`;
  else if (parsed.openEnded) amount = t('salaryFrom', '{{amount}}〜', { amount });
  const [key, ja] = PERIOD_KEYS[periodOf(job)];
  return t(key, ja, { amount });
}
