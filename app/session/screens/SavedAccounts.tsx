import { Lock, X } from 'lucide-react';
import type { SavedAccount } from '../types';
import { roleLabelKey } from './authFlow';
import { useAuthText } from './useAuthText';

interface Props {
  accounts: SavedAccount[];
  busyKey: string | null;
  onPick: (account: SavedAccount) => void;
  onRemove: (account: SavedAccount) => void;
}

export function SavedAccounts({ accounts, busyKey, onPick, onRemove }: Props) {
  const { say } = useAuthText();
  if (accounts.length === 0) return null;
  return (
    <section className="saved-accounts" aria-labelledby="saved-accounts-title">
      <h2 id="saved-accounts-title">{say('savedAccountsTitle')}</h2>
      <ul>
        {accounts.map((account) => {
          const key = account.userId || account.email;
          return (
            <li key={key} className="saved-account">
              <button type="button" className="saved-account__main" onClick={() => onPick(account)} disabled={busyKey !== null} aria-busy={busyKey === key}>
                {account.avatar ? (
                  <img className="saved-account__avatar" src={account.avatar} alt="" />
                ) : (
                  <span className="saved-account__avatar saved-account__avatar--initial" aria-hidden="true">
                    {(account.fullName || account.email || '?').trim().charAt(0).toUpperCase()}
                  </span>
                )}
                <span className="saved-account__text">
                  <strong>{account.fullName}</strong>
                  <span>
                    {say(roleLabelKey(account.role, account.companyType))}
                    {account.biometricEnabled ? <Lock size={12} aria-label={say('biometricLocked')} /> : null}
                  </span>
                  <span className="saved-account__email">{account.email}</span>
                </span>
              </button>
              <button type="button" className="icon-button" aria-label={say('removeSavedAccount')} onClick={() => onRemove(account)}>
                <X size={16} aria-hidden="true" />
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
