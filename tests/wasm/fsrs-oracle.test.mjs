// The engine's scheduler against an independent FSRS-5 implementation (ts-fsrs, configured with the same
// weights at 90 % retention) over 10,000 seeded random review histories. Every review is checked against
// the oracle applied to the card the engine produced one step earlier, so a single wrong step is caught
// where it happens instead of drifting through the rest of the history. Every round also goes through
// the numeric record batch, which must give the very cards the JSON call gives.
//
// Where the app deliberately schedules differently from stock FSRS, the test says so and checks the
// app's own rule, still fed by the oracle's memory state:
// - learning steps: a miss waits 10 minutes, "hard" on a new card 1 day (ts-fsrs: its learning steps);
// - intervals of review cards grow from the last scheduled interval (hard <= 1.2x, good >= +1 day,
//   easy >= +2 days and >= 1.25x the FSRS interval) instead of ts-fsrs's hard/good/easy ordering;
// - same-day "hard" lets stability fall by e^(w17 * (w18 - 1)) as FSRS-5 defines it, where ts-fsrs
//   (FSRS-6 generation) holds it at 1x;
// - after a lapse the FSRS-5 lapse stability is used as is, without ts-fsrs's cap at S / e^(w17 * w18);
// - stabilities never go below 0.1 (ts-fsrs: 0.001), and are not capped at ts-fsrs's 36,500 days: a
//   review whose oracle stability sits on that cap is checked only for reaching it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FSRSAlgorithm, Rating, createEmptyCard, fsrs, generatorParameters } from 'ts-fsrs';
import { loadEngine } from './engine.mjs';
import { asWritten, recordCard, reviewRecords } from './review-records.mjs';

const W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192, 1.01925, 1.9395,
  0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621];
const DAY = 86_400_000;
const STEP = 600_000;
const HISTORIES = 10_000;
const RATINGS = ['again', 'hard', 'good', 'easy'];

// ts-fsrs implements FSRS-6; FSRS-5 is its special case w19 = 0 (no stability term in same-day reviews)
// and w20 = 0.5 (decay). Handing it only the 19 weights would fill in w19 = 0.01, and so would its
// parameter clipping with short-term scheduling switched on; the test calls the same-day formula
// directly, so the switch only matters for that clipping.
const W_FSRS6 = [...W, 0, 0.5];

const engine = await loadEngine();
const oracle = new FSRSAlgorithm(
  generatorParameters({ w: W_FSRS6, request_retention: 0.9, enable_fuzz: false, enable_short_term: false }),
);
// The stock scheduler without learning steps: a new card rated good or easy goes straight to review,
// as in the app.
const oracleScheduler = fsrs({
  w: W_FSRS6, request_retention: 0.9, enable_fuzz: false, enable_short_term: false, learning_steps: [], relearning_steps: [],
});

function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const interval = (s) => Math.max(1, Math.round(s));
const isNew = (c) => c.state === 'new' || c.lastReviewAt == null || c.stability <= 0;

// What the app's rules give for one review, with every memory-state number taken from the oracle.
function expected(card, rating, now) {
  const g = RATINGS.indexOf(rating) + 1;
  if (isNew(card)) {
    const difficulty = Math.min(10, Math.max(1, oracle.init_difficulty(g)));
    const stability = oracle.init_stability(g);
    if (g === 1) return { state: 'learning', difficulty, stability, dueAt: now + STEP, agreed: false };
    if (g === 2) return { state: 'learning', difficulty, stability, dueAt: now + DAY, agreed: false };
    const stock = oracleScheduler.next(createEmptyCard(new Date(now)), new Date(now), g).card;
    return { state: 'review', difficulty, stability, dueAt: stock.due.getTime(), agreed: true };
  }
  const d = card.difficulty;
  const s = card.stability;
  const t = Math.max(0, (now - card.lastReviewAt) / DAY);
  const difficulty = oracle.next_difficulty(d, g);
  const shortTerm = (grade) =>
    grade === 2
      ? Math.max(0.1, s * Math.exp(W[17] * (-1 + W[18]))) // FSRS-5's same-day hard, see above
      : Math.max(0.1, oracle.next_short_term_stability(s, grade));
  if (card.state === 'learning' || card.state === 'relearning') {
    if (g === 1) return { state: card.state, difficulty, stability: shortTerm(1), dueAt: now + STEP };
    const stabilityFor = (grade) =>
      t < 1 ? shortTerm(grade) : oracle.next_recall_stability(d, s, oracle.forgetting_curve(t, s), grade);
    const stability = stabilityFor(g);
    let days = interval(stability);
    if (g === 4) days = Math.max(interval(stabilityFor(3)) + 1, days);
    const state = g === 2 && stability < 1 ? card.state : 'review';
    return { state, difficulty, stability, dueAt: now + days * DAY };
  }
  const r = oracle.forgetting_curve(t, s);
  if (g === 1) {
    const stability = Math.max(0.1, oracle.next_forget_stability(d, s, r));
    return { state: 'relearning', difficulty, stability, dueAt: now + STEP };
  }
  const stability = oracle.next_recall_stability(d, s, r, g);
  const fsrsDays = interval(stability);
  const p = Math.round(card.scheduledDays || 0);
  let days;
  if (g === 2) days = Math.max(1, Math.min(fsrsDays, Math.max(1, Math.round(1.2 * (p || 1)))));
  else if (g === 3) days = Math.max(1, p + 1, fsrsDays);
  else days = Math.round(Math.max(2, Math.max(1, p) + 2, 1.25 * fsrsDays));
  return { state: 'review', difficulty, stability, dueAt: now + days * DAY };
}

