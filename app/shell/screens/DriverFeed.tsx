import { Search } from 'lucide-react';
import { useT } from '../../i18n';
import { ComingSoonPanel } from '../ComingSoon';
import type { ListingRequest } from '../ShellRoot';

/** The jobs tab until the listing feed ships: says what is coming and echoes what was asked for. */
export default function DriverFeed({ searchText, segment, listingRequest }: { searchText: string; segment: string; listingRequest: ListingRequest | null }) {
  const { t } = useT();
  return (
    <div className="tab-screen" data-screen="jobs" data-search={searchText} data-segment={segment}
      data-requested-listing={listingRequest ? `${listingRequest.type}:${listingRequest.id}` : undefined}>
      <ComingSoonPanel feature="jobs">
        {listingRequest && <p className="request-chip">{t('requestedJob', '求人 #{{id}} はここで開きます', { id: listingRequest.id })}</p>}
        {searchText && <p className="request-chip"><Search size={14} aria-hidden="true" /> {t('requestedSearch', '「{{query}}」の検索結果はここに表示されます', { query: searchText })}</p>}
      </ComingSoonPanel>
    </div>
  );
}
