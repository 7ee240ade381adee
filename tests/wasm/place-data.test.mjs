// The place tables are embedded by the engines as they are: they must agree with each other and keep the
// sizes the pickers and localizers are built for. The fault cases make sure the validator really notices the
// mistakes a hand edit of the tables tends to make.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  EXPECTED_COUNTS, applyChineseForms, comparisonForm, slugRomaji, validatePlaceData,
} from '../../core/places/data/validate.mjs';

const dataDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'core', 'places', 'data');

test('the shipped place data is consistent and has the specified sizes', () => {
  const { errors, counts } = validatePlaceData(dataDir);
  assert.deepEqual(errors, []);
  for (const key of Object.keys(counts)) {
    if (key in EXPECTED_COUNTS) assert.equal(counts[key], EXPECTED_COUNTS[key], key);
  }
});

test('slugs read back as the place registry reads them', () => {
  const cases = [
    ['sapporo_chuo', 'Sapporo Chuo'],
    ['sendai_taihaiku', 'Sendai Taihaku'],
    ['nishi_tokyo', 'Nishi-Tokyo'],
    ['higashiosaka', 'Higashi-Osaka'],
    ['higashimatsushima', 'Higashi-Matsushima'],
    ['koga_ibaraki', 'Koga'],
    ['fuchu_hiroshima', 'Fuchu'],
    ['aomori_city', 'Aomori'],
    ['kyotoshi', 'Kyoto'],
    ['odashi', 'Oda'],
    ['yamanashishi', 'Yamanashi'],
    ['minami_alps', 'Minami Alps'],
    ['kanonji', 'Kanonji'],
    ['city_hall', 'City Hall'], // only a final "_city" is a disambiguator
  ];
  for (const [slug, romaji] of cases) assert.equal(slugRomaji(slug), romaji, slug);
});

test('comparison form folds the small ケ and full-width text', () => {
  assert.equal(comparisonForm(' 茅ヶ崎市 '), '茅ケ崎市');
  assert.equal(comparisonForm('ＪＲ山手線'), 'JR山手線');
});

test('the Chinese forms map prefers whole names and then rewrites in order', () => {
  const rows = [
    { kind: 'whole', from: 'さいたま市', to: '埼玉市' },
    { kind: 'sub', from: 'さいたま', to: '埼玉' },
    { kind: 'sub', from: '駅', to: '站' },
    { kind: 'sub', from: 'ケ', to: '之' },
  ];
  assert.equal(applyChineseForms(rows, 'さいたま市'), '埼玉市');
  assert.equal(applyChineseForms(rows, 'さいたま新都心駅'), '埼玉新都心站');
  assert.equal(applyChineseForms(rows, '茅ケ崎駅'), '茅之崎站');
});

// Each case edits one file of a copy of the data and names a message the validator must give.
const faults = [
  ['a station on a line without romanisation', 'stations.tsv',
    (s) => s.replace(/^西日暮里\t.*\n/m, ''), /西日暮里駅 \(yamanote\) has no romanisation/],
  ['a municipality name the slug does not produce', 'municipalities.tsv',
    (s) => s.replace('\tSapporo Chuo\t', '\tChuo Sapporo\t'), /slug sapporo_chuo reads "Sapporo Chuo"/],
  ['one slug for two places', 'municipalities.tsv',
    (s) => s.replace('\thakodate\tHakodate\t', '\tasahikawa\tAsahikawa\t'), /slug asahikawa also names hokkaido:旭川市/],
  ['one place under two slugs', 'municipalities.tsv',
    (s) => s.replace('\totaru\tOtaru\t小樽市', '\totaru\tOtaru\t函館市'), /hokkaido:函館市 has slugs/],
  ['an alias shared by two places', 'municipalities.tsv',
    (s) => s.replace('\tyoichi\tYoichi\t', '\tebetsu_city\tEbetsu\t'), /alias "ebetsu" points at/],
  ['a line run by an unknown operator', 'lines.tsv',
    (s) => s.replace('\tJR山手線\tJR東日本\t', '\tJR山手線\tJR東日本旅客鉄道\t'), /operator JR東日本旅客鉄道 is not in operators.tsv/],
  ['a designated city missing a ward', 'designated_cities.tsv',
    (s) => s.replace('中央区,浜名区,天竜区', '中央区,浜名区'), /Hamamatsu wards should be/],
  ['a Nepali name in Latin letters', 'prefectures.tsv',
    (s) => s.replace('ओकिनावा\tkyushu', 'Okinawa\tkyushu'), /ne "Okinawa" is not Devanagari/],
  ['Windows line ends', 'regions.tsv', (s) => s.replace(/\n/g, '\r\n'), /has CR line ends/],
  ['a Chinese form that no longer matches the prefecture names', 'zh_forms.tsv',
    (s) => s.replace(/^sub\t岡\t冈\n/m, ''), /静岡県 becomes 静岡县/],
  ['a station left on no line', 'line_stations.tsv',
    (s) => s.replace(/^yamanote\t目白駅\n/m, ''), /stations.tsv: 目白 is on no line/],
  ['two stations reading the same outside the known homonyms', 'stations.tsv',
    (s) => s.replace(/^大口\tOguchi$/m, '大口\tOmori'), /大森 and 大口 both read "Omori"|大口 and 大森 both read "Omori"/],
  ['a lower-case word after a terminal number', 'stations.tsv',
    (s) => s.replace('\tHaneda Airport Terminal 3\n', '\tHaneda Airport Terminal 3 south\n'), /romaji "Haneda Airport Terminal 3 south" is not/],
];

test('the validator reports the usual editing mistakes', async (t) => {
  for (const [name, file, edit, message] of faults) {
    await t.test(name, () => {
      const dir = mkdtempSync(join(tmpdir(), 'place-data-'));
      try {
        cpSync(dataDir, dir, { recursive: true });
        const path = join(dir, file);
        const before = readFileSync(path, 'utf8');
        const after = edit(before);
        assert.notEqual(after, before, 'the fault was not applied');
        writeFileSync(path, after);
        const { errors } = validatePlaceData(dir);
        assert.ok(errors.some((e) => message.test(e)), `expected ${message}, got:\n${errors.join('\n')}`);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    });
  }
});

test('a missing table is reported, not thrown', () => {
  const dir = mkdtempSync(join(tmpdir(), 'place-data-'));
  try {
    const { errors } = validatePlaceData(dir);
    assert.ok(errors.some((e) => /prefectures.tsv: cannot read/.test(e)));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
