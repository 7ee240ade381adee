// One learner's study progress on this device: read from local storage through the engine's
// normaliser, committed with coalesced writes (one write per idle moment, not one per rating),
// announced to every open view by a window event, and kept in step with the backend copy.
import type { IntervalPreview, ProgressState, StudyCard, StudyNote, StudyRating } from '../../platform/engineRecords';
import { createCloudPush, type CloudPush } from './cloudPush';
import type { ProgressDeps } from './deps';
import { emptyState, hasContent, intervalsFor, mergeStates, normalizeState, reviewCard } from './engineCalls';
import {
  PROGRESS_UPDATED_EVENT,
  bookmarkKey,
  guestMergedKey,
  inkKey,
  pendingDeleteKey,
  progressKey,
  type UserId,
} from './keys';

export const WRITE_IDLE_TIMEOUT_MS = 150;

export type ItemType = 'kanji' | 'vocab';

export interface ReviewOptions {
  baseCard?: StudyCard | null;
  isRegrade?: boolean;
}

function parseStored(text: string | null): unknown {
  if (text === null) return {};
  try {
    return JSON.parse(text);
  } catch {
    return {}; // truncated or otherwise broken text reads as the empty state
  }
}

const defaultNote = (): StudyNote => ({
  note: '',
  traceCount: 0,
  bestTestScore: 0,
  mastery: 0,
  updatedAt: 0,
  noteUpdatedAt: 0,
});

