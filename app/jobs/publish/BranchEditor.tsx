// Where a listing hires: at the head office, or at one or more branches, each with its own address, access,
// headcount and phone. A branch phone may be kept private: applicants then see "面接時にお知らせします"
// and only the owner's copy of the listing keeps the number.
import type { ChangeEvent } from 'react';
import { useT } from '../../i18n';
import { newBranchId, validateBranch } from '../branchUtils';
import type { ListingBranch } from '../types';
import { formatPostalCode } from './form';
import { PrefecturePicker } from './PrefecturePicker';

export function blankBranch(): ListingBranch {
  return {
    id: newBranchId(), name: '', postalCode: '', prefecture: '', city: '', town: '', building: '', phone: '', phonePublic: true,
    trainLine: '', nearestStation: '', walkMinutes: null, headcount: null, lat: null, lng: null,
  };
}

/** Digits only, at most `max` of them; empty means "not given". */
const countOf = (text: string, max: number): number | null => {
  const digits = text.normalize('NFKC').replace(/\D/g, '').slice(0, max);
  return digits === '' ? null : Number(digits);
};

export interface BranchEditorProps {
  scope: 'headquarters' | 'branch';
  branches: ListingBranch[];
  /** Field messages show once the user tried to save. */
  showErrors: boolean;
  /** The form-level message (no branch, or which branch is incomplete). */
  error?: string;
  onScope: (scope: 'headquarters' | 'branch') => void;
  onChange: (branches: ListingBranch[]) => void;
}

export function BranchEditor({ scope, branches, showErrors, error, onScope, onChange }: BranchEditorProps) {
  const { t, lang } = useT();
  const update = (index: number, patch: Partial<ListingBranch>) => onChange(branches.map((b, i) => (i === index ? { ...b, ...patch } : b)));
  const text = (index: number, key: 'name' | 'city' | 'town' | 'building' | 'trainLine' | 'nearestStation' | 'phone') => ({
    value: branches[index][key] ?? '',
    onChange: (e: ChangeEvent<HTMLInputElement>) => update(index, { [key]: e.target.value }),
  });
  return (
    <fieldset data-field="branches" data-branch-editor>
      <legend>{t('adHiringScope', '勤務地・募集拠点')}</legend>
      <div className="ad-chips" role="radiogroup" aria-label={t('adHiringScope', '勤務地・募集拠点')}>
        <button type="button" className="ad-chip" role="radio" aria-checked={scope === 'headquarters'} aria-pressed={scope === 'headquarters'} data-scope="headquarters" onClick={() => onScope('headquarters')}>
          {t('adScopeHeadquarters', '本社・本校で募集')}
        </button>
        <button type="button" className="ad-chip" role="radio" aria-checked={scope === 'branch'} aria-pressed={scope === 'branch'} data-scope="branch" onClick={() => onScope('branch')}>
          {t('adScopeBranch', '支店・営業所ごとに募集')}
        </button>
      </div>
      {scope === 'branch' && (
        <>
          {error && <p className="ad-field__error" role="alert" data-error-for="branches">{error}</p>}
          {branches.map((branch, index) => {
            const problems = showErrors ? validateBranch(branch, lang) : {};
            const fieldError = (key: string) => problems[key] && <p className="ad-field__error" data-branch-error={key}>{problems[key]}</p>;
            return (
              <div key={branch.id} className="ad-card" data-branch-index={index}>
                <strong>{branch.name || `${t('adBranchDefaultName', '支店')}${index + 1}`}</strong>
                <label className="ad-field__label">{t('adBranchName', '支店・営業所名')}<input name="branchName" {...text(index, 'name')} /></label>
                {fieldError('name')}
                <div className="ad-row">
                  <label className="ad-field__label">{t('postalCodeLabel', '郵便番号')}
                    <input name="branchPostalCode" inputMode="numeric" value={branch.postalCode} onChange={(e) => update(index, { postalCode: formatPostalCode(e.target.value) })} />
                  </label>
                  <label className="ad-field__label">{t('adPrefecture', '都道府県')}
                    <PrefecturePicker name="branchPrefecture" value={branch.prefecture} onChange={(prefecture) => update(index, { prefecture })} />
                  </label>
                </div>
                {fieldError('postalCode')}{fieldError('prefecture')}
                <label className="ad-field__label">{t('adCity', '市区町村')}<input name="branchCity" {...text(index, 'city')} /></label>
                {fieldError('city')}
                <label className="ad-field__label">{t('adTown', '町名・番地')}<input name="branchTown" {...text(index, 'town')} /></label>
                {fieldError('town')}
                <label className="ad-field__label">{t('adBuilding', '建物名')}<input name="branchBuilding" {...text(index, 'building')} /></label>
                <div className="ad-row">
                  <label className="ad-field__label">{t('adTrainLine', '路線')}<input name="branchTrainLine" {...text(index, 'trainLine')} /></label>
                  <label className="ad-field__label">{t('jdStation', '最寄り駅')}<input name="branchStation" {...text(index, 'nearestStation')} /></label>
                </div>
                <div className="ad-row">
                  <label className="ad-field__label">{t('adWalkMinutes', '駅から徒歩（分）')}
                    <input name="branchWalkMinutes" inputMode="numeric" value={branch.walkMinutes ?? ''} onChange={(e) => update(index, { walkMinutes: countOf(e.target.value, 3) })} />
                  </label>
                  <label className="ad-field__label">{t('adHeadcount', '募集人数')}
                    <input name="branchHeadcount" inputMode="numeric" value={branch.headcount ?? ''} onChange={(e) => update(index, { headcount: countOf(e.target.value, 4) })} />
                  </label>
                </div>
                {fieldError('walkMinutes')}{fieldError('headcount')}
                <label className="ad-field__label">{t('phoneLabel', '電話番号')}<input name="branchPhone" inputMode="tel" {...text(index, 'phone')} /></label>
                {fieldError('phone')}
                <label>
                  <input type="checkbox" name="branchPhonePrivate" checked={branch.phonePublic === false} onChange={(e) => update(index, { phonePublic: !e.target.checked })} />{' '}
                  {t('adBranchPhonePrivate', '電話番号を公開しない')} <span className="ad-hint">（{t('adBranchPhonePrivateHint', '応募者には次のように表示されます')}: {t('branchPhoneHidden', '面接時にお知らせします')}）</span>
                </label>
                <div className="ad-card__buttons">
                  <button type="button" className="btn btn--ghost btn--small" data-action="remove-branch" onClick={() => onChange(branches.filter((_, i) => i !== index))}>
                    {t('adRemoveBranch', 'この拠点を削除')}
                  </button>
                </div>
              </div>
            );
          })}
          <button type="button" className="btn btn--secondary btn--small" data-action="add-branch" onClick={() => onChange([...branches, blankBranch()])}>
            {t('adAddBranch', '＋ 支店・営業所を追加')}
          </button>
        </>
      )}
    </fieldset>
  );
}
