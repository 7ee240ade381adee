// The interview calendar: 31 days starting with today in Japan, whatever the device's time zone, and the
// seven half-hour slots a company can propose.
import { compareDates, parseCalendarDate, todayInTokyo, type CalendarDate } from '../../../i18n';

export const INTERVIEW_SLOTS = [
  '10:00 ~ 10:30', '11:00 ~ 11:30', '13:00 ~ 13:30', '14:00 ~ 14:30', '15:00 ~ 15:30', '16:00 ~ 16:30', '18:00 ~ 18:30',
] as const;
export const DEFAULT_SLOT = '14:00 ~ 14:30';
export const WINDOW_DAYS = 31;
export const INTERVIEW_MODES = ['video', 'audio', 'in_person'] as const;
export type InterviewMode = (typeof INTERVIEW_MODES)[number];
export const DEFAULT_INTERVIEW_NOTE = 'アプリ内面接（履歴書確認・条件面談）';

function addDays(d: CalendarDate, n: number): CalendarDate {
  const t = new Date(Date.UTC(d.year, d.month - 1, d.day + n));
  return { year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate() };
}

/** "2026/05/01": the form the schedule stores. */
export function slashDate(d: CalendarDate): string {
  return `${d.year}/${String(d.month).padStart(2, '0')}/${String(d.day).padStart(2, '0')}`;
}

export interface WindowDay {
  date: string;
  weekday: number;
  offset: number;
}

export function interviewWindow(now: Date): WindowDay[] {
  const today = todayInTokyo(now);
  return Array.from({ length: WINDOW_DAYS }, (_, offset) => {
    const d = addDays(today, offset);
    return { date: slashDate(d), weekday: new Date(Date.UTC(d.year, d.month - 1, d.day)).getUTCDay(), offset };
  });
}

/** A stored date inside the window stays; anything else (past, too far, unreadable) becomes today in Japan. */
export function clampToWindow(value: unknown, now: Date): string {
  const today = todayInTokyo(now);
  const last = addDays(today, WINDOW_DAYS - 1);
  const d = parseCalendarDate(value);
  if (!d || compareDates(d, today) < 0 || compareDates(d, last) > 0) return slashDate(today);
  return slashDate(d);
}

export function normalizeMode(value: unknown): InterviewMode {
  if (value === 'phone') return 'audio';
  return (INTERVIEW_MODES as readonly unknown[]).includes(value) ? (value as InterviewMode) : 'video';
}
