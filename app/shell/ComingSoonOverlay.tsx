import { useT } from '../i18n';
import { AppSheet } from '../ui/AppSheet';
import { ComingSoonPanel } from './ComingSoon';
import { FEATURES } from './features';

export function ComingSoonOverlay({ feature, onClose }: { feature: string; onClose: () => void }) {
  const { t } = useT();
  const info = FEATURES[feature] ?? FEATURES.profile;
  return (
    <AppSheet open onClose={onClose} title={t(info.title.key, info.title.def)} hideTitle>
      <ComingSoonPanel
        feature={feature}
        actions={<button type="button" className="btn btn--primary" onClick={onClose}>{t('gotIt', 'わかりました')}</button>}
      />
    </AppSheet>
  );
}
