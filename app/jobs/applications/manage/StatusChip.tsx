import { useT } from '../../../i18n';

const TEXT: Record<string, { key: string; def: string }> = {
  submitted: { key: 'appStatusSubmitted', def: '新着' },
  reviewed: { key: 'appStatusReviewed', def: '書類審査済み' },
  reviewing: { key: 'appStatusReviewing', def: '審査中' },
  interview: { key: 'appStatusInterview', def: '面接' },
  accepted: { key: 'appStatusAccepted', def: '採用' },
  hired: { key: 'appStatusHired', def: '入社済み' },
  enrolled: { key: 'appStatusEnrolled', def: '入校済み' },
  rejected: { key: 'appStatusRejected', def: '不採用' },
  withdrawn: { key: 'appStatusWithdrawn', def: '取り下げ済み' },
};

export function StatusChip({ status }: { status: string }) {
  const { t } = useT();
  const text = TEXT[status] ?? TEXT.submitted;
  return <span className="app-card__status" data-status-chip={status}>{t(text.key, text.def)}</span>;
}
