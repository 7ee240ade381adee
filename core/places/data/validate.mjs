#!/usr/bin/env node
// Cross-table check of the place data. The engines embed these tables as they are, so a station without a
// romanisation, a slug that reads back wrong or an alias shared by two places would surface as a wrong or
// missing name in some language at run time; this check catches it at build/test time instead.
//
//   node core/places/data/validate.mjs [DATA_DIR]     prints the counts, lists every problem, exit 1 on any
//
// Plain Node, no dependencies. `validatePlaceData(dir)` returns { errors, counts } for the tests.

import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// Counts the pickers and the localizer are specified against. Wards: one row per distinct ward name of
// Tokyo's 23 wards and of the 20 designated cities as they are today (Hamamatsu reorganised in 2024).
export const EXPECTED_COUNTS = {
  regions: 8,
  prefectures: 47,
  cities: 78,
  municipalities: 501,
  lines: 126,
  baseLines: 74,
  extendedLines: 52,
  lineRomanisations: 126,
  operators: 38,
  stations: 1391,
  designatedCities: 20,
  wards: 132,
  ruExceptions: 26,
  neExceptions: 22,
};

export const PREFECTURE_ORDER = [
  'hokkaido', 'aomori', 'iwate', 'miyagi', 'akita', 'yamagata', 'fukushima', 'ibaraki', 'tochigi', 'gunma',
  'saitama', 'chiba', 'tokyo', 'kanagawa', 'niigata', 'toyama', 'ishikawa', 'fukui', 'yamanashi', 'nagano',
  'gifu', 'shizuoka', 'aichi', 'mie', 'shiga', 'kyoto', 'osaka', 'hyogo', 'nara', 'wakayama', 'tottori',
  'shimane', 'okayama', 'hiroshima', 'yamaguchi', 'tokushima', 'kagawa', 'ehime', 'kochi', 'fukuoka', 'saga',
  'nagasaki', 'kumamoto', 'oita', 'miyazaki', 'kagoshima', 'okinawa',
];

const REGION_ORDER = ['kanto', 'kansai', 'chubu', 'kyushu_okinawa', 'hokkaido', 'tohoku', 'chugoku', 'shikoku'];
const CITY_TABLE_PREFECTURES = ['tokyo', 'miyagi', 'kanagawa', 'osaka', 'saitama', 'chiba', 'aichi', 'fukuoka',
  'hokkaido', 'kyoto', 'hyogo'];
const LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

const TOKYO_23 = ['千代田区', '中央区', '港区', '新宿区', '文京区', '台東区', '墨田区', '江東区', '品川区', '目黒区',
  '大田区', '世田谷区', '渋谷区', '中野区', '杉並区', '豊島区', '北区', '荒川区', '板橋区', '練馬区', '足立区', '葛飾区',
  '江戸川区'];

const DESIGNATED = {
  sapporo: ['hokkaido', '札幌市'], sendai: ['miyagi', '仙台市'], saitama: ['saitama', 'さいたま市'],
  chiba: ['chiba', '千葉市'], yokohama: ['kanagawa', '横浜市'], kawasaki: ['kanagawa', '川崎市'],
  sagamihara: ['kanagawa', '相模原市'], niigata: ['niigata', '新潟市'], shizuoka: ['shizuoka', '静岡市'],
  hamamatsu: ['shizuoka', '浜松市'], nagoya: ['aichi', '名古屋市'], kyoto: ['kyoto', '京都市'], osaka: ['osaka', '大阪市'],
  sakai: ['osaka', '堺市'], kobe: ['hyogo', '神戸市'], okayama: ['okayama', '岡山市'], hiroshima: ['hiroshima', '広島市'],
  kitakyushu: ['fukuoka', '北九州市'], fukuoka: ['fukuoka', '福岡市'], kumamoto: ['kumamoto', '熊本市'],
};

