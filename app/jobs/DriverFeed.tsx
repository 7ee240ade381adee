// The jobs tab: search, filters, sort and the paged list of job cards. The application root owns the
// data (feed store, merged list, applications, profile) and may pass it in; every prop has a local
// fallback, so the screen also works on its own.
import { lazy, Suspense, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Filter, MapPin, Search, SlidersHorizontal, X } from 'lucide-react';
import { pickText, useT } from '../i18n';
import { engineReady, loadEngine } from '../platform/engine';
import { BLOCKED_TARGETS_EVENT } from './blockList';
import { filterFeedJobs, warmSearchTexts, type AgencyFilter, type SortOrder } from './feedFilter';
import { DEFAULT_FILTERS, useFeedFilters, type FeedFilters } from './feedFilterState';
import {
  CHANNEL_OPTIONS, DURATION_OPTIONS, EMPLOYMENT_OPTIONS, HIGHWAY_OPTIONS, HOLIDAY_OPTIONS, LICENSE_OPTIONS, LOADING_OPTIONS,
  MIN_SALARY_OPTIONS, RADIUS_OPTIONS, SHIFT_OPTIONS, SPECIAL_OPTIONS, TIME_SLOT_OPTIONS, TRUCK_OPTIONS, optionName, type FeedOption,
} from './feedOptions';
import { categoryName, jobCategories } from './jobCategories';
import { COMPANY_ADS_UPDATED_EVENT, getJobFeed, PUBLISHED_JOBS_KEY, useJobFeed, type JobFeed } from './jobFeed';
import { JobCard } from './JobCard';
import { normalizeJobListing } from './normalize';
import { prefectureList } from './places';
import { buildVisibleListings, readPublished } from './visibleList';
import type { JobListing, RawRecord } from './types';
import './DriverFeed.css';

// The map library is only fetched when someone opens the map, so it stays out of the start-up bundle.
const JobMapModal = lazy(() => import('./JobMapModal'));

const PAGE_STEP = 10;

export interface DriverFeedProps {
  jobs?: JobListing[];
  feed?: JobFeed;
  userRole?: string;
  profileData?: RawRecord | null;
  applications?: RawRecord[];
  searchQuery?: string;
  setSearchQuery?: (q: string) => void;
  activeSegment?: string;
  selectedLicenses?: string[];
  setSelectedLicenses?: (v: string[]) => void;
  selectedLangLevel?: string;
  selectedBenefits?: string[];
  minSalary?: number;
  setMinSalary?: (v: number) => void;
  selectedPrefecture?: string;
  setSelectedPrefecture?: (v: string) => void;
  selectedCity?: string;
  stationQuery?: string;
  setStationQuery?: (v: string) => void;
  onlyNearStation?: boolean;
  setOnlyNearStation?: (v: boolean) => void;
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

/** A prop with its setter, or local state when the root does not own it. */
function useOwned<T>(value: T | undefined, setter: ((v: T) => void) | undefined, initial: T): [T, (v: T) => void] {
  const [local, setLocal] = useState<T>(value ?? initial);
  return value !== undefined && setter ? [value, setter] : [local, setLocal];
}

type LocateState = 'idle' | 'locating' | 'granted' | 'denied';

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

  const [query, setQuery] = useOwned(props.searchQuery, props.setSearchQuery, '');
  const [licenses, setLicenses] = useOwned(props.selectedLicenses, props.setSelectedLicenses, [] as string[]);
  const [minSalary, setMinSalary] = useOwned(props.minSalary, props.setMinSalary, 0);
  const [prefecture, setPrefecture] = useOwned(props.selectedPrefecture, props.setSelectedPrefecture, 'all');
  const [stationQuery, setStationQuery] = useOwned(props.stationQuery, props.setStationQuery, '');
  const [nearStation, setNearStation] = useOwned(props.onlyNearStation, props.setOnlyNearStation, false);
  const [filters, setFilters] = useFeedFilters(props.selectedPrefecture);
  const [agencyFilter, setAgencyFilter] = useState<AgencyFilter>('all');
  const [panelOpen, setPanelOpen] = useState(false);
  const [mapFocus, setMapFocus] = useState<{ open: boolean; jobId?: string }>({ open: false });
  const [shown, setShown] = useState(PAGE_STEP);
  const [position, setPosition] = useState<{ lat: number; lng: number } | null>(null);
  const [locate, setLocate] = useState<LocateState>('idle');
  const listTop = useRef<HTMLDivElement>(null);
  const sentinel = useRef<HTMLDivElement>(null);

