import { useT } from '../../i18n';
import { AppSheet } from '../AppSheet';
import { ComingSoonPanel } from '../ComingSoon';

export default function JobDetail({ job, onClose }: { job: { id: string | number; title?: string }; onClose: () => void }) {
  const { t } = useT();
  return (
    <AppSheet open onClose={onClose} title={job.title || t('featureJobDetailTitle', '求人の詳細')} className="sheet--tall">
      <div data-overlay="jobDetail" data-job-id={String(job.id)}>
        <ComingSoonPanel feature="jobDetail" />
      </div>
    </AppSheet>
  );
}
