// The applications page of a company holding `?n=` applications (default 2,000), signed in from storage with
// no server. The session and the applications context start first, as they do when the app opens; then the
// page is opened, and the time from that moment to the first commit that shows cards is its first render
// (the list built from the context, trash and purge applied, the first cards drawn).
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { initI18n } from '../../../app/i18n';
import { AuthProvider } from '../../../app/session';
import { ApplicationsProvider, useApplications, type Application } from '../../../app/jobs/applications';
import { writeStoredLists } from '../../../app/jobs/applications/storage';
import ApplicationsPage from '../../../app/jobs/applications/manage/ApplicationsPage';
import { loadEngine } from '../../../app/platform/engine';

const COMPANY = 'usr_bench_company';
const count = Number(new URLSearchParams(location.search).get('n') ?? 2000);
const statuses = ['submitted', 'reviewed', 'interview', 'accepted', 'rejected'] as const;
const names = ['Aziz Karimov', 'Dilshod Rakhimov', 'Nguyen Van An', 'Bikash Thapa', 'Ivan Petrov', 'Li Wei'];

function applications(n: number): Application[] {
  return Array.from({ length: n }, (_, i) => ({
    id: `app_${i}`, serverId: `app_${i}`, jobId: `job_${i % 40}`, ownerId: COMPANY, status: statuses[i % statuses.length],
    title: `大型ドライバー ${i % 40}`, company: '青葉運輸株式会社', appliedAt: new Date(Date.UTC(2026, 0, 1) + i * 60_000).toISOString(),
    applicantInfo: { fullName: `${names[i % names.length]} ${i}`, phone: '090-1234-5678', email: `driver${i}@example.com` },
    interviewSchedule: i % 5 === 2 ? { date: '2026/05/01', time: '14:00 ~ 14:30', proposedSlots: [{ date: '2026/05/02', time: '10:00 ~ 10:30' }] } : null,
  }));
}

const user = { id: COMPANY, email: 'hr@aoba.example.com', role: 'company', companyName: '青葉運輸株式会社', fullName: '青葉運輸株式会社', profileData: { companyName: '青葉運輸株式会社', companyType: 'logistics' } };
localStorage.setItem('zelvo_lang', 'ja');
localStorage.setItem('zelvo_auth_user', JSON.stringify(user));
localStorage.setItem('zelvo_user_session', JSON.stringify(user));
localStorage.setItem('zelvo_jwt_token', 'bench-token');
writeStoredLists(COMPANY, applications(count), []);

initI18n('ja');
await loadEngine();

const navigation = { requireSignIn() {}, openJob() {}, showApplications() {}, showInternationalFeed() {}, currentScreen: 'profile:applications' };
const w = window as unknown as { __benchStart: number; __benchCards: number | null; __benchCount: number; __ready: boolean; __open: () => void };
w.__benchCards = null;
w.__ready = false;

function Bench() {
  const apps = useApplications();
  const [open, setOpen] = useState(false);
  w.__ready = apps.jobApplications.length === count;
  w.__open = () => {
    new MutationObserver((_, observer) => {
      const cards = document.querySelectorAll('.app-card').length;
      if (cards > 0) {
        w.__benchCards = performance.now();
        w.__benchCount = cards;
        observer.disconnect();
      }
    }).observe(document.getElementById('root')!, { childList: true, subtree: true });
    w.__benchStart = performance.now();
    setOpen(true);
  };
  return open ? <ApplicationsPage role="company" userId={COMPANY} profile={user.profileData} updateProfile={async () => undefined} /> : null;
}

createRoot(document.getElementById('root')!).render(
  <AuthProvider>
    <ApplicationsProvider navigation={navigation} host={{ role: 'company', profile: { ...user.profileData, userId: COMPANY }, referralEnabled: false }}>
      <Bench />
    </ApplicationsProvider>
  </AuthProvider>,
);
