// Which copy of an application's notes wins when its card opens: the server's copy is the one every device
// of the account writes to, but a change this device could not send yet is never thrown away silently.
import type { InterviewMetaEntry } from './interviewMeta';

/** The per-account set of application ids whose device notes the server has not stored yet. */
export const UNSYNCED_NOTES_SECTION = 'unsynced_app_notes';

export type NotesSyncState =
  | { kind: 'loading' }
  | { kind: 'synced' }
  | { kind: 'saving' }
  /** The server could not be read; the device copy is shown. */
  | { kind: 'loadFailed'; message: string }
  /** The server did not store the last change; the device keeps it until a retry succeeds. */
  | { kind: 'saveFailed'; message: string }
  /** The device holds an unsent change and the server holds something else: the user chooses. */
  | { kind: 'conflict'; server: InterviewMetaEntry };

export type NotesDecision =
  | { action: 'useServer'; entry: InterviewMetaEntry }
  | { action: 'push'; entry: InterviewMetaEntry }
  | { action: 'same' }
  | { action: 'conflict'; server: InterviewMetaEntry };

const isEmpty = (entry: InterviewMetaEntry | null | undefined) => !entry || Object.keys(entry).length === 0;

/** JSON with sorted keys, so two copies with the same content compare equal whatever their key order. */
function canonical(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  if (value && typeof value === 'object') {
    const entries = Object.entries(value as Record<string, unknown>).filter(([, v]) => v !== undefined).sort(([a], [b]) => (a < b ? -1 : 1));
    return `{${entries.map(([k, v]) => `${JSON.stringify(k)}:${canonical(v)}`).join(',')}}`;
  }
  return JSON.stringify(value ?? null);
}

export const sameNotes = (a: InterviewMetaEntry | null | undefined, b: InterviewMetaEntry | null | undefined) => canonical(a ?? {}) === canonical(b ?? {});

/**
 * device: this side's notes on the device; server: the server's copy (null when it has none);
 * unsynced: the device changed them after the server last stored them.
 */
export function reconcileNotes(device: InterviewMetaEntry | undefined, server: InterviewMetaEntry | null, unsynced: boolean): NotesDecision {
  if (sameNotes(device, server) || (isEmpty(device) && isEmpty(server))) return { action: 'same' };
  // Nothing on the server yet (notes written before they were kept there, or a save that never arrived).
  if (isEmpty(server)) return { action: 'push', entry: device ?? {} };
  if (!unsynced || isEmpty(device)) return { action: 'useServer', entry: server ?? {} };
  return { action: 'conflict', server: server ?? {} };
}
