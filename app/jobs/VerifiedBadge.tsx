// The verified seal shown next to a company name: a blue scalloped badge with a white check.
import { useT } from '../i18n';

export function VerifiedBadge({ verifiedAt, size = 18 }: { verifiedAt?: string | null; size?: number }) {
  const { t } = useT();
  const month = verifiedAt && /^\d{4}-\d{2}/.test(verifiedAt) ? verifiedAt.slice(0, 7) : '';
  const label = month
    ? t('verifiedByZelvoAt', 'Zelvo認証済み · {{date}}', { date: month })
    : t('verifiedByZelvo', 'Zelvo認証済み');
  return (
    <svg className="verified-badge" width={size} height={size} viewBox="0 0 24 24" role="img" aria-label={label}>
      <title>{label}</title>
      <path
        fill="#1d9bf0"
        d="M12 1.5l2.3 1.7 2.8-.4 1.2 2.6 2.6 1.2-.4 2.8 1.7 2.3-1.7 2.3.4 2.8-2.6 1.2-1.2 2.6-2.8-.4L12 22.5l-2.3-1.7-2.8.4-1.2-2.6-2.6-1.2.4-2.8L1.5 12l1.7-2.3-.4-2.8 2.6-1.2 1.2-2.6 2.8.4z"
      />
      <path fill="none" stroke="#fff" strokeWidth="2.2" strokeLinecap="round" strokeLinejoin="round" d="M7.5 12.3l3 3 6-6.3" />
    </svg>
  );
}
