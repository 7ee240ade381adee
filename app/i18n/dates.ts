/**
 * Calendar dates of business rules (birth dates, deadlines, eras) are dates in Japan, whatever the
 * device's own time zone, so they are kept as plain year/month/day records rather than Date moments.
 */
import { callEngine, engineReady } from '../platform/engine';

export interface CalendarDate {
  year: number;
  month: number;
  day: number;
}

const MIN_YEAR = 1868;
const MAX_YEAR = 2100;

function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function validDate(year: number, month: number, day: number): CalendarDate | null {
  if (!Number.isInteger(year) || !Number.isInteger(month) || !Number.isInteger(day)) return null;
  if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12) return null;
  if (day < 1 || day > daysInMonth(year, month)) return null;
  return { year, month, day };
}

// Japan has kept standard time all year since 1951, so its calendar date is the UTC date of the moment
// nine hours later: no time-zone data needed, and the same answer on every device whatever its own zone.
const TOKYO_OFFSET_MS = 9 * 3600 * 1000;

/** The calendar date of a moment in Japan. */
function tokyoDateOf(moment: Date): CalendarDate | null {
  const shifted = new Date(moment.getTime() + TOKYO_OFFSET_MS);
  if (Number.isNaN(shifted.getTime())) return null;
  return { year: shifted.getUTCFullYear(), month: shifted.getUTCMonth() + 1, day: shifted.getUTCDate() };
}

const NUMERIC = /^(\d{4})([-/.])(\d{1,2})\2(\d{1,2})$/;
const KANJI = /^(\d{4})\s*年\s*(\d{1,2})\s*月\s*(\d{1,2})\s*日?$/;
const ISO_MOMENT = /^\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}/;

function isCalendarDateLike(value: unknown): value is CalendarDate {
  return !!value && typeof value === 'object' && 'year' in value && 'month' in value && 'day' in value;
}

/**
 * Reads a calendar date: a Date (its date in Tokyo), "2024-03-04" / "2024/3/4" / "2024.03.04",
 * "2024年3月4日", or an ISO date-time (converted to the Tokyo date). Anything else gives null.
 */
export function parseCalendarDate(value: unknown): CalendarDate | null {
  if (value instanceof Date) {
    const d = tokyoDateOf(value);
    return d && validDate(d.year, d.month, d.day);
  }
  if (isCalendarDateLike(value)) return validDate(Number(value.year), Number(value.month), Number(value.day));
  if (typeof value !== 'string') return null;
  const text = value.trim();
  if (ISO_MOMENT.test(text)) {
    const d = tokyoDateOf(new Date(text));
    return d && validDate(d.year, d.month, d.day);
  }
  const numeric = NUMERIC.exec(text);
  if (numeric) return validDate(Number(numeric[1]), Number(numeric[3]), Number(numeric[4]));
  const kanji = KANJI.exec(text);
  if (kanji) return validDate(Number(kanji[1]), Number(kanji[2]), Number(kanji[3]));
  return null;
}

export function todayInTokyo(now: Date = new Date()): CalendarDate {
  return tokyoDateOf(now) ?? tokyoDateOf(new Date())!;
}

export function compareDates(a: CalendarDate, b: CalendarDate): number {
  return a.year - b.year || a.month - b.month || a.day - b.day;
}

export function formatIsoDate(d: CalendarDate): string {
  return `${d.year}-${String(d.month).padStart(2, '0')}-${String(d.day).padStart(2, '0')}`;
}

interface Era {
  name: string;
  start: CalendarDate;
}

// Newest first. Full dates are written in an era from its first day; a bare year uses the era that
// starts within it (2019 is Reiwa 1 even though its first four months were still Heisei).
const ERAS: Era[] = [
  { name: '令和', start: { year: 2019, month: 5, day: 1 } },
  { name: '平成', start: { year: 1989, month: 1, day: 8 } },
  { name: '昭和', start: { year: 1926, month: 12, day: 25 } },
  { name: '大正', start: { year: 1912, month: 7, day: 30 } },
  { name: '明治', start: { year: 1868, month: 1, day: 25 } },
];
// Only these three are used for full dates; older dates keep the Western year.
const DATE_ERAS = ERAS.slice(0, 3);