export function createProgressStore(deps: ProgressDeps) {
  let user: UserId = null;
  let cache: { key: string; text: string | null; state: ProgressState } | null = null;
  let pendingWrite: { key: string; state: ProgressState } | null = null;
  let cancelIdle: (() => void) | null = null;
  const push: CloudPush = createCloudPush(deps);

  function writeNow(key: string, state: ProgressState): void {
    const text = JSON.stringify(state);
    if (deps.storage.set(key, text)) cache = { key, text, state };
  }

  function flushWrite(): void {
    cancelIdle?.();
    cancelIdle = null;
    const write = pendingWrite;
    pendingWrite = null;
    if (write) writeNow(write.key, write.state);
  }

  deps.onPageHide(flushWrite);

  function announce(state: ProgressState): void {
    deps.events.dispatchEvent(new CustomEvent(PROGRESS_UPDATED_EVENT, { detail: state }));
  }

  function readStored(key: string): ProgressState {
    return normalizeState(parseStored(deps.storage.get(key)), deps.now());
  }

  function getProgressState(): ProgressState {
    const key = progressKey(user);
    if (pendingWrite && pendingWrite.key === key) {
      // Another window may have written meanwhile: what it wrote and what waits here are merged.
      const merged = mergeStates(readStored(key), pendingWrite.state, deps.now());
      pendingWrite = null;
      cancelIdle?.();
      cancelIdle = null;
      writeNow(key, merged);
      cache = { key, text: deps.storage.get(key), state: merged };
      return merged;
    }
    const text = deps.storage.get(key);
    if (cache && cache.key === key && cache.text === text) return cache.state;
    const state = normalizeState(parseStored(text), deps.now());
    cache = { key, text, state };
    return state;
  }

  function commitProgressState(next: unknown): ProgressState {
    const key = progressKey(user);
    const state = { ...normalizeState(next, deps.now()), updatedAt: deps.now() };
    if (pendingWrite && pendingWrite.key !== key) flushWrite();
    pendingWrite = { key, state };
    cache = { key, text: deps.storage.get(key), state };
    if (!cancelIdle) {
      cancelIdle = deps.whenIdle(() => {
        cancelIdle = null;
        flushWrite();
      }, WRITE_IDLE_TIMEOUT_MS);
    }
    announce(state);
    return state;
  }

  /** The state as the current reads see it: the pending commit when there is one. */
  function current(): ProgressState {
    if (pendingWrite && pendingWrite.key === progressKey(user)) return pendingWrite.state;
    return getProgressState();
  }

  function pushIfSignedIn(state: ProgressState, immediate = false): void {
    if (user && deps.cloud.enabled()) void push.schedulePush(state, { immediate });
  }

  function commitAndPush(next: unknown): ProgressState {
    const state = commitProgressState(next);
    pushIfSignedIn(state);
    return state;
  }

  function mergeGuestInto(userId: string): void {
    const guest = readStored(progressKey(null));
    const stamp = guest.updatedAt || 1;
    const merged = Number(deps.storage.get(guestMergedKey(userId)) ?? 0);
    if (!hasContent(guest) || !(stamp > merged)) return;
    const state = commitProgressState(mergeStates(current(), guest, deps.now()));
    deps.storage.set(guestMergedKey(userId), String(stamp));
    pushIfSignedIn(state);
  }

  return {
    getProgressState,
    commitProgressState,

    selectProgressUser(next: string | null): void {
      const id = next || null;
      if (id === user) return;
      flushWrite();
      push.cancelPending();
      cache = null;
      user = id;
      if (id) mergeGuestInto(id);
      announce(current());
    },

    activeUser: (): UserId => user,

    ensureCard(itemType: ItemType, itemId: string, jlpt = 'N5'): StudyCard {
      const state = current();
      const key = `${itemType}:${itemId}`;
      if (state.cards[key]) return state.cards[key];
      const now = deps.now();
      const card: StudyCard = {
        key,
        itemType,
        itemId,
        jlpt: jlpt || 'N5',
        state: 'new',
        difficulty: 5,
        stability: 0,
        reps: 0,
        lapses: 0,
        lastReviewAt: null,
        dueAt: now,
        scheduledDays: 0,
        mastery: 0,
      };
      commitAndPush({ ...state, cards: { ...state.cards, [key]: card } });
      return card;
    },

    recordReview(
      itemType: ItemType,
      itemId: string,
      rating: StudyRating,
      jlpt = 'N5',
      options: ReviewOptions = {},
    ): { card: StudyCard; state: ProgressState } {
      const result = reviewCard(current(), itemType, itemId, rating, jlpt, options, deps.now());
      return { card: result.card, state: commitAndPush(result.state) };
    },

    previewIntervals(card: StudyCard): IntervalPreview[] {
      return intervalsFor(card, deps.now());
    },

    getDueCards(now: number = deps.now()): StudyCard[] {
      return Object.values(current().cards)
        .filter((c) => c.dueAt <= now)
        .sort((a, b) => a.dueAt - b.dueAt);
    },

    updateNote(noteKey: string, patch: Partial<StudyNote>, { syncCloud = false } = {}): StudyNote {
      const state = current();
      const now = deps.now();
      const note: StudyNote = { ...defaultNote(), ...state.notes[noteKey], ...patch, updatedAt: now };
      if ('note' in patch) note.noteUpdatedAt = now;
      if (note.bestTestScore > note.mastery) note.mastery = Math.min(100, Math.max(0, Math.round(note.bestTestScore)));
      const next = commitProgressState({ ...state, notes: { ...state.notes, [noteKey]: note } });
      if (syncCloud) pushIfSignedIn(next);
      return next.notes[noteKey] ?? note;
    },

    setBestSprintScore(score: number): void {
      const value = Math.max(0, Math.floor(Number(score) || 0));
      const state = current();
      if (value <= state.stats.bestSprintScore) return;
      commitAndPush({ ...state, stats: { ...state.stats, bestSprintScore: value } });
    },

    /** Merges the backend copy into the local state (studio open); owed deletes go first. */
    async pullProgressFromCloud(): Promise<ProgressState> {
      const local = current();
      if (!user || !deps.cloud.enabled()) return local;
      const markerKey = pendingDeleteKey(user);
      if (deps.storage.get(markerKey) !== null) {
        try {
          if ((await deps.cloud.delete()).ok) deps.storage.remove(markerKey);
        } catch {
          /* still owed; tried again on the next pull */
        }
        return local;
      }
      let remote: unknown;
      try {
        const response = await deps.cloud.get();
        if (!response.ok) return local;
        const body = (await response.json()) as Record<string, unknown> | null;
        if (!body || typeof body !== 'object') return local;
        remote = 'state' in body ? body.state : 'data' in body ? body.data : body;
      } catch {
        return local;
      }
      if (remote === null || remote === undefined) return local;
      return commitProgressState(mergeStates(current(), remote, deps.now()));
    },

    /** Deletes the cloud copy now; false when it could not be deleted. */
    async deleteCloudProgress(): Promise<boolean> {
      if (!user || !deps.cloud.enabled()) return false;
      try {
        return (await deps.cloud.delete()).ok;
      } catch {
        return false;
      }
    },

    async resetProgress({ syncCloud = false } = {}): Promise<ProgressState> {
      push.cancelPending();
      cancelIdle?.();
      cancelIdle = null;
      pendingWrite = null;
      for (const key of [progressKey(user), bookmarkKey(user), inkKey(user)]) deps.storage.remove(key);
      if (user) deps.storage.remove(guestMergedKey(user));
      if (syncCloud && user && deps.cloud.enabled()) {
        const markerKey = pendingDeleteKey(user);
        deps.storage.set(markerKey, String(deps.now()));
        let deleted = false;
        try {
          deleted = (await deps.cloud.delete()).ok;
        } catch {
          deleted = false;
        }
        if (deleted) deps.storage.remove(markerKey);
        else deps.storage.set(markerKey, String(deps.now()));
      }
      cache = null;
      return commitProgressState(emptyState(deps.now()));
    },

    schedulePush: push.schedulePush,
    flushPendingWrite: flushWrite,
  };
}

export type ProgressStore = ReturnType<typeof createProgressStore>;
