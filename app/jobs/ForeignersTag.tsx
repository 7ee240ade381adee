// The one tag a job card and the job detail show about who may apply from where: open to applicants
// abroad, visa renewal support, or foreigners welcome (in that order of strength).
import { useT } from '../i18n';
import type { JobListing } from './types';

export function ForeignersTag({ job }: { job: Pick<JobListing, 'isInternational' | 'foreigners'> }) {
  const { t } = useT();
  if (job.isInternational) return <span className="job-tag intl">{t('feedInternational', '海外から応募可')}</span>;
  if (/visa_renew/.test(job.foreigners)) return <span className="job-tag">{t('feedVisaRenewal', 'ビザ更新サポート')}</span>;
  if (job.foreigners && !/none/.test(job.foreigners)) return <span className="job-tag">{t('feedForeignersWelcome', '外国人歓迎')}</span>;
  return null;
}
