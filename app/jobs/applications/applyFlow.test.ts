import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { initI18n } from '../../i18n';
import { flush, installFakeBackend, json } from '../../shared/testing/fakes';
import { loadTestEngine } from '../../platform/testing/engine';
import { hasAppliedTo } from './records';
import { COMPLETE_DRIVER, makeController, serverApplication, signInStorage } from './testing/harness';

const JOB = { id: 'job_1', title: '大型ドライバー', company: '東京運輸', ownerId: 'c1' };

beforeAll(async () => {
  initI18n('ja');
  await loadTestEngine();
});

beforeEach(() => signInStorage());

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('applyToJob', () => {
  it('sends one request for two quick taps and shows one record', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller } = await makeController();

    await Promise.all([controller.applyToJob(JOB), controller.applyToJob(JOB)]);

    expect(backend.callsTo('/api/applications')).toHaveLength(1);
    const list = controller.getState().jobApplications;
    expect(list).toHaveLength(1);
    expect(list[0]).toMatchObject({ id: 'app_1', serverId: 'app_1', jobId: 'job_1', pendingSync: false });
    expect(localStorage.getItem('zelvo_shared_local_apps_v1:u1')).toBeNull();
  });

  it('keeps two applications started in the same millisecond apart', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(Date.parse('2026-12-13T09:00:00Z'));
    installFakeBackend({
      'POST /api/applications': (call) => {
        const targetId = (call.body as { targetId: string }).targetId;
        return json(201, { application: serverApplication({ id: `app_${targetId}`, targetId, target: { id: targetId } }) });
      },
    });
    const { controller } = await makeController();
    await Promise.all([controller.applyToJob(JOB), controller.applyToJob({ ...JOB, id: 'job_2' })]);
    expect(controller.getState().jobApplications.map((a) => [a.id, a.jobId]).sort()).toEqual([
      ['app_job_1', 'job_1'],
      ['app_job_2', 'job_2'],
    ]);
  });

  it('keeps a 503 for a retry, re-sends it at the next sync, and drops it when the retry answers 409', async () => {
    let postAnswer = () => json(503, { error: 'down' });
    let serverList: unknown[] = [];
    const backend = installFakeBackend({
      'POST /api/applications': () => postAnswer(),
      'GET /api/applications': () => json(200, { applications: serverList }),
    });
    const { controller } = await makeController();

    await controller.applyToJob(JOB);
    const [waiting] = controller.getState().jobApplications;
    expect(waiting).toMatchObject({ jobId: 'job_1', pendingSync: true });
    expect(hasAppliedTo(controller.getState().jobApplications, 'job_1')).toBe(false);
    expect(JSON.parse(localStorage.getItem('zelvo_shared_local_apps_v1:u1')!)).toHaveLength(1);

    postAnswer = () => json(409, { error: 'already', code: 'ALREADY_APPLIED' });
    serverList = [serverApplication({ id: 'app_9' })];
    await controller.syncApplications();

    const posts = backend.calls.filter((c) => c.method === 'POST');
    expect(posts).toHaveLength(2);
    expect(posts[1].body).toMatchObject({ type: 'job', targetId: 'job_1' });
    expect(controller.getState().jobApplications.map((a) => a.id)).toEqual(['app_9']);
    expect(localStorage.getItem('zelvo_shared_local_apps_v1:u1')).toBeNull();
  });

  it('reloads the lists when the first POST answers 409', async () => {
    const backend = installFakeBackend({
      'POST /api/applications': () => json(409, { error: 'already', code: 'ALREADY_APPLIED' }),
      'GET /api/applications': () => json(200, { applications: [serverApplication({ id: 'app_7' })] }),
    });
    const { controller } = await makeController();
    await controller.applyToJob(JOB);
    await flush(30);
    expect(backend.calls.some((c) => c.method === 'GET')).toBe(true);
    expect(controller.getState().jobApplications.map((a) => a.id)).toEqual(['app_7']);
  });

  it('opens the residence sheet without a request for a driver living abroad, and when the server refuses', async () => {
    const backend = installFakeBackend({
      'POST /api/applications': () => json(403, { error: 'residents only', code: 'JAPAN_RESIDENTS_ONLY' }),
    });
    const abroad = await makeController();
    abroad.state.viewer.profile.residenceCountry = 'UZ';
    await abroad.controller.applyToJob(JOB);
    expect(abroad.controller.getState().sheet).toMatchObject({ mode: 'residence_blocked', target: JOB });
    expect(backend.calls).toHaveLength(0);

    await abroad.controller.applyToJob({ ...JOB, isInternational: true });
    expect(backend.calls).toHaveLength(1);

    const atHome = await makeController();
    await atHome.controller.applyToJob(JOB);
    expect(atHome.controller.getState().sheet?.mode).toBe('residence_blocked');
    expect(atHome.controller.getState().jobApplications).toEqual([]);
    expect(atHome.alerts).toEqual([]);
  });

  it('asks for a branch when the job hires at several, and sends the only branch of a single one', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller, navigation } = await makeController();
    const branches = [{ id: 'b1', name: '江東営業所' }, { id: 'b2', name: '横浜営業所' }];

    const twoSites = { ...JOB, hiringScope: 'branch', branches };
    await controller.applyToJob(twoSites);
    expect(controller.getState().branchPickerFor).toBe(twoSites);
    expect(navigation.openJob).toHaveBeenCalledWith(twoSites);
    expect(backend.calls).toHaveLength(0);

    await controller.applyToJob(twoSites, { branchId: 'b2', branchName: '横浜営業所' });
    await controller.applyToJob({ id: 'job_2', title: 't', hiringScope: 'branch', branches: [branches[0]] });
    const bodies = backend.calls.map((c) => c.body as Record<string, unknown>);
    expect(bodies.map((b) => [b.targetId, b.branchId, b.branchName])).toEqual([
      ['job_1', 'b2', '横浜営業所'],
      ['job_2', 'b1', '江東営業所'],
    ]);
  });

  it.each([
    [400, { error: '求人が見つかりません' }, '求人が見つかりません'],
    [413, {}, 'Ariza yuborishda xatolik yuz berdi'],
    [404, { code: 'NOT_FOUND' }, 'Ariza yuborishda xatolik yuz berdi'],
  ])('removes the record and says why on a definitive refusal (%i)', async (status, body, message) => {
    installFakeBackend({ 'POST /api/applications': () => json(status, body) });
    const { controller, alerts } = await makeController();
    await controller.applyToJob(JOB);
    expect(controller.getState().jobApplications).toEqual([]);
    expect(alerts).toEqual([message]);
  });

  it('keeps the record unchanged when a listing unknown to the server fails', async () => {
    installFakeBackend({ 'POST /api/applications': () => json(404, { code: 'NOT_FOUND' }) });
    const { controller, alerts } = await makeController();
    await controller.applyToJob({ ...JOB, id: 'legacy-7' });
    const [kept] = controller.getState().jobApplications;
    expect(kept).toMatchObject({ jobId: 'legacy-7', status: 'submitted' });
    expect(kept.pendingSync).toBeUndefined();
    expect(alerts).toEqual([]);
  });

  it('sends a guest to sign-in and a driver with missing fields to the quick sheet, remembering the job', async () => {
    const backend = installFakeBackend({});
    const guest = await makeController({ userId: null, role: 'guest', profile: { fullName: 'Mehmon' } });
    await guest.controller.applyToJob(JOB, { redirectToApplications: true });
    expect(guest.navigation.requireSignIn).toHaveBeenCalled();
    expect(guest.controller.getState().pending).toMatchObject({ type: 'job', id: 'job_1', opts: { redirectToApplications: true } });

    const incomplete = await makeController({ profile: { fullName: 'Aziz', phone: '090-1111-2222' } });
    await incomplete.controller.applyToJob(JOB);
    expect(incomplete.controller.getState().sheet).toMatchObject({
      mode: 'missing_fields', missing: ['birthDate', 'address', 'education'], needsLicense: true, defaultLicense: 'futsu',
    });
    expect(backend.calls).toHaveLength(0);
  });

  it('completes the profile from the quick sheet and applies at once with it', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller } = await makeController({ profile: { fullName: 'Aziz', phone: '090-1111-2222' } });
    await controller.applyToJob(JOB);

    expect(await controller.submitQuickApply({ birthDate: '2020-01-01', address: '東京都', education: '高校' })).toEqual({ ok: false, error: 'birthDate' });
    expect(await controller.submitQuickApply({ birthDate: '平成2年4月1日', address: '東京都' })).toEqual({ ok: false, error: 'required' });
    expect(await controller.submitQuickApply({ birthDate: '平成2年4月1日', address: '東京都', education: '高校', license: 'foreign_gaimen' })).toEqual({ ok: true });

    expect(controller.getState()).toMatchObject({ sheet: null, pending: null });
    const [post] = backend.callsTo('/api/applications');
    expect(post.body).toMatchObject({ targetId: 'job_1', applicantData: { license: '外免切替予定', applicantInfo: { address: '東京都', licenseOrigin: 'foreign_gaimen' } } });
  });
});

