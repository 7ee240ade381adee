// "Report" under a listing: a sheet with the reasons, an optional note and a block toggle. Guests are sent
// to sign in first; the button that sent them re-opens its sheet once when they come back signed in.
import { useEffect, useState } from 'react';
import { Flag } from 'lucide-react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { blockTarget, getBlockedTargets, unblockTarget, BLOCKED_TARGETS_EVENT } from '../blockList';
import { MAX_REPORT_NOTE as NOTE_LIMIT, REPORT_REASONS, type ReportReason } from '../applications';
import { defaultReportApi, type ReportApi } from './reportApi';
import { PENDING_REPORT_KEY } from '../../session/accountStorageKeys';
import { session } from '../../shared/storage';

export { PENDING_REPORT_KEY };

function readPendingReport(): { targetType?: string; targetId?: string } | null {
  const value = session.getJson<unknown>(PENDING_REPORT_KEY, null);
  return value && typeof value === 'object' ? (value as { targetType?: string; targetId?: string }) : null;
}

function writePendingReport(value: { targetType: string; targetId: string } | null): void {
  // Storage unavailable: the sheet simply will not re-open after sign-in.
  if (value) session.setJson(PENDING_REPORT_KEY, value);
  else session.remove(PENDING_REPORT_KEY);
}

function useBlocked(entry: string): boolean {
  const [blocked, setBlocked] = useState(() => getBlockedTargets().includes(entry));
  useEffect(() => {
    const update = () => setBlocked(getBlockedTargets().includes(entry));
    update();
    window.addEventListener(BLOCKED_TARGETS_EVENT, update);
    return () => window.removeEventListener(BLOCKED_TARGETS_EVENT, update);
  }, [entry]);
  return blocked;
}

export interface ReportButtonProps {
  targetType: string;
  targetId: string;
  compact?: boolean;
  /** A real account (not a guest, not signed out): reports and server-side blocks need one. */
  signedIn: boolean;
  /** Preview sessions pretend to send: nothing reaches the server. */
  preview?: boolean;
  onRequireSignIn?: () => void;
  api?: ReportApi;
}

export function ReportButton({ targetType, targetId, compact, signedIn, preview, onRequireSignIn, api = defaultReportApi }: ReportButtonProps) {
  const { t } = useT();
  const [open, setOpen] = useState(false);
  const [reason, setReason] = useState<ReportReason | ''>('');
  const [note, setNote] = useState('');
  const [state, setState] = useState<{ kind: 'idle' | 'sending' | 'sent' } | { kind: 'failed'; message: string }>({ kind: 'idle' });
  const blockType = targetType || 'any';
  const blocked = useBlocked(`${blockType}:${targetId}`);

  // Back from sign-in: the report this button started opens again, once.
  useEffect(() => {
    if (!signedIn) return;
    const pending = readPendingReport();
    if (pending && pending.targetType === targetType && pending.targetId === targetId) {
      writePendingReport(null);
      setOpen(true);
    }
  }, [signedIn, targetType, targetId]);

  const press = () => {
    setState({ kind: 'idle' });
    setOpen(true);
  };

  const signIn = () => {
    writePendingReport({ targetType, targetId });
    setOpen(false);
    onRequireSignIn?.();
  };

  const close = () => {
    setOpen(false);
    setReason('');
    setNote('');
    setState({ kind: 'idle' });
  };

  const submit = async () => {
    if (!reason || state.kind === 'sending') return;
    if (preview) {
      setState({ kind: 'sent' });
      return;
    }
    setState({ kind: 'sending' });
    const answer = await api.report({ targetType, targetId, reason, note: note.slice(0, NOTE_LIMIT) });
    setState(answer.ok ? { kind: 'sent' } : { kind: 'failed', message: answer.error || t('reportFailed', '通報を送信できませんでした。時間をおいてもう一度お試しください。') });
  };

  const toggleBlock = () => {
    if (blocked) unblockTarget(blockType, targetId);
    else blockTarget(blockType, targetId);
    if (signedIn && !preview) {
      const call = blocked ? api.unblock({ targetType: blockType, targetId }) : api.block({ targetType: blockType, targetId, reason: reason || 'user_block' });
      void call.catch((error: unknown) => console.warn('[jobs] block list sync failed', error));
    }
  };

  const label = t('reportListing', '通報する');
  return (
    <>
      <button type="button" className={compact ? 'report-link compact' : 'report-link'} onClick={press} aria-label={compact ? label : undefined}>
        <Flag size={14} aria-hidden="true" />
        {!compact && <span>{label}</span>}
      </button>
      <AppSheet open={open} onClose={close} title={t('reportTitle', 'この投稿を通報')}>
        {!signedIn ? (
          <div className="report-signin">
            <p className="report-note" role="alert">{t('reportLoginRequired', '通報するにはログインが必要です。')}</p>
            {onRequireSignIn && (
              <button type="button" className="feed-button primary" onClick={signIn}>{t('jdReportSignIn', 'ログインして通報する')}</button>
            )}
          </div>
        ) : state.kind === 'sent' ? (
          <p className="report-done" role="status">✓ {t('reportSent', '通報を受け付けました。ご協力ありがとうございます。')}</p>
        ) : (
          <form className="report-form" onSubmit={(e) => { e.preventDefault(); void submit(); }}>
            <fieldset>
              {REPORT_REASONS.map((r) => (
                <label key={r} className="report-reason">
                  <input type="radio" name="report-reason" value={r} checked={reason === r} onChange={() => setReason(r)} />
                  {t(`reportReason_${r}`)}
                </label>
              ))}
            </fieldset>
            <label className="report-note-field">
              <span>{t('jdReportNote', '詳しい内容（任意・1000文字以内）')}</span>
              <textarea value={note} maxLength={NOTE_LIMIT} rows={3} onChange={(e) => setNote(e.target.value.slice(0, NOTE_LIMIT))} />
              <small>{note.length} / {NOTE_LIMIT}</small>
            </label>
            {state.kind === 'failed' && <p className="report-error" role="alert">{state.message}</p>}
            <button type="submit" className="feed-button primary" disabled={!reason || state.kind === 'sending'}>
              {t('reportSubmit', '通報を送信する')}
            </button>
          </form>
        )}
        <button type="button" className={blocked ? 'block-toggle on' : 'block-toggle'} aria-pressed={blocked} onClick={toggleBlock}>
          {blocked ? t('jdBlocked', 'ブロック中（タップで解除）') : t('jdBlock', 'この投稿者・企業をブロックする（着信・表示を拒否）')}
        </button>
      </AppSheet>
    </>
  );
}
