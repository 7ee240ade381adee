import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../../../platform/testing/engine';
import type { Application } from '../types';
import { buildLists, homeSummary, tabCounts } from './pipeline';
import { META_EVENT, metaKey, readMeta, updateEntry, writeMeta } from './interviewMeta';
import { ActionGuard, confirmSlot, openScheduleEditor, scheduleToSend, type ScheduleDraft } from './scheduling';
import { employeeFromApplication, withoutEmployeesOf } from './employeeRecord';
import { reconcileNotes } from './notesSync';
import { currentStep, rsoCaseIdOf, rsoOrganisation, storeDeviceStep, visaDraftConsent } from './postOffer';

beforeAll(() => loadTestEngine());

const app = (id: string, fields: Partial<Application> = {}): Application => ({ id, status: 'submitted', jobId: 'job_1', ownerId: 'co1', appliedAt: `2026-05-0${id.length}T00:00:00Z`, ...fields });

describe('the company list', () => {
  const input = (apps: Application[], extra: Partial<Parameters<typeof buildLists>[0]> = {}) => buildLists({
    role: 'company', accountIds: ['co1'], ownListingIds: new Set(['job_1']), jobApplications: apps, schoolApplications: [],
    hidden: new Set(), purged: new Set(), ...extra,
  });

  it.each([
    ['owned by the account', { ownerId: 'co1' }, true],
    ['owned by someone else', { ownerId: 'co2' }, false],
    ['owner through the listing record', { ownerId: null, target: { authorId: 'co1' } }, true],
    ['without owner, on one of its listings', { ownerId: null, jobId: 'job_1' }, true],
    ['without owner, on another listing', { ownerId: null, jobId: 'job_9' }, false],
    ['a simulated referral', { isSimulatedReferral: true }, false],
  ])('an application %s is listed: %s', (_name, fields, listed) => {
    expect(input([app('a', fields as Partial<Application>)]).visible).toHaveLength(listed ? 1 : 0);
  });

  it('trash and purge sets split the list; duplicates are shown once, newest first', () => {
    const apps = [app('a'), app('bb'), app('ccc'), app('a')];
    const { visible, trashed } = input(apps, { hidden: new Set(['job:bb']), purged: new Set(['job:ccc']) });
    expect(visible.map((a) => a.id)).toEqual(['a']);
    expect(trashed.map((a) => a.id)).toEqual(['bb']);
  });

  it('counts tabs by the pipeline grouping', () => {
    const statuses = ['submitted', 'reviewed', 'reviewing', 'interview', 'accepted', 'hired', 'rejected', 'withdrawn'] as const;
    expect(tabCounts(statuses.map((s, i) => app(String(i), { status: s })))).toEqual({ all: 8, submitted: 1, processing: 3, accepted: 2, rejected: 1 });
  });
});

describe('interview meta keeps each side private', () => {
  beforeEach(() => localStorage.clear());

  it('a company copy never stores the driver memo, a driver copy never rating, note or tags', () => {
    const events: string[] = [];
    window.addEventListener(META_EVENT, () => events.push('x'));
    writeMeta('company', 'co1', { a1: { rating: 4, hrNote: '良い', tags: ['大型'], driverPersonalMemo: 'secret', lastQuickReply: { presetKey: 'p', text: 't', at: 'now' } } });
    expect(JSON.parse(localStorage.getItem(metaKey('company', 'co1'))!)).toEqual({ a1: { rating: 4, hrNote: '良い', tags: ['大型'] } });
    updateEntry('driver', 'dr1', 'a1', { driverPersonalMemo: '質問する', rating: 5, hrNote: 'x', tags: ['y'] } as never);
    expect(JSON.parse(localStorage.getItem(metaKey('driver', 'dr1'))!)).toEqual({ a1: { driverPersonalMemo: '質問する' } });
    // A store written by an older build with both sides' fields is stripped on reading too.
    localStorage.setItem(metaKey('driver', 'dr2'), JSON.stringify({ a1: { rating: 3, schedule: { date: '2026/05/01' } } }));
    expect(readMeta('driver', 'dr2')).toEqual({ a1: { schedule: { date: '2026/05/01' } } });
    expect(readMeta('company', null)).toEqual({});
    expect(events).toHaveLength(2);
  });
});