  const patch = useCallback((p: Partial<FeedFilters>) => setFilters((f) => ({ ...f, ...p })), [setFilters]);
  const toggle = (key: keyof FeedFilters, id: string) =>
    setFilters((f) => {
      const list = f[key] as string[];
      return { ...f, [key]: list.includes(id) ? list.filter((x) => x !== id) : [...list, id] };
    });

  const rootPrefecture = prefecture !== 'all' ? prefecture : filters.selectedPrefecture;
  const cities = [...(props.selectedCity && props.selectedCity !== 'all' ? [props.selectedCity] : []), ...filters.selectedCitiesList];
  const filterActive =
    !!query.trim() || licenses.length > 0 || minSalary > 0 || rootPrefecture !== 'all' || !!stationQuery.trim() || nearStation ||
    cities.length > 0 || filters.selectedRadius > 0 || filters.selectedStations.length > 0 || filters.selectedJobCategories.length > 0 ||
    filters.selectedSubcategories.length > 0 || filters.selectedEmploymentTypes.length > 0 || filters.selectedDurations.length > 0 ||
    filters.selectedTimeSlots.length > 0 || filters.selectedFeatures.length > 0 || filters.verifiedOnly || agencyFilter !== 'all' ||
    (props.activeSegment ?? 'all') !== 'all' || (props.selectedBenefits?.length ?? 0) > 0 || (props.selectedLangLevel ?? 'all') !== 'all';

  const visible = useMemo(
    () =>
      filterFeedJobs(jobs, {
        query, language: lang, verifiedOnly: filters.verifiedOnly, role, profile: props.profileData ?? null, agencyFilter,
        sortBy: filters.sortBy,
        criteria: {
          segment: props.activeSegment ?? 'all', licenses, langLevel: props.selectedLangLevel ?? 'all', benefits: props.selectedBenefits ?? [],
          minSalary, categories: filters.selectedJobCategories, subcategories: filters.selectedSubcategories,
          employmentTypes: filters.selectedEmploymentTypes, durations: filters.selectedDurations, timeSlots: filters.selectedTimeSlots,
          features: filters.selectedFeatures,
        },
        location: {
          selectedPrefecture: rootPrefecture, selectedCities: cities, selectedStations: filters.selectedStations, stationQuery,
          onlyNearStation: nearStation, userCoords: filters.selectedRadius > 0 ? position : null, maxRadiusKm: filters.selectedRadius,
        },
      }),
    // cities is derived from the two sources listed
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [jobs, query, lang, filters, role, props.profileData, agencyFilter, props.activeSegment, licenses, props.selectedLangLevel,
      props.selectedBenefits, minSalary, rootPrefecture, props.selectedCity, stationQuery, nearStation, position, publishedVersion,
      engineLoaded],
  );

  // Any change of what is asked resets paging and brings the list back to its top.
  const askKey = JSON.stringify([query, filters, licenses, minSalary, rootPrefecture, stationQuery, nearStation, agencyFilter, props.activeSegment]);
  useEffect(() => {
    setShown(PAGE_STEP);
    listTop.current?.scrollIntoView?.({ block: 'start' });
  }, [askKey]);

  useEffect(() => {
    if (!props.scrollToTopTrigger) return;
    setPanelOpen(false);
    setMapFocus({ open: false });
    listTop.current?.scrollIntoView?.({ block: 'start' });
  }, [props.scrollToTopTrigger]);

  // Filters must see every job; without filters, keep loading while everything loaded is shown.
  useEffect(() => {
    if ((filterActive || panelOpen) && feedState.hasMore) void feed.loadAllRemaining();
    else if (!filterActive && feedState.hasMore && visible.length <= shown && feedState.status !== 'error') void feed.loadMore();
  }, [filterActive, panelOpen, feedState.hasMore, feedState.status, visible.length, shown, feed]);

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
    patch({ selectedRadius: km });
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

  const reset = () => {
    setFilters(DEFAULT_FILTERS);
    setQuery('');
    setLicenses([]);
    setMinSalary(0);
    setPrefecture('all');
    setStationQuery('');
    setNearStation(false);
    setAgencyFilter('all');
    setPanelOpen(false);
  };

