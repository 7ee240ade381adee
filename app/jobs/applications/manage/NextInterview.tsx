// The home card's line about the next interview: the earliest scheduled date among the account's
// applications (own notes first, older stores last); nothing when none is planned.
import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../i18n';
import type { Application } from '../types';
import { META_EVENT, summaryMeta, type MetaSide } from './interviewMeta';
import { homeSummary } from './pipeline';

export function NextInterview({ side, userId, applications }: { side: MetaSide; userId: string | null; applications: readonly Application[] }) {
  const { t } = useT();
  const [meta, setMeta] = useState(() => summaryMeta(side, userId));
  useEffect(() => {
    const reread = () => setMeta(summaryMeta(side, userId));
    reread();
    window.addEventListener(META_EVENT, reread);
    return () => window.removeEventListener(META_EVENT, reread);
  }, [side, userId]);
  const summary = useMemo(() => homeSummary(applications.filter((a) => a.status !== 'withdrawn'), meta), [applications, meta]);
  if (!summary.next?.date) return null;
  return <span className="card__meta" data-next-interview>{t('nextInterview', '次の面接: {{date}}', { date: `${summary.next.date} ${summary.next.time}`.trim() })}</span>;
}
