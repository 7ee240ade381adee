// The candidate's Document Passport draft on the device: one record per user, always stored sanitised
// (the engine strips personal numbers and prohibited personal data), shared as a "ZELVO-SSW:" code or a
// JSON file, and imported back from either.
import { callEngine } from '../../platform/engine';
import { SSW_PREP_DRAFT_KEY as PREP_DRAFT_KEY } from '../../session/accountStorageKeys';
import { local } from '../../shared/storage';

export { PREP_DRAFT_KEY };
export const PREP_DRAFT_EVENT = 'zelvo-ssw-draft-updated';
export const SHARE_CODE_PREFIX = 'ZELVO-SSW:';
export const SHARE_FORMAT = 'zelvo-ssw-prep-v1';

export type PrepDraft = Record<string, unknown> & {
  candidatePassport?: Record<string, unknown>;
  companyWizardAnswers?: Record<string, unknown>;
  lastImportedFrom?: string;
  lastImportedAt?: string;
  sharedMeta?: { senderName?: string; senderRole?: string; exportedAt?: string; importedAt?: string };
  updatedAt?: string;
};

export interface SharePackage {
  format: typeof SHARE_FORMAT;
  version: 1;
  exportedAt: string;
  senderName: string;
  senderRole: string;
  draft: PrepDraft;
}

export type ImportError = 'EMPTY_INPUT' | 'INVALID_JSON' | 'INVALID_FORMAT';
export type ImportResult = { ok: true; draft: PrepDraft } | { ok: false; error: ImportError };

const NO_USER = new Set(['guest', 'anon', 'anon_candidate', 'anonymous']);

/** The draft's owner: the given id, else the user's id, user id, account id or e-mail; guests own none. */
export function prepDraftOwner(userId?: string | null, user?: Record<string, unknown> | null): string {
  const candidates = [userId, user?.id, user?.userId, user?.accountId, user?.email];
  for (const c of candidates) {
    const id = typeof c === 'string' || typeof c === 'number' ? String(c).trim() : '';
    if (id && !NO_USER.has(id.toLowerCase())) return id;
  }
  return '';
}

export function prepDraftKey(owner: string): string {
  return owner ? `${PREP_DRAFT_KEY}:${owner}` : PREP_DRAFT_KEY;
}

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

export function sanitizeDraft(draft: Record<string, unknown>): PrepDraft {
  return callEngine('sanitizeSswFacts', draft).record as PrepDraft;
}

export function loadPrepDraft(owner: string): PrepDraft {
  const stored = local.getJson<unknown>(prepDraftKey(owner), null);
  return isRecord(stored) ? (stored as PrepDraft) : {};
}

// The passport facts and the company's wizard answers are merged field by field; everything else is replaced.
function mergeDrafts(base: PrepDraft, patch: PrepDraft): PrepDraft {
  const merged: PrepDraft = { ...base, ...patch };
  for (const key of ['candidatePassport', 'companyWizardAnswers'] as const) {
    if (isRecord(base[key]) || isRecord(patch[key])) merged[key] = { ...(isRecord(base[key]) ? base[key] : {}), ...(isRecord(patch[key]) ? patch[key] : {}) };
  }
  return merged;
}

export interface SaveOptions {
  /** Preview and view-as modes show the draft but never write it. */
  readOnly?: boolean;
  now?: Date;
}

export function savePrepDraft(owner: string, patch: PrepDraft, options: SaveOptions = {}): PrepDraft {
  const next = sanitizeDraft(mergeDrafts(loadPrepDraft(owner), isRecord(patch) ? patch : {}));
  next.updatedAt = (options.now ?? new Date()).toISOString();
  if (options.readOnly) return next;
  local.setJson(prepDraftKey(owner), next);
  if (typeof window !== 'undefined') window.dispatchEvent(new CustomEvent(PREP_DRAFT_EVENT, { detail: { owner } }));
  return next;
}

function toBase64(text: string): string {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

function fromBase64(code: string): string {
  const binary = atob(code.replace(/\s+/g, ''));
  return new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
}

export function buildSharePackage(draft: PrepDraft, senderName = '', senderRole = 'driver', now = new Date()): SharePackage {
  return {
    format: SHARE_FORMAT,
    version: 1,
    exportedAt: now.toISOString(),
    senderName: [...String(senderName ?? '')].slice(0, 80).join(''),
    senderRole: [...String(senderRole || 'driver')].slice(0, 30).join(''),
    draft: sanitizeDraft(draft),
  };
}

export function shareCodeOf(pkg: SharePackage): string {
  return SHARE_CODE_PREFIX + toBase64(JSON.stringify(pkg));
}

export function shareFileName(now = new Date()): string {
  return `zelvo-ssw-prep-${now.toISOString().slice(0, 10)}.json`;
}

// A package, a bare draft, JSON text, or text holding a share code.
function readInput(input: unknown): { value?: unknown; error?: ImportError } {
  if (input === null || input === undefined) return { error: 'EMPTY_INPUT' };
  if (typeof input !== 'string') return { value: input };
  const text = input.trim();
  if (!text) return { error: 'EMPTY_INPUT' };
  const at = text.indexOf(SHARE_CODE_PREFIX);
  try {
    if (at >= 0) {
      const code = text.slice(at + SHARE_CODE_PREFIX.length).trim().split(/\s/)[0];
      return { value: JSON.parse(fromBase64(code)) };
    }
    return { value: JSON.parse(text) };
  } catch {
    return { error: 'INVALID_JSON' };
  }
}

export function importPrepDraft(owner: string, input: unknown, options: SaveOptions = {}): ImportResult {
  const { value, error } = readInput(input);
  if (error) return { ok: false, error };
  if (!isRecord(value)) return { ok: false, error: 'INVALID_FORMAT' };
  const isPackage = value.format === SHARE_FORMAT && isRecord(value.draft);
  const incoming = (isPackage ? value.draft : value) as PrepDraft;
  const now = (options.now ?? new Date()).toISOString();
  const senderName = isPackage && typeof value.senderName === 'string' ? value.senderName : '';
  const senderRole = isPackage && typeof value.senderRole === 'string' ? value.senderRole : '';
  const draft = savePrepDraft(
    owner,
    {
      ...incoming,
      lastImportedFrom: senderName || 'shared',
      lastImportedAt: now,
      sharedMeta: {
        senderName,
        senderRole,
        exportedAt: isPackage && typeof value.exportedAt === 'string' ? value.exportedAt : '',
        importedAt: now,
      },
    },
    options,
  );
  return { ok: true, draft };
}
