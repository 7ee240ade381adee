// Dates as a Japanese résumé writes them. The calendar rules themselves (real days, the eras, Tokyo's
// today, the age rule the server shares) are the app's single date module; this file only adds the
// résumé's own shapes: the history table's bare era year and the year-month of history entries.
import {
  ageFromBirthDate,
  formatEraYear,
  formatJapaneseEraDate,
  parseCalendarDate,
  todayInTokyo,
  type CalendarDate,
} from '../../i18n/dates';

export { parseCalendarDate, todayInTokyo, type CalendarDate };

/** 平成31年4月30日 / 令和元年5月1日 / 1926年12月24日; "" when the date is unreadable. */
export function resumeEraDate(value: unknown): string {
  return formatJapaneseEraDate(value);
}

/** The history table's year cell: 令和3, 平成元, 昭和64; before Shōwa the Western year. */
export function historyEraYear(year: number): string {
  if (!Number.isInteger(year)) return '';
  return year >= 1926 ? formatEraYear(year).replace(/年$/, '') : String(year);
}

export interface YearMonth {
  year: number;
  month: number;
}

const YEAR_MONTH = /^(\d{4})\s*[-/]\s*(\d{1,2})$/;

/** "2020-04", "2020/4", else the year and month of any readable date; null otherwise. */
export function parseYearMonth(value: unknown): YearMonth | null {
  if (typeof value !== 'string' && !(value instanceof Date)) return null;
  const m = typeof value === 'string' ? YEAR_MONTH.exec(value.trim()) : null;
  if (m) {
    const year = Number(m[1]);
    const month = Number(m[2]);
    return year >= 1900 && year <= 2100 && month >= 1 && month <= 12 ? { year, month } : null;
  }
  const d = parseCalendarDate(value);
  return d ? { year: d.year, month: d.month } : null;
}

/** Completed years on Tokyo's today when 16 to 100 (the shared birth-date rule), else "". */
export function resumeAge(birthDate: unknown, today: CalendarDate = todayInTokyo()): number | '' {
  return ageFromBirthDate(birthDate, today);
}
