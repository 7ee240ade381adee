// Shown while an administrator views someone's account: who, read-only, and how long the view lasts.
import { useEffect, useState } from 'react';
import { useAuth } from '../AuthProvider';
import { endImpersonation, getImpersonationExpiryMs, isImpersonating } from '../impersonation';
import { useAuthText } from './useAuthText';
import './auth.css';

function reloadPath(): void {
  window.location.replace(`${window.location.pathname}${window.location.search}`);
}

export function ViewAsBanner() {
  const { user } = useAuth();
  const { say } = useAuthText();
  const [now, setNow] = useState(() => Date.now());
  const expiry = getImpersonationExpiryMs();

  useEffect(() => {
    if (expiry === null) return undefined;
    const timer = setInterval(() => {
      const t = Date.now();
      setNow(t);
      if (t >= expiry) {
        clearInterval(timer);
        endImpersonation();
        reloadPath();
      }
    }, 1000);
    return () => clearInterval(timer);
  }, [expiry]);

  if (!isImpersonating() || expiry === null) return null;
  const seconds = Math.max(0, Math.ceil((expiry - now) / 1000));
  const name = user?.fullName || user?.companyName || user?.email || '—';
  return (
    <div className="view-as-banner" role="status">
      <span>{say('viewAsBanner', { name })}</span>
      <span>{say('viewAsEndsIn', { seconds })}</span>
      <button
        type="button"
        className="btn btn--small"
        onClick={() => {
          endImpersonation();
          try {
            window.close();
          } catch {
            /* a tab the script did not open cannot be closed */
          }
          reloadPath();
        }}
      >
        {say('viewAsExit')}
      </button>
    </div>
  );
}
