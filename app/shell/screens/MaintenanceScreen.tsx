import { useEffect, useRef } from 'react';
import { RefreshCw } from 'lucide-react';
import { useT } from '../../i18n';

/** Covers everything while the backend is in maintenance; nothing underneath is disabled. */
export default function MaintenanceScreen() {
  const { t } = useT();
  const button = useRef<HTMLButtonElement>(null);
  useEffect(() => button.current?.focus(), []);
  return (
    <div className="maintenance" role="alertdialog" aria-modal="true" aria-labelledby="maintenance-title" aria-describedby="maintenance-body">
      <div className="maintenance__card">
        <span className="maintenance__icon" aria-hidden="true">🛠️</span>
        <h2 id="maintenance-title">{t('maintenanceTitle', 'メンテナンス中です')}</h2>
        <p id="maintenance-body">{t('maintenanceBody', 'より快適にお使いいただくため、ただいまシステムを更新しています。しばらくしてからもう一度お試しください。')}</p>
        <button ref={button} type="button" className="btn btn--primary" onClick={() => window.location.reload()}>
          <RefreshCw size={18} aria-hidden="true" /> {t('maintenanceReload', '再読み込み')}
        </button>
      </div>
    </div>
  );
}
