// Review cards to and from the engine's numeric review records (SCHEDULE_FIELDS), for the suites that
// run the same reviews through the JSON call and the record batch.
import { SCHEDULE_FIELDS as F, SCHEDULE_RECORD_WIDTH } from '../../app/platform/engine-runtime.js';

const STATES = ['new', 'learning', 'review', 'relearning'];
const RATINGS = { again: 1, hard: 2, good: 3, easy: 4 };

const num = (v) => (typeof v === 'number' ? v : NaN);

/** Records for [card, rating, now] reviews, the way the app would write them. */
export function reviewRecords(reviews) {
  const records = new Float64Array(reviews.length * SCHEDULE_RECORD_WIDTH);
  reviews.forEach(([card, rating, now], i) => {
    const r = records.subarray(i * SCHEDULE_RECORD_WIDTH, (i + 1) * SCHEDULE_RECORD_WIDTH);
    r[F.state] = STATES.includes(card.state) ? STATES.indexOf(card.state) : NaN;
    for (const name of ['difficulty', 'stability', 'reps', 'lapses', 'lastReviewAt', 'dueAt', 'scheduledDays', 'mastery']) {
      r[F[name]] = num(card[name]);
    }
    r[F.rating] = typeof rating === 'number' ? rating : (RATINGS[rating] ?? 3);
    r[F.now] = now;
  });
  return records;
}

/** The card of record i in the JSON form, with the strings records do not carry taken from `like`. */
export function recordCard(records, i, like) {
  const r = records.subarray(i * SCHEDULE_RECORD_WIDTH, (i + 1) * SCHEDULE_RECORD_WIDTH);
  return {
    key: like.key,
    itemType: like.itemType,
    itemId: like.itemId,
    jlpt: like.jlpt,
    state: STATES[r[F.state]],
    difficulty: r[F.difficulty],
    stability: r[F.stability],
    reps: r[F.reps],
    lapses: r[F.lapses],
    lastReviewAt: Number.isNaN(r[F.lastReviewAt]) ? null : r[F.lastReviewAt],
    dueAt: r[F.dueAt],
    scheduledDays: r[F.scheduledDays],
    mastery: r[F.mastery],
  };
}

/** The card as the JSON call writes it: numbers to 15 significant digits (records carry all 17). */
export function asWritten(card) {
  return Object.fromEntries(
    Object.entries(card).map(([k, v]) => [k, typeof v === 'number' ? Number(v.toPrecision(15)) : v]),
  );
}