// A stability within a hair of half a day rounds to either interval depending on the last bits of the
// arithmetic (ts-fsrs rounds intermediate values to 8 decimals); its due date is not compared.
const onRoundingEdge = (s) => Math.abs((s % 1) - 0.5) < 1e-4;

function nextGap(card, random) {
  if (card.state === 'learning' || card.state === 'relearning') {
    return random() < 0.6 ? STEP + Math.floor(random() * 6 * 3_600_000) : Math.ceil(random() * 3) * DAY;
  }
  if (card.state === 'review' && random() < 0.1) return Math.floor(random() * 20 * 3_600_000); // early, same day
  // Around the due date, but no learner comes back after more than about three years.
  const due = Math.min(1_000, Math.max(1, card.scheduledDays));
  return Math.max(1, Math.round(due * (0.5 + random()))) * DAY + Math.floor(random() * 3_600_000);
}

function pickRating(random) {
  const x = random();
  return x < 0.15 ? 'again' : x < 0.3 ? 'hard' : x < 0.8 ? 'good' : 'easy';
}

test('the oracle is configured with the FSRS-5 weights', () => {
  assert.deepEqual(Array.from(oracle.parameters.w), W_FSRS6);
  // ts-fsrs rounds the interval factor to 8 decimals; at 90 % retention it is 1.
  assert.ok(Math.abs(oracle.interval_modifier - 1) < 1e-7);
});

test('10,000 random review histories agree with ts-fsrs (and with the app rules where they differ)', () => {
  const random = mulberry32(20240611);
  const start = Date.UTC(2024, 0, 1);
  let cards = Array.from({ length: HISTORIES }, (_, i) => ({
    card: { key: `kanji:k${i}`, itemType: 'kanji', itemId: `k${i}`, dueAt: start },
    now: start + Math.floor(random() * DAY),
    left: 1 + Math.floor(random() * 14),
  }));
  let reviews = 0;
  let stockDueDates = 0;
  const mismatches = [];
  const recordMismatches = [];
  while (cards.length > 0) {
    const ratings = cards.map(() => pickRating(random));
    const results = engine.call(cards.map((h, i) => ({ fn: 'scheduleCard', args: [h.card, ratings[i], h.now] })));
    const records = engine.scheduleRecords(reviewRecords(cards.map((h, i) => [h.card, ratings[i], h.now])));
    cards.forEach((h, i) => {
      assert.equal(results[i].ok, true, results[i].error);
      const got = results[i].value;
      const want = expected(h.card, ratings[i], h.now);
      const viaRecords = asWritten(recordCard(records, i, got));
      if (JSON.stringify(viaRecords) !== JSON.stringify(got) && recordMismatches.length < 5) {
        recordMismatches.push({ before: h.card, rating: ratings[i], now: h.now, got, viaRecords });
      }
      reviews++;
      if (want.agreed) stockDueDates++;
      // Equal to 3 decimals; ts-fsrs rounds its intermediate values (retrievability, factors) to 8
      // decimals, which may move a value sitting on a rounding edge by a hair.
      const close = (a, b) => Math.abs(a - b) <= 0.0005 + 2e-7 * Math.abs(b) + 1e-9;
      if (
        got.state !== want.state ||
        !close(got.difficulty, want.difficulty) ||
        !(want.stability >= 36_500 ? got.stability >= 36_500 : close(got.stability, want.stability)) ||
        (want.stability < 36_500 && !onRoundingEdge(want.stability) && got.dueAt !== want.dueAt) ||
        got.reps !== (h.card.reps ?? 0) + 1
      ) {
        if (mismatches.length < 5) mismatches.push({ before: h.card, rating: ratings[i], now: h.now, got, want });
      }
      h.card = got;
      h.now += nextGap(got, random);
      h.left--;
    });
    cards = cards.filter((h) => h.left > 0);
  }
  assert.deepEqual(mismatches, []);
  assert.deepEqual(recordMismatches, [], 'the record batch and the JSON call differ');
  assert.ok(reviews > 50_000, `only ${reviews} reviews`);
  assert.ok(stockDueDates > 3_000, `only ${stockDueDates} due dates compared with the stock scheduler`);
});
