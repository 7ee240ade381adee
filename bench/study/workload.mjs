// The study benchmarks, run the same way in Node and in Chromium: 100,000 card reviews through the
// engine (numeric review records, one call per round of 10,000 reviews; and the JSON call for
// comparison) against ts-fsrs doing the same reviews, and the 24-stroke character judge (with the full
// swap search) against a plain JavaScript port.
export async function runStudyWorkload(runtime, wasmBytes, tsFsrs, judgePort, strokes) {
  const engine = await runtime.instantiateEngine(wasmBytes);
  const DAY = 86_400_000;
  const start = Date.UTC(2026, 0, 1);
  const ratings = ['again', 'hard', 'good', 'easy'];
  let seed = 12345;
  const random = () => ((seed = (seed * 1664525 + 1013904223) >>> 0) / 4294967296);

  // 100,000 reviews: 10,000 cards, 10 reviews each, every review on the card the previous one produced.
  const CARDS = 10_000, ROUNDS = 10;
  const plan = Array.from({ length: ROUNDS }, () => Array.from({ length: CARDS }, () => [1 + Math.floor(random() * 4), 1 + Math.floor(random() * 20)]));
  const now = () => performance.now();

  let cards = Array.from({ length: CARDS }, (_, i) => ({ key: `kanji:k${i}`, dueAt: start }));
  let times = new Array(CARDS).fill(start);
  let t0 = now();
  for (const round of plan) {
    const calls = cards.map((c, i) => [c, ratings[round[i][0] - 1], times[i]]);
    const [result] = engine.call([{ fn: 'scheduleCards', args: [calls] }]);
    cards = result.value;
    times = times.map((t, i) => t + round[i][1] * DAY);
  }
  const engineMs = now() - t0;

  // The same reviews as numeric records: the cards stay in one Float64Array, each round writes its
  // ratings and times into it and schedules all 10,000 in one call.
  const W = runtime.SCHEDULE_RECORD_WIDTH, F = runtime.SCHEDULE_FIELDS;
  const records = new Float64Array(CARDS * W);
  for (let i = 0; i < CARDS; i++) {
    records[i * W + F.lastReviewAt] = NaN;
    records[i * W + F.dueAt] = start;
  }
  times = new Array(CARDS).fill(start);
  t0 = now();
  for (const round of plan) {
    for (let i = 0; i < CARDS; i++) {
      records[i * W + F.rating] = round[i][0];
      records[i * W + F.now] = times[i];
    }
    engine.scheduleRecords(records);
    for (let i = 0; i < CARDS; i++) times[i] += round[i][1] * DAY;
  }
  const batchMs = now() - t0;
  const batchAgrees = cards.every((c, i) => c.dueAt === records[i * W + F.dueAt] && c.reps === records[i * W + F.reps]);

  const f = tsFsrs.fsrs({ enable_fuzz: false });
  let fcards = Array.from({ length: CARDS }, () => tsFsrs.createEmptyCard(new Date(start)));
  times = new Array(CARDS).fill(start);
  t0 = now();
  for (const round of plan) {
    fcards = fcards.map((c, i) => f.next(c, new Date(times[i]), round[i][0]).card);
    times = times.map((t, i) => t + round[i][1] * DAY);
  }
  const tsFsrsMs = now() - t0;

  // The 24-stroke character, drawn with a small wobble. The writing screen sends strokes in the compact
  // form (flat x, y lists, coordinates to 2 decimals); the point objects at full precision are timed too.
  const paths = strokes;
  const flat = engine.call(paths.map((p) => ({ fn: 'flattenStrokePath', args: [p, 48] }))).map((r) => r.value);
  const drawn = flat.map((pts) => pts.map((p) => ({ x: p.x + (random() - 0.5) * 1.5, y: p.y + (random() - 0.5) * 1.5 })));
  const compact = drawn.map((pts) => pts.flatMap((p) => [Math.round(p.x * 100) / 100, Math.round(p.y * 100) / 100]));
  const RUNS = 200;
  const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const judgeTimes = [], objectTimes = [], portTimes = [];
  let verdict, objectVerdict;
  for (let r = 0; r < RUNS; r++) {
    t0 = now();
    [verdict] = engine.call([{ fn: 'judgeCharacter', args: [compact, paths, { mode: 'blank' }] }]);
    judgeTimes.push(now() - t0);
    t0 = now();
    [objectVerdict] = engine.call([{ fn: 'judgeCharacter', args: [drawn, paths, { mode: 'blank' }] }]);
    objectTimes.push(now() - t0);
    t0 = now();
    judgePort.judgeCharacterPort(drawn, paths);
    portTimes.push(now() - t0);
  }
  return {
    reviews: CARDS * ROUNDS,
    engineMs,
    batchMs,
    batchAgrees,
    tsFsrsMs,
    judgeMs: median(judgeTimes),
    judgeObjectsMs: median(objectTimes),
    portMs: median(portTimes),
    judgeScore: verdict.value.score,
    judgeObjectsScore: objectVerdict.value.score,
  };
}
