// The author's listing writes: create, update, withdraw, trash, restore and renew. Failures raise an
// ApiError carrying the server's message (or the product's fallback text), status and code.
import { API_BASE, ApiError, apiRequest } from '../../api';
import { readJsonBody } from '../../api/timedFetch';
import type { AdKind } from './form';

type Json = Record<string, unknown>;

const path = (kind: AdKind) => (kind === 'school' ? 'schools' : 'jobs');

function failure(kind: AdKind, method: string, status: number, data: Json, jobFallback: string): ApiError {
  const server = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || '';
  const message = server || (kind === 'school' ? `School ${method} failed (${status})` : jobFallback);
  return new ApiError(message, status, typeof data.code === 'string' ? data.code : undefined, data);
}

async function send(kind: AdKind, method: string, url: string, body: unknown, jobFallback: string): Promise<Json> {
  const response = await apiRequest(url, {
    method,
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    isUserAction: true,
  });
  const data = await readJsonBody(response);
  if (!response.ok) throw failure(kind, method, response.status, data, jobFallback);
  return data;
}

function recordOf(kind: AdKind, data: Json): Json {
  const own = data[kind === 'school' ? 'school' : 'job'];
  if (own && typeof own === 'object') return own as Json;
  if (data.data && typeof data.data === 'object') return data.data as Json;
  return data;
}

export async function createListing(kind: AdKind, payload: Json): Promise<Json> {
  return recordOf(kind, await send(kind, 'POST', `${API_BASE}/api/${path(kind)}`, payload, 'E‘lonni saqlashda xatolik yuz berdi'));
}

export async function updateListing(kind: AdKind, id: string, payload: Json): Promise<Json> {
  if (!id) throw new Error(kind === 'school' ? 'School ID is required for update' : 'Job ID is required for update');
  return recordOf(kind, await send(kind, 'PUT', `${API_BASE}/api/${path(kind)}/${encodeURIComponent(id)}`, payload, 'E‘lonni yangilashda xatolik yuz berdi'));
}

export async function deleteListing(kind: AdKind, id: string): Promise<void> {
  if (!id) throw new Error(kind === 'school' ? 'School ID is required for deletion' : 'Job ID is required for deletion');
  await send(kind, 'DELETE', `${API_BASE}/api/${path(kind)}/${encodeURIComponent(id)}`, undefined, 'E‘lonni o‘chirishda xatolik yuz berdi');
}

export async function trashListing(kind: AdKind, id: string): Promise<void> {
  if (!id) throw new Error(kind === 'school' ? 'School ID is required' : 'Job ID is required');
  await send(kind, 'POST', `${API_BASE}/api/${path(kind)}/${encodeURIComponent(id)}/trash`, {}, 'Failed to move job to trash');
}

export async function restoreListing(kind: AdKind, id: string): Promise<void> {
  if (!id) throw new Error(kind === 'school' ? 'School ID is required' : 'Job ID is required');
  await send(kind, 'POST', `${API_BASE}/api/${path(kind)}/${encodeURIComponent(id)}/restore`, {}, 'Failed to restore job from trash');
}

/** The renewed listing (with its new `expiresAt`). */
export async function renewListing(id: string): Promise<Json> {
  const data = await send('job', 'POST', `${API_BASE}/api/listings/${encodeURIComponent(id)}/renew`, {}, '');
  return (data.listing && typeof data.listing === 'object' ? data.listing : recordOf('job', data)) as Json;
}

/** Best effort: the company's own copy of the "published" notice; a failure is only logged. */
export async function notifyPublished(body: Json): Promise<void> {
  try {
    await apiRequest(`${API_BASE}/api/auth/notify-company`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ ...body, type: 'job_published' }) });
  } catch (error) {
    console.warn('[publish] notice not sent:', (error as Error)?.message ?? error);
  }
}

const OWN_TIMEOUT_MS = 15_000;
export const RATE_LIMITED_TEXT = "So'rovlar chegarasi oshib ketdi. Iltimos, 1 daqiqadan so'ng qayta urinib ko'ring.";

/** The account's own listings of one kind, paused, pending, rejected and trashed ones included. */
export async function fetchOwnListings(kind: AdKind, authorId: string): Promise<Json[]> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), OWN_TIMEOUT_MS);
  try {
    const query = `?mine=1&limit=100&authorId=${encodeURIComponent(authorId)}`;
    const response = await apiRequest(`${API_BASE}/api/${path(kind)}${query}`, { headers: { Accept: 'application/json' }, signal: controller.signal });
    if (response.status === 404) return [];
    if (response.status === 429) throw new ApiError(RATE_LIMITED_TEXT, 429, 'RATE_LIMITED');
    const data = await readJsonBody(response);
    if (!response.ok) throw failure(kind, 'GET', response.status, data, `GET /api/${path(kind)} failed (${response.status})`);
    const list = [data.items, data[path(kind)], data.data].find(Array.isArray) as unknown[] | undefined;
    return (list ?? []).filter((r): r is Json => !!r && typeof r === 'object' && !Array.isArray(r));
  } finally {
    clearTimeout(timer);
  }
}
