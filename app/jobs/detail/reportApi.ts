// The server side of reporting and blocking, as the report control needs it: a report answers whether
// it arrived (with the server's message when not); block changes are best effort.
import { blockTarget, reportTarget, unblockTarget, type ReportReason } from '../applications';

export interface ReportApi {
  report(input: { targetType: string; targetId: string; reason: string; note: string }): Promise<{ ok: true } | { ok: false; error?: string }>;
  block(input: { targetType: string; targetId: string; reason: string }): Promise<unknown>;
  unblock(input: { targetType: string; targetId: string }): Promise<unknown>;
}

export const defaultReportApi: ReportApi = {
  report: ({ targetType, targetId, reason, note }) => reportTarget({ targetType, targetId, reason: reason as ReportReason, note }),
  block: ({ targetType, targetId, reason }) => blockTarget(targetType, targetId, reason),
  unblock: ({ targetType, targetId }) => unblockTarget(targetType, targetId),
};
