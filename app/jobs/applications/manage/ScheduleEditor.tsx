// The company's interview proposal: a day in Tokyo's 31-day window, a slot, a mode, a note, and the extra
// slots the candidate may choose from.
import { useMemo, useState } from 'react';
import { useT } from '../../../i18n';
import { INTERVIEW_MODES, INTERVIEW_SLOTS, interviewWindow } from './interviewWindow';
import type { ScheduleDraft } from './scheduling';

const WEEKDAYS = [
  { key: 'weekdaySun', def: '日' }, { key: 'weekdayMon', def: '月' }, { key: 'weekdayTue', def: '火' }, { key: 'weekdayWed', def: '水' },
  { key: 'weekdayThu', def: '木' }, { key: 'weekdayFri', def: '金' }, { key: 'weekdaySat', def: '土' },
];
const MODE_TEXT = {
  video: { key: 'interviewModeVideo', def: 'ビデオ' },
  audio: { key: 'interviewModeAudio', def: '音声通話' },
  in_person: { key: 'interviewModeInPerson', def: '対面' },
};

export function ScheduleEditor({ initial, busy, onConfirm, onCancel }: { initial: ScheduleDraft; busy: boolean; onConfirm: (d: ScheduleDraft) => void; onCancel: () => void }) {
  const { t } = useT();
  const [draft, setDraft] = useState(initial);
  const days = useMemo(() => interviewWindow(new Date()), []);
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
        {INTERVIEW_SLOTS.map((slot) => (
          <button key={slot} type="button" className="ad-chip" aria-pressed={draft.time === slot} data-slot={slot} onClick={() => setDraft({ ...draft, time: slot })}>{slot}</button>
        ))}
      </div>
      <div className="ad-chips" role="group" aria-label={t('interviewMode', '面接方法')}>
        {INTERVIEW_MODES.map((mode) => (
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
      <div className="ad-card__buttons">
        <button type="button" className="btn btn--primary btn--small" data-action="confirm-schedule" disabled={busy} onClick={() => onConfirm(draft)}>{t('interviewConfirm', '✓ 面接日程を確定')}</button>
        <button type="button" className="btn btn--ghost btn--small" onClick={onCancel}>{t('cancel', 'キャンセル')}</button>
      </div>
    </div>
  );
}
