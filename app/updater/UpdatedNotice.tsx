import { useEffect, useState } from 'react';
import { useT } from '../i18n';
import { local } from '../shared/storage';
import type { AppConfig } from './appConfig';
import { APP_VERSION, NOTICE_HIDE_MS, SEEN_RELEASE_NOTES_KEY } from './constants';

/**
 * Whether this start is the first one after the version changed. The first run ever stores the version
 * silently: a fresh installation has nothing to announce.
 */
export function takeVersionChange(): boolean {
  const seen = local.get(SEEN_RELEASE_NOTES_KEY);
  if (seen === APP_VERSION) return false;
  local.set(SEEN_RELEASE_NOTES_KEY, APP_VERSION);
  return seen !== null;
}

/** "Updated" notice, once after the program changed version. */
export function UpdatedNotice({ config }: { config: AppConfig | null }) {
  const { t, lang } = useT();
  const [visible, setVisible] = useState(false);

  useEffect(() => {
    if (!takeVersionChange()) return;
    setVisible(true);
    const timer = setTimeout(() => setVisible(false), NOTICE_HIDE_MS);
    return () => clearTimeout(timer);
  }, []);

  if (!visible) return null;
  const notes = config?.releaseNotes?.[lang];
  return (
    <div className="updated-notice" role="status" aria-live="polite">
      {typeof notes === 'string' && notes.trim()
        ? notes
        : t('updatedNotice', '最新バージョン（v{{version}}）にアップデートしました。', { version: APP_VERSION })}
    </div>
  );
}
