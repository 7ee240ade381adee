// Units built from the built-in packs when the core vocabulary file cannot be loaded: the same shape as the
// core model, with levels, teaching order and unit sizes derived from the words themselves.
import { LEVELS, type Level, type VocabItem } from '../packs/packTypes';
import { CAREER_PACK_IDS } from '../packs/careerPacks';
import { emptyUnits, finishModel, type VocabModel, type VocabUnit } from './model';

const GREETINGS = new Set(['おはようございます', 'こんにちは', 'こんばんは', 'おやすみなさい', 'はじめまして', 'よろしくお願いします',
  'ありがとうございます', 'すみません', 'はい', 'いいえ', 'お疲れさま', '私', 'あなた', '名前', '人', '国', '日本', '日本語', 'これ', 'それ',
  'あれ', 'どれ', 'ここ', 'そこ', 'あそこ', 'どこ', 'だれ', '誰', '何', 'いくら', 'いくつ', 'いつ', '今', '今日', '明日', '昨日', '水', 'お金',
  '円', '百', '千', '万']);
const BASIC_VERBS = new Set(['行く', '来る', '帰る', '食べる', '飲む', '見る', '聞く', '話す', '書く', '読む', '買う', 'する', 'ある', 'いる',
  '寝る', '起きる', '働く', '休む', '勉強する', '使う', '作る', '待つ', '会う', '払う']);
const BASIC_ADJECTIVES = new Set(['大きい', '小さい', '新しい', '古い', '良い', 'いい', '悪い', '高い', '安い', '近い', '遠い', '早い', '遅い',
  '多い', '少ない', '暑い', '寒い', '忙しい', '好き', 'きれい', '静か', '元気', '便利', '大丈夫']);
const KANJI = /[\u4E00-\u9FFF\u3400-\u4DBF々]/gu;
const KATAKANA_ONLY = /^[\u30A0-\u30FFー]+$/u;
const POS_RANK: Record<string, number> = {
  expression: 0, noun: 1, counter: 2, 'i-adj': 3, 'na-adj': 4, verb: 5, adverb: 6, onomatopoeia: 7, particle: 8, conjunction: 9,
};
const isLevel = (v: string): v is Level => (LEVELS as string[]).includes(v);

interface Entry {
  item: VocabItem;
  level: Level;
  tier: number;
  fine: number;
  order: number;
}

/** Unit sizes for a level of n words. */
export function fallbackUnitSizes(n: number): number[] {
  if (n <= 0) return [];
  if (n <= 35) return [n];
  const q = Math.floor(n / 25);
  const r = n % 25;
  if (r === 0) return Array(q).fill(25);
  if (r >= 15) return [...Array(q).fill(25), r];
  if (r <= 10) return [...Array(q - 1).fill(25), 25 + r];
  const first = Math.ceil((25 + r) / 2);
  return [...Array(q - 1).fill(25), first, 25 + r - first];
}

function kanjiCount(word: string): number {
  return (word.match(KANJI) ?? []).length;
}

export function levelOf(item: VocabItem, packId: string): Level {
  if (isLevel(item.jlpt)) return item.jlpt;
  if (isLevel(packId)) return packId;
  const u = kanjiCount(item.word);
  if (packId === 'retail_konbini' || packId === 'life_visa') return u <= 2 ? 'N4' : 'N3';
  return u >= 3 ? 'N2' : 'N3';
}

/** Stage tier (0–9) and fine score of a word at position p (0–1) of its pack. */
export function tierOf(item: VocabItem, packId: string, p: number): { tier: number; fine: number } {
  const word = item.word;
  const c = Math.max(1, [...word].length);
  const u = kanjiCount(word);
  const h = (c - u) / c;
  const career = CAREER_PACK_IDS.includes(packId);
  const f = Math.floor;
  let tier: number;
  const pos = item.pos;
  const vc = item.verbClass ?? '';
  if (GREETINGS.has(word)) tier = 0;
  else if (pos === 'expression') {
    if (h >= 0.7 && c <= 8 && !career) tier = p < 0.25 ? 0 : 2;
    else tier = career ? 5 : Math.min(8, 2 + f(5 * p));
  } else if (pos === 'counter') tier = c <= 2 ? 1 : 2;
  else if (pos === 'verb') {
    if (BASIC_VERBS.has(word)) tier = 1;
    else if (vc === 'ichidan' || vc === 'godan' || vc === 'irregular') {
      if (u <= 1 && !career) tier = 2 + f(4 * p);
      else if (u === 2 && !career) tier = 5 + f(3 * p);
      else tier = career ? 6 : 7;
    } else tier = u <= 2 ? 5 + f(3 * p) : 8;
  } else if (pos === 'i-adj' || pos === 'na-adj') {
    if (BASIC_ADJECTIVES.has(word)) tier = 1;
    else if (u <= 1) tier = 2 + f(4 * p);
    else if (u === 2) tier = 4 + f(4 * p);
    else tier = 7 + Math.min(2, u - 3);
  } else if (pos === 'adverb') tier = u === 0 && c <= 4 ? 3 + f(3 * p) : 5 + f(4 * p);
  else if (pos === 'onomatopoeia') tier = 6 + f(3 * p);
  else if (pos === 'particle' || pos === 'conjunction') tier = 7 + f(2 * p);
  else if (career) {
    const base = packId === 'retail_konbini' || packId === 'life_visa' ? 4 : 5;
    const k = u >= 4 ? 3 : u === 3 ? 2 : u === 2 ? 1 : 0;
    tier = Math.min(9, base + k);
  } else if (u === 0 && c <= 4) tier = KATAKANA_ONLY.test(word) ? 2 + f(3 * p) : 1 + f(3 * p);
  else if (u <= 1 && c <= 3) tier = 1 + f(4 * p);
  else if (u === 2 && c <= 3) tier = 2 + f(5 * p);
  else if (u >= 3 || c >= 4) tier = 6 + Math.min(3, f(3 * p) + (u >= 4 ? 1 : 0));
  else tier = 3 + f(4 * p);
  tier = Math.max(0, Math.min(9, tier));
  const fine = 1000 * tier + (career ? 140 : 0) + 28 * u + 8 * Math.min(10, c) + Math.round(120 * p) + Math.min(20, [...item.reading].length);
  return { tier, fine };
}