const ERA_ALIASES: Record<string, string> = { れいわ: '令和', R: '令和', へいせい: '平成', H: '平成', しょうわ: '昭和', S: '昭和' };
const ERA_DATE = /^(令和|平成|昭和|れいわ|へいせい|しょうわ|[RHS])\s*(元|\d{1,2})\s*(?:年|[./-])\s*(\d{1,2})\s*(?:月|[./-])\s*(\d{1,2})\s*日?$/i;

/** "平成2年3月4日", "H2.3.4", "令和元年5月1日" as a Western calendar date; null for other texts. */
export function parseEraDate(value: unknown): CalendarDate | null {
  if (typeof value !== 'string') return null;
  const m = ERA_DATE.exec(value.normalize('NFKC').trim());
  if (!m) return null;
  const name = ERA_ALIASES[m[1]] ?? ERA_ALIASES[m[1].toUpperCase()] ?? m[1];
  const era = DATE_ERAS.find((e) => e.name === name);
  const eraYear = m[2] === '元' ? 1 : Number(m[2]);
  if (!era || eraYear < 1) return null;
  return parseCalendarDate({ year: era.start.year + eraYear - 1, month: Number(m[3]), day: Number(m[4]) });
}

function eraYearText(year: number, era: Era): string {
  const n = year - era.start.year + 1;
  return n === 1 ? '元' : String(n);
}

/** 2019-05-01 → "令和元年5月1日"; dates before Shōwa → "1920年3月1日". Unreadable → "". */
export function formatJapaneseEraDate(value: unknown): string {
  const d = parseCalendarDate(value);
  if (!d) return '';
  const era = DATE_ERAS.find((e) => compareDates(d, e.start) >= 0);
  const yearPart = era ? `${era.name}${eraYearText(d.year, era)}` : String(d.year);
  return `${yearPart}年${d.month}月${d.day}日`;
}

/** 2019 → "令和元年", 1990 → "平成2年", judged by the year alone. */
export function formatEraYear(year: number | string): string {
  const y = Number(year);
  if (!Number.isInteger(y)) return '';
  const era = ERAS.find((e) => y >= e.start.year);
  return era ? `${era.name}${eraYearText(y, era)}年` : `${y}年`;
}

/** Age in completed years on `today`, or null when the birth date is unreadable or in the future. */
function completedYears(birth: unknown, today: CalendarDate): number | null {
  const b = parseCalendarDate(birth);
  if (!b || compareDates(b, today) > 0) return null;
  let age = today.year - b.year;
  if (today.month < b.month || (today.month === b.month && today.day < b.day)) age -= 1;
  return age;
}

/** A moment that falls on `day` in Tokyo whatever the clock's time zone. */
function tokyoMillisOf(day: CalendarDate): number {
  return Date.UTC(day.year, day.month - 1, day.day, 3);
}

/**
 * The driver age rule (16 to 100 on the Tokyo date) is the backend's own, taken from the engine so a form
 * the app accepts is never refused by the server. The date itself may be written in any form this module
 * reads (slashes, 年月日); before the engine has loaded nothing counts as acceptable.
 */
export function isAcceptableBirthDate(birth: unknown, today: CalendarDate = todayInTokyo()): boolean {
  const b = parseCalendarDate(birth);
  if (!b || !engineReady()) return false;
  try {
    return callEngine('isAcceptableBirthDate', formatIsoDate(b), tokyoMillisOf(today));
  } catch {
    return false;
  }
}

/** The age for display, or "" when the birth date is not an acceptable one. */
export function ageFromBirthDate(birth: unknown, today: CalendarDate = todayInTokyo()): number | '' {
  if (!isAcceptableBirthDate(birth, today)) return '';
  return completedYears(birth, today) ?? '';
}
