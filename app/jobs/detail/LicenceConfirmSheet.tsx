// Said before an application is sent: the job asks for licences the driver's profile does not show. The
// driver may still apply (profiles are often incomplete and the company decides), or stop here.
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { codeValueKey } from './detailRules';
import { listingName } from './listingName';
import type { RawRecord } from '../types';

export interface LicenceConfirmSheetProps {
  prompt: { listing: RawRecord; missing: string[] } | null;
  onResolve: (proceed: boolean) => void;
}

export function LicenceConfirmSheet({ prompt, onResolve }: LicenceConfirmSheetProps) {
  const { t } = useT();
  const { title, company } = listingName(prompt?.listing, t);
  return (
    <AppSheet
      open={prompt !== null}
      onClose={() => onResolve(false)}
      title={t('applyLicenceTitle', 'この求人に必要な免許がプロフィールにありません')}
      footer={
        <div className="sheet-actions">
          <button type="button" className="feed-button" onClick={() => onResolve(false)} data-autofocus>{t('applyLicenceCancel', '応募をやめる')}</button>
          <button type="button" className="feed-button primary" onClick={() => onResolve(true)}>{t('applyLicenceProceed', 'このまま応募する')}</button>
        </div>
      }
    >
      <div data-sheet="licence-confirm">
        {title && <p className="sheet-listing"><strong>{title}</strong>{company && <span> · {company}</span>}</p>}
        <p className="sheet-hint">{t('applyLicenceText', 'この求人は次の免許を求めています。お持ちの場合は、プロフィールに追加すると企業に伝わります。')}</p>
        <ul className="sheet-licences">
          {(prompt?.missing ?? []).map((code) => <li key={code}>{t(codeValueKey(code), code)}</li>)}
        </ul>
      </div>
    </AppSheet>
  );
}
