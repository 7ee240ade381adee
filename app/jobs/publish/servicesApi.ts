// The workshop writes of auto-service companies. A failure raises an ApiError with the server's message
// (else "HTTP <status>"), its status and code.
import { API_BASE, ApiError, apiRequest } from '../../api';
import { readJsonBody } from '../../api/timedFetch';

type Json = Record<string, unknown>;

async function send(method: string, path: string, body: unknown): Promise<Json> {
  const response = await apiRequest(`${API_BASE}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: JSON.stringify(body),
    isUserAction: true,
  });
  const data = await readJsonBody(response);
  if (!response.ok) {
    const message = (typeof data.error === 'string' && data.error) || (typeof data.message === 'string' && data.message) || `HTTP ${response.status}`;
    throw new ApiError(message, response.status, typeof data.code === 'string' ? data.code : undefined, data);
  }
  const record = (data.service ?? data.item) as Json | undefined;
  return record && typeof record === 'object' ? record : data;
}

export const createService = (record: Json) => send('POST', '/api/services', record);
export const updateService = (id: string, record: Json) => send('PATCH', `/api/services/${encodeURIComponent(id)}`, record);
