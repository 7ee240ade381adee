import { useRef } from 'react';
import DriverFeed from '../../jobs/DriverFeed';
import { useApplications } from '../../jobs/applications';
import type { FeedRootFilters } from '../../jobs/feedFilterState';
import type { JobListing } from '../../jobs/types';
import { useShell } from '../ShellContext';
import type { SearchState } from '../shellTypes';

/**
 * The jobs tab: the driver feed over the filters the shell keeps (links and the home cards set some of
 * them), so every filter survives a switch to another tab and back.
 */
export default function JobsTab({ search, setSearch }: { search: SearchState; setSearch: (patch: Partial<SearchState>) => void }) {
  const shell = useShell();
  const apps = useApplications();
  // A reset changes many filters in one event: each change builds on the previous one, not on the
  // value this render saw.
  const latest = useRef(search.feed);
  latest.current = search.feed;
  const setFeed = <K extends keyof FeedRootFilters>(key: K) => (value: FeedRootFilters[K]) => {
    latest.current = { ...latest.current, [key]: value };
    setSearch({ feed: latest.current });
  };
  const feed = search.feed;
  return (
    <div className="jobs-tab" data-screen="jobs" data-search={search.jobText} data-segment={search.jobSegment}>
      <DriverFeed
        userRole={shell.userRole ?? 'guest'}
        profileData={shell.profileData}
        searchQuery={search.jobText}
        setSearchQuery={(q) => setSearch({ jobText: q })}
        activeSegment={search.jobSegment}
        setActiveSegment={(s) => setSearch({ jobSegment: s })}
        selectedPrefecture={search.prefecture}
        setSelectedPrefecture={(p) => setSearch({ prefecture: p })}
        filters={feed.filters}
        setFilters={setFeed('filters')}
        selectedLicenses={feed.licenses}
        setSelectedLicenses={setFeed('licenses')}
        selectedLangLevel={feed.langLevel}
        setSelectedLangLevel={setFeed('langLevel')}
        selectedBenefits={feed.benefits}
        setSelectedBenefits={setFeed('benefits')}
        minSalary={feed.minSalary}
        setMinSalary={setFeed('minSalary')}
        selectedCity={feed.city}
        setSelectedCity={setFeed('city')}
        stationQuery={feed.stationQuery}
        setStationQuery={setFeed('stationQuery')}
        onlyNearStation={feed.onlyNearStation}
        setOnlyNearStation={setFeed('onlyNearStation')}
        scrollToTopTrigger={shell.scrollToTopTrigger}
        applications={apps.jobApplications}
        onApply={(job: JobListing) => void apps.applyToJob(job)}
        onShoukai={(job: JobListing) => void apps.share(job)}
        onJobClick={(job: JobListing) => shell.onJobClick(job)}
      />
    </div>
  );
}
