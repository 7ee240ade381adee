// Moving listings to the trash and back: the device copy changes at once, each server call runs on its
// own, and every item whose call fails is put back as it was, so one failure never undoes the others.
import type { AdKind } from './form';
import { adKey } from './hiddenSet';

export interface ListingRef {
  kind: AdKind;
  id: string;
}

export interface TrashDeps {
  hide(keys: string[]): void;
  unhide(keys: string[]): void;
  setStatus(item: ListingRef, status: 'trashed' | 'active'): void;
  server(item: ListingRef): Promise<void>;
  /** True for records the server has never seen (device-only or demo ids): nothing to send. */
  isDeviceOnly(item: ListingRef): boolean;
  notifyChanged(): void;
}

export const TRASH_FAILED_TEXT = { key: 'trashRevertedMessage', def: 'サーバーへの移動に失敗したため、元の状態に戻しました。通信環境を確認して再度お試しください。' };
export const RESTORE_FAILED_TEXT = { key: 'restoreRevertedMessage', def: 'サーバーからの復元に失敗したため、元の状態に戻しました。通信環境を確認して再度お試しください。' };

export const isDeviceOnlyId = (id: string) => id.startsWith('local_') || id.startsWith('dev-');

/** Resolves with the items that were put back because the server refused or could not be reached. */
export async function moveToTrash(items: ListingRef[], deps: TrashDeps): Promise<ListingRef[]> {
  deps.hide(items.map((i) => adKey(i.kind, i.id)));
  const remote = items.filter((i) => !deps.isDeviceOnly(i));
  for (const item of remote) deps.setStatus(item, 'trashed');
  const results = await Promise.allSettled(remote.map((item) => deps.server(item)));
  const failed = remote.filter((_, i) => results[i].status === 'rejected');
  for (const item of failed) {
    deps.unhide([adKey(item.kind, item.id)]);
    deps.setStatus(item, 'active');
  }
  deps.notifyChanged();
  return failed;
}

export async function restoreFromTrash(items: ListingRef[], deps: TrashDeps): Promise<ListingRef[]> {
  deps.unhide(items.map((i) => adKey(i.kind, i.id)));
  const remote = items.filter((i) => !deps.isDeviceOnly(i));
  for (const item of remote) deps.setStatus(item, 'active');
  const results = await Promise.allSettled(remote.map((item) => deps.server(item)));
  const failed = remote.filter((_, i) => results[i].status === 'rejected');
  for (const item of failed) {
    deps.hide([adKey(item.kind, item.id)]);
    deps.setStatus(item, 'trashed');
  }
  deps.notifyChanged();
  return failed;
}
