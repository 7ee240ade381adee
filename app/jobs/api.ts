// The listing reads of the backend: pages of jobs and schools (cursor paging, change feeds, searches)
// and single listings.
import { API_BASE, apiRequest } from '../api';
import { isRecord } from './fields';
import { validateJobPayload, validateSchoolPayload } from './engineRules';
import { isDemoRecord, isInactiveListing } from './status';
import type { ListingPage, RawRecord } from './types';

export interface JobsPageQuery {
  limit?: number;
  cursor?: string | null;
  since?: string | null;
  prefecture?: string;
  city?: string;
  station?: string;
  license?: string;
  minSalary?: number;
  q?: string;
  authorId?: string;
  mine?: boolean;
}

export interface SchoolsPageQuery {
  limit?: number;
  cursor?: string | null;
  since?: string | null;
  license?: string;
  authorId?: string;
  mine?: boolean;
  search?: string;
}

const JSON_HEADERS = { Accept: 'application/json' };

function queryString(params: Record<string, string | number | boolean | null | undefined>): string {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params)) {
    if (value === undefined || value === null || value === '' || value === false) continue;
    search.set(key, value === true ? '1' : String(value));
  }
  const text = search.toString();
  return text ? `?${text}` : '';
}

function readPage(body: unknown, itemKeys: string[]): ListingPage<RawRecord> {
  if (Array.isArray(body)) return { items: body.filter(isRecord), nextCursor: null, serverTime: null, legacy: true };
  if (!isRecord(body)) return { items: [], nextCursor: null, serverTime: null, legacy: true };
  let items: unknown[] = [];
  for (const key of itemKeys) {
    if (Array.isArray(body[key])) {
      items = body[key] as unknown[];
      break;
    }
  }
  const legacy = !('nextCursor' in body) && !('serverTime' in body);
  return {
    items: items.filter(isRecord),
    nextCursor: typeof body.nextCursor === 'string' && body.nextCursor ? body.nextCursor : null,
    serverTime: typeof body.serverTime === 'string' && body.serverTime ? body.serverTime : null,
    legacy,
  };
}

async function fetchPage(path: string, query: string, itemKeys: string[]): Promise<ListingPage<RawRecord>> {
  const response = await apiRequest(`${API_BASE}${path}${query}`, { headers: JSON_HEADERS });
  // A server without the endpoint: an empty page of the old kind.
  if (response.status === 404) return { items: [], nextCursor: null, serverTime: null, legacy: true };
  if (!response.ok) throw new Error(`GET ${path} failed (${response.status})`);
  const page = readPage(await response.json(), itemKeys);
  page.items = page.items.filter((r) => !isDemoRecord(r));
  return page;
}

export function fetchJobsPage(q: JobsPageQuery = {}): Promise<ListingPage<RawRecord>> {
  return fetchPage(
    '/api/jobs',
    queryString({
      limit: q.limit, cursor: q.cursor, since: q.since,
      prefecture: q.prefecture === 'all' ? undefined : q.prefecture,
      city: q.city === 'all' ? undefined : q.city,
      station: q.station, license: q.license, minSalary: q.minSalary || undefined, q: q.q,
      authorId: q.authorId, mine: q.mine,
    }),
    ['items', 'jobs', 'data'],
  );
}

export async function fetchSchoolsPage(q: SchoolsPageQuery = {}): Promise<ListingPage<RawRecord>> {
  const page = await fetchPage(
    '/api/schools',
    queryString({ license: q.license, authorId: q.authorId, mine: q.mine, search: q.search, since: q.since, cursor: q.cursor, limit: q.limit }),
    ['items', 'schools', 'data'],
  );
  // A change feed keeps withdrawn schools so the caller can drop them; a plain list never shows them.
  if (!q.since) page.items = page.items.filter((s) => !isInactiveListing(s));
  return page;
}

const SINGLE_TIMEOUT_MS = 15_000;

async function fetchSingle(kind: 'job' | 'school', id: string): Promise<RawRecord> {
  const path = `/api/${kind === 'job' ? 'jobs' : 'schools'}/${encodeURIComponent(id)}`;
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), SINGLE_TIMEOUT_MS);
  let response: Response;
  try {
    response = await apiRequest(`${API_BASE}${path}`, { headers: JSON_HEADERS, signal: controller.signal });
  } catch (error) {
    if (controller.signal.aborted) throw new Error(`GET /api/${kind === 'job' ? 'jobs' : 'schools'}/${id} request timed out.`);
    throw error;
  } finally {
    clearTimeout(timer);
  }
  if (response.status === 404)
    throw new Error(kind === 'job' ? `Job post not found (ID: ${id}).` : `Driving school post not found (ID: ${id}).`);
  if (!response.ok) {
    const text = await response.text().catch(() => '');
    throw new Error(`API Error (${response.status}): ${text || response.statusText}`);
  }
  const body = await response.json();
  const record = isRecord(body) ? (isRecord(body[kind]) ? body[kind] : isRecord(body.data) ? body.data : body) : {};
  return overlayValidated(kind, record as RawRecord);
}

/** A valid payload gets the validator's normalized fields; an invalid one is shown as the server sent it. */
function overlayValidated(kind: 'job' | 'school', record: RawRecord): RawRecord {
  let verdict;
  try {
    verdict = kind === 'job' ? validateJobPayload(record) : validateSchoolPayload(record);
  } catch {
    return record;
  }
  if (!verdict.isValid) return record;
  const out: RawRecord = { ...record, ...verdict.data };
  if (kind === 'job' && typeof record.salary === 'string' && record.salary.trim()) {
    out.salary = record.salary;
    if ('minSalary' in record) out.minSalary = record.minSalary;
    else delete out.minSalary;
    if ('maxSalary' in record) out.maxSalary = record.maxSalary;
    else delete out.maxSalary;
  }
  if (kind === 'school' && Array.isArray(record.courses) && record.courses.length) out.courses = record.courses;
  return out;
}

export const fetchJob = (id: string) => fetchSingle('job', id);
export const fetchSchool = (id: string) => fetchSingle('school', id);
