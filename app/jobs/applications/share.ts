// Share links with the sharer's referral, and copying them when the system share sheet is not available.
import { API_BASE, PUBLIC_WEB_ORIGIN } from '../../api/config';
import { t } from '../../i18n';
import { listingRewardInfo } from './records';
import { normalizeReferrerId } from './referral';
import type { RawRecord } from './types';

const PRODUCT_NAME = 'Zelvo';
export const SHARE_TOAST_MS = 3400;

export interface ShareLink {
  link: string;
  text: string;
}

/** `referrerId` is the sharer's user id; null for a guest, whose link carries no `ref`. */
export function buildShareLink(listing: RawRecord, referrerId: string | null | undefined): ShareLink {
  const info = listingRewardInfo(listing);
  const referrer = normalizeReferrerId(referrerId) || 'guest';
  const query = new URLSearchParams();
  if (referrer !== 'guest') query.set('ref', referrer);
  query.set('adType', info.adType);
  if (info.adId) query.set('adId', info.adId);
  if (info.companyId) query.set('companyId', info.companyId);
  const link = info.adId
    ? `${API_BASE}/s/${info.adType}/${encodeURIComponent(info.adId)}?${query.toString()}`
    : `${PUBLIC_WEB_ORIGIN}/?${query.toString()}`;
  const title = info.title || info.companyName || PRODUCT_NAME;
  const lines = [title];
  if (info.companyName && info.companyName !== title) lines.push(info.companyName);
  lines.push(t('shoukaiDesc', 'Zelvoで見つけたドライバー求人です。条件が合いそうな方にぜひ紹介してください。'));
  return { link, text: lines.join('\n') };
}

/** Clipboard first, then a hidden text area with the copy command (older web views, no permission). */
export async function copyText(value: string): Promise<boolean> {
  try {
    if (typeof navigator !== 'undefined' && navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(value);
      return true;
    }
  } catch {
    /* fall through to the text area */
  }
  try {
    const area = document.createElement('textarea');
    area.value = value;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    const ok = document.execCommand?.('copy') === true;
    area.remove();
    return ok;
  } catch {
    return false;
  }
}

export function shareToastText(copied: boolean, link: string): string {
  return copied
    ? `✓ ${t('shoukaiCopied', '紹介リンクがコピーされました！友達に送りましょう。')}`
    : `${t('shoukaiCopyManually', '下のリンクをコピーして友達に送ってください。')} ${link}`;
}

export type ShareOutcome = 'shared' | 'cancelled' | 'copied' | 'copy_failed';

/** The system share sheet when allowed; otherwise (or when it fails) the clipboard. */
export async function shareLink(share: ShareLink, allowShareSheet: boolean): Promise<ShareOutcome> {
  const nav = typeof navigator !== 'undefined' ? (navigator as Navigator & { share?: (d: ShareData) => Promise<void> }) : null;
  if (allowShareSheet && nav?.share) {
    try {
      await nav.share({ title: share.text.split('\n')[0], text: share.text, url: share.link });
      return 'shared';
    } catch (err) {
      if ((err as Error)?.name === 'AbortError') return 'cancelled';
    }
  }
  return (await copyText(share.link)) ? 'copied' : 'copy_failed';
}
