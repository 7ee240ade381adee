// One job, in full: header with the save toggle, company and the residents-only banner, the translate
// toggle, how hiring works (agency or direct), the facts and statutory disclosures, the work sites,
// the address, the referral reward, the report control and the action bar.
import { useState, type ReactNode } from 'react';
import { ArrowLeft, Bookmark, BookmarkCheck, MapPin, Users } from 'lucide-react';
import { useT } from '../../i18n';
import { hasAppliedTo, isBranchHiring, isInterviewStage, isSaved, listingRewardInfo, ownApplicationFor, type Application } from '../applications';
import { JOB_PLACEHOLDER_IMAGE } from '../config';
import { localizeFreeText } from '../places';
import { canApplyFromResidence, isOwnListing, verifiedBadgeDate } from '../status';
import { VerifiedBadge } from '../VerifiedBadge';
import { ForeignersTag } from '../ForeignersTag';
import { ActionBar } from './ActionBar';
import { BranchPickerSheet } from './BranchPickerSheet';
import { BranchSection } from './BranchSection';
import { ChannelCard } from './ChannelCard';
import { addressSearchText, appliedBranch, callRule, guestMayCall, listingHasEnded, mapSearchLink } from './detailRules';
import { JobFacts } from './JobFacts';
import { ReportButton } from './ReportButton';
import { useListingTranslation, type Translator } from './useListingTranslation';
import type { JobListing, ListingBranch, RawRecord } from '../types';
import './JobDetail.css';

export interface JobDetailViewProps {
  job: JobListing;
  applications: Application[];
  profileData: RawRecord | null;
  userRole: string;
  onBack: () => void;
  onApply: (job: JobListing, options?: { branchId?: string; branchName?: string }) => void;
  onShoukai: (job: JobListing) => void;
  onToggleSave: (job: JobListing, kind: 'jobs') => void;
  onEditJob?: (job: JobListing) => void;
  onPitchCandidateToJob?: (job: JobListing) => void;
  onRequireAuthForCall: (job: JobListing) => void;
  /** Sign-in for the report control; without it signed-out viewers only read why they cannot report. */
  onRequireAuth?: () => void;
  /** Offered by the call service when a meeting lobby exists. */
  onOpenMeeting?: (request: { toUserId: string; applicationId: string; peerName: string; jobTitle: string; video: true }) => void;
  /** Preview sessions: reports succeed without a request. */
  preview?: boolean;
  translate?: Translator;
  /** Shown at the end of the scrolling content (the shell puts the platform's legal notices here). */
  footer?: ReactNode;
}

const idText = (v: unknown) => (typeof v === 'string' || typeof v === 'number' ? String(v) : '');

function initials(name: string): string {
  const words = name.replace(/(株式会社|有限会社|合同会社|\(株\)|（株）)/g, '').trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return '?';
  return words.length === 1 ? [...words[0]].slice(0, 2).join('') : words.slice(0, 2).map((w) => [...w][0]).join('');
}

function localized(text: string, lang: string): string {
  if (!text || lang === 'ja') return text;
  try {
    return localizeFreeText(text, lang) || text;
  } catch {
    return text;
  }
}