describe('what the driver is told', () => {
  const HEAVY = { ...JOB, licenses: ['lic_kenin', 'lic_oogata'] };
  const standardOnly = { profile: { ...COMPLETE_DRIVER, driverLicenses: ['futsu'] } };

  it('names the licences the profile lacks before sending, and sends only once the driver confirms', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller } = await makeController(standardOnly);

    const declined = controller.applyToJob(HEAVY);
    await flush(5);
    expect(controller.getState().licencePrompt).toMatchObject({ listing: HEAVY, missing: ['lic_kenin', 'lic_oogata'] });
    controller.getState().licencePrompt!.resolve(false);
    await declined;
    expect(backend.calls).toHaveLength(0);
    expect(controller.getState()).toMatchObject({ jobApplications: [], licencePrompt: null });

    const confirmed = controller.applyToJob(HEAVY);
    await flush(5);
    controller.getState().licencePrompt!.resolve(true);
    await confirmed;
    expect(backend.callsTo('/api/applications')).toHaveLength(1);
  });

  it('asks nothing when the licences held cover the job', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller } = await makeController({ profile: { ...COMPLETE_DRIVER, driverLicenses: ['lic_oogata', 'lic_kenin'] } });
    await controller.applyToJob(HEAVY);
    expect(backend.callsTo('/api/applications')).toHaveLength(1);
  });

  it.each([
    ['a sent application names the job', () => json(201, { application: serverApplication() }), JOB.id, /^✓ .*大型ドライバー/],
    ['a transient failure says it will be sent later', () => json(503, { error: 'down' }), JOB.id, /自動で送信/],
    ['a listing the server cannot take says it was not sent', () => json(404, { code: 'NOT_FOUND' }), 'legacy-7', /送信できませんでした/],
  ])('%s', async (_name, answer, id, text) => {
    installFakeBackend({ 'POST /api/applications': answer });
    const { controller } = await makeController();
    await controller.applyToJob({ ...JOB, id });
    expect(controller.getState().toast?.text).toMatch(text);
    controller.dispose();
  });
});

