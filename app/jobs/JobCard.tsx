// One job in the feed: photo with employment type, tags, company with badge, title, salary and chips,
// and the buttons that fit the viewer (apply, share, call, edit, pitch).
import { Clock, Home, MapPin, Phone, Share2, Users } from 'lucide-react';
import { useT } from '../i18n';
import { JOB_PLACEHOLDER_IMAGE } from './config';
import { localizeFreeText } from './places';
import { telLink } from './phoneUtils';
import { canApplyFromResidence, isOwnListing, isVerifiedListing, residesAbroad, verifiedBadgeDate } from './status';
import { VerifiedBadge } from './VerifiedBadge';
import { ForeignersTag } from './ForeignersTag';
import { hoursText, valueText } from './cardValues';
import { salaryDisplay } from './salaryDisplay';
import { hasAppliedTo } from './applications/records';
import type { Application } from './applications/types';
import type { JobListing, RawRecord } from './types';

/** The place in the reader's language; the text as written when the engine is not available. */
function localizedPlace(place: string, lang: string): string {
  if (lang === 'ja') return place;
  try {
    return localizeFreeText(place, lang);
  } catch {
    return place;
  }
}

/**
 * The viewer's own living application for the job. Applications the viewer sent on behalf of others
 * (referrals) or that name another applicant are theirs, not the viewer's.
 */
export function appliedByViewer(applications: RawRecord[], jobId: string, profile: RawRecord | null): boolean {
  const me = [profile?.userId, profile?.id, profile?.accountId].filter((v) => v != null && v !== '').map(String);
  const own = applications.filter((a) => {
    const applicant = a.applicantId == null || a.applicantId === '' ? '' : String(a.applicantId);
    return !applicant || me.length === 0 || me.includes(applicant);
  });
  return hasAppliedTo(own as unknown as Application[], jobId);
}

export interface JobCardProps {
  job: JobListing;
  role: string;
  profile: RawRecord | null;
  applications: RawRecord[];
  onOpen?: (job: JobListing) => void;
  onApply?: (job: JobListing) => void;
  onShare?: (job: JobListing) => void;
  onEdit?: (job: JobListing) => void;
  onPitch?: (job: JobListing) => void;
  onShowOnMap: (job: JobListing) => void;
}

