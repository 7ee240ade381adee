import { afterEach, describe, expect, it } from 'vitest';
import { clearIncidents, listIncidents } from './incidentSink';
import { reportApiIncident } from './incidents';

afterEach(() => clearIncidents());

describe('reportApiIncident', () => {
  it.each([
    [{ url: '/api/jobs/1', status: 404 }, null],
    [{ url: '/api/auth/login', status: 404 }, null],
    [{ url: '/api/auth/register', status: 409, isUserAction: true }, ['AUTH_DUPLICATE_EMAIL', 'auth', true, '/api/auth/register (409)']],
    [{ url: '/x', status: 400, message: 'Email ALREADY EXISTS' }, ['AUTH_DUPLICATE_EMAIL', 'auth', false, '/x (400)']],
    [{ url: '/x', status: 400, code: 'EMAIL_EXISTS' }, ['AUTH_DUPLICATE_EMAIL', 'auth', false, '/x (400)']],
    [{ url: '/api/auth/login', status: 403, code: 'ROLE_MISMATCH' }, ['AUTH_ROLE_MISMATCH', 'auth', true, '/api/auth/login (403 ROLE_MISMATCH)']],
    [{ url: '/x', status: 403 }, null],
    [{ url: '/x', status: 429 }, ['API_RATE_LIMITED', 'api', false, '/x (429)']],
    [{ url: '/x', status: 413 }, ['API_PAYLOAD_TOO_LARGE', 'api', true, '/x (413)']],
    [{ url: '/x', status: 0, message: 'Failed to fetch', isUserAction: true }, ['API_NETWORK_UNREACHABLE', 'api', true, '/x (Failed to fetch)']],
    [{ url: '/x', status: 0 }, ['API_NETWORK_UNREACHABLE', 'api', false, '/x (Network)']],
    [{ url: '/x', status: 502 }, ['API_SERVER_502', 'api', false, '/x (502)']],
    [{ url: '/x', status: 401 }, null],
  ] as const)('%o', (report, expected) => {
    const incident = reportApiIncident(report);
    if (!expected) {
      expect(incident).toBeUndefined();
      expect(listIncidents()).toHaveLength(0);
      return;
    }
    const [code, subsystem, showBanner, detail] = expected;
    expect(incident).toMatchObject({ code, subsystem, showBanner, detail, severity: 'warning' });
    expect(Object.keys(incident!.message).sort()).toEqual(['en', 'ja', 'ne', 'ru', 'uz', 'vi', 'zh']);
    expect(listIncidents()).toHaveLength(1);
  });

  it('writes the status into every language of the server-busy text', () => {
    const incident = reportApiIncident({ url: '/x', status: 503 })!;
    for (const text of Object.values(incident.message)) expect(text).toContain('503');
    expect(incident.message.uz).not.toContain('{{');
  });

  it('shows a banner incident in a toast until a guardian listens', () => {
    reportApiIncident({ url: '/x', status: 413 });
    const toast = document.getElementById('zelvo-incident-toast');
    expect(toast?.getAttribute('role')).toBe('status');
    expect(toast?.textContent).toContain('小さい画像');
    clearIncidents();
    expect(document.getElementById('zelvo-incident-toast')).toBeNull();
  });
});