export function JobDetailView(props: JobDetailViewProps) {
  const { job, applications, profileData, userRole } = props;
  const { t, lang } = useT();
  const [picking, setPicking] = useState(false);
  const { translation, loading: translating, toggle: toggleTranslation } = useListingTranslation(job, lang, props.translate);

  const isCompany = userRole === 'company' || userRole === 'agency';
  const viewer = userRole === 'company' || userRole === 'agency' ? userRole : userRole === 'driver' ? 'member' : 'guest';
  const ownApp = ownApplicationFor(applications, job.id);
  const applied = hasAppliedTo(applications, job.id);
  const interviewStage = isInterviewStage(ownApp);
  const profileIds = profileData ? ['accountId', 'userId', 'companyId', 'id'].map((k) => idText(profileData[k])).filter(Boolean) : [];
  const own = isCompany && (isOwnListing(job, profileData) || (!!job.agencyUserId && profileIds.includes(job.agencyUserId)));
  const residenceBlocked = userRole === 'driver' && !canApplyFromResidence(job, profileData);
  const reward = listingRewardInfo(job);
  const call = callRule(job, ownApp, interviewStage);
  const saved = isSaved(profileData ?? {}, job.id, 'jobs');
  const branchName = appliedBranch(ownApp, job.branches);
  const ended = listingHasEnded(job);

  const title = translation?.title || t(`job_${job.id}_title`, job.title);
  const description = translation?.description || job.description;
  const addressText = localized(addressSearchText(job), lang);

  // Several work sites: nothing is sent before one is chosen. A single site is filled in by the apply flow.
  const apply = () => {
    if (isBranchHiring(job) && job.branches.length > 1) setPicking(true);
    else props.onApply(job);
  };
  const chooseBranch = (branch: ListingBranch) => {
    setPicking(false);
    props.onApply(job, { branchId: branch.id, branchName: branch.name });
  };
  const openMeeting = () =>
    props.onOpenMeeting?.({
      toUserId: job.authorId || job.ownerId || `comp-${job.id}`,
      applicationId: idText(ownApp?.serverId) || idText(ownApp?.id) || job.id,
      peerName: job.company || '企業',
      jobTitle: job.title,
      video: true,
    });

  return (
    <div className="job-detail" data-job-id={job.id}>
      <header className="jd-header">
        <button type="button" className="icon-button" onClick={props.onBack} aria-label={t('back', '戻る')}>
          <ArrowLeft size={20} aria-hidden="true" />
        </button>
        <span className="jd-header-title">{job.company}</span>
        {!isCompany && (
          <button type="button" className={saved ? 'icon-button on' : 'icon-button'} aria-pressed={saved}
            aria-label={saved ? t('jdSaved', '保存済み') : t('jdSave', '保存する')} onClick={() => props.onToggleSave(job, 'jobs')}>
            {saved ? <BookmarkCheck size={20} aria-hidden="true" /> : <Bookmark size={20} aria-hidden="true" />}
          </button>
        )}
      </header>

      <div className="jd-scroll">
        <div className="jd-photo">
          <img src={job.image || JOB_PLACEHOLDER_IMAGE} alt=""
            onError={(e) => {
              // The listing's photo failed: the placeholder; the placeholder failed too: an empty frame, not a broken image.
              if (!e.currentTarget.src.endsWith(JOB_PLACEHOLDER_IMAGE)) e.currentTarget.src = JOB_PLACEHOLDER_IMAGE;
              else e.currentTarget.style.visibility = 'hidden';
            }} />
          {job.type && <span className="job-type-badge">{t(`jobType_${job.type}`, job.type)}</span>}
        </div>

        <section className="jd-company">
          <div className="jd-company-row">
            {job.logo ? <img className="jd-logo" src={job.logo} alt="" /> : <span className="jd-logo initials" aria-hidden="true">{initials(job.company)}</span>}
            <div className="job-tags">
              <ForeignersTag job={job} />
            </div>
          </div>
          {!job.isInternational && (
            <div className="jd-residents" data-banner="residents-only">
              <strong>{t('jdResidentsBanner', '日本在住者限定の求人')}</strong>
              {(residenceBlocked || viewer === 'guest') && <span>{t('jdResidentsHint', '海外在住の方はこの求人に応募できません')}</span>}
            </div>
          )}
          {ended && (
            <div className="jd-ended" role="status" data-banner="listing-ended">
              <strong>{t('jdListingEnded', 'この求人の掲載は終了しました')}</strong>
              <span>{t('jdListingEndedText', '応募の受付は終了しています。ほかの求人をご覧ください。')}</span>
            </div>
          )}
          <h2 className="jd-title" data-translation={translation?.source}>{title}</h2>
          {lang !== 'ja' && (
            <button type="button" className="jd-translate" data-action="translate" onClick={toggleTranslation} disabled={translating}>
              {translating ? t('jdTranslating', '翻訳しています…') : translation ? t('jdShowOriginal', '🇯🇵 原文（日本語）を表示') : t('jdTranslate', '🌐 翻訳する')}
            </button>
          )}
          {translation && !translation.complete && (
            <p className="jd-muted" role="note" data-translation="partial">
              {t('jdTranslationPartial', '一部の文は翻訳できなかったため、[JA] の印を付けて日本語のまま表示しています。正確な内容は原文をご確認ください。')}
            </p>
          )}
          <p className="jd-company-name">
            {job.company}
            {job.verified && (
              <span className="jd-verified">
                <VerifiedBadge verifiedAt={job.verifiedAt || verifiedBadgeDate(job)} /> {t('trustedPartner', '信頼できるパートナー企業')}
              </span>
            )}
          </p>
        </section>

        <ChannelCard job={job} showFeeCap={userRole === 'agency' || own} />
        <JobFacts job={job} translation={translation} />

        {description && (
          <section className="jd-card jd-description">
            <h3>{t('jdDescription', '仕事内容')}</h3>
            <p>{description}</p>
          </section>
        )}

        <BranchSection job={job} appliedBranchName={branchName} viewerMaySeePhone={interviewStage || own} />

        {addressText && (
          <section className="jd-card jd-address">
            <h3>{t('jdAddress', '勤務地')}</h3>
            <a href={mapSearchLink(addressSearchText(job))} target="_blank" rel="noopener noreferrer">
              <MapPin size={14} aria-hidden="true" /> {addressText}
            </a>
            {job.fullAddress && <p className="jd-muted">{t('addressMaskedNotice', '番地など詳しい所在地は、応募後に企業からお知らせします。')}</p>}
          </section>
        )}

        {reward.hasReward && (
          <section className="jd-card jd-referral" data-section="referral">
            <h3><Users size={16} aria-hidden="true" /> {t('jdReferralTitle', '知人・仲間へ共有')}</h3>
            <p>{t('jdReferralReward', '紹介報酬：{{amount}}', { amount: reward.amount })}</p>
            {job.shoukaiConditions && <p className="jd-muted">{job.shoukaiConditions}</p>}
          </section>
        )}

        <div className="jd-report">
          <ReportButton targetType="job" targetId={job.id} signedIn={userRole !== 'guest' && userRole !== ''} preview={props.preview}
            onRequireSignIn={props.onRequireAuth} />
        </div>
        {props.footer}
      </div>

      <ActionBar
        viewer={viewer}
        own={own}
        acceptsPitches={job.acceptsAgencyPitches}
        applied={applied}
        residenceBlocked={residenceBlocked}
        ended={ended}
        hasReward={reward.hasReward}
        call={call}
        guestCall={guestMayCall(job)}
        meeting={applied && interviewStage && !!props.onOpenMeeting}
        onApply={apply}
        onShare={() => props.onShoukai(job)}
        onCall={(number) => { window.location.href = `tel:${number}`; }}
        onGuestCall={() => props.onRequireAuthForCall(job)}
        onEdit={() => props.onEditJob?.(job)}
        onPitch={() => props.onPitchCandidateToJob?.(job)}
        onMeeting={openMeeting}
      />
      <BranchPickerSheet branches={job.branches} open={picking} onClose={() => setPicking(false)} onConfirm={chooseBranch} />
    </div>
  );
}
