// Local storage keys of the study progress, per user (the guest has the bare keys).
const PROGRESS = 'zelvo_kanji_vocab_progress_v1';
const BOOKMARK = 'zelvo_renshu_bookmark_v1';
const INK = 'zelvo_renshu_ink_v1';

export type UserId = string | null;

const perUser = (base: string, user: UserId) => (user ? `${base}_${user}` : base);

export const progressKey = (user: UserId) => perUser(PROGRESS, user);
export const bookmarkKey = (user: UserId) => perUser(BOOKMARK, user);
export const inkKey = (user: UserId) => perUser(INK, user);
export const guestMergedKey = (user: string) => `zelvo_kanji_guest_merged_v1_${user}`;
export const pendingDeleteKey = (user: UserId) => `zelvo_kanji_pending_delete_${user ?? 'default'}`;

export const PROGRESS_UPDATED_EVENT = 'zelvo-kanji-progress-updated';
