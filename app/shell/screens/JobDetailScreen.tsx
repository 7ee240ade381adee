// The job detail overlay of the shell: finds the full listing for the selected id (the feed, this
// device's published jobs, else one read from the server), shows it with the shared apply flow, and
// says so plainly when the listing no longer exists.
import { useCallback, useEffect, useRef, useState } from 'react';
import { ArrowLeft } from 'lucide-react';
import { useT } from '../../i18n';
import { fetchJob } from '../../jobs/api';
import { useApplications } from '../../jobs/applications';
import { JobDetailView } from '../../jobs/detail/JobDetailView';
import { useDialogFocus } from '../../jobs/detail/useDialogFocus';
import { getJobFeed, PUBLISHED_JOBS_KEY } from '../../jobs/jobFeed';
import { normalizeJobListing } from '../../jobs/normalize';
import { isInactiveListing } from '../../jobs/status';
import { isDevPreviewSession } from '../../session';
import { readPublished } from '../../jobs/visibleList';
import type { JobListing } from '../../jobs/types';
import { PublicDisclosureBanner } from '../../education/ssw/PublicDisclosureBanner';
import { useShell } from '../ShellContext';
import '../../jobs/detail/JobDetail.css';

type Selected = { id: string | number; title?: string } & Record<string, unknown>;
type Lookup = { state: 'loading' } | { state: 'found'; job: JobListing } | { state: 'missing' } | { state: 'failed' };

/** A record the feed already normalized (the card passes the job itself). */
function isNormalized(value: Selected): value is Selected & JobListing {
  return Array.isArray(value.branches) && typeof value.company === 'string' && typeof value.phoneMode === 'string';
}

function findLocally(id: string): JobListing | null {
  const fromFeed = getJobFeed().getState().jobs.find((j) => j.id === id);
  if (fromFeed) return fromFeed;
  const published = readPublished(PUBLISHED_JOBS_KEY).find((r) => String(r.id ?? '') === id);
  return published ? normalizeJobListing(published) : null;
}

function useListing(selected: Selected, attempt: number): Lookup {
  const id = String(selected.id);
  const [lookup, setLookup] = useState<Lookup>(() => {
    const local = isNormalized(selected) ? selected : findLocally(id);
    return local ? { state: 'found', job: local } : { state: 'loading' };
  });
  useEffect(() => {
    const local = isNormalized(selected) ? selected : findLocally(id);
    if (local) {
      setLookup({ state: 'found', job: local });
      return;
    }
    let alive = true;
    setLookup({ state: 'loading' });
    fetchJob(id)
      .then((raw) => {
        if (!alive) return;
        const job = isInactiveListing(raw) ? null : normalizeJobListing(raw);
        setLookup(job ? { state: 'found', job } : { state: 'missing' });
      })
      .catch((error: unknown) => {
        if (!alive) return;
        // The listing read says "not found" for a deleted or unknown id; anything else may pass.
        const missing = error instanceof Error && /not found/i.test(error.message);
        if (!missing) console.warn('[jobs] could not load the job', id, error);
        setLookup({ state: missing ? 'missing' : 'failed' });
      });
    return () => {
      alive = false;
    };
  }, [id, selected, attempt]);
  return lookup;
}

export default function JobDetailScreen({ job: selected, onClose }: { job: Selected; onClose: () => void }) {
  const { t } = useT();
  const shell = useShell();
  const apps = useApplications();
  const [attempt, setAttempt] = useState(0);
  const lookup = useListing(selected, attempt);
  const role = shell.userRole ?? 'guest';
  const overlayRef = useRef<HTMLDivElement>(null);

  // Keyboard and screen-reader users land in the detail, stay in it while it is open (Escape closes it),
  // and go back where they were when it closes.
  useDialogFocus(overlayRef, onClose);

  const apply = useCallback((job: JobListing, options?: { branchId?: string; branchName?: string }) => {
    void apps.applyToJob(job, options);
  }, [apps]);

  let body;
  if (lookup.state === 'found') {
    body = (
      <JobDetailView
        job={lookup.job}
        applications={apps.jobApplications}
        profileData={shell.profileData}
        userRole={role}
        onBack={onClose}
        onApply={apply}
        onShoukai={(job) => void apps.share(job)}
        onToggleSave={(job) => void apps.toggleSave(job, 'jobs')}
        onEditJob={() => shell.setProfileActivePage(role === 'agency' ? 'agency_jobs' : 'my_ads')}
        onPitchCandidateToJob={() => shell.setProfileActivePage('agency_pitches')}
        onRequireAuthForCall={(job) => void apps.applyToJob(job)}
        onRequireAuth={() => shell.onRequireAuth()}
        preview={isDevPreviewSession()}
        footer={<PublicDisclosureBanner />}
      />
    );
  } else {
    body = (
      <div className="job-detail" data-job-id={String(selected.id)} data-job-state={lookup.state}>
        <header className="jd-header">
          <button type="button" className="icon-button" onClick={onClose} aria-label={t('back', '戻る')}>
            <ArrowLeft size={20} aria-hidden="true" />
          </button>
          <span className="jd-header-title">{selected.title ?? ''}</span>
        </header>
        {lookup.state === 'loading' ? (
          <div className="jd-state" aria-busy="true"><span className="spinner" aria-hidden="true" /><p>{t('jdLoading', '求人を読み込んでいます…')}</p></div>
        ) : lookup.state === 'missing' ? (
          <div className="jd-state" role="alert">
            <h2>{t('jdNotFoundTitle', 'この求人は見つかりません')}</h2>
            <p>{t('jdNotFoundText', '掲載が終了したか、削除された可能性があります。')}</p>
            <button type="button" className="feed-button primary" onClick={onClose}>{t('jdBackToJobs', '求人一覧に戻る')}</button>
          </div>
        ) : (
          <div className="jd-state" role="alert">
            <p>{t('jdLoadFailed', '求人を読み込めませんでした。通信環境をご確認のうえ、もう一度お試しください。')}</p>
            <button type="button" className="feed-button primary" onClick={() => setAttempt((n) => n + 1)}>{t('feedRetry', '再読み込み')}</button>
          </div>
        )}
      </div>
    );
  }

  return (
    <div ref={overlayRef} tabIndex={-1} className="job-detail-overlay" data-overlay="jobDetail" data-job-id={String(selected.id)} role="dialog" aria-modal="true" aria-label={lookup.state === 'found' ? lookup.job.title : t('jdLoading', '求人を読み込んでいます…')}
      onClick={(e) => { if (e.target === e.currentTarget) onClose(); }}>
      {body}
    </div>
  );
}
