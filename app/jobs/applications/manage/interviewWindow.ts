// The interview calendar: 31 days starting with today in Japan, whatever the device's time zone, and the
// seven half-hour slots a company can propose.
import { callEngine } from '../../../platform/engine';

export const INTERVIEW_SLOTS = [
  '10:00 ~ 10:30', '11:00 ~ 11:30', '13:00 ~ 13:30', '14:00 ~ 14:30', '15:00 ~ 15:30', '16:00 ~ 16:30', '18:00 ~ 18:30',
] as const;
export const DEFAULT_SLOT = '14:00 ~ 14:30';
export const WINDOW_DAYS = 31;
export const INTERVIEW_MODES = ['video', 'audio', 'in_person'] as const;
export type InterviewMode = (typeof INTERVIEW_MODES)[number];
export const DEFAULT_INTERVIEW_NOTE = 'アプリ内面接（履歴書確認・条件面談）';

export interface WindowDay {
  date: string;
  weekday: number;
  offset: number;
}

/** The 31 days offered, from the engine's Tokyo calendar (the server holds schedules to the same window). */
export function interviewWindow(now: Date): WindowDay[] {
  return callEngine('interviewDates', now.getTime()).map((date, offset) => {
    const [y, m, d] = date.split('/').map(Number);
    return { date, weekday: new Date(Date.UTC(y, m - 1, d)).getUTCDay(), offset };
  });
}

/** A stored date inside the window stays; anything else (past, too far, unreadable) becomes today in Japan. */
export function clampToWindow(value: unknown, now: Date): string {
  return callEngine('interviewDateInWindow', typeof value === 'string' ? value : '', now.getTime());
}

export function normalizeMode(value: unknown): InterviewMode {
  if (value === 'phone') return 'audio';
  return (INTERVIEW_MODES as readonly unknown[]).includes(value) ? (value as InterviewMode) : 'video';
}
