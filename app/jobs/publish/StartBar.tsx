// The first steps of a company, school, workshop or agency that has published nothing yet: what is done and
// what is next, each with the button that does it. It leaves once the first listing exists.
import { useT } from '../../i18n';

export interface StartStep {
  id: string;
  done: boolean;
  text: { key: string; def: string };
  action?: { key: string; def: string; run: () => void };
}

type Profile = Record<string, unknown>;
const filled = (p: Profile, keys: string[]) => keys.some((k) => typeof p[k] === 'string' && (p[k] as string).trim() !== '');

/** The steps for an account: its own details, the first listing, then the check that earns trust. */
export function startSteps(role: 'company' | 'agency', companyType: string | undefined, profile: Profile, actions: { openFirst: () => void }): StartStep[] {
  const agencyProfile = (profile.agencyProfile ?? {}) as Profile;
  const detailsDone = filled(profile, ['companyName', 'fullName']) && filled(profile, ['companyAddress', 'address', 'companyCity', 'companyPrefecture'])
    && (filled(profile, ['companyPhone', 'phone']) || filled(agencyProfile, ['phone']));
  const first = role === 'agency'
    ? { key: 'startFirstMandate', def: '最初の紹介求人（求人票）を掲載する' }
    : companyType === 'driving_school'
      ? { key: 'startFirstCourse', def: '最初のコース広告または指導員の求人を掲載する' }
      : companyType === 'auto_service'
        ? { key: 'startFirstWorkshop', def: '整備工場・サービスを掲載する' }
        : { key: 'startFirstJob', def: '最初の求人を掲載する（30秒で掲載できます）' };
  const trust = role === 'agency'
    ? { done: agencyProfile.verifiedByAdmin === true || profile.verifiedByAdmin === true, text: { key: 'startAgencyCheck', def: '厚生労働省の許可証が運営に確認されると、紹介求人を公開できます' } }
    : { done: profile.verificationStatus === 'verified' || profile.isContractVerified === true, text: { key: 'startCompanyVerify', def: 'マイページから企業認証を申請すると、掲載に認証バッジが付きます' } };
  return [
    { id: 'details', done: detailsDone, text: { key: 'startDetails', def: '会社名・住所・電話番号をプロフィールに登録する（掲載フォームに自動入力されます）' } },
    { id: 'first', done: false, text: first, action: { key: 'startPublishNow', def: '今すぐ掲載する', run: actions.openFirst } },
    { id: 'trust', ...trust },
  ];
}

export function StartBar({ steps }: { steps: StartStep[] }) {
  const { t } = useT();
  return (
    <section className="ad-card" data-start-bar>
      <strong>{t('startTitle', 'はじめに：掲載までの3ステップ')}</strong>
      <ol>
        {steps.map((s) => (
          <li key={s.id} data-start-step={s.id} data-done={s.done ? 'true' : 'false'}>
            {s.done ? '✅ ' : '⬜ '}{t(s.text.key, s.text.def)}
            {s.action && !s.done && (
              <>
                {' '}
                <button type="button" className="btn btn--primary btn--small" data-action={`start-${s.id}`} onClick={s.action.run}>{t(s.action.key, s.action.def)}</button>
              </>
            )}
          </li>
        ))}
      </ol>
    </section>
  );
}
