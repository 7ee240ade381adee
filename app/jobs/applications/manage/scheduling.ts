// The interview schedule a company proposes and a driver answers. The calendar (31 days from today in
// Tokyo), the seven slots, the three modes and the check of a schedule are the engine's, the same rules the
// server holds a schedule to; the texts sent with an answer are Japanese on purpose: the company reads them
// as the candidate's own words on its card.
import { callEngine, callEngineBatch, EngineError } from '../../../platform/engine';
import type { InterviewMode, InterviewScheduleInput, InterviewScheduleProblem } from '../../../platform/engineRecords';
import type { InterviewSchedule } from '../types';

export type { InterviewMode, InterviewScheduleProblem };

export const DEFAULT_INTERVIEW_NOTE = 'アプリ内面接（履歴書確認・条件面談）';

export interface ScheduleDraft {
  date: string;
  time: string;
  mode: InterviewMode;
  note: string;
  regionId: string;
  proposedSlots: { date: string; time: string }[];
}

/** What the editor may offer: the window's dates (Tokyo), the slots and the modes. */
export interface ScheduleChoices {
  dates: string[];
  slots: string[];
  modes: InterviewMode[];
}

export interface ScheduleEditorStart {
  choices: ScheduleChoices;
  draft: ScheduleDraft;
}

/** The editor as it opens on a stored schedule: one engine call, made when the company presses the button. */
export function openScheduleEditor(stored: Record<string, unknown> | null | undefined, now: Date): ScheduleEditorStart {
  const s = stored ?? {};
  const start = callEngine('interviewEditorStart', s as InterviewScheduleInput, now.getTime());
  const slots = Array.isArray(s.proposedSlots) ? (s.proposedSlots as { date?: unknown; time?: unknown }[]) : [];
  return {
    choices: { dates: start.dates, slots: start.slots, modes: start.modes },
    draft: {
      date: start.date,
      time: start.time,
      mode: start.mode,
      note: typeof s.note === 'string' && s.note ? s.note : DEFAULT_INTERVIEW_NOTE,
      regionId: typeof s.regionId === 'string' ? s.regionId : '',
      proposedSlots: slots.filter((p) => typeof p.date === 'string' && typeof p.time === 'string').map((p) => ({ date: p.date as string, time: p.time as string })),
    },
  };
}

export interface RoomData {
  roomId: string;
  inviteToken: string;
  meetUrl: string;
}

/** How a proposal ended: sent, refused by the server (the card keeps its state), or refused by the rules. */
export interface ScheduleOutcome {
  ok: boolean;
  problem?: string;
}

export type ScheduleToSend = { schedule: InterviewSchedule; problem: null } | { schedule: null; problem: InterviewScheduleProblem };

/**
 * What the company sends: every date moved into the window (a day that passed while the editor was open
 * becomes today), remote modes keep (or get) a meeting room, and the engine's check has the last word.
 */
export function scheduleToSend(draft: ScheduleDraft, existing: Record<string, unknown> | null | undefined, now: Date, newRoom: () => RoomData): ScheduleToSend {
  const at = now.getTime();
  const dates = [draft.date, ...draft.proposedSlots.map((p) => p.date)];
  const inWindow = callEngineBatch(dates.map((date) => ({ fn: 'interviewDateInWindow' as const, args: [date, at] as [string, number] })));
  const dateAt = (i: number) => {
    const value = inWindow[i];
    return value instanceof EngineError ? dates[i] : value;
  };
  const schedule: InterviewSchedule = {
    date: dateAt(0),
    time: draft.time,
    regionId: draft.regionId,
    mode: draft.mode,
    note: draft.note || DEFAULT_INTERVIEW_NOTE,
    proposedSlots: draft.proposedSlots.map((p, i) => ({ date: dateAt(i + 1), time: p.time })),
    candidateConfirmed: false,
  };
  if (draft.mode !== 'in_person') {
    const old = existing ?? {};
    const keep = typeof old.roomId === 'string' && old.roomId ? { roomId: old.roomId as string, inviteToken: String(old.inviteToken ?? ''), meetUrl: String(old.meetUrl ?? '') } : newRoom();
    Object.assign(schedule, keep);
  }
  const problem = callEngine('interviewScheduleProblem', schedule as InterviewScheduleInput, at);
  return problem ? { schedule: null, problem } : { schedule, problem: null };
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
