// The interview schedule a company proposes and a driver answers; the texts sent with an answer are
// Japanese on purpose: the company reads them as the candidate's own words on its card.
import type { InterviewSchedule } from '../types';
import { clampToWindow, DEFAULT_INTERVIEW_NOTE, DEFAULT_SLOT, normalizeMode, type InterviewMode } from './interviewWindow';

export interface ScheduleDraft {
  date: string;
  time: string;
  mode: InterviewMode;
  note: string;
  regionId: string;
  proposedSlots: { date: string; time: string }[];
}

export function draftFromSchedule(stored: Record<string, unknown> | null | undefined, now: Date): ScheduleDraft {
  const s = stored ?? {};
  const slots = Array.isArray(s.proposedSlots) ? (s.proposedSlots as { date?: unknown; time?: unknown }[]) : [];
  return {
    date: clampToWindow(s.date, now),
    time: typeof s.time === 'string' && s.time ? s.time : DEFAULT_SLOT,
    mode: normalizeMode(s.mode),
    note: typeof s.note === 'string' && s.note ? s.note : DEFAULT_INTERVIEW_NOTE,
    regionId: typeof s.regionId === 'string' ? s.regionId : '',
    proposedSlots: slots.filter((p) => typeof p.date === 'string' && typeof p.time === 'string').map((p) => ({ date: p.date as string, time: p.time as string })),
  };
}

export interface RoomData {
  roomId: string;
  inviteToken: string;
  meetUrl: string;
}

/** What the company sends: the date stays inside the window; remote modes keep (or get) a meeting room. */
export function scheduleToSend(draft: ScheduleDraft, existing: Record<string, unknown> | null | undefined, now: Date, newRoom: () => RoomData): InterviewSchedule {
  const schedule: InterviewSchedule = {
    date: clampToWindow(draft.date, now),
    time: draft.time || DEFAULT_SLOT,
    regionId: draft.regionId,
    mode: draft.mode,
    note: draft.note || DEFAULT_INTERVIEW_NOTE,
    proposedSlots: draft.proposedSlots.map((p) => ({ date: clampToWindow(p.date, now), time: p.time })),
    candidateConfirmed: false,
  };
  if (draft.mode !== 'in_person') {
    const old = existing ?? {};
    const keep = typeof old.roomId === 'string' && old.roomId ? { roomId: old.roomId as string, inviteToken: String(old.inviteToken ?? ''), meetUrl: String(old.meetUrl ?? '') } : newRoom();
    Object.assign(schedule, keep);
  }
  return schedule;
}

export const SLOT_CONFIRMED_PREFIX = '✅ 面接希望日時を確定しました: ';
export const LATER_REQUEST_TEXT = '⏰ 日中は乗務・移動中のため、18:00以降（日本時間）での面接をお願いできますでしょうか。';

export function confirmedReply(date: string, time: string): string {
  return `${SLOT_CONFIRMED_PREFIX}${date} ${time} (JST)`;
}

/** The driver takes one of the proposed slots: the schedule says so, the status does not move. */
export function confirmSlot(schedule: InterviewSchedule, slot: { date: string; time: string }): InterviewSchedule {
  return { ...schedule, date: slot.date, time: slot.time, candidateConfirmed: true, candidateQuickReply: confirmedReply(slot.date, slot.time) };
}

export function askForLater(schedule: InterviewSchedule): InterviewSchedule {
  return { ...schedule, candidateQuickReply: LATER_REQUEST_TEXT };
}

/** One action per application and kind at a time ("decision:", "slot:", "reviewed:", "schedule:" + id). */
export class ActionGuard {
  private readonly running = new Set<string>();

  async run<T>(key: string, action: () => Promise<T>): Promise<T | undefined> {
    if (this.running.has(key)) return undefined;
    this.running.add(key);
    try {
      return await action();
    } finally {
      this.running.delete(key);
    }
  }

  isRunning(key: string): boolean {
    return this.running.has(key);
  }
}
