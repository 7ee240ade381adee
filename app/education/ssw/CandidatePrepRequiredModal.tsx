// Shown when a company's listing refused an application because skilled-worker preparation is missing:
// what is missing (the server's items, normalised), and where to fill it in. A button whose destination
// this build does not have is left out rather than leading nowhere.
import { useMemo } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { prepItemsFor, prepItemText } from './prepItems';
import './ssw.css';

export interface CandidatePrepRequiredModalProps {
  open: boolean;
  jobTitle?: string;
  missingItems: unknown;
  /** A readiness result of the candidate; without a roll-call video it adds that item. */
  readiness?: { hasTenkoVideo?: unknown } | null;
  onClose: () => void;
  onOpenPassport: () => void;
  onOpenTenkoRecorder?: () => void;
  onOpenAgencyHub?: () => void;
}

export default function CandidatePrepRequiredModal(props: CandidatePrepRequiredModalProps) {
  const { t } = useT();
  const { open, jobTitle, missingItems, readiness = null, onClose } = props;
  const items = useMemo(() => (open ? prepItemsFor(missingItems, readiness) : []), [open, missingItems, readiness]);
  const then = (action: () => void) => () => {
    onClose();
    action();
  };
  return (
    <AppSheet open={open} onClose={onClose} title={t('sswPrepTitle', 'この求人に応募する前に、かんたんな準備があと少しだけあります！')} className="ssw-prep">
      <div data-sheet="ssw-prep-required">
        <span className="ssw-prep__badge">{t('sswPrepBadge', '100%無料の準備ガイド（¥0）')}</span>
        {jobTitle && <p className="ssw-prep__job">{t('sswPrepJob', '応募先：{{title}}', { title: jobTitle })}</p>}
        <h3 className="ssw-prep__header">{t('sswPrepHeader', '入力・確認が必要な項目：')}</h3>
        <ul className="ssw-prep__items">
          {items.map((item) => {
            const text = prepItemText(item);
            return <li key={item} data-prep-item={item}>{text ? t(text.key, text.def) : item}</li>;
          })}
        </ul>
        <p className="ssw-prep__note">{t('sswPrepFactualNote', 'これは入力された事実と基準を並べるだけのもので、誰かを選考から外すものではありません。')}</p>
        <div className="ssw-prep__actions">
          <button type="button" className="btn btn--primary" data-action="open-passport" data-autofocus onClick={then(props.onOpenPassport)}>
            {t('sswPrepOpenPassport', '📋 書類パスポートを2分で入力する')}
          </button>
          {props.onOpenTenkoRecorder && (
            <button type="button" className="btn btn--secondary" data-action="record-tenko" onClick={then(props.onOpenTenkoRecorder)}>
              {t('sswPrepRecordTenko', '🎥 30秒の点呼安全動画を撮影する')}
            </button>
          )}
          {props.onOpenAgencyHub && (
            <button type="button" className="btn btn--secondary" data-action="agency-hub" onClick={then(props.onOpenAgencyHub)}>
              {t('sswPrepAgency', '🤝 許可を持つ登録支援機関・紹介事業者に無料で相談（¥0）')}
            </button>
          )}
          <button type="button" className="btn btn--ghost" data-action="prepare-later" onClick={onClose}>
            {t('sswPrepLater', 'あとで準備する（閉じる）')}
          </button>
        </div>
      </div>
    </AppSheet>
  );
}

export { CandidatePrepRequiredModal };
