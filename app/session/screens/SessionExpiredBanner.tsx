import { X } from 'lucide-react';
import { useAuth } from '../AuthProvider';
import { useAuthText } from './useAuthText';

export function SessionExpiredBanner() {
  const { sessionExpiredNotice, dismissSessionExpiredNotice } = useAuth();
  const { say } = useAuthText();
  if (!sessionExpiredNotice) return null;
  return (
    <div className="session-expired" role="alert">
      <span>{say('sessionExpiredNotice')}</span>
      <button type="button" className="icon-button" aria-label={say('sessionExpiredDismiss')} onClick={dismissSessionExpiredNotice}>
        <X size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
