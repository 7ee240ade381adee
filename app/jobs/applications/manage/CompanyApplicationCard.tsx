// A received application: pipeline actions (each guarded against a double tap), the interview proposal
// and the candidate's answer, and the company's private notes.
import { useState } from 'react';
import { useT } from '../../../i18n';
import { ApplicantResumeButton } from '../../resume/ApplicantResumeButton';
import type { Application } from '../types';
import type { InterviewMetaEntry } from './interviewMeta';
import { NotesSyncBar, type NotesSyncBarProps } from './NotesSyncBar';
import { currentStep } from './postOffer';
import { PostOfferBar } from './PostOfferBar';
import { ScheduleEditor } from './ScheduleEditor';
import { openScheduleEditor, type ScheduleDraft, type ScheduleEditorStart, type ScheduleOutcome } from './scheduling';
import { StatusChip } from './StatusChip';

export interface CompanyCardProps {
  app: Application;
  meta: InterviewMetaEntry;
  school: boolean;
  busy: (kind: string) => boolean;
  selected: boolean;
  onSelect: (on: boolean) => void;
  onReviewed: () => void;
  onSchedule: (draft: ScheduleDraft) => Promise<ScheduleOutcome>;
  onAccept: () => void;
  onReject: () => void;
  onMeta: (patch: Partial<InterviewMetaEntry>) => void;
  onTrash: () => void;
  /** Where the notes stand against the server's copy. */
  notes: NotesSyncBarProps;
  /** The notes were opened: read the server's copy back. */
  onOpenNotes: () => void;
  /** Reloads the applications from the server. */
  onReload: () => Promise<unknown>;
}

