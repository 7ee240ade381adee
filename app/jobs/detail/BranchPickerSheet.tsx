// Choosing the work site of a job hired per branch: nothing is sent until one branch is chosen.
import { useEffect, useState } from 'react';
import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { formatBranchAddress } from '../branchUtils';
import type { ListingBranch } from '../types';

export interface BranchPickerSheetProps {
  branches: ListingBranch[];
  open: boolean;
  onClose: () => void;
  onConfirm: (branch: ListingBranch) => void;
}

function address(branch: ListingBranch, lang: string): string {
  try {
    return formatBranchAddress(branch, lang as Parameters<typeof formatBranchAddress>[1]);
  } catch {
    return [branch.prefecture, branch.city, branch.town, branch.building].filter(Boolean).join(' ');
  }
}

export function BranchPickerSheet({ branches, open, onClose, onConfirm }: BranchPickerSheetProps) {
  const { t, lang } = useT();
  const [chosen, setChosen] = useState('');
  useEffect(() => {
    if (open) setChosen('');
  }, [open]);
  const branch = branches.find((b) => b.id === chosen);
  return (
    <AppSheet
      open={open}
      onClose={onClose}
      title={t('jdBranchPickTitle', '希望する勤務地を選択してください')}
      footer={
        <button type="button" className="feed-button primary wide" disabled={!branch} onClick={() => branch && onConfirm(branch)}>
          {t('jdBranchPickConfirm', 'この勤務地で応募する')}
        </button>
      }
    >
      <p className="sheet-hint">{t('jdBranchPickHint', 'この求人は複数の勤務地で募集しています。応募する勤務地を1つ選んでください。')}</p>
      <div className="branch-options" role="radiogroup" aria-label={t('jdBranchesTitle', '募集勤務地（支店・営業所）')}>
        {branches.map((b) => (
          <label key={b.id} className={b.id === chosen ? 'branch-option on' : 'branch-option'}>
            <input type="radio" name="branch" value={b.id} checked={b.id === chosen} onChange={() => setChosen(b.id)} />
            <span className="branch-option-name">{b.name}</span>
            <span className="branch-option-address">{address(b, lang)}</span>
          </label>
        ))}
      </div>
    </AppSheet>
  );
}