  const pendingVisible = useMemo(
    () => (feedState.pending.length ? filterFeedJobs(feedState.pending, {
      query, language: lang, verifiedOnly: filters.verifiedOnly, role, profile: props.profileData ?? null, agencyFilter,
      sortBy: 'newest', criteria: { minSalary, licenses, features: filters.selectedFeatures },
      location: { selectedPrefecture: rootPrefecture, selectedCities: cities },
    }).length : 0),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [feedState.pending, query, lang, filters, role, agencyFilter, minSalary, licenses, rootPrefecture],
  );

  const loading = !engineLoaded || props.isLoading || (feedState.status === 'loading' && jobs.length === 0) ||
    (visible.length === 0 && feedState.hasMore && feedState.status !== 'error');
  const failed = feedState.status === 'error' && jobs.length === 0;
  const prefectures = useMemo(() => {
    try {
      return prefectureList();
    } catch {
      return [];
    }
  }, []);

  const chips = (options: FeedOption[], key: keyof FeedFilters) => (
    <div className="feed-chips">
      {options.map((o) => {
        const on = (filters[key] as string[]).includes(o.id);
        return (
          <button key={o.id} type="button" className={on ? 'feed-chip on' : 'feed-chip'} aria-pressed={on} onClick={() => toggle(key, o.id)}>
            {optionName(o, lang)}
          </button>
        );
      })}
    </div>
  );

