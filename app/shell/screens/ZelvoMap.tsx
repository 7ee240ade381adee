import { useT } from '../../i18n';
import { AppSheet } from '../../ui/AppSheet';
import { ComingSoonPanel } from '../ComingSoon';

/** Stays mounted for a while after closing (the shell keeps it alive); shows only while open. */
export default function ZelvoMap({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useT();
  return (
    <AppSheet open={open} onClose={onClose} title={t('featureMapTitle', 'トラックマップ')} hideTitle className="sheet--tall" layer="underTabBar">
      <div data-overlay="map">
        <ComingSoonPanel feature="map" />
      </div>
    </AppSheet>
  );
}
