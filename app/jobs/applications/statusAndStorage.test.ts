import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { initI18n } from '../../i18n';
import { flush, installFakeBackend, json } from '../../shared/testing/fakes';
import { loadTestEngine } from '../../platform/testing/engine';
import { makeController, serverApplication, signInStorage } from './testing/harness';
import type { Application } from './types';

const synced = (fields: Partial<Application> = {}): Application => ({
  id: 'app_1', serverId: 'app_1', jobId: 'job_1', status: 'submitted', company: '東京運輸', title: '大型ドライバー',
  applicantInfo: { fullName: 'Aziz Karimov' }, ...fields,
});

beforeAll(async () => {
  initI18n('ja');
  await loadTestEngine();
});
beforeEach(() => signInStorage());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe('optimistic changes', () => {
  it.each([
    ['a withdrawal', (c: Awaited<ReturnType<typeof makeController>>['controller']) => c.withdrawApplication(synced()), { status: 'submitted' }],
    ['a status change', (c: Awaited<ReturnType<typeof makeController>>['controller']) => c.changeApplicationStatus('app_1', 'interview'), { status: 'submitted' }],
    ['a paid reward', (c: Awaited<ReturnType<typeof makeController>>['controller']) => c.markReferralPaid('app_1', 'job'), { shoukaiPaid: false, paid: false }],
  ])('%s is rolled back when the server refuses', async (_name, act, restored) => {
    installFakeBackend({ 'PATCH /api/applications/app_1': () => json(500, { error: 'boom' }) });
    const { controller } = await makeController();
    controller.setState({ jobApplications: [synced({ shoukaiPaid: false, paid: false })] });
    expect(await act(controller)).toBe(false);
    expect(controller.getState().jobApplications[0]).toMatchObject(restored);
  });

  it('takes the server answer of a status change and mails the applicant when a company sets "interview"', async () => {
    const backend = installFakeBackend({
      'PATCH /api/applications/app_1': () =>
        json(200, { success: true, application: serverApplication({ status: 'interview', targetPhone: '03-1111-2222', interviewSchedule: { date: '2026-12-20' } }) }),
      'POST /api/auth/notify-company': () => json(200, { success: true }),
    });
    const { controller } = await makeController({ userId: 'c1', role: 'company', accountIds: ['c1'] });
    controller.setState({ jobApplications: [synced()] });
    const answer = await controller.changeApplicationStatus('app_1', 'interview', { interviewSchedule: { date: '2026-12-20' } });
    expect(answer).toMatchObject({ status: 'interview' });
    expect(controller.getState().jobApplications[0]).toMatchObject({ status: 'interview', targetPhone: '03-1111-2222', interviewSchedule: { date: '2026-12-20' } });
    await flush(20);
    expect(backend.calls.map((c) => [c.method, new URL(c.url).pathname])).toEqual([
      ['PATCH', '/api/applications/app_1'],
      ['POST', '/api/auth/notify-company'],
    ]);
    expect(backend.calls[0].body).toEqual({ status: 'interview', interviewSchedule: { date: '2026-12-20' } });
    expect(backend.calls[1].body).toMatchObject({ type: 'application_status_update', applicationId: 'app_1', status: 'interview', applicantName: 'Aziz Karimov' });
  });
});

describe('per-user lists', () => {
  it('writes the lists stripped 350 ms after a change and loads them for the same account later', async () => {
    installFakeBackend({ 'GET /api/applications': () => new Promise<Response>(() => undefined) });
    const first = await makeController();
    first.controller.setState({ jobApplications: [synced({ targetPhone: '03' })] });
    first.controller.schedulePersist();
    expect(localStorage.getItem('zelvo_draft:applications:u1')).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 400));
    const stored = JSON.parse(localStorage.getItem('zelvo_draft:applications:u1')!);
    expect(stored).toEqual([{ id: 'app_1', serverId: 'app_1', jobId: 'job_1', status: 'submitted', company: '東京運輸', title: '大型ドライバー' }]);

    const later = await makeController();
    later.controller.onAccountChange();
    expect(later.controller.getState().jobApplications.map((a) => a.id)).toEqual(['app_1']);
    const guest = await makeController({ userId: null, role: 'guest' });
    guest.controller.onAccountChange();
    expect(guest.controller.getState().jobApplications).toEqual([]);
  });
});

describe('share', () => {
  it('links to the share page with the referral and copies it, or shows it when copying fails', async () => {
    installFakeBackend({});
    const { controller } = await makeController({ referralEnabled: true });
    const job = { id: 'job 1', title: '大型ドライバー', company: '東京運輸', ownerId: 'c1' };

    await controller.share(job);
    const manual = controller.getState().toast!.text;
    expect(manual).toContain('/s/job/job%201?ref=u1&adType=job&adId=job+1&companyId=c1');

    const writeText = vi.fn(async () => undefined);
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    await controller.share(job);
    expect(writeText).toHaveBeenCalledWith(expect.stringContaining('/s/job/job%201?ref=u1'));
    expect(controller.getState().toast!.text).toMatch(/^✓ /);
  });
});
