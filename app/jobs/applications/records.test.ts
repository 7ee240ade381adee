import { beforeEach, describe, expect, it } from 'vitest';
import { mapServerApplication, mergeServerApplications } from './serverRecords';
import { hasAppliedTo, isInterviewStage, listingRewardInfo, referralRewardState } from './records';
import { readLocalApps, removeLocalApp, sanitizeStoredList, stripApplication, upsertLocalApp } from './storage';
import type { Application } from './types';

const app = (fields: Partial<Application>): Application => ({ id: 'a1', jobId: 'J1', status: 'submitted', ...fields });

describe('hasAppliedTo', () => {
  it.each([
    ['a submitted application', {}, true],
    ['a school application by school id', { jobId: undefined, schoolId: 'J1', isSchool: true as const }, true],
    ['one waiting for a retry', { pendingSync: true }, false],
    ['a withdrawn one', { status: 'withdrawn' as const }, false],
    ['someone else\'s, referred by me', { isReferredByMe: true }, false],
    ['a simulated referral', { isSimulatedReferral: true }, false],
    ['one for another job', { jobId: 'J2' }, false],
  ])('%s -> %s', (_name, fields, expected) => {
    expect(hasAppliedTo([app(fields)], 'J1')).toBe(expected);
  });
});

describe('interview stage and referral reward', () => {
  it.each([
    [{ status: 'interview' as const }, true],
    [{ status: 'reviewing' as const, interviewSchedule: { proposedSlots: [{ date: '2026-12-20' }] } }, true],
    [{ status: 'rejected' as const, interviewSchedule: { date: '2026-12-20' } }, false],
    [{ status: 'submitted' as const, interviewSchedule: {} }, false],
  ])('isInterviewStage(%o) = %s', (fields, expected) => {
    expect(isInterviewStage(app(fields))).toBe(expected);
  });

  it.each([
    [{ hasShoukai: true }, 'no_reward'],
    [{ shoukaiId: 'u2', hasShoukai: false }, 'no_reward'],
    [{ shoukaiId: 'u2', hasShoukai: true, status: 'hired' as const, paid: true }, 'paid'],
    [{ shoukaiId: 'u2', hasShoukai: true, status: 'accepted' as const }, 'eligible_unpaid'],
    [{ shoukaiId: 'u2', hasShoukai: true, status: 'withdrawn' as const }, 'ineligible_closed'],
    [{ shoukaiId: 'u2', hasShoukai: true, status: 'interview' as const }, 'awaiting_acceptance'],
  ])('referralRewardState(%o) = %s', (fields, expected) => {
    expect(referralRewardState(app(fields))).toBe(expected);
  });

  it.each([
    [{ shoukaiFee: 30000 }, true, '¥30,000'],
    [{ shoukaiAmount: '50000' }, true, '¥50,000'],
    [{ shoukai: '入社後3か月で3万円' }, true, '入社後3か月で3万円'],
    [{ shoukaiAmount: '¥0', shoukaiFee: 0 }, false, ''],
    [{ shoukai: "Yo'q" }, false, ''],
    [{ hasShoukai: 'no', shoukaiFee: 30000 }, false, ''],
  ])('listing reward of %o', (listing, hasReward, amount) => {
    expect(listingRewardInfo({ id: 'J1', title: 't', ...listing })).toMatchObject({ hasReward, amount });
  });
});

