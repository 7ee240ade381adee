// The timed workload, run both in Node and in headless Chromium (serialised into the page, so it uses
// no imports). `runtime` is the app's engine runtime module, `lists` the place strings per language.
export async function runWorkload(runtime, wasmBytes, listings, placeStrings) {
  const now = () => performance.now();
  const langs = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
  const t0 = now();
  const engine = await runtime.instantiateEngine(wasmBytes);
  const instantiateMs = now() - t0;

  const texts = listings.map((l) =>
    [l.fullAddress, l.prefecture, l.city, l.nearestStation, l.trainLine].filter(Boolean).join(' '),
  );

  // Localized forms of every place string, computed once by the engine (not timed): the baseline gets
  // the same replacement table the engine uses.
  const tables = {};
  for (const lang of langs) {
    const calls = placeStrings.map(([kind, s]) => ({ fn: kind, args: [s, lang] }));
    const values = engine.call(calls).map((r) => r.value);
    tables[lang] = placeStrings
      .map(([, s], i) => [s, values[i]])
      .sort((a, b) => b[0].length - a[0].length);
  }

  // The straightforward implementation: every place string, longest first, replaced everywhere.
  const baselineLocalize = (text, table) => {
    let out = text;
    for (const [from, to] of table) if (out.includes(from)) out = out.split(from).join(to);
    return out;
  };

  const time = (fn, rounds = 3) => {
    let best = Infinity;
    for (let i = 0; i < rounds; i++) {
      const s = now();
      fn();
      best = Math.min(best, now() - s);
    }
    return best;
  };

  const wasmLocalizeMs = time(() => {
    for (const lang of langs) engine.call(texts.map((t) => ({ fn: 'localizeFreeText', args: [t, lang] })));
  });
  const baselineLocalizeMs = time(() => {
    for (const lang of langs) for (const t of texts) baselineLocalize(t, tables[lang]);
  }, 1);
  const haystackMs = time(() => {
    for (const lang of langs) engine.call([{ fn: 'buildSearchHaystacks', args: [listings, lang] }]);
  }, 1);
  const filter = { selectedPrefecture: 'tokyo', selectedCities: ['東京23区'], stationQuery: '山手線' };
  const s = now();
  const [first] = engine.call([{ fn: 'filterListings', args: [listings, filter] }]);
  const firstFilterMs = now() - s;
  const refilterMs = time(() => engine.call([{ fn: 'filterListings', args: [listings, filter] }]), 5);
  // As the app re-filters: listings the engine has seen go as references to their cached candidates.
  engine.call([{ fn: 'filterListingsCached', args: [listings, filter] }]);
  const refs = listings.map((l) => ({ cachedRef: { id: l.id, updatedAt: l.updatedAt } }));
  const refilterByRefMs = time(() => engine.call([{ fn: 'filterListingsCached', args: [refs, filter] }]), 5);
  return {
    listings: listings.length,
    instantiateMs,
    wasmLocalizeMs,
    baselineLocalizeMs,
    speedup: baselineLocalizeMs / wasmLocalizeMs,
    haystackMs,
    firstFilterMs,
    refilterMs,
    refilterByRefMs,
    matches: first.value.length,
  };
}
