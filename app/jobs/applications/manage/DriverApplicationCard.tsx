// One of the driver's own applications: the proposed interview slots to confirm, quick replies, a private
// memo, and withdrawal while the company has not decided.
import { useState } from 'react';
import { useT } from '../../../i18n';
import type { Application, InterviewSchedule } from '../types';
import type { InterviewMetaEntry } from './interviewMeta';
import { NotesSyncBar, type NotesSyncBarProps } from './NotesSyncBar';
import { WITHDRAWABLE } from './pipeline';
import { StatusChip } from './StatusChip';

export interface DriverCardProps {
  app: Application;
  meta: InterviewMetaEntry;
  busy: boolean;
  onConfirmSlot: (slot: { date: string; time: string }) => void;
  onAskLater: () => void;
  onMemo: (memo: string) => void;
  onWithdraw: () => void;
  notes: NotesSyncBarProps;
  /** The memo was opened: read the server's copy back. */
  onOpenNotes: () => void;
}

export function DriverApplicationCard({ app, meta, busy, onConfirmSlot, onAskLater, onMemo, onWithdraw, notes, onOpenNotes }: DriverCardProps) {
  const { t } = useT();
  const [confirmWithdraw, setConfirmWithdraw] = useState(false);
  // The memo opens on demand, and then the server's copy (written on any of the driver's devices) is read.
  const [memoOpen, setMemoOpen] = useState(false);
  const schedule = (app.interviewSchedule ?? null) as InterviewSchedule | null;
  const proposed = Array.isArray(schedule?.proposedSlots) ? (schedule!.proposedSlots as { date: string; time: string }[]) : [];
  const slots = proposed.length ? proposed : schedule?.date ? [{ date: String(schedule.date), time: String(schedule.time ?? '') }] : [];
  const confirmed = schedule?.candidateConfirmed === true;
  return (
    <article className="app-card" data-app-id={app.id} data-app-status={app.status}>
      <div className="app-card__head">
        <strong>{app.title}</strong>
        <StatusChip status={app.status} />
      </div>
      <p className="ad-card__meta">{app.company}</p>
      {schedule?.date && (
        <div className="app-card__section" data-schedule>
          <span>{t('interviewScheduled', '面接予定')}: {String(schedule.date)} {String(schedule.time ?? '')} (JST)</span>
          {confirmed ? (
            <p className="app-card__reply" data-slot-confirmed>{String(schedule.candidateQuickReply ?? '')}</p>
          ) : (
            <>
              <div className="ad-card__buttons">
                {slots.map((s) => (
                  <button key={`${s.date} ${s.time}`} type="button" className="btn btn--primary btn--small" data-action="confirm-slot" data-slot={`${s.date} ${s.time}`} disabled={busy} onClick={() => onConfirmSlot(s)}>
                    {t('confirmSlot', '✓ この日時で参加します')}: {s.date} {s.time}
                  </button>
                ))}
              </div>
              <button type="button" className="btn btn--ghost btn--small" data-action="ask-later" disabled={busy} onClick={onAskLater}>{t('askLater', '⏰ 18:00以降を希望')}</button>
            </>
          )}
        </div>
      )}
      <button type="button" className="link-button" data-action="open-memo" aria-expanded={memoOpen} onClick={() => {
        if (!memoOpen) onOpenNotes();
        setMemoOpen(!memoOpen);
      }}>
        {memoOpen ? t('hideDetails', '閉じる') : t('driverMemoOpen', '📝 自分用メモ')}
      </button>
      {memoOpen && (
        <>
          <NotesSyncBar {...notes} />
          <label className="ad-field__label">
            {t('driverMemo', '自分用メモ（企業には表示されません）')}
            <textarea key={`memo:${meta.driverPersonalMemo ?? ''}`} name="driverPersonalMemo" rows={2} defaultValue={meta.driverPersonalMemo ?? ''} onBlur={(e) => e.target.value !== (meta.driverPersonalMemo ?? '') && onMemo(e.target.value)} />
          </label>
        </>
      )}
      {WITHDRAWABLE.has(app.status) && (
        <button type="button" className="btn btn--danger btn--small" data-action="withdraw" onClick={() => setConfirmWithdraw(true)}>{t('withdrawApplication', '応募を取り下げる')}</button>
      )}
      {confirmWithdraw && (
        <div className="ad-alert" role="alertdialog" data-withdraw-confirm>
          <strong>{t('withdrawConfirmTitle', '応募を取り下げますか？')}</strong>
          <p>{t('withdrawConfirmText', '企業には「取り下げ済み」と表示されます。この操作は元に戻せません。')}</p>
          <div className="ad-card__buttons">
            <button type="button" className="btn btn--danger btn--small" data-action="confirm-withdraw" onClick={() => { setConfirmWithdraw(false); onWithdraw(); }}>{t('withdrawApplication', '応募を取り下げる')}</button>
            <button type="button" className="btn btn--ghost btn--small" onClick={() => setConfirmWithdraw(false)}>{t('cancel', 'キャンセル')}</button>
          </div>
        </div>
      )}
    </article>
  );
}
