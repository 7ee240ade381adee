// Asks for an optional referral code before an application is sent. Empty continues without a referrer;
// a code that does not fit this listing is explained here instead of being silently dropped.
import { useEffect, useState } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { parseReferralCode } from '../applications';
import type { RawRecord } from '../types';

export interface ReferralPromptSheetProps {
  listing: RawRecord | null;
  applicantId: string;
  onResolve: (code: string | null) => void;
}

export function ReferralPromptSheet({ listing, applicantId, onResolve }: ReferralPromptSheetProps) {
  const { t } = useT();
  const [code, setCode] = useState('');
  const [error, setError] = useState('');
  useEffect(() => {
    setCode('');
    setError('');
  }, [listing]);

  const submit = () => {
    const text = code.trim();
    if (text && listing) {
      const parsed = parseReferralCode(text, listing, applicantId);
      if (!parsed.valid) {
        setError(t(`jdReferralError_${parsed.reason}`, t('jdReferralError_invalid_format', '紹介コードの形式が正しくありません。')));
        return;
      }
    }
    onResolve(text);
  };

  return (
    <AppSheet
      open={listing !== null}
      onClose={() => onResolve(null)}
      title={t('jdReferralPromptTitle', '紹介コードをお持ちですか？')}
      footer={
        <div className="sheet-actions">
          <button type="button" className="feed-button" onClick={() => onResolve(null)}>{t('cancel', 'キャンセル')}</button>
          <button type="button" className="feed-button primary" onClick={submit}>{t('jdReferralContinue', '応募を続ける')}</button>
        </div>
      }
    >
      <p className="sheet-hint">{t('jdReferralPromptHint', '知人から紹介された場合は、紹介リンクまたはコードを入力してください。なければ空欄のまま進めます。')}</p>
      <label className="sheet-field">
        <span>{t('jdReferralCodeLabel', '紹介コード・リンク（任意）')}</span>
        <input value={code} onChange={(e) => { setCode(e.target.value); setError(''); }} autoComplete="off" data-autofocus />
      </label>
      {error && <p className="sheet-error" role="alert">{error}</p>}
    </AppSheet>
  );
}
