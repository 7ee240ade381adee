// Generates the benchmark's 2,500 listings from the place data: addresses, wards, stations and lines
// as companies write them (mixed full-width digits, 〒 codes, branches), deterministic across runs.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const dataDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../core/places/data');

function readTsv(name) {
  const lines = readFileSync(join(dataDir, `${name}.tsv`), 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
  const header = lines[0].split('\t');
  return lines.slice(1).map((l) => Object.fromEntries(l.split('\t').map((v, i) => [header[i], v])));
}

export function generateListings(count = 2500) {
  const prefectures = readTsv('prefectures');
  const municipalities = readTsv('municipalities');
  const cities = readTsv('cities');
  const lines = readTsv('lines');
  const stations = readTsv('line_stations');
  const byLine = new Map();
  for (const s of stations) byLine.set(s.line, [...(byLine.get(s.line) ?? []), s.station]);
  const prefById = new Map(prefectures.map((p) => [p.id, p]));
  let seed = 7;
  const next = (n) => ((seed = (seed * 1103515245 + 12345) & 0x7fffffff), seed % n);
  const listings = [];
  for (let i = 0; i < count; i++) {
    const line = lines[next(lines.length)];
    const pref = prefById.get(line.prefecture) ?? prefectures[next(prefectures.length)];
    const muniHere = municipalities.filter((m) => m.prefectureCap.toLowerCase() === pref.id);
    const cityHere = cities.filter((c) => c.prefecture === pref.id);
    const muni = muniHere.length ? muniHere[next(muniHere.length)].kanji : cityHere.length ? cityHere[next(cityHere.length)].name : '';
    const lineStations = byLine.get(line.id) ?? [];
    const station = lineStations.length ? lineStations[next(lineStations.length)] : '';
    const block = `${1 + next(9)}-${1 + next(20)}-${1 + next(30)}`;
    const listing = {
      id: `job_${i}`,
      updatedAt: '2026-12-01T09:00:00Z',
      title: '中型トラックドライバー',
      prefecture: next(3) === 0 ? `${pref.kanji} (${pref.en})` : pref.kanji,
      city: muni,
      fullAddress: `〒${100 + next(800)}-${1000 + next(8999)} ${pref.kanji}${muni}${next(2) ? '本町' : '旭町'}${block}`,
      nearestStation: next(4) === 0 ? `${line.name}・${station}` : station,
      trainLine: line.name,
      walkMinutes: 1 + next(25),
      lat: 35 + next(1000) / 1000,
      lng: 139 + next(1000) / 1000,
    };
    if (next(10) === 0) {
      listing.branches = [{ name: '第二営業所', prefecture: pref.kanji, city: muni, nearestStation: station, trainLine: line.name }];
    }
    listings.push(listing);
  }
  return listings;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const out = process.argv[2];
  const json = JSON.stringify(generateListings(Number(process.argv[3] ?? 2500)));
  if (out) writeFileSync(out, json);
  else process.stdout.write(json);
}
