// The bar on an accepted application: the hire's five onboarding steps (moved at once, kept on the RSO case
// when there is one and put back when the server refuses), the support organisation, the visa paperwork
// draft (only with the candidate's consent to share), and connecting a verified support organisation.
import { useRef, useState } from 'react';
import { useT } from '../../../i18n';
import type { Application } from '../types';
import {
  assignRso, currentStep, loadVerifiedRsos, moveRsoCase, ONBOARDING_STEPS, rsoCaseIdOf, rsoOrganisation, storeDeviceStep, visaDraftConsent,
  type VerifiedRso,
} from './postOffer';

export interface PostOfferBarProps {
  app: Application;
  /** Reloads the applications from the server (after the case moved or an organisation was assigned). */
  onReload: () => Promise<unknown>;
}

type RsoPicker = { state: 'closed' } | { state: 'loading' } | { state: 'failed' } | { state: 'open'; list: VerifiedRso[]; chosen: string };

export function PostOfferBar({ app, onReload }: PostOfferBarProps) {
  const { t } = useT();
  const [step, setStep] = useState(() => currentStep(app));
  const [message, setMessage] = useState<{ key: string; def: string; tone: 'ok' | 'error' } | null>(null);
  const [picker, setPicker] = useState<RsoPicker>({ state: 'closed' });
  const [visaNote, setVisaNote] = useState(false);
  const busy = useRef(false);
  const caseId = rsoCaseIdOf(app);
  const organisation = rsoOrganisation(app);
  const consent = visaDraftConsent(app);

  const chooseStep = async (next: number) => {
    if (busy.current || next === step) return;
    const previous = step;
    setStep(next);
    setMessage(null);
    if (!caseId) {
      storeDeviceStep(app.id, next);
      return;
    }
    busy.current = true;
    const answer = await moveRsoCase(caseId, app.serverId || app.id, next);
    busy.current = false;
    if (answer.ok) {
      await onReload().catch(() => undefined);
    } else {
      setStep(previous);
      setMessage({ key: 'onboardStepFailed', def: 'ステップを更新できませんでした。通信環境を確認して再度お試しください。', tone: 'error' });
    }
  };

  const openPicker = async () => {
    setPicker({ state: 'loading' });
    const answer = await loadVerifiedRsos();
    setPicker(answer.ok ? { state: 'open', list: answer.value, chosen: answer.value[0]?.id ?? '' } : { state: 'failed' });
  };

  const assign = async (agencyId: string) => {
    if (busy.current || !agencyId) return;
    busy.current = true;
    const answer = await assignRso(app.serverId || app.id, agencyId);
    busy.current = false;
    if (!answer.ok) {
      setMessage({ key: 'rsoAssignFailed', def: '登録支援機関と連携できませんでした。通信環境を確認して再度お試しください。', tone: 'error' });
      return;
    }
    setPicker({ state: 'closed' });
    setMessage({ key: 'rsoAssigned', def: '✅ 登録支援機関と連携しました。', tone: 'ok' });
    await onReload().catch(() => undefined);
  };

  return (
    <div className="app-card__section" data-post-offer>
      <strong>{t('postOfferTitle', '🎉 内定・採用後オンボーディング管理（内定確定者のみ表示）')}</strong>
      <div className="ad-chips" role="group" aria-label={t('postOfferSteps', 'オンボーディングの進捗')}>
        {ONBOARDING_STEPS.map((s) => (
          <button key={s.key} type="button" className="ad-chip" aria-pressed={step === s.number} aria-current={step === s.number ? 'step' : undefined} data-step={s.number} onClick={() => void chooseStep(s.number)}>
            {t(s.label.key, s.label.def)}
          </button>
        ))}
      </div>
      {organisation && (
        <p className="ad-hint" data-rso-organisation>
          {t('rsoSupportLabel', '支援機関:')} {organisation.name}{organisation.number ? ` (${organisation.number})` : ''}
        </p>
      )}
      <div className="ad-card__buttons">
        <button type="button" className="btn btn--secondary btn--small" data-action="visa-draft" disabled={!consent} onClick={() => setVisaNote(true)}>
          {t('visaDraftButton', '📄 特定技能・労働条件通知書ドラフト出力 (¥0)')}
        </button>
        <button type="button" className="btn btn--ghost btn--small" data-action="connect-rso" disabled={picker.state === 'loading'} onClick={() => void openPicker()}>
          {organisation ? t('rsoChange', '🤝 支援機関を変更する') : t('rsoConnect', '🤝 認証済みの登録支援機関（RSO）と連携する')}
        </button>
      </div>
      {!consent && <p className="ad-hint" data-visa-locked>{t('visaDraftLocked', '🔒 個人情報保護法第27条：候補者の第三者提供同意後に書類パッケージ出力が有効になります')}</p>}
      {visaNote && <p className="ad-hint" role="status" data-unavailable="visa-draft">{t('visaDraftUnavailable', '特定技能の書類ドラフト作成はまだご利用いただけません。準備ができ次第、この画面から出力できるようになります。')}</p>}
      {picker.state === 'loading' && <p className="ad-hint">{t('rsoLoading', '登録支援機関を読み込み中…')}</p>}
      {picker.state === 'failed' && <p className="ad-alert" role="alert" data-rso-failed>{t('rsoLoadFailed', '登録支援機関の一覧を読み込めませんでした。通信環境を確認して再度お試しください。')}</p>}
      {picker.state === 'open' && picker.list.length === 0 && <p className="ad-hint" data-rso-empty>{t('rsoNone', '認証済みの登録支援機関はまだありません。')}</p>}
      {picker.state === 'open' && picker.list.length > 0 && (
        <div className="ad-row" data-rso-picker>
          <select name="rsoAgency" value={picker.chosen} onChange={(e) => setPicker({ ...picker, chosen: e.target.value })}>
            {picker.list.map((a) => <option key={a.id} value={a.id}>{a.name}{a.isaRsoNumber ? ` (${a.isaRsoNumber})` : ''}</option>)}
          </select>
          <button type="button" className="btn btn--primary btn--small" data-action="assign-rso" onClick={() => void assign(picker.chosen)}>{t('rsoAssign', 'この機関と連携する')}</button>
        </div>
      )}
      {message && <p className={message.tone === 'error' ? 'ad-alert' : 'ad-hint'} role={message.tone === 'error' ? 'alert' : 'status'} data-post-offer-message={message.tone}>{t(message.key, message.def)}</p>}
    </div>
  );
}
