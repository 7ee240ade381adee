// The profile pages where companies, driving schools and agencies run their side of the marketplace (and
// drivers follow their applications): their own listings and the applications list, with the platform's
// disclosures beside the listings and the fair-interview kit beside the applications.
import { useAuth } from '../../session/AuthProvider';
import MyAdsPage from '../../jobs/publish/MyAdsPage';
import ApplicationsPage from '../../jobs/applications/manage/ApplicationsPage';
import ResumeBuilder from '../../jobs/resume/ResumeBuilder';
import { getJobFeed } from '../../jobs/jobFeed';
import { FairInterviewKit } from '../../education/ssw/FairInterviewKit';
import { PublicDisclosureBanner } from '../../education/ssw/PublicDisclosureBanner';
import type { UserRole } from '../roles';

export function ProfileWorkPage({ page, role, profile }: { page: string; role: UserRole; profile: Record<string, unknown> }) {
  const auth = useAuth();
  const userId = auth.user?.id ?? null;
  // An agency may publish once an operator verified it: the account's verification is the server's word.
  const verifiedByAdmin = auth.user?.verification?.status === 'verified';
  const agencyProfile = { ...(auth.user?.agencyProfile ?? {}), ...(verifiedByAdmin ? { verifiedByAdmin: true } : {}) };
  const merged: Record<string, unknown> = { ...profile, ...(auth.user?.profileData ?? {}), agencyProfile, verifiedByAdmin };
  const companyType = typeof merged.companyType === 'string' ? merged.companyType : undefined;
  if (page === 'my_ads' && (role === 'company' || role === 'agency')) {
    return (
      <>
        <MyAdsPage userId={userId} role={role} companyType={companyType} profile={merged} onListingsChanged={() => void getJobFeed().refresh().catch(() => undefined)} />
        <PublicDisclosureBanner />
      </>
    );
  }
  if (page === 'applications' && (role === 'company' || role === 'agency' || role === 'driver')) {
    return (
      <>
        <ApplicationsPage role={role} userId={userId} profile={merged} companyType={companyType} updateProfile={auth.updateProfile} />
        {/* Companies and agencies interview the applicants listed above. */}
        {role !== 'driver' && <FairInterviewKit />}
      </>
    );
  }
  if ((page === 'resume_builder' || page === 'resume') && role === 'driver') {
    // Keyed by account: another account's form never inherits this one's state or pending save.
    return <ResumeBuilder key={userId ?? 'anon'} profileData={{ ...merged, email: auth.user?.email ?? merged.email }} onUpdateProfile={auth.updateProfile} />;
  }
  return null;
}

export const WORK_PAGES = new Set(['my_ads', 'applications', 'resume_builder', 'resume']);
