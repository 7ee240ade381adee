// The company's interview proposal: a day in Tokyo's 31-day window, a slot, a mode, a note, and the extra
// slots the candidate may choose from. The choices come from the engine when the editor opens.
import { useMemo, useState } from 'react';
import { useT } from '../../../i18n';
import type { ScheduleDraft, ScheduleEditorStart } from './scheduling';

const WEEKDAYS = [
  { key: 'weekdaySun', def: '日' }, { key: 'weekdayMon', def: '月' }, { key: 'weekdayTue', def: '火' }, { key: 'weekdayWed', def: '水' },
  { key: 'weekdayThu', def: '木' }, { key: 'weekdayFri', def: '金' }, { key: 'weekdaySat', def: '土' },
];
const MODE_TEXT = {
  video: { key: 'interviewModeVideo', def: 'ビデオ' },
  audio: { key: 'interviewModeAudio', def: '音声通話' },
  in_person: { key: 'interviewModeInPerson', def: '対面' },
};

/** The weekday of a "2026/05/01" calendar date (0 = Sunday), for its label only. */
function weekdayOf(date: string): number {
  const [y, m, d] = date.split('/').map(Number);
  return new Date(Date.UTC(y, m - 1, d)).getUTCDay();
}

export interface ScheduleEditorProps {
  start: ScheduleEditorStart;
  busy: boolean;
  /** The engine's reason when the last proposal was refused (a translation key), else empty. */
  problem?: string;
  onConfirm: (d: ScheduleDraft) => void;
  onCancel: () => void;
}

const PROBLEM_TEXT: Record<string, string> = {
  invalidInterviewDate: '面接日は今日から30日後までの日付を選んでください。',
  invalidInterviewSlot: '面接の時間は候補の時間帯から選んでください。',
  invalidInterviewMode: '面接方法を選んでください。',
  invalidProposedSlot: '候補日時に選べない日時が含まれています。削除して選び直してください。',
  tooManyProposedSlots: '候補日時は7件までです。',
};

export function ScheduleEditor({ start, busy, problem, onConfirm, onCancel }: ScheduleEditorProps) {
  const { t } = useT();
  const [draft, setDraft] = useState(start.draft);
  const days = useMemo(() => start.choices.dates.map((date, offset) => ({ date, offset, weekday: weekdayOf(date) })), [start]);
  const dayLabel = (offset: number, weekday: number) =>
    offset === 0 ? t('today', '今日') : offset === 1 ? t('tomorrow', '明日') : t(WEEKDAYS[weekday].key, WEEKDAYS[weekday].def);
  const slotKey = (s: { date: string; time: string }) => `${s.date} ${s.time}`;
  const hasSlot = draft.proposedSlots.some((s) => s.date === draft.date && s.time === draft.time);
  return (
    <div className="app-card__section" data-schedule-editor>
      <div className="app-days" role="group" aria-label={t('interviewDate', '面接日')}>
        {days.map((d) => (
          <button key={d.date} type="button" className="ad-chip" aria-pressed={draft.date === d.date} data-date={d.date} onClick={() => setDraft({ ...draft, date: d.date })}>
            {dayLabel(d.offset, d.weekday)}<br />{d.date.slice(5)}
          </button>
        ))}
      </div>
      <div className="ad-chips" role="group" aria-label={t('interviewTime', '時間')}>
        {start.choices.slots.map((slot) => (
          <button key={slot} type="button" className="ad-chip" aria-pressed={draft.time === slot} data-slot={slot} onClick={() => setDraft({ ...draft, time: slot })}>{slot}</button>
        ))}
      </div>
      <div className="ad-chips" role="group" aria-label={t('interviewMode', '面接方法')}>
        {start.choices.modes.map((mode) => (
          <button key={mode} type="button" className="ad-chip" aria-pressed={draft.mode === mode} data-mode={mode} onClick={() => setDraft({ ...draft, mode })}>{t(MODE_TEXT[mode].key, MODE_TEXT[mode].def)}</button>
        ))}
      </div>
      <label className="ad-field__label">
        {t('interviewNote', 'メモ（候補者に表示）')}
        <input name="interviewNote" value={draft.note} onChange={(e) => setDraft({ ...draft, note: e.target.value })} />
      </label>
      <button type="button" className="btn btn--ghost btn--small" data-action="add-slot" disabled={hasSlot}
        onClick={() => setDraft({ ...draft, proposedSlots: [...draft.proposedSlots, { date: draft.date, time: draft.time }] })}>
        {t('interviewAddSlot', '＋ この日時を候補に追加')}
      </button>
      {draft.proposedSlots.length > 0 && (
        <ul data-proposed-slots>
          {draft.proposedSlots.map((s) => (
            <li key={slotKey(s)}>
              {slotKey(s)}{' '}
              <button type="button" className="link-button" onClick={() => setDraft({ ...draft, proposedSlots: draft.proposedSlots.filter((p) => slotKey(p) !== slotKey(s)) })}>{t('remove', '削除')}</button>
            </li>
          ))}
        </ul>
      )}
      {problem && <p className="ad-field__error" role="alert" data-schedule-problem={problem}>{t(problem, PROBLEM_TEXT[problem] ?? problem)}</p>}
      <div className="ad-card__buttons">
        <button type="button" className="btn btn--primary btn--small" data-action="confirm-schedule" disabled={busy} onClick={() => onConfirm(draft)}>{t('interviewConfirm', '✓ 面接日程を確定')}</button>
        <button type="button" className="btn btn--ghost btn--small" onClick={onCancel}>{t('cancel', 'キャンセル')}</button>
      </div>
    </div>
  );
}
