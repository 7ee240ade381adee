// The jobs tab: search, filters, sort and the paged list of job cards. The application root owns the
// data (feed store, merged list, applications, profile) and may pass it in; every prop has a local
// fallback, so the screen also works on its own.
import { lazy, Suspense, useEffect, useMemo, useRef, useState } from 'react';
import { MapPin, Search, SlidersHorizontal, X } from 'lucide-react';
import { useT } from '../i18n';
import { engineReady, loadEngine } from '../platform/engine';
import { BLOCKED_TARGETS_EVENT } from './blockList';
import { filterFeedJobs, warmSearchTexts, type SortOrder } from './feedFilter';
import type { FeedFilters } from './feedFilterState';
import { FeedFilterPanel, type LocateState } from './FeedFilterPanel';
import { feedFilterInput, useFeedFilterModel, type RootFilterProps } from './feedModel';
import { revealTop, scrollFeedToTop } from './feedScroll';
import { FeedStatusBar } from './FeedStatusBar';
import { COMPANY_ADS_UPDATED_EVENT, getJobFeed, PUBLISHED_JOBS_KEY, useJobFeed, type JobFeed } from './jobFeed';
import { JobCard } from './JobCard';
import { normalizeJobListing } from './normalize';
import { buildVisibleListings, readPublished } from './visibleList';
import type { JobListing, RawRecord } from './types';
import './DriverFeed.css';

// The map library is only fetched when someone opens the map, so it stays out of the start-up bundle.
const JobMapModal = lazy(() => import('./JobMapModal'));

const PAGE_STEP = 10;
const WIDE = '(min-width: 1180px)';

