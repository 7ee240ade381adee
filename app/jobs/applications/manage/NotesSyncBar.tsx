// Where a card's private notes stand against the server's copy: loading, saved, not saved (with retry), not
// readable (the device copy shown, with retry), or a choice when the device and the server disagree.
import { useT } from '../../../i18n';
import type { NotesSyncState } from './notesSync';

export interface NotesSyncBarProps {
  state: NotesSyncState | undefined;
  onRetryLoad: () => void;
  onRetrySave: () => void;
  onKeepDevice: () => void;
  onUseServer: () => void;
}

export function NotesSyncBar({ state, onRetryLoad, onRetrySave, onKeepDevice, onUseServer }: NotesSyncBarProps) {
  const { t } = useT();
  if (!state) return null;
  switch (state.kind) {
    case 'loading':
      return <p className="ad-hint" data-notes-sync="loading">{t('notesLoading', 'サーバーのメモを読み込み中…')}</p>;
    case 'saving':
      return <p className="ad-hint" data-notes-sync="saving">{t('notesSaving', 'メモを保存中…')}</p>;
    case 'synced':
      return <p className="ad-hint" data-notes-sync="synced">{t('notesSynced', '✓ メモはサーバーに保存されています')}</p>;
    case 'loadFailed':
      return (
        <div className="ad-alert" role="alert" data-notes-sync="loadFailed">
          <p>{t('notesLoadFailed', 'サーバーのメモを読み込めませんでした。この端末に保存されているメモを表示しています。')}</p>
          <button type="button" className="btn btn--secondary btn--small" data-action="notes-retry-load" onClick={onRetryLoad}>{t('notesRetryLoad', 'もう一度読み込む')}</button>
        </div>
      );
    case 'saveFailed':
      return (
        <div className="ad-alert" role="alert" data-notes-sync="saveFailed">
          <p>{t('notesSaveFailed', 'メモをサーバーに保存できませんでした。この端末には保存されています。')}</p>
          <button type="button" className="btn btn--secondary btn--small" data-action="notes-retry-save" onClick={onRetrySave}>{t('notesRetrySave', 'もう一度保存する')}</button>
        </div>
      );
    case 'conflict':
      return (
        <div className="ad-alert" role="alert" data-notes-sync="conflict">
          <p>{t('notesConflict', 'この端末のメモに、サーバーへ保存されていない変更があります。サーバーのメモも別の端末で変更されています。どちらを残しますか？')}</p>
          <div className="ad-card__buttons">
            <button type="button" className="btn btn--primary btn--small" data-action="notes-keep-device" onClick={onKeepDevice}>{t('notesKeepDevice', 'この端末のメモを保存する')}</button>
            <button type="button" className="btn btn--ghost btn--small" data-action="notes-use-server" onClick={onUseServer}>{t('notesUseServer', 'サーバーのメモを使う')}</button>
          </div>
        </div>
      );
    default:
      return null;
  }
}
