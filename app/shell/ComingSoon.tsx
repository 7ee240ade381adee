import { Clock3 } from 'lucide-react';
import type { ReactNode } from 'react';
import { useT } from '../i18n';
import { FEATURES } from './features';

/** The honest stand-in for a feature that is not built yet: what it will do, and a way back. */
export function ComingSoonPanel({ feature, title, description, children, actions }: {
  feature: string; title?: string; description?: { key: string; def: string }; children?: ReactNode; actions?: ReactNode;
}) {
  const { t } = useT();
  const info = FEATURES[feature] ?? FEATURES.profile;
  const desc = description ?? info.desc;
  const Icon = info.icon;
  return (
    <section className="coming-soon" data-coming-soon={feature} aria-labelledby={`coming-soon-${feature}`}>
      <span className="coming-soon__icon"><Icon size={36} aria-hidden="true" /></span>
      <span className="badge badge--soon"><Clock3 size={14} aria-hidden="true" /> {t('comingSoonBadge', '準備中')}</span>
      <h2 id={`coming-soon-${feature}`}>{title ?? t(info.title.key, info.title.def)}</h2>
      <p>{t(desc.key, desc.def)}</p>
      {children}
      {actions && <div className="coming-soon__actions">{actions}</div>}
    </section>
  );
}