// Rows whose exact content other parts of the system (and users' saved filters) rely on.
const TELLING_PREFECTURES = {
  kyoto: { ja: '京都府', uz: 'Kioto', en: 'Kyoto', ru: 'Киото', zh: '京都府', ne: 'क्योटो' },
  hokkaido: { ja: '北海道', uz: 'Xokkaydo', en: 'Hokkaido', ru: 'Хоккайдо', zh: '北海道', ne: 'होक्काइडो' },
  hyogo: { ja: '兵庫県', uz: 'Xyogo', en: 'Hyogo', ru: 'Хёго', zh: '兵库县', ne: 'ह्योगो' },
  fukushima: { ja: '福島県', uz: 'Fukusima', en: 'Fukushima', ru: 'Фукусима', zh: '福岛县', ne: 'फुकुशिमा' },
  gunma: { ja: '群馬県', uz: 'Gunma', en: 'Gunma', ru: 'Гумма', zh: '群马县', ne: 'गुन्मा' },
  hiroshima: { ja: '広島県', uz: 'Xirosima', en: 'Hiroshima', ru: 'Хиросима', zh: '广岛县', ne: 'हिरोशिमा' },
};

// Names that genuinely belong to more than one place. Bare ward names shared by several cities (北区 …) are
// derived from the ward lists; these are the city-level homonyms in different prefectures.
const KNOWN_SHARED_CITY_ALIASES = new Set([
  '府中市', 'fuchu', // Tokyo / Hiroshima
  'koga', // 古河市 (Ibaraki) / 古賀市 (Fukuoka)
  'kashima', // 鹿嶋市 (Ibaraki) / 鹿島市 (Saga)
  'ota', // 大田区 (Tokyo) / 太田市 (Gunma)
]);
// Station romaji shared by different stations: 札幌/さっぽろ and 三ノ宮/三宮 (JR and subway at one place); the
// others are homonyms far apart: 神沢 (Nagoya)/上沢 (Kobe), 仙台/川内, 我孫子/あびこ, 王子 (Tokyo)/王寺 (Nara), 高岡 (Toyama)/高岳 (Nagoya), 自由が丘
// (Tokyu)/自由ヶ丘 (Nagoya), ひばりヶ丘 (Seibu)/ひばりが丘 (Sapporo), 鷺ノ宮 (Seibu)/さぎの宮 (Hamamatsu).
const KNOWN_SHARED_STATION_ROMAJI = new Set(['sapporo', 'sendai', 'abiko', 'oji', 'takaoka', 'jiyugaoka',
  'hibarigaoka', 'saginomiya', 'sannomiya', 'kamisawa']);

const FILES = {
  'regions.tsv': ['id', 'name', 'nameUz', 'nameEn', 'prefectures'],
  'prefectures.tsv': ['id', 'capId', 'kanji', ...LANGS, 'region'],
  'capitals.tsv': ['prefecture', 'capital', 'capitalUz', 'lat', 'lng'],
  'hubs.tsv': ['kanji', 'uz', 'prefecture', 'lat', 'lng'],
  'cities.tsv': ['prefecture', 'id', 'name', 'wards'],
  'municipalities.tsv': ['prefectureCap', 'id', 'name', 'kanji'],
  'wards.tsv': ['kanji', 'romaji'],
  'designated_cities.tsv': ['prefecture', 'kanji', 'slug', 'wards'],
  'operators.tsv': ['kanji', 'en'],
  'lines.tsv': ['prefecture', 'table', 'id', 'name', 'company', 'color', 'en'],
  'line_stations.tsv': ['line', 'station'],
  'stations.tsv': ['kanji', 'romaji'],
  'ru_exceptions.tsv': ['word', 'ru'],
  'ne_exceptions.tsv': ['word', 'ne'],
  'zh_forms.tsv': ['kind', 'from', 'to'],
};
// Columns that may be empty (a city without wards).
const OPTIONAL = new Set(['cities.tsv:wards']);

/** Comparison form of a place name: NFKC, trimmed, ヶ/ヵ folded to ケ (the matcher compares this way). */
export function comparisonForm(s) {
  return String(s).normalize('NFKC').trim().replace(/[ヶヵ]/g, 'ケ');
}

/** Romaji the place registry reads from a slug. */
export function slugRomaji(slug) {
  let s = slug.replace(/_(city|ibaraki|gunma|fukuoka|saga|nagasaki|oita|hiroshima|yamaguchi)$/, '');
  const shi = s.match(/^(osaka|saitama|chiba|nagoya|fukuoka|kitakyushu|sapporo|kyoto|kobe|yamanashi|hyuga|kumano|izumo|oda)shi$/);
  if (shi) s = shi[1];
  const special = { nishi_tokyo: 'nishi-tokyo', higashiosaka: 'higashi-osaka',
    higashimatsushima: 'higashi-matsushima', sendai_taihaiku: 'sendai_taihaku' };
  s = special[s] ?? s;
  const cap = (w) => w.charAt(0).toUpperCase() + w.slice(1);
  return s.split('_').map((word) => word.split('-').map(cap).join('-')).join(' ');
}