describe('resuming a remembered intent', () => {
  it('applies once after sign-in, reading the full listing, and lands on the applications list', async () => {
    const backend = installFakeBackend({ 'POST /api/applications': () => json(201, { application: serverApplication() }) });
    const { controller, state, navigation } = await makeController({ userId: null, role: 'guest', profile: { fullName: 'Mehmon' } });
    await controller.applyToJob({ ...JOB, description: 'x'.repeat(50) });
    await controller.resumePendingIntent();
    expect(backend.calls).toHaveLength(0);

    navigation.currentScreen = 'profile:main';
    state.viewer = { ...state.viewer, userId: 'u1', role: 'driver', profile: { ...COMPLETE_DRIVER } };
    navigation.findListing = (kind, id) => (kind === 'job' && id === 'job_1' ? { ...JOB, email: 'hr@example.com' } : null);
    await Promise.all([controller.resumePendingIntent(), controller.resumePendingIntent()]);

    expect(backend.callsTo('/api/applications')).toHaveLength(1);
    expect(navigation.showApplications).toHaveBeenCalled();
    expect(controller.getState().pending).toBeNull();
    expect(sessionStorage.getItem('zelvo_pending_apply_v1')).toBeNull();
    await flush(20);
    expect(backend.callsTo('/api/auth/notify-company')[0]?.body).toEqual({ type: 'new_application', jobId: 'job_1', targetId: 'job_1', applicantName: 'Aziz Karimov', jobTitle: '大型ドライバー' });
  });

  it('is dropped when a company account signs in', async () => {
    installFakeBackend({});
    const { controller, state } = await makeController({ userId: null, role: 'guest', profile: {} });
    await controller.applyToJob(JOB);
    state.viewer = { ...state.viewer, userId: 'c1', role: 'company' };
    await controller.resumePendingIntent();
    expect(controller.getState().pending).toBeNull();
    expect(localStorage.getItem('zelvo_pending_apply_backup_v1')).toBeNull();
  });
});

describe('syncApplications', () => {
  it('applies only the newest run when an older one finishes late', async () => {
    const answers: ((r: Response) => void)[] = [];
    installFakeBackend({
      'GET /api/applications': (call) =>
        call.url.includes('referred') ? json(200, { applications: [] }) : new Promise<Response>((resolve) => answers.push(resolve)),
    });
    const { controller } = await makeController();
    const first = controller.syncApplications();
    const second = controller.syncApplications();
    await flush(30);
    expect(answers).toHaveLength(2);
    answers[1](json(200, { applications: [serverApplication({ id: 'app_new' })] }));
    await second;
    answers[0](json(200, { applications: [serverApplication({ id: 'app_old' })] }));
    await first;
    expect(controller.getState().jobApplications.map((a) => a.id)).toEqual(['app_new']);
  });
});