export function JobCard({ job, role, profile, applications, onOpen, onApply, onShare, onEdit, onPitch, onShowOnMap }: JobCardProps) {
  const { t, lang } = useT();
  const salary = salaryDisplay(job, lang, t);
  const place = [job.prefecture, job.city].filter(Boolean).join(' ') || job.fullAddress;
  const isCompany = role === 'company' || role === 'agency';
  const own = isCompany && isOwnListing(job, profile);
  const applied = appliedByViewer(applications, job.id, profile);
  const mayApply = canApplyFromResidence(job, profile);
  const residentsTag = !job.isInternational && (role === 'guest' || residesAbroad(profile));
  const isAgencyListing = job.listingSource === 'agency' || job.postedByRole === 'agency' || !!job.agencyDisclosure;
  const permit = typeof job.agencyDisclosure?.mhlwPermitNumber === 'string' ? job.agencyDisclosure.mhlwPermitNumber : '';
  const open = () => onOpen?.(job);

  return (
    <article className="job-card" data-job-id={job.id}>
      <div className="job-card-photo" onClick={open}>
        <img src={job.image || JOB_PLACEHOLDER_IMAGE} alt="" loading="lazy"
          onError={(e) => { if (!e.currentTarget.src.endsWith(JOB_PLACEHOLDER_IMAGE)) e.currentTarget.src = JOB_PLACEHOLDER_IMAGE; }} />
      </div>
      <div className="job-card-body">
        <div className="job-tags">
          <span className="job-tag job-type">{t(`jobType_${job.type}`, job.type)}</span>
          {isAgencyListing ? (
            <span className="job-tag agency">
              🏛️ {permit ? t('feedAgencyPermit', '厚労省許可 {{number}}', { number: permit }) : t('feedAgencyLicensed', '許可紹介案件')} ·{' '}
              {t('feedAgencyDirectHire', 'ドライバー負担¥0・直接雇用')}
            </span>
          ) : job.acceptsAgencyPitches ? (
            <span className="job-tag agency-welcome">
              {t('feedAgencyWelcome', '人材紹介歓迎')}
              {isCompany && job.maxAgencyFeeYen ? ` · ${t('feedFeeCapYen', '上限 ¥{{amount}}', { amount: job.maxAgencyFeeYen.toLocaleString('ja-JP') })}` : ''}
              {isCompany && !job.maxAgencyFeeYen && job.maxAgencyFeePercent ? ` · ${t('feedFeeCapPercent', '上限 {{percent}}%', { percent: job.maxAgencyFeePercent })}` : ''}
            </span>
          ) : null}
          <ForeignersTag job={job} />
          {residentsTag && (
            <span className="job-tag residents" title={t('feedResidentsOnlyHint', '日本在住者限定の求人')}>{t('feedResidentsOnly', '日本在住者のみ')}</span>
          )}
        </div>
        <div className="job-company">
          {job.logo && <img className="job-logo" src={job.logo} alt="" loading="lazy" />}
          <span>{job.company}</span>
          {isVerifiedListing(job) && <VerifiedBadge verifiedAt={verifiedBadgeDate(job)} />}
        </div>
        {/* The title is the card's keyboard and screen-reader way in: a real button (Tab, Enter, Space). */}
        <h3 className="job-title">
          <button type="button" className="job-title-button" onClick={open} data-action="open-job">{t(`job_${job.id}_title`, job.title)}</button>
        </h3>
        <p className="job-salary">{salary || t('notProvided', '未入力')}</p>
        <div className="job-chips">
          {place && (
            <button type="button" className="job-chip" onClick={() => onShowOnMap(job)}>
              <MapPin size={13} aria-hidden="true" /> {localizedPlace(place, lang)}
            </button>
          )}
          {job.hours && <span className="job-chip"><Clock size={13} aria-hidden="true" /> {hoursText(job.hours, lang, t)}</span>}
          {job.housing && <span className="job-chip"><Home size={13} aria-hidden="true" /> {valueText(job.housing, t)}</span>}
          {job.bonus === 'bonus_signon' && <span className="job-chip">{t('feedReferralProgram', '紹介制度あり')}</span>}
          {job.hasShoukai && job.shoukaiAmount && (
            <span className="job-chip reward"><Users size={13} aria-hidden="true" /> {t('feedReferralReward', '紹介報酬 {{amount}}', { amount: job.shoukaiAmount })}</span>
          )}
        </div>
        <div className="job-actions">
          {isCompany ? (
            // The listing editor and the pitch flow are offered only where the screen can open them.
            own ? (
              onEdit ? (
                <button type="button" className="feed-button primary" onClick={() => onEdit(job)}>
                  {role === 'agency' ? t('feedManageMandate', '受託内容を管理') : t('feedEdit', '編集する')}
                </button>
              ) : null
            ) : role === 'agency' && job.acceptsAgencyPitches && onPitch ? (
              <button type="button" className="feed-button primary" onClick={() => onPitch(job)}>{t('feedPitchCandidate', '候補者を推薦')}</button>
            ) : job.phoneMode !== 'interview_only' && telLink(job.phone) ? (
              <a className="feed-button" href={telLink(job.phone)}><Phone size={14} aria-hidden="true" /> {t('feedCall', '電話する')}</a>
            ) : null
          ) : (
            <>
              {applied ? (
                <button type="button" className="feed-button" disabled>{t('feedApplied', '応募済み')}</button>
              ) : !mayApply ? (
                <button type="button" className="feed-button" disabled>{t('feedResidentsOnly', '日本在住者のみ')}</button>
              ) : (
                <button type="button" className="feed-button primary" onClick={() => (job.branches.length > 1 ? open() : onApply?.(job))}>
                  {t('feedApply', '応募する')}
                </button>
              )}
              <button type="button" className="feed-button" onClick={() => onShare?.(job)}>
                <Share2 size={14} aria-hidden="true" /> {job.hasShoukai ? t('feedShareReferral', 'シェア / 社内紹介') : t('feedRefer', '紹介')}
              </button>
            </>
          )}
        </div>
      </div>
    </article>
  );
}
