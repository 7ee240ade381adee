// The backend calls of applying and moderation, through the shared request wrapper (token, renewal,
// incidents). Failures of the application calls raise an ApiError with the server's status and code;
// the best-effort calls (notifications, blocks) never raise.
import { ENDPOINTS } from '../../api/config';
import { ApiError } from '../../api/errors';
import { apiRequest } from '../../api/request';
import { readJsonBody } from '../../api/timedFetch';
import { t } from '../../i18n';
import { isDevPreviewSession } from '../../session/account';
import { mapServerApplication } from './serverRecords';
import type { Application, ListingKind, RawRecord } from './types';

export const APPLY_FAILED_TEXT = 'Arizani topshirishda xatolik yuz berdi';

function failure(data: RawRecord, status: number, fallback: string): ApiError {
  const message = (typeof data.error === 'string' && data.error) || fallback;
  return new ApiError(message, status, typeof data.code === 'string' ? data.code : undefined, data);
}

export interface ApplicationPostBody {
  type: ListingKind;
  targetId: string;
  applicantData: {
    name: string;
    phone: string;
    email: string;
    license: string;
    title?: string;
    enrollmentMeta?: Record<string, unknown>;
    applicantInfo?: RawRecord;
  };
  referrerId: string | null;
  branchId?: string;
  branchName?: string;
}

export async function postApplication(body: ApplicationPostBody): Promise<Application> {
  const response = await apiRequest(ENDPOINTS.APPLICATIONS, { method: 'POST', body: JSON.stringify(body), isUserAction: true });
  const data = await readJsonBody(response);
  if (!response.ok) throw failure(data, response.status, APPLY_FAILED_TEXT);
  const app = mapServerApplication(data.application ?? data);
  if (!app) throw new ApiError(APPLY_FAILED_TEXT, response.status, 'BAD_ANSWER', data);
  return app;
}

/** The raw server records (own, or received for companies and agencies; with `referred`, those naming me). */
export async function fetchApplications(referred = false): Promise<unknown[]> {
  const response = await apiRequest(referred ? `${ENDPOINTS.APPLICATIONS}?referred=1` : ENDPOINTS.APPLICATIONS);
  const data = await readJsonBody(response);
  if (!response.ok) throw failure(data, response.status, `GET /api/applications failed (${response.status})`);
  const list = Array.isArray(data.applications) ? data.applications : Array.isArray(data.data) ? data.data : [];
  return list;
}

export async function patchApplication(id: string, changes: RawRecord): Promise<Application | null> {
  const response = await apiRequest(`${ENDPOINTS.APPLICATIONS}/${encodeURIComponent(id)}`, {
    method: 'PATCH',
    body: JSON.stringify(changes),
    isUserAction: true,
  });
  const data = await readJsonBody(response);
  if (!response.ok) throw failure(data, response.status, `PATCH /api/applications failed (${response.status})`);
  return mapServerApplication(data.application);
}

/** Best effort: the server mails the listing's owner or the applicant; a failure is only logged. */
export async function notifyCompany(body: RawRecord): Promise<void> {
  try {
    const response = await apiRequest(ENDPOINTS.NOTIFY_COMPANY, { method: 'POST', body: JSON.stringify(body) });
    if (!response.ok) console.warn('[applications] notification not sent:', response.status);
  } catch (err) {
    console.warn('[applications] notification not sent:', (err as Error)?.message ?? err);
  }
}

export const REPORT_REASONS = ['spam', 'fraud', 'wrong_info', 'offensive', 'illegal', 'other'] as const;
export type ReportReason = (typeof REPORT_REASONS)[number];
export const MAX_REPORT_NOTE = 1000;

export async function reportTarget(input: { targetType: string; targetId: string; reason: ReportReason; note?: string }): Promise<{ ok: true } | { ok: false; error: string }> {
  // A development preview has no account on the server: the report is accepted without sending it.
  if (isDevPreviewSession()) return { ok: true };
  const fallback = t('reportFailed', '通報を送信できませんでした。時間をおいてもう一度お試しください。');
  try {
    const response = await apiRequest(ENDPOINTS.REPORTS, {
      method: 'POST',
      body: JSON.stringify({ ...input, note: (input.note ?? '').slice(0, MAX_REPORT_NOTE) }),
      isUserAction: true,
    });
    if (response.ok) return { ok: true };
    const data = await readJsonBody(response);
    return { ok: false, error: (typeof data.error === 'string' && data.error) || fallback };
  } catch {
    return { ok: false, error: fallback };
  }
}

/** Best effort: the local block list is the user's answer; the server copy follows when it can. */
export async function blockTarget(targetType: string, targetId: string, reason?: string): Promise<boolean> {
  if (isDevPreviewSession()) return false;
  try {
    const response = await apiRequest(ENDPOINTS.BLOCKS, {
      method: 'POST',
      body: JSON.stringify({ targetType, targetId, reason: reason || 'user_block' }),
    });
    return response.ok;
  } catch {
    return false;
  }
}

export async function unblockTarget(targetType: string, targetId: string): Promise<boolean> {
  if (isDevPreviewSession()) return false;
  try {
    const url = `${ENDPOINTS.BLOCKS}/${encodeURIComponent(targetId)}?targetType=${encodeURIComponent(targetType)}`;
    const response = await apiRequest(url, { method: 'DELETE' });
    return response.ok;
  } catch {
    return false;
  }
}