describe('server records', () => {
  const raw = {
    id: 'app_1', type: 'school', targetId: 'school_3', applicantId: 'u1', status: 'weird', createdAt: '2026-12-01T00:00:00Z',
    applicantData: { name: 'Aziz', phone: '090', license: 'oogata, futsu', title: 'AT限定' },
    target: { id: 'school_3', name: '江東自動車学校', phone: '03-1111-2222', shoukaiFee: 10000 },
    targetPhone: '03-1111-2222',
  };

  it('maps a school record: names from the target, unknown status, licences, no phone before the interview', () => {
    const mapped = mapServerApplication(raw)!;
    expect(mapped).toMatchObject({
      id: 'app_1', serverId: 'app_1', isSchool: true, schoolId: 'school_3', schoolName: '江東自動車学校', company: '江東自動車学校',
      title: 'AT限定', status: 'submitted', hasShoukai: true, shoukaiAmount: '¥10,000',
      applicantInfo: { userId: 'u1', fullName: 'Aziz', phone: '090', driverLicenses: ['oogata', 'futsu'] },
    });
    expect(mapped.targetPhone).toBeUndefined();
    expect(mapServerApplication({ ...raw, status: 'interview' })!.targetPhone).toBe('03-1111-2222');
    expect(mapServerApplication({ ...raw, id: 'dev-1' })).toBeNull();
    expect(mapServerApplication({ ...raw, targetId: 'dev-school-201' })).toBeNull();
  });

  it('keeps what only the device knows when the server record replaces the local one', () => {
    const server = mapServerApplication({ id: 'app_2', targetId: 'job_5', status: 'reviewed', applicantData: { name: 'Aziz' } })!;
    const local = app({ id: 'app_2', serverId: 'app_2', jobId: 'job_5', shoukaiId: 'u9', referralToken: 'SHK-u9::job::job_5', shoukaiAmount: '¥30,000', paid: true, shoukaiPaid: true, applicantInfo: { address: '東京' } });
    const referred = app({ id: 'app_x', jobId: 'job_6', isReferredByMe: true });
    const [merged, kept] = mergeServerApplications([server], [local, referred]);
    expect(merged).toMatchObject({ status: 'reviewed', shoukaiId: 'u9', referralToken: 'SHK-u9::job::job_5', shoukaiAmount: '¥30,000', shoukaiPaid: true, paid: true, applicantInfo: { address: '東京', fullName: 'Aziz' } });
    expect(kept).toBe(referred);

    const namesNone = mapServerApplication({ id: 'app_2', targetId: 'job_5', referrerId: null })!;
    expect(mergeServerApplications([namesNone], [local])[0].shoukaiId).toBeNull();
  });
});

describe('device copies', () => {
  beforeEach(() => localStorage.clear());

  it('strips the applicant snapshot and the phone until the interview, and large inline logos', () => {
    const big = `data:image/png;base64,${'A'.repeat(5000)}`;
    const stored = stripApplication(app({ applicantInfo: { phone: '090' }, targetPhone: '03', logo: big, target: { phone: '03', logo: big } }));
    expect(stored).not.toHaveProperty('applicantInfo');
    expect(stored).not.toHaveProperty('targetPhone');
    expect(stored.target).toEqual({ logo: '' });
    expect(stored.logo).toBe('');
    expect(stripApplication(app({ status: 'interview', targetPhone: '03', target: { phone: '03' } }))).toMatchObject({ targetPhone: '03', target: { phone: '03' } });
  });

  it('accepts stored lists only as arrays of valid, non-demo records', () => {
    expect(sanitizeStoredList({ 0: app({}) })).toEqual([]);
    const list = sanitizeStoredList([app({ status: 'odd' as never }), { id: '' }, { id: 'x'.repeat(129) }, app({ id: 'dev-9' }), app({ id: 'a2', jobId: 'dev-job-101' }), 'text', app({ id: 'a3' })]);
    expect(list.map((a) => [a.id, a.status])).toEqual([['a1', 'submitted'], ['a3', 'submitted']]);
  });

  it('keeps only locally pending records, one per listing, and drops them once synced', () => {
    const first = app({ id: 'local_1', appliedAt: '2026-12-01T00:00:00Z' });
    upsertLocalApp('u1', 'job', first);
    upsertLocalApp('u1', 'job', app({ id: 'local_2', appliedAt: '2026-12-02T00:00:00Z' }));
    upsertLocalApp('u1', 'job', app({ id: 'app_3', serverId: 'app_3', jobId: 'J3' }));
    expect(readLocalApps('u1', 'job').map((a) => a.id)).toEqual(['local_2']);
    upsertLocalApp('Mehmon', 'job', first);
    expect(localStorage.length).toBe(1);

    removeLocalApp('u1', 'job', 'local_2', app({ id: 'app_2', serverId: 'app_2' }));
    expect(localStorage.getItem('zelvo_shared_local_apps_v1:u1')).toBeNull();
  });
});