describe('notes read back from the server when a card opens', () => {
  const mine = { hrNote: '大型経験5年', tags: ['即戦力'] };
  const theirs = { hrNote: '別端末で追記', tags: ['即戦力'] };
  it.each([
    ['nothing anywhere', undefined, null, false, 'same'],
    ['the same content in another key order', { tags: ['即戦力'], hrNote: '大型経験5年' }, mine, true, 'same'],
    ['only the server has notes (another device wrote them)', undefined, theirs, false, 'useServer'],
    ['the device copy is stale and was sent before', mine, theirs, false, 'useServer'],
    ['the server has none yet', mine, null, false, 'push'],
    ['an unsent device change and a different server copy', mine, theirs, true, 'conflict'],
  ])('%s', (_name, device, server, unsynced, action) => {
    expect(reconcileNotes(device, server, unsynced).action).toBe(action);
  });
});

describe('after an offer', () => {
  beforeEach(() => localStorage.clear());

  it.each([
    ['its own step, as a key', 'app_x', { onboardingStep: 'arrival', rsoAssignment: { id: 'c1', statusStep: 2 } }, 3],
    ['the RSO case\'s step', 'app_x', { rsoAssignment: { id: 'c1', statusStep: 2 } }, 2],
    ['the case\'s step in another field', 'app_x', { rsoCase: { caseId: 'c2', stepNumber: '4' } }, 4],
    ['this device\'s step when the stored ones are out of range', 'app_dev', { onboardingStep: 9, rsoAssignment: { id: 'c1', statusStep: 0 } }, 5],
    ['1 when nothing is stored', 'app_x', {}, 1],
  ])('the current step is %s', (_name, id, fields, step) => {
    storeDeviceStep('app_dev', 5);
    expect(currentStep(app(id, { status: 'accepted', ...fields } as Partial<Application>))).toBe(step);
  });

  it('a hire without any stored step is at the last step; the case and organisation are found', () => {
    expect(currentStep(app('h', { status: 'hired' }))).toBe(5);
    const withCase = app('c', { status: 'accepted', rsoAssignment: { id: 'case_9', name: '東京支援センター', isaRsoNumber: '19登-123456' } } as Partial<Application>);
    expect([rsoCaseIdOf(withCase), rsoOrganisation(withCase)]).toEqual(['case_9', { name: '東京支援センター', number: '19登-123456' }]);
    expect(rsoCaseIdOf(app('d', { rsoCaseId: 'case_1', rsoAssignment: { id: 'case_9' } } as Partial<Application>))).toBe('case_1');
  });

  it.each([
    ['no consent recorded', {}, {}, false],
    ['consent in the snapshot', {}, { consentThirdPartyVisaExport: true }, true],
    ['consent on the application, refusal in the snapshot', { thirdPartySharingConsentGranted: true }, { thirdPartySharingConsentGranted: false }, false],
    ['consent in the SSW consents', {}, { sswConsents: { thirdPartySharingConsentGranted: true } }, true],
    ['consent given, then the SSW consent withdrawn', {}, { thirdPartySharingConsentGranted: true, sswConsents: { thirdPartySharingConsentGranted: false } }, false],
  ])('the visa draft with %s: %s', (_name, own, snapshot, allowed) => {
    expect(visaDraftConsent(app('v', { ...own, applicantInfo: snapshot } as Partial<Application>))).toBe(allowed);
  });
});

