// The work sites of a job hired per branch, with the branch the viewer applied to marked.
import { MapPin, Phone } from 'lucide-react';
import { useT } from '../../i18n';
import { branchMapLink, formatBranchAddress } from '../branchUtils';
import { localizeStation } from '../places';
import { telLink } from '../phoneUtils';
import { branchPhoneShown } from './detailRules';
import type { JobListing } from '../types';

export function BranchSection({ job, appliedBranchName, viewerMaySeePhone }: { job: JobListing; appliedBranchName: string; viewerMaySeePhone: boolean }) {
  const { t, lang } = useT();
  if (job.branches.length === 0) return null;
  const place = (fn: () => string, fallback: string) => {
    if (lang === 'ja') return fallback;
    try {
      return fn() || fallback;
    } catch {
      return fallback;
    }
  };
  return (
    <section className="jd-card jd-branches" data-section="branches">
      <h3>
        {t('jdBranchesTitle', '募集勤務地（支店・営業所）')} <span className="jd-muted">{t('jdBranchCount', '{{count}}か所', { count: job.branches.length })}</span>
      </h3>
      {appliedBranchName && <p className="jd-applied-branch">✓ {t('jdAppliedBranch', '応募先')}：{appliedBranchName}</p>}
      {job.branches.map((branch) => {
        const phone = branchPhoneShown(job, branch, viewerMaySeePhone);
        const tel = phone ? telLink(phone) : undefined;
        const address = place(() => formatBranchAddress(branch, lang), formatBranchAddress(branch, 'ja'));
        return (
          <article key={branch.id} className="jd-branch" data-branch-id={branch.id}>
            <p className="jd-branch-name">{branch.name}</p>
            {address && <p className="jd-muted">{address}</p>}
            {branch.nearestStation && (
              <p className="jd-muted">
                {place(() => localizeStation(branch.nearestStation, lang), branch.nearestStation)}
                {branch.walkMinutes ? ` · ${t('feedWalkMinutes', '徒歩{{minutes}}分', { minutes: branch.walkMinutes })}` : ''}
              </p>
            )}
            <div className="jd-branch-links">
              <a href={branchMapLink(branch)} target="_blank" rel="noopener noreferrer"><MapPin size={14} aria-hidden="true" /> {t('feedShowMap', '地図で見る')}</a>
              {phone && tel ? (
                <a href={tel}><Phone size={14} aria-hidden="true" /> {phone}</a>
              ) : job.phoneMode === 'interview_only' || branch.phonePublic === false ? (
                <span className="jd-muted" data-branch-phone="hidden"><Phone size={14} aria-hidden="true" /> {t('branchPhoneHidden', '面接時にお知らせします')}</span>
              ) : null}
            </div>
          </article>
        );
      })}
    </section>
  );
}
