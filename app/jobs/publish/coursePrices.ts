// The one-line price summary of a course ad, built from the price and subsidy entered per course: it becomes
// the ad's price text, so applicants see every course's price in the list without opening the ad.
import type { AdForm } from './form';

export const COURSE_LABELS: Record<string, string> = {
  Futsu: '普通免許', JunChugata: '準中型', Chugata: '中型一種', Oogata: '大型一種', FutsuNishu: '普通二種', OogataNishu: '大型二種',
  Tokushu: '大特・けん引', Nishu: '二種免許', Gaimen: '外免切替', Nirin: '二輪免許', Forklift: 'フォークリフト',
};

export const SUMMARY_MAX = 160;

/** "300000" and "300,000" are amounts; anything else is the school's own wording. */
function priceText(raw: string): string {
  const price = raw.trim();
  const digits = price.normalize('NFKC').replace(/,/g, '');
  if (/^\d+$/.test(digits)) return `¥${Number(digits).toLocaleString('ja-JP')}〜`;
  const withYen = /[¥￥円]/.test(price) ? price : `¥${price}`;
  return /[〜~)）\]】」』]$/.test(withYen) ? withYen : `${withYen}〜`;
}

export function coursePriceSummary(courses: string[], prices: Record<string, string>, subsidy: Record<string, boolean>): string {
  const parts = courses
    .filter((course) => typeof prices[course] === 'string' && prices[course].trim() !== '')
    .map((course) => `${COURSE_LABELS[course] ?? course} ${priceText(prices[course])}${subsidy[course] ? '（給付金対象）' : ''}`);
  return [...parts.join(' / ')].slice(0, SUMMARY_MAX).join('');
}

/**
 * A course change: the price text follows the summary while the school has not written its own (it is empty
 * or still the summary of before); a price typed by hand is never overwritten.
 */
export function withCourseChange(form: AdForm, change: Partial<Pick<AdForm, 'courses' | 'coursePrices' | 'courseSubsidy'>>): AdForm {
  const before = coursePriceSummary(form.courses, form.coursePrices, form.courseSubsidy);
  const next = { ...form, ...change };
  const after = coursePriceSummary(next.courses, next.coursePrices, next.courseSubsidy);
  if (form.salary.trim() === '' || form.salary === before) next.salary = after;
  return next;
}
