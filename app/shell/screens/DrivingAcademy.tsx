import { useEffect, useRef } from 'react';
import { Search } from 'lucide-react';
import { useT } from '../../i18n';
import { ComingSoonPanel } from '../ComingSoon';
import type { ListingRequest, SelectedSchool } from '../shellTypes';
import { SchoolDetail } from './SchoolDetail';

export default function DrivingAcademy({ searchText, listingRequest, scrollToTopTrigger, selectedSchool, onCloseSchool }: {
  searchText: string; listingRequest: ListingRequest | null; scrollToTopTrigger: number; selectedSchool?: SelectedSchool | null; onCloseSchool?: () => void;
}) {
  const { t } = useT();
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (scrollToTopTrigger > 0) ref.current?.closest('.main-area')?.scrollTo({ top: 0, behavior: 'smooth' });
  }, [scrollToTopTrigger]);
  if (selectedSchool) {
    return (
      <div ref={ref} className="tab-screen" data-screen="academy">
        <SchoolDetail key={selectedSchool.id} selected={selectedSchool} onBack={onCloseSchool ?? (() => undefined)} />
      </div>
    );
  }
  return (
    <div ref={ref} className="tab-screen" data-screen="academy" data-search={searchText}
      data-requested-listing={listingRequest ? `${listingRequest.type}:${listingRequest.id}` : undefined}>
      <ComingSoonPanel feature="academy">
        {searchText && <p className="request-chip"><Search size={14} aria-hidden="true" /> {t('requestedSearch', '「{{query}}」の検索結果はここに表示されます', { query: searchText })}</p>}
      </ComingSoonPanel>
    </div>
  );
}
