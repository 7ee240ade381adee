// The figures the home cards show, from the applications the app already holds. A figure with no data
// behind it yet (agency pitches, study reviews) is not invented: its card shows no count at all.
import type { Application } from '../../jobs/applications';
import type { UserRole } from '../roles';

export interface HomeCounts {
  /** Driver (and guest on this device): their own applications still running or decided, withdrawn ones aside. */
  myApplications?: number;
  /** Company: applications received on its listings, and those nobody has looked at yet. */
  received?: { total: number; fresh: number };
}

function isOwnLiving(app: Application): boolean {
  return !app.isSimulatedReferral && !app.isReferredByMe && app.status !== 'withdrawn';
}

export function homeCounts(role: UserRole | null, jobApplications: readonly Application[], schoolApplications: readonly Application[]): HomeCounts {
  const all = [...jobApplications, ...schoolApplications];
  if (role === 'company') {
    const received = all.filter((a) => !a.isReferredByMe && a.status !== 'withdrawn');
    return { received: { total: received.length, fresh: received.filter((a) => a.status === 'submitted').length } };
  }
  if (role === 'driver' || role === 'guest') return { myApplications: all.filter(isOwnLiving).length };
  return {};
}
