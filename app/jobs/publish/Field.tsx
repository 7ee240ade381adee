import type { ReactNode } from 'react';
import { useT } from '../../i18n';
import type { FieldMessage } from './validation';

/** One labelled form row; `name` lets the editor scroll to it when its check fails. */
export function Field({ name, label, error, children }: { name: string; label: string; error?: FieldMessage; children: ReactNode }) {
  const { t } = useT();
  return (
    <div className={`ad-field${error ? ' ad-field--error' : ''}`} data-field={name}>
      <label className="ad-field__label">
        <span>{label}</span>
        {children}
      </label>
      {error && <p className="ad-field__error" role="alert" data-error-for={name}>{t(error.key, error.def, error.params)}</p>}
    </div>
  );
}
