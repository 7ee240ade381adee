import { describe, expect, it } from 'vitest';
import type { Application } from '../../jobs/applications';
import { homeCounts } from './homeCounts';

const app = (id: string, status: Application['status'], extra: Partial<Application> = {}): Application => ({ id, jobId: `job_${id}`, status, ...extra });

describe('home counts', () => {
  const jobs = [
    app('1', 'submitted'),
    app('2', 'interview'),
    app('3', 'withdrawn'),
    app('4', 'submitted', { isReferredByMe: true }),
    app('5', 'submitted', { isSimulatedReferral: true }),
  ];
  const schools = [app('6', 'enrolled', { isSchool: true, schoolId: 's6', jobId: undefined }), app('7', 'reviewed', { isSchool: true, schoolId: 's7' })];

  it('counts a driver\'s own living applications, schools included, never those of people they referred', () => {
    expect(homeCounts('driver', jobs, schools)).toEqual({ myApplications: 4 });
    expect(homeCounts('guest', [], [])).toEqual({ myApplications: 0 });
  });

  it('counts what a company received, and as new what nobody has reviewed yet', () => {
    expect(homeCounts('company', jobs, schools)).toEqual({ received: { total: 5, fresh: 2 } });
  });

  it('invents no figure where there is no data', () => {
    expect(homeCounts('agency', jobs, schools)).toEqual({});
    expect(homeCounts(null, jobs, schools)).toEqual({});
  });
});
