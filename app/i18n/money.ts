const yenGrouping = new Intl.NumberFormat('ja-JP', { maximumFractionDigits: 0 });

/** "¥" and the amount with Japanese digit grouping, whatever the interface language. */
export function formatYen(amount: number | string | null | undefined): string {
  const value = typeof amount === 'string' ? Number(amount.replace(/[,\s¥￥]/g, '')) : amount;
  if (typeof value !== 'number' || !Number.isFinite(value)) return '';
  return `¥${yenGrouping.format(Math.round(value))}`;
}
