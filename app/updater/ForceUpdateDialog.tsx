import { useEffect, useRef } from 'react';
import { useT } from '../i18n';
import { progressNumber } from './formatPercent';
import type { AppConfig } from './appConfig';
import { desktopPlatformKey, platformEntry } from './appConfig';
import { APP_VERSION } from './constants';
import type { ShellKind, UpdateManager } from './manager';
import { useCallOnScreen } from './useCallOnScreen';
import { useUpdateState } from './useUpdateState';
import { compareVersions } from './version';

/** The oldest version allowed to run: the platform's entry first, then the top level. */
export function minimumSupported(config: AppConfig | null, platformKey: string): string {
  return platformEntry(config, platformKey)?.minSupported ?? config?.minSupported ?? APP_VERSION;
}

export function platformKeyFor(shell: ShellKind, userAgent: string): string {
  return shell === 'desktop' ? desktopPlatformKey(userAgent) : shell;
}

interface Props {
  manager: UpdateManager;
  config: AppConfig | null;
  shell: ShellKind;
  userAgent: string;
}

/** Covers everything while the running version is no longer supported; only an update gets the user out. */
export function ForceUpdateDialog({ manager, config, shell, userAgent }: Props) {
  const { t, lang } = useT();
  const state = useUpdateState(manager);
  const callOnScreen = useCallOnScreen();
  const key = platformKeyFor(shell, userAgent);
  const required = compareVersions(APP_VERSION, minimumSupported(config, key)) < 0;
  const visible = required && !callOnScreen;
  const forcedCheckStarted = useRef(false);

  useEffect(() => {
    if (!visible || shell !== 'desktop' || state.status !== 'idle' || forcedCheckStarted.current) return;
    forcedCheckStarted.current = true;
    void manager.check(false, true, config);
  }, [visible, shell, state.status, manager, config]);

  if (!visible) return null;
  const latest = state.version ?? platformEntry(config, key)?.latest ?? config?.version ?? APP_VERSION;
  const storeUrl = state.storeUrl ?? platformEntry(config, key)?.storeUrl ?? null;
  const downloading = state.status === 'downloading';
  const label = downloading
    ? t('updateDownloadingButton', 'ダウンロード中（{{progress}}%）', { progress: progressNumber(state.progress, lang) })
    : state.status === 'ready'
      ? t('restartToApply', '再起動して適用')
      : t('updateNow', '今すぐアップデート');

  return (
    <div id="zelvo-force-update-modal" className="force-update" role="alertdialog" aria-modal="true" aria-labelledby="zelvo-force-update-title">
      <div className="force-update__card">
        <h2 id="zelvo-force-update-title">{t('updateRequiredTitle', '重要なアップデートが必要です')}</h2>
        <p>
          {t(
            'updateRequiredBody',
            '通話や求人への応募を安全にご利用いただくため、Zelvoを最新バージョン（v{{version}}）にアップデートしてください。',
            { version: latest },
          )}
        </p>
        {downloading && (
          <div className="update-progress" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={state.progress}>
            <div className="update-progress__bar" style={{ width: `${Math.max(5, state.progress)}%` }} />
          </div>
        )}
        {state.status === 'error' && state.errorMessage && <p className="update-error">{state.errorMessage}</p>}
        <button
          type="button"
          className="force-update__button"
          disabled={downloading || state.status === 'restarting'}
          onClick={() => void manager.applyOrOpen(storeUrl)}
        >
          {label}
        </button>
      </div>
    </div>
  );
}
