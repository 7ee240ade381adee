export { API_BASE, WEB_BASE, PUBLIC_WEB_ORIGIN, SUPPORT_EMAIL, ENDPOINTS, publicPageUrl } from './config';
export {
  APP_RELEASE_VERSION,
  getOrCreateDeviceId,
  getDeviceHeaders,
  getDeviceMetadata,
  detectHumanDeviceName,
  getStoredSessionId,
  setStoredSessionId,
} from './device';
export { apiRequest, api, apiJson, authHeaders, type ApiRequestOptions } from './request';
export { ApiError, isEndpointUnavailable } from './errors';
export { reportApiIncident, type IncidentReport } from './incidents';
export { listIncidents, clearIncidents, subscribeIncidents, type Incident } from './incidentSink';
export { TimeoutError } from './timedFetch';
