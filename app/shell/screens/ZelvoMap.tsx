import { useT } from '../../i18n';
import { AppSheet } from '../AppSheet';
import { ComingSoonPanel } from '../ComingSoon';

export default function ZelvoMap({ onClose }: { onClose: () => void }) {
  const { t } = useT();
  return (
    <AppSheet open onClose={onClose} title={t('featureMapTitle', 'トラックマップ')} hideTitle className="sheet--tall">
      <div data-overlay="map">
        <ComingSoonPanel feature="map" />
      </div>
    </AppSheet>
  );
}