/** Applies the Chinese forms map the way the engine does: whole names first, then every substitution in order. */
export function applyChineseForms(rows, text) {
  const t = String(text).trim();
  const whole = rows.find((r) => r.kind === 'whole' && r.from === t);
  if (whole) return whole.to;
  let out = t;
  for (const r of rows) if (r.kind === 'sub') out = out.split(r.from).join(r.to);
  return out;
}

function parseTsv(dir, file, errors) {
  const columns = FILES[file];
  let text;
  try {
    text = readFileSync(join(dir, file), 'utf8');
  } catch (e) {
    errors.push(`${file}: cannot read (${e.code ?? e.message})`);
    return [];
  }
  if (text.charCodeAt(0) === 0xfeff) errors.push(`${file}: starts with a byte-order mark`);
  if (text.includes('\r')) errors.push(`${file}: has CR line ends`);
  const lines = text.split('\n');
  let header = null;
  const rows = [];
  lines.forEach((line, i) => {
    if (line === '' || line.startsWith('#')) return;
    const fields = line.split('\t');
    if (!header) {
      header = fields;
      if (header.join('\t') !== columns.join('\t')) {
        errors.push(`${file}: header is "${header.join(' | ')}", expected "${columns.join(' | ')}"`);
      }
      return;
    }
    const where = `${file}:${i + 1}`;
    if (fields.length !== columns.length) {
      errors.push(`${where}: ${fields.length} fields, expected ${columns.length}`);
      return;
    }
    const row = { _where: where };
    columns.forEach((c, k) => {
      const v = fields[k];
      if (v !== v.trim()) errors.push(`${where}: column ${c} has surrounding spaces`);
      if (v === '' && !OPTIONAL.has(`${file}:${c}`)) errors.push(`${where}: column ${c} is empty`);
      row[c] = v;
    });
    rows.push(row);
  });
  if (!header) errors.push(`${file}: no header line`);
  return rows;
}

const isDevanagari = (s) => /^[\u0900-\u097F\s]+$/.test(s);
const isCyrillic = (s) => /^[\u0400-\u04FF\s-]+$/.test(s);
const hasKana = (s) => /[\u3040-\u30FF]/.test(s);

function duplicates(values) {
  const seen = new Set();
  const dup = new Set();
  for (const v of values) (seen.has(v) ? dup : seen).add(v);
  return [...dup];
}

