// A controller with a signed-in account, a scripted backend and recorded navigation, for the suites of
// the apply flow and the sync.
import { vi } from 'vitest';
// The session's start-up hands the request module the account's tokens, as it does in the app.
import '../../../session/boot';
import { installFakeBroadcastChannel, installFakeLocks, makeJwt, resetBrowserState } from '../../../shared/testing/fakes';
import { ApplicationsController } from '../controller';
import type { ApplicationsNavigation, Viewer } from '../applicationsStore';
import type { RawRecord } from '../types';

export const COMPLETE_DRIVER: RawRecord = {
  userId: 'u1',
  fullName: 'Aziz Karimov',
  birthDate: '1990-04-01',
  phone: '090-1234-5678',
  email: 'aziz@example.com',
  address: '東京都江東区',
  education: '高校',
  driverLicenses: ['oogata'],
};

export function signInStorage(userId = 'u1'): void {
  resetBrowserState();
  installFakeLocks();
  installFakeBroadcastChannel();
  localStorage.setItem('zelvo_jwt_token', makeJwt(3600, { sub: userId }));
  localStorage.setItem('zelvo_refresh_token', 'r1');
  const user = JSON.stringify({ id: userId, email: 'aziz@example.com', role: 'driver', fullName: 'Aziz Karimov' });
  localStorage.setItem('zelvo_auth_user', user);
  localStorage.setItem('zelvo_user_session', user);
  localStorage.setItem('zelvo_clean_slate_v1', '2026-10-24-clean-v1');
}

export function serverApplication(overrides: RawRecord = {}): RawRecord {
  return {
    id: 'app_1',
    type: 'job',
    targetType: 'job',
    targetId: 'job_1',
    applicantId: 'u1',
    ownerId: 'c1',
    status: 'submitted',
    createdAt: '2026-12-01T00:00:00.000Z',
    updatedAt: '2026-12-01T00:00:00.000Z',
    applicantData: { name: 'Aziz Karimov' },
    referrerId: null,
    shoukaiPaid: false,
    target: { id: 'job_1', title: '大型ドライバー', company: '東京運輸' },
    ...overrides,
  };
}

/** A controller for the account in storage. */
export async function makeController(viewer: Partial<Viewer> = {}) {
  const state: { viewer: Viewer } = {
    viewer: {
      userId: 'u1', role: 'driver', profile: { ...COMPLETE_DRIVER }, accountIds: ['u1'], isPreview: false,
      isImpersonating: false, referralEnabled: false, ...viewer,
    },
  };
  const navigation: ApplicationsNavigation = {
    requireSignIn: vi.fn(), openJob: vi.fn(), showApplications: vi.fn(), showInternationalFeed: vi.fn(), currentScreen: 'jobs',
  };
  const alerts: string[] = [];
  const controller: ApplicationsController = new ApplicationsController({
    viewer: () => state.viewer,
    navigation: () => navigation,
    updateProfile: vi.fn(async () => undefined),
    fetchListing: vi.fn(async (_kind, id) => ({ id })),
    alert: (message) => alerts.push(message),
    now: () => Date.now(),
  });
  return { controller, state, navigation, alerts };
}
