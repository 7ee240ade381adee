// The skilled-worker preparation notice over every tab: the apply flow (jobs) records the refusal, the
// notice itself belongs to education, and only the shell may put the two together.
import { useApplications } from '../jobs/applications';
import { PrepRequiredModal } from './screens';

export function SswPrepModalHost({ onOpenPassport }: { onOpenPassport: () => void }) {
  const { prepModal, closePrepModal } = useApplications();
  if (!prepModal) return null;
  return <PrepRequiredModal open missingItems={prepModal.missingItems} jobTitle={prepModal.jobTitle} onClose={closePrepModal} onOpenPassport={onOpenPassport} />;
}
