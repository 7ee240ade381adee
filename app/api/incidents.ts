// Turns a failed request into an incident: which failures the user hears about, and in which words.
import { INCIDENT_TEXTS } from './incidentTexts';
import { recordIncident, type Incident } from './incidentSink';
import type { LocalizedText } from './uiLanguage';

export interface IncidentReport {
  url: string;
  status: number;
  code?: string;
  message?: string;
  isUserAction?: boolean;
  actionLabel?: string;
  onAction?: () => void;
}

// A 404 on these is an answer the sign-in screens handle themselves.
const NOT_FOUND_REPORTED = ['/api/auth/login', '/api/auth/register', '/api/auth/send-otp', '/api/auth/verify-otp', '/api/auth/reset-password'];

function withStatus(texts: LocalizedText, status: number): LocalizedText {
  const out: LocalizedText = {};
  for (const [lang, text] of Object.entries(texts)) out[lang as keyof LocalizedText] = text!.replace('{{status}}', String(status));
  return out;
}

interface Match {
  code: string;
  subsystem: Incident['subsystem'];
  showBanner: boolean;
  suffix: string;
  message: LocalizedText;
}

function classify(report: IncidentReport): Match | null {
  const { url, status } = report;
  const code = report.code ? String(report.code) : '';
  const userAction = Boolean(report.isUserAction);
  if (status === 404 && !NOT_FOUND_REPORTED.some((path) => url.includes(path))) return null;
  if (status === 409 || code === 'EMAIL_EXISTS' || /allaqachon|already exists/i.test(report.message ?? '')) {
    return { code: 'AUTH_DUPLICATE_EMAIL', subsystem: 'auth', showBanner: userAction, suffix: `(${status})`, message: INCIDENT_TEXTS.AUTH_DUPLICATE_EMAIL };
  }
  if (status === 403 && code === 'ROLE_MISMATCH') {
    return { code: 'AUTH_ROLE_MISMATCH', subsystem: 'auth', showBanner: true, suffix: '(403 ROLE_MISMATCH)', message: INCIDENT_TEXTS.AUTH_ROLE_MISMATCH };
  }
  if (status === 429) {
    return { code: 'API_RATE_LIMITED', subsystem: 'api', showBanner: userAction, suffix: '(429)', message: INCIDENT_TEXTS.API_RATE_LIMITED };
  }
  if (status === 413) {
    return { code: 'API_PAYLOAD_TOO_LARGE', subsystem: 'api', showBanner: true, suffix: '(413)', message: INCIDENT_TEXTS.API_PAYLOAD_TOO_LARGE };
  }
  if (status === 0) {
    return {
      code: 'API_NETWORK_UNREACHABLE',
      subsystem: 'api',
      showBanner: userAction,
      suffix: `(${report.message || 'Network'})`,
      message: INCIDENT_TEXTS.API_NETWORK_UNREACHABLE,
    };
  }
  if (status >= 500) {
    return { code: `API_SERVER_${status}`, subsystem: 'api', showBanner: userAction, suffix: `(${status})`, message: withStatus(INCIDENT_TEXTS.API_SERVER, status) };
  }
  return null;
}

export function reportApiIncident(report: IncidentReport): Incident | undefined {
  const match = classify(report);
  if (!match) return undefined;
  const incident: Incident = {
    code: match.code,
    subsystem: match.subsystem,
    severity: 'warning',
    showBanner: match.showBanner,
    detail: `${report.url} ${match.suffix}`,
    message: match.message,
    at: Date.now(),
  };
  if (report.actionLabel) incident.actionLabel = report.actionLabel;
  if (report.onAction) incident.onAction = report.onAction;
  recordIncident(incident);
  return incident;
}
