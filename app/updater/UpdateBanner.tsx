import { useEffect, useState } from 'react';
import { useT } from '../i18n';
import { progressNumber } from './formatPercent';
import { local, session } from '../shared/storage';
import { APP_VERSION, DISMISSED_SOFT_UPDATE_KEY, NOTICE_HIDE_MS } from './constants';
import type { UpdateManager } from './manager';
import type { UpdateState } from './state';
import { useUpdateState } from './useUpdateState';
import { isNewerThan } from './version';

// Per page life: a ready update is announced once per version and build, a failure once per message.
const announced = new Set<string>();

/** For tests: forget what this page has announced. */
export function resetAnnouncedUpdates(): void {
  announced.clear();
}

function offered(s: UpdateState): boolean {
  return isNewerThan(s.version, APP_VERSION) || ['downloading', 'ready', 'restarting', 'available'].includes(s.status);
}

/** Which announcement the state calls for; a new key may show the banner again. */
function announcementKey(s: UpdateState): string {
  const phase = s.status === 'ready' || s.status === 'restarting' ? 'ready' : s.status === 'error' ? `error:${s.errorMessage}` : 'offer';
  return `${phase}|${s.version ?? ''}|${s.buildId}`;
}

function wasDismissed(version: string): boolean {
  return local.get(DISMISSED_SOFT_UPDATE_KEY) === version || session.get(DISMISSED_SOFT_UPDATE_KEY) === version;
}

function recordDismissed(version: string): void {
  local.set(DISMISSED_SOFT_UPDATE_KEY, version);
  session.set(DISMISSED_SOFT_UPDATE_KEY, version);
}

/** The soft-update banner: announces an update, its download and its readiness, then gets out of the way. */
export function UpdateBanner({ manager }: { manager: UpdateManager }) {
  const { t, lang } = useT();
  const state = useUpdateState(manager);
  const [shownKey, setShownKey] = useState<string | null>(null);
  const key = announcementKey(state);
  const version = state.version ?? '';

  useEffect(() => {
    if (!offered(state) && state.status !== 'error') return;
    if (state.status === 'error' && !isNewerThan(state.version, APP_VERSION)) return;
    const phaseAnnouncedOnce = state.status === 'ready' || state.status === 'restarting' || state.status === 'error';
    const eligible = phaseAnnouncedOnce ? !announced.has(key) : !wasDismissed(version) && !announced.has(key);
    if (!eligible) return;
    announced.add(key);
    recordDismissed(version);
    setShownKey(key);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);

  const visible = shownKey !== null && shownKey === key;
  useEffect(() => {
    if (!visible || state.status === 'downloading') return;
    const timer = setTimeout(() => setShownKey(null), NOTICE_HIDE_MS);
    return () => clearTimeout(timer);
  }, [visible, state.status]);

  if (!visible) return null;

  const downloading = state.status === 'downloading';
  const ready = state.status === 'ready' || state.status === 'restarting';
  let message: string;
  if (downloading) {
    message = t('updateDownloadingBanner', 'アップデート v{{version}} をバックグラウンドでダウンロード中… {{progress}}%', {
      version,
      progress: progressNumber(state.progress, lang),
    });
  } else if (ready) {
    message = t('updateReadyBanner', 'アップデート v{{version}} のダウンロードと検証が完了しました — 起動の準備ができています', { version });
  } else {
    message = t('updateAvailableBanner', '新しいバージョン v{{version}} が利用できます', { version });
  }

  return (
    <div className="update-banner" role="status" aria-live="polite" data-update-status={state.status}>
      <div className="update-banner__body">
        <strong className="update-banner__title">{t('appUpdateTitle', 'アプリのアップデート')}</strong>
        <span className="update-banner__message">{message}</span>
        {downloading && (
          <div className="update-progress" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={state.progress}>
            <div className="update-progress__bar" style={{ width: `${Math.max(5, state.progress)}%` }} />
          </div>
        )}
        {state.status === 'error' && (
          <span className="update-error">
            {t('updateFailedBanner', 'アップデートをインストールできませんでした：{{message}}', { message: state.errorMessage })}
          </span>
        )}
      </div>
      {!downloading && state.status !== 'restarting' && (
        <button type="button" className="update-banner__action" onClick={() => void manager.applyOrOpen(state.storeUrl)}>
          {ready ? t('updateRestartButton', '再起動') : t('updateButton', 'アップデート')}
        </button>
      )}
      <button
        type="button"
        className="update-banner__close"
        aria-label={t('dismissUpdateBanner', 'アップデートのお知らせを閉じる')}
        onClick={() => setShownKey(null)}
      >
        ×
      </button>
    </div>
  );
}
