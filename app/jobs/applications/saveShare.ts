// Saving a listing to the driver's profile and sharing it with the sharer's referral.
import { rememberAndSignIn } from './applyShared';
import type { ApplicationsStore } from './applicationsStore';
import { idText } from './ids';
import { buildShareLink, shareLink, shareToastText, SHARE_TOAST_MS } from './share';
import { isRecordObject, type RawRecord } from './types';

export type SaveKind = 'jobs' | 'schools';
const MAX_INLINE_IMAGE = 8192;

function blankLargeImages(listing: RawRecord): RawRecord {
  const out = { ...listing };
  for (const field of ['logo', 'image']) {
    const value = out[field];
    if (typeof value === 'string' && value.startsWith('data:') && value.length > MAX_INLINE_IMAGE) out[field] = '';
  }
  return out;
}

export function isSaved(profile: RawRecord, listingId: unknown, kind: SaveKind): boolean {
  const saved = isRecordObject(profile.savedItems) ? profile.savedItems : {};
  const list = Array.isArray(saved[kind]) ? (saved[kind] as unknown[]) : [];
  const id = idText(listingId);
  return list.some((item) => isRecordObject(item) && idText(item.id) === id);
}

export async function toggleSave(core: ApplicationsStore, listing: RawRecord | null | undefined, kind: SaveKind): Promise<void> {
  const viewer = core.env.viewer();
  const id = idText(listing?.id);
  if (!listing || !id || viewer.role === 'company' || viewer.role === 'agency') return;
  if (!viewer.userId && !viewer.isPreview) {
    rememberAndSignIn(core, 'save', listing, { saveType: kind });
    return;
  }
  const saved = isRecordObject(viewer.profile.savedItems) ? viewer.profile.savedItems : {};
  const list = (Array.isArray(saved[kind]) ? saved[kind] : []) as RawRecord[];
  const next = isSaved(viewer.profile, id, kind)
    ? list.filter((item) => !(isRecordObject(item) && idText(item.id) === id))
    : [blankLargeImages(listing), ...list];
  const savedItems = { jobs: [], schools: [], ...saved, [kind]: next };
  try {
    await core.env.updateProfile({ savedItems });
  } catch (error) {
    console.warn('[applications] saving the listing failed:', (error as Error)?.message ?? error);
  }
}

/** `resuming`: after sign-in the share sheet cannot open without a fresh tap, so the link is copied. */
export async function share(core: ApplicationsStore, listing: RawRecord | null | undefined, resuming = false): Promise<void> {
  const viewer = core.env.viewer();
  if (!listing || !viewer.referralEnabled) return;
  if (!viewer.userId && !viewer.isPreview) {
    rememberAndSignIn(core, 'shoukai', listing, {});
    return;
  }
  const link = buildShareLink(listing, viewer.userId);
  const outcome = await shareLink(link, !resuming);
  if (outcome === 'copied' || outcome === 'copy_failed') core.showToast(shareToastText(outcome === 'copied', link.link), SHARE_TOAST_MS);
}
