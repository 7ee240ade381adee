// The study engine (WebAssembly) as typed calls; every call passes the clock and the local date.
import { callEngine } from '../../platform/engine';
import type {
  CompactProgressState,
  IntervalPreview,
  ProgressState,
  StudyCard,
  StudyRating,
} from '../../platform/engineRecords';
import { localDate } from './localDate';

export function normalizeState(raw: unknown, now: number): ProgressState {
  return callEngine('normalizeProgressState', raw, now, localDate(now));
}

export function mergeStates(local: unknown, incoming: unknown, now: number): ProgressState {
  return callEngine('mergeProgressStates', local, incoming, now, localDate(now));
}

export function compactState(state: unknown, now: number): CompactProgressState {
  return callEngine('encodeProgressCompact', state, now, localDate(now));
}

export function reviewCard(
  state: ProgressState,
  itemType: 'kanji' | 'vocab',
  itemId: string,
  rating: StudyRating,
  jlpt: string,
  options: { baseCard?: StudyCard | null; isRegrade?: boolean },
  now: number,
): { card: StudyCard; state: ProgressState } {
  return callEngine('recordReview', state, itemType, itemId, rating, jlpt, options, now, localDate(now));
}

export function intervalsFor(card: StudyCard, now: number): IntervalPreview[] {
  return callEngine('previewIntervals', card, now);
}

export function emptyState(now: number): ProgressState {
  return normalizeState({}, now);
}

export function hasContent(state: ProgressState): boolean {
  return (
    Object.keys(state.cards).length > 0 ||
    Object.keys(state.notes).length > 0 ||
    state.stats.totalReviews > 0 ||
    state.stats.bestSprintScore > 0
  );
}