export function validatePlaceData(dir = dirname(fileURLToPath(import.meta.url))) {
  const errors = [];
  const t = {};
  for (const file of Object.keys(FILES)) t[file.replace('.tsv', '')] = parseTsv(dir, file, errors);
  const err = (msg) => errors.push(msg);
  const expectCount = (what, actual) => {
    if (actual !== EXPECTED_COUNTS[what]) err(`count of ${what} is ${actual}, expected ${EXPECTED_COUNTS[what]}`);
  };

  // Prefectures: one table, standard order, seven names each.
  const prefs = t.prefectures;
  expectCount('prefectures', prefs.length);
  const prefById = new Map(prefs.map((p) => [p.id, p]));
  const prefByCap = new Map(prefs.map((p) => [p.capId, p]));
  if (prefs.map((p) => p.id).join(',') !== PREFECTURE_ORDER.join(',')) err('prefectures.tsv: ids are not the standard order');
  for (const p of prefs) {
    const at = `${p._where} (${p.id})`;
    if (p.capId !== p.id.charAt(0).toUpperCase() + p.id.slice(1)) err(`${at}: capId ${p.capId} is not the capitalised id`);
    if (p.en !== p.capId) err(`${at}: en ${p.en} differs from capId`);
    if (p.ja !== p.kanji) err(`${at}: ja differs from kanji`);
    if (!/^(北海道|.+[都府県])$/.test(p.kanji)) err(`${at}: kanji ${p.kanji} lacks 都/道/府/県`);
    if (p.zh.includes('県')) err(`${at}: zh uses 県 (simplified is 县)`);
    if (!isDevanagari(p.ne)) err(`${at}: ne "${p.ne}" is not Devanagari`);
    if (!isCyrillic(p.ru)) err(`${at}: ru "${p.ru}" is not Cyrillic`);
    for (const l of ['uz', 'en', 'vi']) if (!/^[A-Za-z‘' -]+$/.test(p[l])) err(`${at}: ${l} "${p[l]}" is not plain Latin`);
    const want = TELLING_PREFECTURES[p.id];
    if (want) for (const [l, v] of Object.entries(want)) if (p[l] !== v) err(`${at}: ${l} is "${p[l]}", expected "${v}"`);
  }

  // Regions: the region table lists each prefecture exactly once and agrees with the localizer's region column.
  expectCount('regions', t.regions.length);
  if (t.regions.map((r) => r.id).join(',') !== REGION_ORDER.join(',')) err('regions.tsv: ids are not in region-table order');
  const regionOf = new Map();
  for (const r of t.regions) {
    if (!/^\S.* \(.+\)$/.test(r.name)) err(`${r._where}: name "${r.name}" lacks the bracketed romaji`);
    for (const id of r.prefectures.split(',')) {
      if (!prefById.has(id)) err(`${r._where}: unknown prefecture ${id}`);
      if (regionOf.has(id)) err(`${r._where}: prefecture ${id} is already in region ${regionOf.get(id)}`);
      regionOf.set(id, r.id);
    }
  }
  for (const p of prefs) {
    const group = regionOf.get(p.id);
    if (!group) { err(`regions.tsv: prefecture ${p.id} is in no region`); continue; }
    const expected = group === 'kyushu_okinawa' ? 'kyushu' : group;
    if (p.region !== expected) err(`${p._where}: region ${p.region} disagrees with region table (${group})`);
  }

  // Capitals and hubs for fallback coordinates.
  const inJapan = (lat, lng) => lat >= 20 && lat <= 46 && lng >= 122 && lng <= 154;
  const capPrefs = t.capitals.map((c) => c.prefecture);
  if (capPrefs.join(',') !== PREFECTURE_ORDER.join(',')) err('capitals.tsv: not one row per prefecture in standard order');
  for (const row of [...t.capitals, ...t.hubs]) {
    const lat = Number(row.lat);
    const lng = Number(row.lng);
    if (!inJapan(lat, lng)) err(`${row._where}: coordinates ${row.lat}, ${row.lng} are outside Japan`);
    if (!prefById.has(row.prefecture)) err(`${row._where}: unknown prefecture ${row.prefecture}`);
  }
  const fixedPoints = { hokkaido: ['札幌市', '43.0642', '141.3469'], tokyo: ['新宿区', '35.6895', '139.6917'],
    okinawa: ['那覇市', '26.2124', '127.6809'] };
  for (const c of t.capitals) {
    const f = fixedPoints[c.prefecture];
    if (f && (c.capital !== f[0] || c.lat !== f[1] || c.lng !== f[2])) err(`${c._where}: capital row differs from ${f.join(' ')}`);
  }
  const hubNames = t.hubs.map((h) => h.kanji).sort().join(',');
  if (hubNames !== ['松戸市', '柏市', '市川市', '船橋市', '成田市', '常盤平'].sort().join(',')) err(`hubs.tsv: hubs are ${hubNames}`);

  // Wards.
  const wardRomaji = new Map();
  for (const w of t.wards) {
    if (!w.kanji.endsWith('区')) err(`${w._where}: ward ${w.kanji} does not end in 区`);
    if (!/^[A-Z][a-z]+$/.test(w.romaji)) err(`${w._where}: ward romaji "${w.romaji}" is not one capitalised word`);
    if (wardRomaji.has(w.kanji)) err(`${w._where}: ward ${w.kanji} listed twice`);
    wardRomaji.set(w.kanji, w.romaji);
  }
  expectCount('wards', t.wards.length);
  const wardsInUse = new Set(TOKYO_23);

  // Designated cities.
  expectCount('designatedCities', t.designated_cities.length);
  const desigBySlug = new Map();
  const desigByKanji = new Map();
  for (const d of t.designated_cities) {
    const want = DESIGNATED[d.slug];
    if (!want) err(`${d._where}: ${d.slug} is not a designated-city slug`);
    else if (want[0] !== d.prefecture || want[1] !== d.kanji) err(`${d._where}: ${d.slug} should be ${want.join(' ')}`);
    const wards = d.wards.split(',');
    for (const dup of duplicates(wards)) err(`${d._where}: ward ${dup} listed twice`);
    for (const w of wards) {
      wardsInUse.add(w);
      if (!wardRomaji.has(w)) err(`${d._where}: ward ${w} has no romanisation`);
    }
    desigBySlug.set(d.slug, d);
    desigByKanji.set(d.kanji, d);
  }
  const wardCount = (slug) => desigBySlug.get(slug)?.wards.split(',').length;
  if (wardCount('yokohama') !== 18) err('designated_cities.tsv: Yokohama should have 18 wards');
  if (desigBySlug.get('hamamatsu')?.wards !== '中央区,浜名区,天竜区') err('designated_cities.tsv: Hamamatsu wards should be 中央区,浜名区,天竜区');
  if (desigBySlug.get('sendai')?.wards !== '青葉区,宮城野区,若林区,太白区,泉区') err('designated_cities.tsv: Sendai wards differ');
  for (const w of wardRomaji.keys()) if (!wardsInUse.has(w)) err(`wards.tsv: ${w} is not a ward of Tokyo or a designated city`);

  // Places: every (prefecture, kanji) has one slug and every slug one place.
  const places = []; // { pref, kanji, slug, where }
  expectCount('cities', t.cities.length);
  const cityPrefs = new Set(t.cities.map((c) => c.prefecture));
  if ([...cityPrefs].sort().join(',') !== [...CITY_TABLE_PREFECTURES].sort().join(',')) err(`cities.tsv: prefectures are ${[...cityPrefs].join(',')}`);
  let lastPref = null;
  const closedPrefs = new Set();
  for (const c of t.cities) {
    if (c.prefecture !== lastPref) {
      if (closedPrefs.has(c.prefecture)) err(`${c._where}: rows of ${c.prefecture} are not contiguous`);
      if (lastPref) closedPrefs.add(lastPref);
      lastPref = c.prefecture;
    }
    const wards = c.wards === '' ? [] : c.wards.split(',');
    const desig = desigByKanji.get(c.name);
    if (c.id === 'tokyo23') {
      if (c.name !== '東京23区' || c.prefecture !== 'tokyo') err(`${c._where}: tokyo23 must be 東京23区 under tokyo`);
      if (c.wards !== TOKYO_23.join(',')) err(`${c._where}: tokyo23 must list the 23 special wards in order`);
    } else if (desig) {
      if (c.id !== desig.slug) err(`${c._where}: designated city ${c.name} has slug ${c.id}, expected ${desig.slug}`);
      if (c.wards !== desig.wards) err(`${c._where}: wards of ${c.name} differ from designated_cities.tsv`);
    } else if (wards.length) {
      err(`${c._where}: ${c.name} is not a designated city but lists wards`);
    }
    if (c.id !== 'tokyo23' && !c.name.endsWith('市')) err(`${c._where}: city ${c.name} does not end in 市`);
    if (!prefById.has(c.prefecture)) err(`${c._where}: unknown prefecture ${c.prefecture}`);
    places.push({ pref: c.prefecture, kanji: c.name, slug: c.id, where: c._where });
  }

  expectCount('municipalities', t.municipalities.length);
  for (const m of t.municipalities) {
    const pref = prefByCap.get(m.prefectureCap);
    if (!pref) { err(`${m._where}: unknown prefecture ${m.prefectureCap}`); continue; }
    if (!/^[a-z]+(?:[_-][a-z]+)*$/.test(m.id)) err(`${m._where}: slug ${m.id} has characters other than a-z, "_" and "-"`);
    if (slugRomaji(m.id) !== m.name) err(`${m._where}: slug ${m.id} reads "${slugRomaji(m.id)}", name says "${m.name}"`);
    if (!/[市区町村]$/.test(m.kanji)) err(`${m._where}: ${m.kanji} does not end in 市, 区, 町 or 村`);
    const compound = m.kanji.match(/^(.+市)(.+区)$/);
    if (compound) {
      const desig = desigByKanji.get(compound[1]);
      if (!desig) err(`${m._where}: ${compound[1]} is not a designated city`);
      else {
        if (desig.prefecture !== pref.id) err(`${m._where}: ${compound[1]} is not in ${pref.id}`);
        if (!desig.wards.split(',').includes(compound[2])) err(`${m._where}: ${compound[2]} is not a ward of ${compound[1]}`);
        const want = `${desig.slug}_${(wardRomaji.get(compound[2]) ?? '?').toLowerCase()}`;
        if (m.id !== want) err(`${m._where}: slug ${m.id} should be ${want}`);
      }
    }
    const desig = desigByKanji.get(m.kanji);
    if (desig && m.id !== desig.slug) err(`${m._where}: designated city ${m.kanji} has slug ${m.id}, expected ${desig.slug}`);
    places.push({ pref: pref.id, kanji: m.kanji, slug: m.id, where: m._where });
  }
  // Every ward of a designated city is reachable as a compound municipality.
  const muniKanji = new Set(t.municipalities.map((m) => m.kanji));
  for (const d of t.designated_cities) {
    for (const w of d.wards.split(',')) if (!muniKanji.has(d.kanji + w)) err(`municipalities.tsv: ${d.kanji}${w} is missing`);
  }

  const slugPlace = new Map();
  const placeSlug = new Map();
  for (const p of places) {
    const key = `${p.pref}:${comparisonForm(p.kanji)}`;
    const bySlug = slugPlace.get(p.slug);
    if (bySlug && bySlug.key !== key) err(`${p.where}: slug ${p.slug} also names ${bySlug.key} (${bySlug.where})`);
    else slugPlace.set(p.slug, { key, where: p.where });
    const bySlugOfPlace = placeSlug.get(key);
    if (bySlugOfPlace && bySlugOfPlace.slug !== p.slug) err(`${p.where}: ${key} has slugs ${bySlugOfPlace.slug} and ${p.slug}`);
    else placeSlug.set(key, { slug: p.slug, where: p.where });
  }
  for (const [slug, { key }] of slugPlace) {
    const back = placeSlug.get(key)?.slug;
    if (back !== slug) err(`slug ${slug} does not round-trip (${key} -> ${back})`);
  }

  // Aliases of the city registry: kanji (comparison form), slug and romaji, each pointing at one place.
  const aliasPlaces = new Map();
  const addAlias = (alias, key) => {
    const a = alias.toLowerCase();
    if (!aliasPlaces.has(a)) aliasPlaces.set(a, new Set());
    aliasPlaces.get(a).add(key);
  };
  for (const [key, { slug }] of placeSlug) {
    const kanji = key.slice(key.indexOf(':') + 1);
    addAlias(kanji, key);
    addAlias(slug, key);
    addAlias(slugRomaji(slug), key);
  }
  // Bare ward names of designated cities are registered too; the ones used by several cities are expected.
  const wardCities = new Map();
  for (const d of t.designated_cities) {
    for (const w of d.wards.split(',')) {
      if (!wardCities.has(w)) wardCities.set(w, new Set());
      wardCities.get(w).add(d.kanji);
    }
  }
  for (const w of TOKYO_23) (wardCities.get(w) ?? wardCities.set(w, new Set()).get(w)).add('東京23区');
  for (const [alias, keys] of aliasPlaces) {
    if (keys.size < 2) continue;
    const bareWard = alias.endsWith('区') && (wardCities.get(alias)?.size ?? 0) > 1;
    if (!bareWard && !KNOWN_SHARED_CITY_ALIASES.has(alias)) err(`alias "${alias}" points at ${[...keys].join(' and ')}`);
  }

  // Operators and lines.
  expectCount('operators', t.operators.length);
  const operators = new Map(t.operators.map((o) => [o.kanji, o.en]));
  for (const dup of duplicates(t.operators.map((o) => o.kanji))) err(`operators.tsv: ${dup} listed twice`);
  if (operators.get('JR東日本') !== 'JR East') err('operators.tsv: JR東日本 should read "JR East"');
  if (operators.get('首都圏新都市鉄道') !== 'Tsukuba Express') err('operators.tsv: 首都圏新都市鉄道 should read "Tsukuba Express"');

  expectCount('lines', t.lines.length);
  expectCount('baseLines', t.lines.filter((l) => l.table === 'base').length);
  expectCount('extendedLines', t.lines.filter((l) => l.table === 'extended').length);
  expectCount('lineRomanisations', t.lines.filter((l) => /^[A-Za-z0-9 ()\-.]+$/.test(l.en)).length);
  for (const dup of duplicates(t.lines.map((l) => l.id))) err(`lines.tsv: id ${dup} used twice`);
  for (const dup of duplicates(t.lines.map((l) => comparisonForm(l.name)))) err(`lines.tsv: name ${dup} used twice`);
  const usedOperators = new Set();
  const lineById = new Map();
  lastPref = null;
  closedPrefs.clear();
  for (const l of t.lines) {
    const at = `${l._where} (${l.id})`;
    lineById.set(l.id, l);
    if (l.prefecture !== lastPref) {
      if (closedPrefs.has(l.prefecture)) err(`${at}: lines of ${l.prefecture} are not contiguous`);
      if (lastPref) closedPrefs.add(lastPref);
      lastPref = l.prefecture;
    }
    if (!prefById.has(l.prefecture)) err(`${at}: unknown prefecture ${l.prefecture}`);
    const inCityTable = CITY_TABLE_PREFECTURES.includes(l.prefecture);
    if (l.table === 'base' && !inCityTable) err(`${at}: base lines belong to the city-table prefectures`);
    if (l.table === 'extended' && inCityTable) err(`${at}: extended lines belong to the other prefectures`);
    if (l.table !== 'base' && l.table !== 'extended') err(`${at}: table must be base or extended`);
    if (!operators.has(l.company)) err(`${at}: operator ${l.company} is not in operators.tsv`);
    usedOperators.add(l.company);
    if (!/^#[0-9A-F]{6}$/.test(l.color)) err(`${at}: colour ${l.color} is not #RRGGBB`);
    if (!/^[A-Za-z0-9 ()\-.]+$/.test(l.en)) err(`${at}: romanisation "${l.en}" is not plain ASCII`);
    if (/\bLine\b/.test(l.en)) err(`${at}: romanisation should not carry the word "Line"`);
    if (l.name.startsWith('JR') !== l.en.startsWith('JR ')) err(`${at}: JR prefix of name and romanisation disagree`);
  }
  for (const o of operators.keys()) if (!usedOperators.has(o)) err(`operators.tsv: ${o} operates no line`);
  const yamanote = lineById.get('yamanote');
  if (!yamanote || yamanote.name !== 'JR山手線' || yamanote.company !== 'JR東日本' || yamanote.color !== '#9ACD32' || yamanote.en !== 'JR Yamanote') {
    err('lines.tsv: yamanote should be JR山手線, JR東日本, #9ACD32, "JR Yamanote"');
  }
  if (!t.lines.some((l) => l.name === 'JR東北本線(黒磯〜利府・盛岡)' && l.en === 'JR Tohoku Main (Kuroiso-Morioka)')) {
    err('lines.tsv: JR東北本線(黒磯〜利府・盛岡) "JR Tohoku Main (Kuroiso-Morioka)" is missing');
  }

  // Stations of lines and their romanisation.
  const stationRomaji = new Map();
  for (const s of t.stations) {
    if (s.kanji.endsWith('駅')) err(`${s._where}: station ${s.kanji} carries 駅`);
    // A word is capitalised or a number, as in the numbered airport terminals (Haneda Airport Terminal 3).
    if (!/^[A-Z][A-Za-z]*(?:[- ](?:[A-Z][A-Za-z]*|[0-9]+))*$/.test(s.romaji)) err(`${s._where}: romaji "${s.romaji}" is not capitalised words or numbers joined by "-" or " "`);
    if (stationRomaji.has(comparisonForm(s.kanji))) err(`${s._where}: station ${s.kanji} listed twice`);
    stationRomaji.set(comparisonForm(s.kanji), s.romaji);
  }
  expectCount('stations', t.stations.length);
  const stationsOfLine = new Map();
  lastPref = null;
  closedPrefs.clear();
  const usedStations = new Set();
  for (const ls of t.line_stations) {
    if (!lineById.has(ls.line)) { err(`${ls._where}: unknown line ${ls.line}`); continue; }
    if (ls.line !== lastPref) {
      if (closedPrefs.has(ls.line)) err(`${ls._where}: stations of ${ls.line} are not contiguous`);
      if (lastPref) closedPrefs.add(lastPref);
      lastPref = ls.line;
    }
    if (!ls.station.endsWith('駅')) err(`${ls._where}: station ${ls.station} lacks 駅`);
    const bare = comparisonForm(ls.station.replace(/駅$/, ''));
    if (!stationRomaji.has(bare)) err(`${ls._where}: station ${ls.station} (${ls.line}) has no romanisation`);
    usedStations.add(bare);
    const list = stationsOfLine.get(ls.line) ?? stationsOfLine.set(ls.line, []).get(ls.line);
    if (list.includes(bare)) err(`${ls._where}: ${ls.station} listed twice on ${ls.line}`);
    list.push(bare);
  }
  for (const l of t.lines) if ((stationsOfLine.get(l.id)?.length ?? 0) < 2) err(`${l._where}: line ${l.id} has fewer than two stations`);
  for (const s of stationRomaji.keys()) if (!usedStations.has(s)) err(`stations.tsv: ${s} is on no line`);
  const yamanoteStations = stationsOfLine.get('yamanote') ?? [];
  if (yamanoteStations[0] !== '東京' || yamanoteStations[1] !== '神田') err('line_stations.tsv: JR山手線 should start 東京駅, 神田駅');
  if (stationRomaji.get('西日暮里') !== 'Nishi-Nippori') err('stations.tsv: 西日暮里 should read Nishi-Nippori');
  const romajiStations = new Map();
  for (const [kanji, romaji] of stationRomaji) {
    const k = romaji.toLowerCase();
    if (romajiStations.has(k) && !KNOWN_SHARED_STATION_ROMAJI.has(k)) err(`stations.tsv: ${romajiStations.get(k)} and ${kanji} both read "${romaji}"`);
    romajiStations.set(k, kanji);
  }

  // Transliteration exceptions.
  expectCount('ruExceptions', t.ru_exceptions.length);
  expectCount('neExceptions', t.ne_exceptions.length);
  for (const [rows, col, check] of [[t.ru_exceptions, 'ru', isCyrillic], [t.ne_exceptions, 'ne', isDevanagari]]) {
    for (const dup of duplicates(rows.map((r) => r.word))) err(`${col}_exceptions.tsv: ${dup} listed twice`);
    for (const r of rows) {
      if (!/^[a-z]+$/.test(r.word)) err(`${r._where}: word "${r.word}" is not lower-case romaji`);
      if (!check(r[col])) err(`${r._where}: "${r[col]}" is not in the expected script`);
    }
  }
  const ruTokyo = t.ru_exceptions.find((r) => r.word === 'tokyo')?.ru;
  if (ruTokyo !== 'Токио') err('ru_exceptions.tsv: tokyo should read Токио');

  // Chinese forms: the map turns each prefecture's kanji into its Chinese name and leaves no kana behind in
  // its own targets.
  const zh = t.zh_forms;
  for (const r of zh) {
    if (r.kind !== 'whole' && r.kind !== 'sub') err(`${r._where}: kind must be whole or sub`);
    if (hasKana(r.to)) err(`${r._where}: target "${r.to}" still holds kana`);
  }
  for (const dup of duplicates(zh.filter((r) => r.kind === 'whole').map((r) => r.from))) err(`zh_forms.tsv: whole ${dup} listed twice`);
  for (const dup of duplicates(zh.filter((r) => r.kind === 'sub').map((r) => r.from))) err(`zh_forms.tsv: sub ${dup} listed twice`);
  for (const p of prefs) {
    const got = applyChineseForms(zh, p.kanji);
    if (got !== p.zh) err(`zh_forms.tsv: ${p.kanji} becomes ${got}, prefectures.tsv says ${p.zh}`);
  }
  for (const [from, to] of [['東京23区', '东京23区'], ['さいたま市', '埼玉市'], ['つくば駅', '筑波站']]) {
    if (applyChineseForms(zh, from) !== to) err(`zh_forms.tsv: ${from} should become ${to}`);
  }

  const counts = {
    regions: t.regions.length, prefectures: prefs.length, cities: t.cities.length,
    municipalities: t.municipalities.length, lines: t.lines.length, operators: t.operators.length,
    stations: t.stations.length, wards: t.wards.length, designatedCities: t.designated_cities.length,
    ruExceptions: t.ru_exceptions.length, neExceptions: t.ne_exceptions.length, zhForms: zh.length,
  };
  return { errors, counts };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const { errors, counts } = validatePlaceData(process.argv[2]);
  console.log(Object.entries(counts).map(([k, v]) => `${k} ${v}`).join(', '));
  for (const e of errors) console.error(`error: ${e}`);
  console.log(errors.length ? `${errors.length} problem(s)` : 'place data OK');
  process.exit(errors.length ? 1 : 0);
}
