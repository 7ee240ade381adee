// Where the learner left the studio (mode, pack, page, character or word), per user.
import type { KeyValueStore } from './deps';
import { bookmarkKey, type UserId } from './keys';

export interface StudyBookmark {
  mode: 'kanji' | 'vocab';
  packId: string;
  pageIdx: number;
  charOrWord: string;
  updatedAt: number;
}

export function createBookmarks(storage: KeyValueStore, now: () => number, user: () => UserId) {
  let cache: { key: string; text: string | null; value: StudyBookmark | null } | null = null;

  return {
    saveStudyBookmark(input: Partial<StudyBookmark>): StudyBookmark {
      const page = Math.floor(Number(input.pageIdx));
      const bookmark: StudyBookmark = {
        mode: input.mode === 'vocab' ? 'vocab' : 'kanji',
        packId: typeof input.packId === 'string' && input.packId ? input.packId : 'N5',
        pageIdx: Number.isFinite(page) && page > 0 ? page : 0,
        charOrWord: typeof input.charOrWord === 'string' ? input.charOrWord.trim() : '',
        updatedAt: now(),
      };
      storage.set(bookmarkKey(user()), JSON.stringify(bookmark));
      return bookmark;
    },

    getStudyBookmark(): StudyBookmark | null {
      const key = bookmarkKey(user());
      const text = storage.get(key);
      if (cache && cache.key === key && cache.text === text) return cache.value;
      let value: StudyBookmark | null = null;
      try {
        const parsed = text === null ? null : JSON.parse(text);
        if (parsed && typeof parsed === 'object') value = parsed as StudyBookmark;
      } catch {
        value = null;
      }
      cache = { key, text, value };
      return value;
    },
  };
}
