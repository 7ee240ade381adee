// The account section's deletion request (with its 30-day grace period) and the banner that counts down
// while a deletion is scheduled.
import { useState } from 'react';
import { isEndpointUnavailable } from '../../api/errors';
import { cancelAccountDeletion, deletionDaysLeft, requestAccountDeletion } from '../account';
import { useAuth } from '../AuthProvider';
import { localeFor } from '../../i18n';
import { Message } from './Field';
import { useAuthText, type AuthTextKey } from './useAuthText';
import './auth.css';

const REASONS: [string, AuthTextKey][] = [
  ['found_job', 'deleteReasonFoundJob'],
  ['fewer_notifications', 'deleteReasonFewerNotifications'],
  ['other_account', 'deleteReasonOtherAccount'],
  ['temporary_break', 'deleteReasonTemporaryBreak'],
];

export function AccountDeletionSection() {
  const { user, refreshUser } = useAuth();
  const { say, lang } = useAuthText();
  const [open, setOpen] = useState(false);
  const [reason, setReason] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<AuthTextKey | null>(null);
  const deleteAt = user?.deletion?.deleteAt;

  const confirm = async () => {
    setBusy(true);
    setError(null);
    try {
      await requestAccountDeletion(reason);
      await refreshUser();
      setOpen(false);
    } catch (err) {
      setError(isEndpointUnavailable(err) && (err as { status?: number }).status === 404 ? 'featureUnavailable' : 'deleteRequestFailed');
    } finally {
      setBusy(false);
    }
  };

  const cancelDeletion = async () => {
    setBusy(true);
    setError(null);
    try {
      await cancelAccountDeletion();
      await refreshUser();
    } catch {
      setError('deleteCancelFailed');
    } finally {
      setBusy(false);
    }
  };

  if (deleteAt) {
    const date = new Date(deleteAt);
    const dateText = Number.isFinite(date.getTime()) ? date.toLocaleDateString(localeFor(lang), { timeZone: 'Asia/Tokyo' }) : String(deleteAt);
    return (
      <div className="account-deletion__banner" role="status">
        <strong>
          {say('deleteScheduledBanner', { date: dateText })} ({say('deleteDaysLeft', { days: deletionDaysLeft(deleteAt) })})
        </strong>
        <p>{say('deleteSessionEndNotice')}</p>
        <button type="button" className="btn btn--primary" disabled={busy} onClick={cancelDeletion}>
          {say('deleteCancelBtn')}
        </button>
        {error ? <Message kind="error">{say(error)}</Message> : null}
      </div>
    );
  }

  return (
    <div className="account-deletion">
      <p>{say('deleteAccountDesc')}</p>
      <button type="button" className="btn btn--danger" onClick={() => setOpen(true)}>
        {say('deleteAccountBtn')}
      </button>
      {error && !open ? <Message kind="error">{say(error)}</Message> : null}
      {open ? (
        <div className="account-deletion__dialog" role="dialog" aria-modal="true" aria-labelledby="delete-account-title">
          <div>
            <h2 id="delete-account-title">{say('deleteAccountConfirmTitle')}</h2>
            <p>{say('deleteAccountConfirmMsg')}</p>
            <ol className="account-deletion__timeline">
              <li>{say('deleteTimelineHidden')}</li>
              <li>{say('deleteTimelineRestore')}</li>
              <li>{say('deleteTimelineErase')}</li>
            </ol>
            <p>{say('deleteReasonLabel')}</p>
            <div className="account-deletion__reasons">
              {REASONS.map(([value, key]) => (
                <button
                  key={value}
                  type="button"
                  className="btn btn--small"
                  aria-pressed={reason === value}
                  onClick={() => setReason((current) => (current === value ? null : value))}
                >
                  {say(key)}
                </button>
              ))}
            </div>
            {error ? <Message kind="error">{say(error)}</Message> : null}
            <div className="account-deletion__actions">
              <button type="button" className="btn" onClick={() => setOpen(false)} disabled={busy}>
                {say('cancel')}
              </button>
              <button type="button" className="btn btn--danger" onClick={confirm} disabled={busy}>
                {say('deleteConfirmBtn')}
              </button>
            </div>
          </div>
        </div>
      ) : null}
    </div>
  );
}