const byStage = (a: Entry, b: Entry) => a.tier - b.tier || a.fine - b.fine || a.order - b.order || (a.item.id < b.item.id ? -1 : a.item.id > b.item.id ? 1 : 0);

type Bucket = 'expr' | 'counter' | 'adj_i' | 'adj_na' | 'verb_godan' | 'verb_ichidan' | 'verb_other' | 'adv' | 'noun';
const TAKE_ORDER: Bucket[] = ['expr', 'counter', 'verb_godan', 'verb_ichidan', 'verb_other', 'adj_i', 'adj_na', 'adv'];
const LEFTOVER_ORDER: Bucket[] = ['expr', 'counter', 'adj_i', 'adj_na', 'verb_godan', 'verb_ichidan', 'verb_other', 'adv', 'noun'];

function bucketOf(item: VocabItem): Bucket {
  const pos = item.pos;
  if (pos === 'expression' || pos === 'particle' || pos === 'conjunction') return 'expr';
  if (pos === 'counter') return 'counter';
  if (pos === 'i-adj') return 'adj_i';
  if (pos === 'na-adj') return 'adj_na';
  if (pos === 'verb') {
    if (item.verbClass === 'godan' || item.verbClass === 'irregular') return 'verb_godan';
    if (item.verbClass === 'ichidan') return 'verb_ichidan';
    return 'verb_other';
  }
  if (pos === 'adverb' || pos === 'onomatopoeia') return 'adv';
  return 'noun';
}

/** Fills a level's units from its entries (already in stage order). */
export function fillUnits(level: Level, entries: Entry[]): VocabUnit[] {
  const sizes = fallbackUnitSizes(entries.length);
  const k = sizes.length;
  const buckets = new Map<Bucket, Entry[]>(LEFTOVER_ORDER.map((b) => [b, []]));
  for (const e of entries) buckets.get(bucketOf(e.item))!.push(e);
  const units: Entry[][] = [];
  for (let i = 0; i < k; i++) {
    const size = sizes[i];
    const unit: Entry[] = [];
    const left = k - i;
    const target = k === 1 ? 0 : (9 * i) / (k - 1);
    const last = i === k - 1;
    const expr = buckets.get('expr')!;
    if (i === 0) {
      let n = 0;
      while (n < Math.min(8, size) && expr.length && expr[0].tier === 0) { unit.push(expr.shift()!); n++; }
    }
    const nouns = buckets.get('noun')!;
    const cap = Math.max(1, size - Math.max(1, Math.floor(nouns.length / left)));
    for (const name of TAKE_ORDER) {
      const bucket = buckets.get(name)!;
      const rem = bucket.length;
      let want = last ? rem : Math.floor(rem / left);
      if (!last && rem % left > 0 && (bucket[0].tier <= target + 1.25 || rem % left >= left - 1)) want++;
      for (let t = 0; t < want && bucket.length; t++) {
        if (unit.length >= size) break;
        if (left > 1 && unit.length >= cap && nouns.length > left) break;
        unit.push(bucket.shift()!);
      }
    }
    while (unit.length < size && nouns.length) unit.push(nouns.shift()!);
    for (const name of TAKE_ORDER) {
      const bucket = buckets.get(name)!;
      while (unit.length < size && bucket.length) unit.push(bucket.shift()!);
    }
    units.push(unit);
  }
  if (units.length) for (const name of LEFTOVER_ORDER) units[units.length - 1].push(...buckets.get(name)!.splice(0));
  return units.map((unit, i) => {
    const unitNumber = i + 1;
    const unitKey = `${level.toLowerCase()}_${String(unitNumber).padStart(2, '0')}`;
    unit.sort((a, b) => Math.floor(a.tier / 2) - Math.floor(b.tier / 2) || (POS_RANK[a.item.pos] ?? 5) - (POS_RANK[b.item.pos] ?? 5) || byStage(a, b));
    const items = unit.map((e) => ({ ...e.item, jlpt: level, unitNumber, unitKey }));
    return { level, unitNumber, unitKey, totalWords: items.length, items };
  });
}

export function buildFallbackModel(packs: [string, VocabItem[]][]): VocabModel {
  const seen = new Set<string>();
  const byLevel: Record<Level, Entry[]> = { N5: [], N4: [], N3: [], N2: [], N1: [] };
  let order = 0;
  for (const [packId, items] of packs) {
    const last = items.length - 1;
    items.forEach((item, index) => {
      if (!item.word) return;
      const key = item.word.trim() + '|' + item.reading.trim();
      if (seen.has(key)) return;
      seen.add(key);
      const p = last > 0 ? index / last : 0;
      const level = levelOf(item, packId);
      byLevel[level].push({ item, level, ...tierOf(item, packId, p), order: order++ });
    });
  }
  const units = emptyUnits();
  for (const level of LEVELS) units[level] = fillUnits(level, byLevel[level].sort(byStage));
  return finishModel(units);
}
