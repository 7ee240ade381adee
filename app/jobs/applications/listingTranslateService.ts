// A listing in the reader's language: the backend's translation when it answers within 4.5 s, otherwise
// the engine's listing rules run locally. Either answer is kept for the browser session (memory, then
// session storage), so flipping the translate toggle never asks twice. `complete` says whether every
// sentence was translated: the rules leave the ones they do not know in Japanese, marked [JA], and the
// screen says so.
import { getDeviceHeaders } from '../../api/device';
import { ENDPOINTS } from '../../api/config';
import { authHeaders } from '../../api/request';
import { fetchWithTimeout } from '../../api/timedFetch';
import { callEngine, engineReady } from '../../platform/engine';
import { session } from '../../shared/storage';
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
  /** Every sentence holding Japanese was translated (always true for the original texts). */
  complete: boolean;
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

/** The engine's local translation; the original texts, not complete, when the engine is not loaded or refuses. */
export function fallbackTexts(original: ListingTexts, lang: string): ListingTexts & { complete: boolean } {
  if (!engineReady()) return { ...original, complete: false };
  try {
    const out = callEngine('translateListingWithCoverage', original, lang);
    const translated = isRecordObject(out.translated) ? out.translated : {};
    return { ...readTexts(translated, original), complete: out.complete === true };
  } catch (err) {
    console.warn('[translate] local fallback failed:', (err as Error)?.message ?? err);
    return { ...original, complete: false };
  }
}

/** Whether the answer left any field to the local rules (those fields then decide `complete` too). */
function missesFields(answer: RawRecord, original: ListingTexts): boolean {
  return TEXT_FIELDS.some((field) => original[field].trim() && !(typeof answer[field] === 'string' && answer[field].trim()));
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
    // Copies stored before translations said whether they were complete are asked again.
    if (!isRecordObject(value) || typeof value.source !== 'string' || typeof value.complete !== 'boolean') return null;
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

async function requestTranslation(
  listing: RawRecord,
  type: ListingKind,
  lang: string,
  original: ListingTexts,
): Promise<{ answer: RawRecord; complete: boolean }> {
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
  return { answer, complete: data.complete !== false };
}

export async function translateListing(listing: RawRecord | null | undefined, language: unknown, type: ListingKind = 'job'): Promise<ListingTranslation> {
  const lang = translationLanguage(language);
  const original = originalTexts(listing ?? {});
  if (!listing || lang === 'ja') return { ...original, source: 'original', lang: 'ja', complete: true };
  const key = translationCacheKey(listing, type, lang);
  const cached = readCache(key);
  if (cached) return cached;
  const running = inFlight.get(key);
  if (running) return running;
  const job = (async () => {
    let result: ListingTranslation;
    try {
      const { answer, complete } = await requestTranslation(listing, type, lang, original);
      const local = fallbackTexts(original, lang);
      const filledLocally = missesFields(answer, original);
      result = { ...readTexts(answer, local), source: 'api', lang, complete: complete && (!filledLocally || local.complete) };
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