export function CompanyApplicationCard({ app, meta, school, busy, selected, onSelect, onReviewed, onSchedule, onAccept, onReject, onMeta, onTrash, notes, onOpenNotes, onReload }: CompanyCardProps) {
  const { t } = useT();
  const [editing, setEditing] = useState<ScheduleEditorStart | null>(null);
  const [problem, setProblem] = useState('');
  const [unavailable, setUnavailable] = useState('');
  // Notes and the applicant's files open on demand: a list of thousands of applications stays quick to draw.
  const [expanded, setExpanded] = useState(false);
  const info = (app.applicantInfo ?? {}) as Record<string, unknown>;
  const name = String(info.fullName || info.name || t('applicantFallback', '応募者'));
  const schedule = (app.interviewSchedule ?? meta.schedule ?? null) as Record<string, unknown> | null;
  const slots = Array.isArray(schedule?.proposedSlots) ? (schedule!.proposedSlots as { date: string; time: string }[]) : [];
  const decided = app.status === 'accepted' || app.status === 'hired' || app.status === 'rejected' || app.status === 'withdrawn';
  return (
    <article className="app-card" data-app-id={app.id} data-app-status={app.status}>
      <div className="app-card__head">
        <label><input type="checkbox" checked={selected} onChange={(e) => onSelect(e.target.checked)} aria-label={t('selectApplication', '選択')} /> <strong>{name}</strong></label>
        <StatusChip status={app.status} />
      </div>
      <p className="ad-card__meta">{[app.title, app.appliedAt ? new Date(app.appliedAt).toLocaleDateString() : ''].filter(Boolean).join(' · ')}</p>
      {schedule?.date != null && (
        <div className="app-card__section" data-schedule>
          <span>{t('interviewScheduled', '面接予定')}: {String(schedule.date)} {String(schedule.time ?? '')}</span>
          {slots.length > 0 && <span>{t('interviewProposed', '候補日時')}: {slots.map((s) => `${s.date} ${s.time}`).join(' / ')}</span>}
          {typeof schedule.candidateQuickReply === 'string' && schedule.candidateQuickReply && (
            <p className="app-card__reply" data-candidate-reply>{schedule.candidateQuickReply}</p>
          )}
        </div>
      )}
      {!decided && (
        <div className="ad-card__buttons">
          {app.status === 'submitted' && (
            <button type="button" className="btn btn--secondary btn--small" data-action="mark-reviewed" disabled={busy('reviewed')} onClick={onReviewed}>
              {school ? t('markReviewedSchool', '書類・適性確認完了') : t('markReviewed', '書類審査完了にする')}
            </button>
          )}
          <button type="button" className="btn btn--secondary btn--small" data-action="schedule" onClick={() => { setProblem(''); setEditing(openScheduleEditor(schedule, new Date())); }}>{t('scheduleInterview', '面接を設定')}</button>
          <button type="button" className="btn btn--primary btn--small" data-action="accept" disabled={busy('decision')} onClick={onAccept}>{t('acceptApplicant', '採用する')}</button>
        </div>
      )}
      {app.status !== 'rejected' && app.status !== 'withdrawn' && (
        <div className="ad-card__buttons">
          <button type="button" className="btn btn--danger btn--small" data-action="reject" disabled={busy('decision')} onClick={onReject}>{t('rejectApplicant', '不採用にする')}</button>
        </div>
      )}
      {(app.status === 'accepted' || app.status === 'hired') && (
        // A new step from the server (the RSO moved the case) starts the bar afresh.
        <PostOfferBar key={`${app.id}:${currentStep(app)}`} app={app} onReload={onReload} />
      )}
      {editing && (
        <ScheduleEditor
          start={editing}
          busy={busy('schedule')}
          problem={problem}
          onCancel={() => setEditing(null)}
          onConfirm={(d) => void onSchedule(d).then((r) => {
            setProblem(r.problem ?? '');
            if (r.ok) setEditing(null);
          })}
        />
      )}
      <button type="button" className="link-button" data-action="expand" aria-expanded={expanded} onClick={() => {
        if (!expanded) onOpenNotes();
        setExpanded(!expanded);
      }}>
        {expanded ? t('hideDetails', '閉じる') : t('showNotes', '社内メモ・詳細')}
      </button>
      {expanded && (
        <>
          <NotesSyncBar {...notes} />
          <div className="app-card__section" data-hr-notes>
            <label className="ad-field__label">
              {t('hrRating', '評価')}
              <select name="rating" value={String(meta.rating ?? 0)} onChange={(e) => onMeta({ rating: Number(e.target.value) })}>
                {[0, 1, 2, 3, 4, 5].map((n) => <option key={n} value={n}>{n === 0 ? '—' : '★'.repeat(n)}</option>)}
              </select>
            </label>
            <label className="ad-field__label">
              {t('hrNote', '社内メモ（応募者には表示されません）')}
              <textarea key={`hr:${meta.hrNote ?? ''}`} name="hrNote" rows={2} defaultValue={meta.hrNote ?? ''} onBlur={(e) => e.target.value !== (meta.hrNote ?? '') && onMeta({ hrNote: e.target.value })} />
            </label>
            <label className="ad-field__label">
              {t('hrTags', 'タグ（カンマ区切り）')}
              <input key={`tags:${(meta.tags ?? []).join(',')}`} name="tags" defaultValue={(meta.tags ?? []).join(', ')} onBlur={(e) => {
                const tags = e.target.value.split(/[,、]/).map((s) => s.trim()).filter(Boolean);
                if (tags.join(',') !== (meta.tags ?? []).join(',')) onMeta({ tags });
              }} />
            </label>
            {(meta.callLogs ?? []).length > 0 && (
              <ul data-call-logs>{(meta.callLogs ?? []).map((log, i) => <li key={i}>{log.at ?? ''} {log.note ?? ''}</li>)}</ul>
            )}
          </div>
          <div className="ad-card__buttons">
            <button type="button" className="btn btn--ghost btn--small" data-action="tenko-video" onClick={() => setUnavailable('video')}>{t('tenkoVideo', '点呼動画を見る')}</button>
            <ApplicantResumeButton application={app} />
            <button type="button" className="btn btn--ghost btn--small" data-action="trash-app" onClick={onTrash}>{t('adMoveToTrash', 'ゴミ箱へ移動')}</button>
          </div>
        </>
      )}
      {expanded && unavailable && <p className="ad-hint" data-unavailable={unavailable}>{t('notAvailableYet', 'この機能はまだご利用いただけません。準備ができ次第お知らせします。')}</p>}
    </article>
  );
}