/** Whether the window is wide enough for the panel beside the list (the same width as the style sheet's). */
function useWideLayout(): boolean {
  const query = typeof window !== 'undefined' && typeof window.matchMedia === 'function' ? window.matchMedia(WIDE) : null;
  const [wide, setWide] = useState(() => query?.matches ?? false);
  useEffect(() => {
    if (!query) return undefined;
    const onChange = () => setWide(query.matches);
    query.addEventListener('change', onChange);
    return () => query.removeEventListener('change', onChange);
    // the query object is recreated per render; its text never changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return wide;
}

export interface DriverFeedProps extends RootFilterProps {
  jobs?: JobListing[];
  feed?: JobFeed;
  userRole?: string;
  profileData?: RawRecord | null;
  applications?: RawRecord[];
  /** The session-stored filter record, when the root holds it. */
  filters?: FeedFilters;
  isLoading?: boolean;
  scrollToTopTrigger?: number;
  onJobClick?: (job: JobListing) => void;
  onApply?: (job: JobListing) => void;
  onShoukai?: (job: JobListing) => void;
  onEditJob?: (job: JobListing) => void;
  onPostAd?: () => void;
  onOpenAgencyHub?: () => void;
  onPitchCandidateToJob?: (job: JobListing) => void;
}

export default function DriverFeed(props: DriverFeedProps) {
  const { t, lang } = useT();
  // The place and salary rules run in the engine module; until it is loaded the list shows skeletons.
  const [engineLoaded, setEngineLoaded] = useState(engineReady);
  useEffect(() => {
    if (engineLoaded) return;
    let alive = true;
    loadEngine()
      .catch((error: unknown) => console.warn('[jobs] engine module unavailable; filters by place are off', error))
      .finally(() => alive && setEngineLoaded(true));
    return () => {
      alive = false;
    };
  }, [engineLoaded]);
  const feed = props.feed ?? getJobFeed();
  const feedState = useJobFeed(feed);
  const role = props.userRole ?? 'guest';

  // Visible list: given by the root, else the feed with this device's published jobs.
  const [publishedVersion, setPublishedVersion] = useState(0);
  useEffect(() => {
    const bump = () => setPublishedVersion((v) => v + 1);
    window.addEventListener(COMPANY_ADS_UPDATED_EVENT, bump);
    window.addEventListener('storage', bump);
    window.addEventListener(BLOCKED_TARGETS_EVENT, bump);
    return () => {
      window.removeEventListener(COMPANY_ADS_UPDATED_EVENT, bump);
      window.removeEventListener('storage', bump);
      window.removeEventListener(BLOCKED_TARGETS_EVENT, bump);
    };
  }, []);
  const jobs = useMemo(
    () =>
      props.jobs ??
      buildVisibleListings<JobListing>({
        own: [],
        // The mirror holds records as the publishing screens wrote them: normalized like server records.
        published: readPublished(PUBLISHED_JOBS_KEY).map((r) => normalizeJobListing(r)).filter((j): j is JobListing => j !== null),
        feed: feedState.jobs,
        role,
      }),
    // publishedVersion: re-read the mirror when it changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [props.jobs, feedState.jobs, role, publishedVersion],
  );

  useEffect(() => warmSearchTexts(jobs, lang), [jobs, lang]);

  const model = useFeedFilterModel(props);
  const [panelOpen, setPanelOpen] = useState(false);
  const [mapFocus, setMapFocus] = useState<{ open: boolean; jobId?: string }>({ open: false });
  const [shown, setShown] = useState(PAGE_STEP);
  const [position, setPosition] = useState<{ lat: number; lng: number } | null>(null);
  const [locate, setLocate] = useState<LocateState>('idle');
  const rootRef = useRef<HTMLDivElement>(null);
  const listTop = useRef<HTMLDivElement>(null);
  const sentinel = useRef<HTMLDivElement>(null);

  const wide = useWideLayout();
  const statusHeight = () => rootRef.current?.querySelector<HTMLElement>('.feed-status')?.offsetHeight ?? 0;

  const input = feedFilterInput(model, { language: lang, role, profile: props.profileData ?? null, position });
  const inputKey = JSON.stringify(input);
  const visible = useMemo(
    () => filterFeedJobs(jobs, input),
    // the input is compared by its content
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [jobs, inputKey, publishedVersion, engineLoaded],
  );
  // The pill counts the waiting jobs this list would show: every filter in force applies to them too.
  const pendingVisible = useMemo(
    () => (feedState.pending.length ? filterFeedJobs(feedState.pending, input).length : 0),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [feedState.pending, inputKey, engineLoaded],
  );

  // Any change of what is asked resets paging and brings the list's top back into view, unless the
  // reader is working in the panel above it (the sticky bar shows the new count there).
  const askKey = JSON.stringify([input.query, input.criteria, input.location, input.verifiedOnly, input.agencyFilter, input.sortBy]);
  const firstAsk = useRef(true);
  useEffect(() => {
    setShown(PAGE_STEP);
    if (firstAsk.current) {
      firstAsk.current = false;
      return;
    }
    if (!panelOpen || wide) revealTop(listTop.current, 'auto', statusHeight());
    // panelOpen is read, not watched: opening the panel asks nothing new
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [askKey]);

  useEffect(() => {
    if (!props.scrollToTopTrigger) return;
    setPanelOpen(false);
    setMapFocus({ open: false });
    scrollFeedToTop(rootRef.current, 'auto');
  }, [props.scrollToTopTrigger]);

  // Filters must see every job; without filters, keep loading while everything loaded is shown.
  useEffect(() => {
    if ((model.active || panelOpen) && feedState.hasMore) void feed.loadAllRemaining();
    else if (!model.active && feedState.hasMore && visible.length <= shown && feedState.status !== 'error') void feed.loadMore();
  }, [model.active, panelOpen, feedState.hasMore, feedState.status, visible.length, shown, feed]);

  useEffect(() => {
    const el = sentinel.current;
    if (!el || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((e) => e.isIntersecting)) return;
        setShown((n) => n + PAGE_STEP);
        if (feedState.hasMore) void feed.loadMore();
      },
      { rootMargin: '0px 0px 400px 0px' },
    );
    observer.observe(el);
    return () => observer.disconnect();
  }, [feed, feedState.hasMore, visible.length]);

  const chooseRadius = (km: number) => {
    model.patch({ selectedRadius: km });
    if (km === 0 || position) return;
    if (!navigator.geolocation) return setLocate('denied');
    setLocate('locating');
    navigator.geolocation.getCurrentPosition(
      (p) => {
        setPosition({ lat: p.coords.latitude, lng: p.coords.longitude });
        setLocate('granted');
      },
      () => setLocate('denied'),
      { timeout: 10_000, maximumAge: 600_000 },
    );
  };

  const showPending = () => {
    feed.showPending();
    scrollFeedToTop(rootRef.current);
  };
  const showResults = () => {
    setPanelOpen(false);
    revealTop(listTop.current, 'smooth', statusHeight());
  };

  const loading = !engineLoaded || props.isLoading || (feedState.status === 'loading' && jobs.length === 0) ||
    (visible.length === 0 && feedState.hasMore && feedState.status !== 'error');
  const failed = feedState.status === 'error' && jobs.length === 0;
  const placeholder = t('feedSearchPlaceholder', '地名・駅名・キーワードで検索');
  // The bar sticks over the list column beside a side panel; on a narrow window it sits above the panel
  // too, so the count stays in sight while choosing.
  const statusBar = (
    <FeedStatusBar model={model} count={visible.length} loading={!!loading && visible.length === 0}>
      {!feedState.isOnline ? (
        <div className="feed-pill offline" role="status">{t('offlineBanner', 'オフライン — 保存済みの求人を表示中')}</div>
      ) : pendingVisible > 0 ? (
        <button type="button" className="feed-pill" onClick={showPending}>
          {t('newJobsPill', '{{count}}件の新着求人', { count: pendingVisible })}
        </button>
      ) : null}
    </FeedStatusBar>
  );

  return (
    <div ref={rootRef} className={panelOpen ? 'driver-feed panel-open' : 'driver-feed'} data-screen="jobs">
      <div className="feed-toolbar">
        <label className="feed-search">
          <Search size={16} aria-hidden="true" />
          <input type="search" value={model.query} onChange={(e) => model.setQuery(e.target.value)} placeholder={placeholder} aria-label={placeholder} />
          {model.query && (
            <button type="button" className="feed-icon-button" onClick={() => model.setQuery('')} aria-label={t('close', '閉じる')}>
              <X size={14} />
            </button>
          )}
        </label>
        <div className="feed-toolbar-row">
          <select className="feed-select" value={model.filters.sortBy} onChange={(e) => model.patch({ sortBy: e.target.value as SortOrder })}
            aria-label={t('feedSortNewest', '新着順')}>
            <option value="newest">{t('feedSortNewest', '新着順')}</option>
            <option value="salary_high">{t('feedSortSalaryHigh', '給与が高い順')}</option>
            <option value="salary_low">{t('feedSortSalaryLow', '給与が低い順')}</option>
          </select>
          <button type="button" className={panelOpen ? 'feed-button on' : 'feed-button'} onClick={() => setPanelOpen((o) => !o)} aria-expanded={panelOpen}>
            <SlidersHorizontal size={16} aria-hidden="true" /> {t('feedFilters', '絞り込み')}
          </button>
          <button type="button" className="feed-button" onClick={() => setMapFocus({ open: true })}>
            <MapPin size={16} aria-hidden="true" /> {t('feedShowMap', '地図で見る')}
          </button>
        </div>
      </div>

      {!wide && statusBar}
      {panelOpen && (
        <aside className="feed-side">
          <FeedFilterPanel model={model} role={role} locate={locate} chooseRadius={chooseRadius} resultCount={visible.length} onShowResults={showResults} />
        </aside>
      )}

      <div className="feed-main">
        <div ref={listTop} className="feed-list-top" />
        {wide && statusBar}

        {feedState.status === 'error' && jobs.length > 0 && (
          <p className="feed-note" role="status">{t('offlineBanner', 'オフライン — 保存済みの求人を表示中')}</p>
        )}

        <div className="feed-list" aria-busy={loading}>
          {loading && visible.length === 0 ? (
            [0, 1, 2].map((i) => <div key={i} className="job-card skeleton" aria-hidden="true" />)
          ) : failed ? (
            <div className="feed-state error" role="alert">
              <p className="feed-state-title">
                {feedState.isOnline
                  ? t('feedErrorFailed', '⚠️ 求人一覧の読み込みに失敗しました')
                  : t('feedErrorOffline', '📡 オフラインです。ネットワーク接続を確認してください')}
              </p>
              <p>{t('feedErrorHint', '通信環境をご確認のうえ、再読み込みをお試しください。')}</p>
              <button type="button" className="feed-button" onClick={() => void feed.refresh()}>{t('feedRetry', '再読み込み')}</button>
            </div>
          ) : visible.length === 0 ? (
            <div className="feed-state empty">
              <p className="feed-state-title">{t('noJobsFound', '該当する求人が見つかりませんでした')}</p>
              {model.active && <button type="button" className="feed-button" onClick={model.reset}>{t('feedResetFilters', '条件をリセット')}</button>}
            </div>
          ) : (
            <>
              {visible.slice(0, shown).map((job) => (
                <JobCard
                  key={job.id} job={job} role={role} profile={props.profileData ?? null} applications={props.applications ?? []}
                  onOpen={props.onJobClick} onApply={props.onApply} onShare={props.onShoukai} onEdit={props.onEditJob}
                  onPitch={props.onPitchCandidateToJob} onShowOnMap={(j) => setMapFocus({ open: true, jobId: j.id })}
                />
              ))}
              {visible.length > shown && (
                <button type="button" className="feed-button feed-more" onClick={() => { setShown((n) => n + PAGE_STEP); if (feedState.hasMore) void feed.loadMore(); }}>
                  {t('loadMore', 'さらに表示')}
                </button>
              )}
            </>
          )}
          <div ref={sentinel} className="feed-sentinel" />
        </div>
      </div>

      {mapFocus.open && (
        <Suspense fallback={null}>
          <JobMapModal jobs={visible} focusId={mapFocus.jobId} onClose={() => setMapFocus({ open: false })} onOpenJob={props.onJobClick} />
        </Suspense>
      )}
    </div>
  );
}
