import DriverFeed from '../../jobs/DriverFeed';
import { useApplications } from '../../jobs/applications';
import type { JobListing } from '../../jobs/types';
import { useShell } from '../ShellContext';
import type { SearchState } from '../ShellRoot';

/** The jobs tab: the driver feed with the search state the shell keeps (links and the home cards set it). */
export default function JobsTab({ search, setSearch }: { search: SearchState; setSearch: (patch: Partial<SearchState>) => void }) {
  const shell = useShell();
  const apps = useApplications();
  return (
    <div className="tab-screen tab-screen--wide" data-screen="jobs" data-search={search.jobText} data-segment={search.jobSegment}>
      <DriverFeed
        userRole={shell.userRole ?? 'guest'}
        profileData={shell.profileData}
        searchQuery={search.jobText}
        setSearchQuery={(q) => setSearch({ jobText: q })}
        activeSegment={search.jobSegment}
        selectedPrefecture={search.prefecture}
        setSelectedPrefecture={(p) => setSearch({ prefecture: p })}
        scrollToTopTrigger={shell.scrollToTopTrigger}
        applications={apps.jobApplications}
        onApply={(job: JobListing) => void apps.applyToJob(job)}
        onShoukai={(job: JobListing) => void apps.share(job)}
        onJobClick={(job: JobListing) => shell.onJobClick(job)}
      />
    </div>
  );
}
