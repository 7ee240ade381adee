// The server's copy of one side's private notes on an application, so they follow the account to another
// device. The server cuts each side to its own fields as well; failures come back as results, never throws.
import { ENDPOINTS } from '../../../api/config';
import { apiRequest } from '../../../api/request';
import { readJsonBody } from '../../../api/timedFetch';
import type { InterviewMetaEntry } from './interviewMeta';

export type NotesAnswer =
  | { ok: true; notes: InterviewMetaEntry | null }
  /** `status` 0 means no answer at all (offline, refused connection). */
  | { ok: false; status: number; message: string };

/** Applications that exist only on this device have no server copy to read or write. */
export const isDeviceOnly = (applicationId: string) => !applicationId || applicationId.startsWith('local_');

const url = (applicationId: string) => `${ENDPOINTS.APPLICATIONS}/${encodeURIComponent(applicationId)}/notes`;

async function exchange(applicationId: string, init: RequestInit): Promise<NotesAnswer> {
  try {
    const response = await apiRequest(url(applicationId), { ...init, headers: { 'Content-Type': 'application/json', Accept: 'application/json' } });
    const data = await readJsonBody(response);
    if (!response.ok) {
      const message = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || `HTTP ${response.status}`;
      return { ok: false, status: response.status, message };
    }
    const notes = data.notes && typeof data.notes === 'object' && !Array.isArray(data.notes) ? (data.notes as InterviewMetaEntry) : null;
    return { ok: true, notes };
  } catch (error) {
    return { ok: false, status: 0, message: (error as Error)?.message ?? String(error) };
  }
}

export function fetchNotes(applicationId: string): Promise<NotesAnswer> {
  if (isDeviceOnly(applicationId)) return Promise.resolve({ ok: true, notes: null });
  return exchange(applicationId, { method: 'GET' });
}

export function saveNotes(applicationId: string, notes: InterviewMetaEntry): Promise<NotesAnswer> {
  if (isDeviceOnly(applicationId)) return Promise.resolve({ ok: true, notes });
  return exchange(applicationId, { method: 'PUT', body: JSON.stringify({ notes }) });
}
