// Banner texts of the request incidents, one per UI language, from the translation tables. "{{status}}" is
// replaced by the HTTP status.
import { tableTexts } from '../i18n/tableText';
import type { LocalizedText } from './uiLanguage';

export const INCIDENT_TEXTS: Record<string, LocalizedText> = {
  AUTH_DUPLICATE_EMAIL: tableTexts('incidentDuplicateEmail'),
  AUTH_ROLE_MISMATCH: tableTexts('incidentRoleMismatch'),
  API_RATE_LIMITED: tableTexts('incidentRateLimited'),
  API_PAYLOAD_TOO_LARGE: tableTexts('incidentPayloadTooLarge'),
  API_NETWORK_UNREACHABLE: tableTexts('incidentNetworkUnreachable'),
  API_SERVER: tableTexts('incidentServerBusy'),
};