  return (
    <div className="tab-screen driver-feed" data-screen="jobs">
      <div ref={listTop} />
      <div className="feed-toolbar">
        <label className="feed-search">
          <Search size={16} aria-hidden="true" />
          <input
            type="search" value={query} onChange={(e) => setQuery(e.target.value)}
            placeholder={t('feedSearchPlaceholder', '地名・駅名・キーワードで検索')} aria-label={t('feedSearchPlaceholder', '地名・駅名・キーワードで検索')}
          />
          {query && (
            <button type="button" className="feed-icon-button" onClick={() => setQuery('')} aria-label={t('close', '閉じる')}>
              <X size={14} />
            </button>
          )}
        </label>
        <select className="feed-select" value={filters.sortBy} onChange={(e) => patch({ sortBy: e.target.value as SortOrder })}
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

      {role === 'agency' && (
        <div className="feed-chips" role="group">
          {(['all', 'pitch_welcome', 'own_mandates'] as AgencyFilter[]).map((id) => (
            <button key={id} type="button" className={agencyFilter === id ? 'feed-chip on' : 'feed-chip'} aria-pressed={agencyFilter === id} onClick={() => setAgencyFilter(id)}>
              {t(id === 'all' ? 'feedAgencyAll' : id === 'pitch_welcome' ? 'feedAgencyPitchWelcome' : 'feedAgencyOwnMandates')}
            </button>
          ))}
        </div>
      )}

      {panelOpen && (
        <section className="feed-panel" aria-label={t('feedFilters', '絞り込み')}>
          <h3>{t('feedSectionLocation', '勤務地')}</h3>
          <select className="feed-select" value={rootPrefecture} onChange={(e) => { setPrefecture(e.target.value); patch({ selectedPrefecture: e.target.value, selectedCitiesList: [], selectedStations: [] }); }}>
            <option value="all">{t('feedAllPrefectures', '全国')}</option>
            {prefectures.map((p) => (
              <option key={p.id} value={p.id}>{pickText(lang, p as unknown as Record<string, string>) || p.name}</option>
            ))}
          </select>
          <input className="feed-input" value={stationQuery} onChange={(e) => setStationQuery(e.target.value)} placeholder={t('feedStationPlaceholder', '駅名・路線名を入力')} />
          <label className="feed-check">
            <input type="checkbox" checked={nearStation} onChange={(e) => setNearStation(e.target.checked)} /> {t('feedNearStation', '駅徒歩10分以内')}
          </label>

          <h3>{t('feedSectionRadius', '現在地からの距離')}</h3>
          <div className="feed-chips">
            {[0, ...RADIUS_OPTIONS].map((km) => (
              <button key={km} type="button" className={filters.selectedRadius === km ? 'feed-chip on' : 'feed-chip'} onClick={() => chooseRadius(km)}>
                {km === 0 ? t('feedRadiusOff', '指定なし') : t('feedRadiusKm', '{{km}}km以内', { km })}
              </button>
            ))}
          </div>
          {locate === 'locating' && <p className="feed-note">{t('feedLocating', '現在地を取得しています…')}</p>}
          {locate === 'denied' && <p className="feed-note">{t('feedLocationDenied', '位置情報を利用できません。端末の設定をご確認ください。')}</p>}

          <h3>{t('feedSectionCategories', '職種')}</h3>
          <div className="feed-chips">
            {jobCategories[0].subcategories.map((s) => {
              const on = filters.selectedSubcategories.includes(s.id);
              return (
                <button key={s.id} type="button" className={on ? 'feed-chip on' : 'feed-chip'} aria-pressed={on} onClick={() => toggle('selectedSubcategories', s.id)}>
                  {categoryName(s, lang)}
                </button>
              );
            })}
          </div>

          <h3>{t('feedSectionMinSalary', '給与（月給換算）')}</h3>
          <div className="feed-chips">
            {MIN_SALARY_OPTIONS.map((n) => (
              <button key={n} type="button" className={minSalary === n ? 'feed-chip on' : 'feed-chip'} aria-pressed={minSalary === n} onClick={() => setMinSalary(n)}>
                {n === 0 ? t('feedMinSalaryAny', '指定なし') : `¥${n.toLocaleString('ja-JP')}+`}
              </button>
            ))}
          </div>

          <h3>{t('feedSectionLicenses', '必要な免許')}</h3>
          <div className="feed-chips">
            {LICENSE_OPTIONS.map((o) => {
              const on = licenses.includes(o.id);
              return (
                <button key={o.id} type="button" className={on ? 'feed-chip on' : 'feed-chip'} aria-pressed={on}
                  onClick={() => setLicenses(on ? licenses.filter((l) => l !== o.id) : [...licenses, o.id])}>
                  {t(o.labelKey)}
                </button>
              );
            })}
          </div>

          <h3>{t('feedSectionEmployment', '雇用形態')}</h3>
          {chips(EMPLOYMENT_OPTIONS, 'selectedEmploymentTypes')}
          <h3>{t('feedSectionDuration', '勤務期間')}</h3>
          {chips(DURATION_OPTIONS, 'selectedDurations')}
          <h3>{t('feedSectionTimeSlot', '勤務時間帯')}</h3>
          {chips(TIME_SLOT_OPTIONS, 'selectedTimeSlots')}
          <h3>{t('feedSectionSpecial', '特徴')}</h3>
          {chips(SPECIAL_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionShift', '勤務シフト')}</h3>
          {chips(SHIFT_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionHoliday', '休日・休暇')}</h3>
          {chips(HOLIDAY_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionTruck', '車両・装備')}</h3>
          {chips(TRUCK_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionLoading', '荷役作業')}</h3>
          {chips(LOADING_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionHighway', '高速道路')}</h3>
          {chips(HIGHWAY_OPTIONS, 'selectedFeatures')}
          <h3>{t('feedSectionChannel', '採用経路・トラック')}</h3>
          {chips(CHANNEL_OPTIONS, 'selectedFeatures')}

          <label className="feed-check">
            <input type="checkbox" checked={filters.verifiedOnly} onChange={(e) => patch({ verifiedOnly: e.target.checked })} /> {t('feedVerifiedOnly', '認証済み企業のみ')}
          </label>
          <button type="button" className="feed-button" onClick={reset}>
            <Filter size={14} aria-hidden="true" /> {t('feedResetFilters', '条件をリセット')}
          </button>
        </section>
      )}

      {!feedState.isOnline ? (
        <div className="feed-pill offline" role="status">{t('offlineBanner', 'オフライン — 保存済みの求人を表示中')}</div>
      ) : pendingVisible > 0 ? (
        <button type="button" className="feed-pill" onClick={() => feed.showPending()}>
          {t('newJobsPill', '{{count}}件の新着求人', { count: pendingVisible })}
        </button>
      ) : null}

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
            {filterActive && <button type="button" className="feed-button" onClick={reset}>{t('feedResetFilters', '条件をリセット')}</button>}
          </div>
        ) : (
          <>
            <p className="feed-count">{t('feedJobsCount', '{{count}}件の求人', { count: visible.length })}</p>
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

      {mapFocus.open && (
        <Suspense fallback={null}>
          <JobMapModal jobs={visible} focusId={mapFocus.jobId} onClose={() => setMapFocus({ open: false })} onOpenJob={props.onJobClick} />
        </Suspense>
      )}
    </div>
  );
}
