// The bar that stays at the top of the list while it scrolls: how many jobs match, and every filter in
// force as a chip that removes it. A filter change is visible here wherever the reader is on the page,
// and so is the new-jobs pill (given as children).
import type { ReactNode } from 'react';
import { X } from 'lucide-react';
import { useT } from '../i18n';
import { activeFilters } from './activeFilters';
import type { FeedFilterModel } from './feedModel';

export function FeedStatusBar({ model, count, loading, children }: { model: FeedFilterModel; count: number; loading: boolean; children?: ReactNode }) {
  const { t, lang } = useT();
  const chips = activeFilters(model, lang, t);
  return (
    <div className="feed-status" role="region" aria-label={t('feedActiveFilters', '絞り込み中の条件')}>
      <p className="feed-count" aria-live="polite" data-count={loading ? undefined : count}>
        {loading ? '…' : t('feedJobsCount', '{{count}}件の求人', { count })}
      </p>
      {chips.length > 0 && (
        <ul className="feed-active">
          {chips.map((c) => (
            <li key={c.key} data-filter={c.key}>
              <button type="button" className="feed-chip on" onClick={c.remove} aria-label={t('feedRemoveFilter', '{{name}}を外す', { name: c.label })}>
                <span>{c.label}</span> <X size={12} aria-hidden="true" />
              </button>
            </li>
          ))}
          <li>
            <button type="button" className="feed-link" onClick={model.reset}>{t('feedResetFilters', '条件をリセット')}</button>
          </li>
        </ul>
      )}
      {children}
    </div>
  );
}
