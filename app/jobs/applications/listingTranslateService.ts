// A listing in the reader's language: the backend's translation when it answers within 4.5 s, otherwise
// the engine's local glossary-and-money fallback. Either answer is kept for the browser session (memory,
// then session storage), so flipping the translate toggle never asks twice.
import { getDeviceHeaders } from '../../api/device';
import { ENDPOINTS } from '../../api/config';
import { authHeaders } from '../../api/request';
import { fetchWithTimeout } from '../../api/timedFetch';
import { callEngine, engineReady } from '../../platform/engine';
import { session } from '../../session/storage';
import { isRecordObject, type ListingKind, type RawRecord } from './types';

export const TRANSLATE_TIMEOUT_MS = 4500;
export const TRANSLATION_CACHE_PREFIX = 'zelvo_tr_v1:';
const TARGET_LANGUAGES = new Set(['uz', 'en', 'ru', 'zh', 'vi', 'ne']);

export type TranslationSource = 'original' | 'api' | 'fallback';

export interface ListingTexts {
  title: string;
  name: string;
  salary: string;
  price: string;
  location: string;
  description: string;
  workplaceScope: string;
  dutiesScope: string;
  renewalLimit: string;
  courses: RawRecord[];
}

export interface ListingTranslation extends ListingTexts {
  source: TranslationSource;
  lang: string;
}

const TEXT_FIELDS = ['title', 'name', 'salary', 'price', 'location', 'description', 'workplaceScope', 'dutiesScope', 'renewalLimit'] as const;
const text = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

export function translationLanguage(lang: unknown): string {
  const code = typeof lang === 'string' ? lang.slice(0, 2).toLowerCase() : '';
  return TARGET_LANGUAGES.has(code) ? code : 'ja';
}

/** The listing's own (Japanese) texts in the shape every translation has. */
export function originalTexts(listing: RawRecord): ListingTexts {
  const title = text(listing.title) || text(listing.name);
  const salary = text(listing.salary) || text(listing.price);
  return {
    title,
    name: title,
    salary,
    price: salary,
    location: typeof listing.location === 'string' ? listing.location : '',
    description: text(listing.description),
    workplaceScope: text(listing.workplaceScope) || text(listing.workplaceScopeOfChange),
    dutiesScope: text(listing.dutiesScope) || text(listing.dutiesScopeOfChange),
    renewalLimit: text(listing.renewalLimit) || text(listing.renewalLimitText),
    courses: Array.isArray(listing.courses) ? listing.courses.filter(isRecordObject) : [],
  };
}

/** The engine's local translation; the original texts when the engine is not loaded or refuses. */
export function fallbackTexts(original: ListingTexts, lang: string): ListingTexts {
  if (!engineReady()) return original;
  try {
    const out = callEngine<RawRecord>('translateListingFallback', original, lang);
    return readTexts(out, original);
  } catch (err) {
    console.warn('[translate] local fallback failed:', (err as Error)?.message ?? err);
    return original;
  }
}

/** Each field from the answer when it has one, else from `otherwise`. */
function readTexts(answer: RawRecord, otherwise: ListingTexts): ListingTexts {
  const out = { ...otherwise };
  for (const field of TEXT_FIELDS) {
    const value = answer[field];
    if (typeof value === 'string' && value.trim()) out[field] = value;
  }
  if (!text(answer.title) && text(answer.name)) out.title = text(answer.name);
  if (!text(answer.name) && text(answer.title)) out.name = text(answer.title);
  if (!text(answer.salary) && text(answer.price)) out.salary = text(answer.price);
  if (!text(answer.price) && text(answer.salary)) out.price = text(answer.salary);
  if (Array.isArray(answer.courses) && answer.courses.length) out.courses = answer.courses.filter(isRecordObject);
  return out;
}

const memory = new Map<string, ListingTranslation>();
const inFlight = new Map<string, Promise<ListingTranslation>>();

export function translationCacheKey(listing: RawRecord, type: ListingKind, lang: string): string {
  const id = text(listing.id) || text(listing.title) || text(listing.name) || 'item';
  return `${TRANSLATION_CACHE_PREFIX}${type}:${id}:${lang}`;
}

function readCache(key: string): ListingTranslation | null {
  const hit = memory.get(key);
  if (hit) return hit;
  const raw = session.get(key);
  if (!raw) return null;
  try {
    const value = JSON.parse(raw) as ListingTranslation;
    if (!isRecordObject(value) || typeof value.source !== 'string') return null;
    memory.set(key, value);
    return value;
  } catch {
    return null;
  }
}

function writeCache(key: string, value: ListingTranslation): void {
  memory.set(key, value);
  session.set(key, JSON.stringify(value));
}

/** Forgets the in-memory copies (tests; a sign-out keeps nothing personal here). */
export function clearTranslationMemory(): void {
  memory.clear();
  inFlight.clear();
}

async function requestTranslation(listing: RawRecord, type: ListingKind, lang: string, original: ListingTexts): Promise<RawRecord> {
  const body = {
    listingType: type,
    lang,
    targetLang: lang,
    id: text(listing.id),
    title: original.title,
    salary: original.salary,
    ...(typeof listing.location === 'string' ? { location: listing.location } : {}),
    description: original.description,
    workplaceScope: original.workplaceScope,
    dutiesScope: original.dutiesScope,
    renewalLimit: original.renewalLimit,
    courses: original.courses,
  };
  const response = await fetchWithTimeout(
    ENDPOINTS.TRANSLATE_LISTING,
    { method: 'POST', headers: { ...getDeviceHeaders(), ...authHeaders() }, body: JSON.stringify(body) },
    TRANSLATE_TIMEOUT_MS,
  );
  if (!response.ok) throw new Error(`translate-listing ${response.status}`);
  const data: unknown = await response.json();
  if (!isRecordObject(data)) throw new Error('translate-listing: no translation');
  const answer = [data.translated, data.translation, data.data].find(isRecordObject) ?? data;
  return answer;
}

export async function translateListing(listing: RawRecord | null | undefined, language: unknown, type: ListingKind = 'job'): Promise<ListingTranslation> {
  const lang = translationLanguage(language);
  const original = originalTexts(listing ?? {});
  if (!listing || lang === 'ja') return { ...original, source: 'original', lang: 'ja' };
  const key = translationCacheKey(listing, type, lang);
  const cached = readCache(key);
  if (cached) return cached;
  const running = inFlight.get(key);
  if (running) return running;
  const job = (async () => {
    let result: ListingTranslation;
    try {
      const answer = await requestTranslation(listing, type, lang, original);
      result = { ...readTexts(answer, fallbackTexts(original, lang)), source: 'api', lang };
    } catch {
      result = { ...fallbackTexts(original, lang), source: 'fallback', lang };
    }
    writeCache(key, result);
    return result;
  })();
  inFlight.set(key, job);
  try {
    return await job;
  } finally {
    inFlight.delete(key);
  }
}