describe('the interview window is Tokyo\'s', () => {
  // 2026-05-01 20:00 UTC is already 2 May in Tokyo.
  const now = new Date('2026-05-01T20:00:00Z');
  const room = () => ({ roomId: 'new', inviteToken: '', meetUrl: '' });

  it('the editor opens on Tokyo\'s 31 days, the seven slots and three modes; a stored date outside them opens on today, "phone" as audio', () => {
    const { choices, draft } = openScheduleEditor({ date: '2020/01/01', mode: 'phone', proposedSlots: [{ date: '2026/05/03', time: '10:00 ~ 10:30' }, { date: 3 }] }, now);
    expect([choices.dates.length, choices.dates[0], choices.dates[30]]).toEqual([31, '2026/05/02', '2026/06/01']);
    expect(choices.slots).toHaveLength(7);
    expect(choices.modes).toEqual(['video', 'audio', 'in_person']);
    expect(draft).toMatchObject({ date: '2026/05/02', mode: 'audio', time: '14:00 ~ 14:30', proposedSlots: [{ date: '2026/05/03', time: '10:00 ~ 10:30' }] });
    expect(openScheduleEditor(null, now).draft).toMatchObject({ date: '2026/05/02', mode: 'video', note: 'アプリ内面接（履歴書確認・条件面談）' });
  });

  it.each([
    ['2026/05/10', '2026/05/10'],
    ['2026-06-01', '2026/06/01'],
    ['2026/06/02', '2026/05/02'],
    ['2026/05/01', '2026/05/02'],
  ])('a proposal for %s is sent for %s', (date, sent) => {
    const draft: ScheduleDraft = { date, time: '10:00 ~ 10:30', mode: 'in_person', note: '', regionId: '', proposedSlots: [{ date, time: '11:00 ~ 11:30' }] };
    const result = scheduleToSend(draft, null, now, room);
    expect(result.schedule).toMatchObject({ date: sent, proposedSlots: [{ date: sent }] });
  });

  it('remote modes keep their room; the engine refuses what the server would refuse, before anything is sent', () => {
    const draft = openScheduleEditor({ roomId: 'r1' }, now).draft;
    const sent = scheduleToSend({ ...draft, proposedSlots: [{ date: '2026/05/03', time: '10:00 ~ 10:30' }] }, { roomId: 'r1', inviteToken: 't1', meetUrl: 'u1' }, now, room);
    expect(sent).toMatchObject({ problem: null, schedule: { date: '2026/05/02', roomId: 'r1', candidateConfirmed: false, proposedSlots: [{ date: '2026/05/03' }] } });
    expect(scheduleToSend({ ...draft, mode: 'in_person' }, null, now, room).schedule).not.toHaveProperty('roomId');
    expect(scheduleToSend({ ...draft, time: '12:00 ~ 12:30' }, null, now, room)).toEqual({ schedule: null, problem: 'invalidInterviewSlot' });
    const eight = Array.from({ length: 8 }, () => ({ date: '2026/05/03', time: '10:00 ~ 10:30' }));
    expect(scheduleToSend({ ...draft, proposedSlots: eight }, null, now, room).problem).toBe('tooManyProposedSlots');
    expect(confirmSlot(sent.schedule!, { date: '2026/05/03', time: '10:00 ~ 10:30' })).toMatchObject({
      date: '2026/05/03', candidateConfirmed: true, candidateQuickReply: '✅ 面接希望日時を確定しました: 2026/05/03 10:00 ~ 10:30 (JST)',
    });
  });
});

describe('acceptance and rejection records', () => {
  const accepted = app('app_7', { applicantId: 'user_123456789', title: '大型ドライバー', applicantInfo: { fullName: 'Aziz', jlptLevel: 'N3' } });

  it('an acceptance adds one employee and a rejection removes exactly that one', () => {
    const record = employeeFromApplication(accepted, { school: false, companyName: '青葉運輸', driverRoleLabel: '運転手' });
    expect(record).toMatchObject({ id: 'user_123456789', zelvoId: '#Zelvo-456789', name: 'Aziz', role: '大型ドライバー', jlptLevel: 'JLPT N3', sourceApplicationId: 'app_7' });
    const other = { id: 'user_x', sourceApplicationId: 'app_8' };
    expect(withoutEmployeesOf([record, other], accepted)).toEqual([other]);
    const school = employeeFromApplication({ ...accepted, applicantInfo: {} }, { school: true, companyName: '', driverRoleLabel: '' });
    expect(school).toMatchObject({ name: '新規入校教習生', personCategory: 'student', employmentType: '通学教習生' });
  });

  it('a guard lets one action per key run at a time', async () => {
    const guard = new ActionGuard();
    let release!: () => void;
    const first = guard.run('decision:a', () => new Promise<string>((r) => { release = () => r('done'); }));
    expect(await guard.run('decision:a', async () => 'second')).toBeUndefined();
    expect(await guard.run('decision:b', async () => 'other')).toBe('other');
    release();
    expect(await first).toBe('done');
    expect(await guard.run('decision:a', async () => 'again')).toBe('again');
  });

  it('the home summary names the earliest dated interview', () => {
    const apps = [app('a', { status: 'interview' }), app('b', { status: 'interview', interviewSchedule: { date: '2026/05/09', time: '10:00 ~ 10:30' } }), app('c')];
    const summary = homeSummary(apps, { a: { schedule: { date: '2026/05/03', time: '18:00 ~ 18:30' } } });
    expect(summary).toMatchObject({ total: 3, withInterview: 2, fresh: 1, next: { appId: 'a', date: '2026/05/03' } });
  });
});
