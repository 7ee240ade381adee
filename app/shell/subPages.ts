import type { UserRole } from './roles';

export const SUB_PAGES = [
  'main', 'notifications', 'settings', 'support', 'assist_showcase', 'about', 'my_ads', 'personalInfo',
  'applications', 'saved_items', 'my_shoukai', 'employees', 'tips_guide', 'schedule_notes', 'resume',
  'resume_builder', 'company_ssw', 'verified_agencies', 'agency_workspace', 'agency_pool', 'agency_jobs',
  'agency_pitches', 'agency_rso',
] as const;
export type SubPage = (typeof SUB_PAGES)[number];

const ALIASES: Record<string, SubPage> = {
  'my-ads': 'my_ads',
  'company-ssw': 'company_ssw',
  saved: 'saved_items',
  'saved-items': 'saved_items',
  'resume-builder': 'resume_builder',
  shoukai: 'my_shoukai',
  'my-shoukai': 'my_shoukai',
  personal: 'personalInfo',
  'personal-info': 'personalInfo',
  personal_info: 'personalInfo',
  'tips-guide': 'tips_guide',
  'schedule-notes': 'schedule_notes',
  'assist-showcase': 'assist_showcase',
  'verified-agencies': 'verified_agencies',
  'agency-workspace': 'agency_workspace',
  'agency-pool': 'agency_pool',
  'agency-jobs': 'agency_jobs',
  'agency-pitches': 'agency_pitches',
  'agency-rso': 'agency_rso',
};

const AGENCY_PAGES: SubPage[] = ['agency_workspace', 'agency_pool', 'agency_jobs', 'agency_pitches', 'agency_rso'];
const MEMBERS_ONLY = new Set<SubPage>([
  'applications', 'personalInfo', 'employees', 'my_ads', 'support', 'my_shoukai', 'resume_builder', 'resume',
  'saved_items', ...AGENCY_PAGES,
]);
const COMPANY_TOOLS = new Set<SubPage>(['employees', 'company_ssw']);
const LISTING_MANAGER = new Set<SubPage>(['my_ads']);
const AGENCY = new Set<SubPage>(AGENCY_PAGES);
const DRIVER_DOCUMENTS = new Set<SubPage>(['resume', 'resume_builder', 'saved_items', 'verified_agencies']);

const REFUSED_GROUPS: Record<UserRole, Set<SubPage>[]> = {
  driver: [COMPANY_TOOLS, LISTING_MANAGER, AGENCY],
  company: [DRIVER_DOCUMENTS, AGENCY],
  agency: [COMPANY_TOOLS, DRIVER_DOCUMENTS],
  guest: [MEMBERS_ONLY, COMPANY_TOOLS, LISTING_MANAGER, AGENCY],
};

const KNOWN = new Set<string>(SUB_PAGES);

export function canonicalSubPage(id: unknown): string {
  if (typeof id !== 'string' || id.trim() === '') return 'main';
  const trimmed = id.trim();
  return ALIASES[trimmed] ?? trimmed;
}

export function isMembersOnly(id: unknown): boolean {
  return MEMBERS_ONLY.has(canonicalSubPage(id) as SubPage);
}

/** The result of asking for a sub-page: the page to show, or `signIn` when a guest needs an account. */
export type SubPageDecision = { page: SubPage } | { signIn: true };

/**
 * Normalises a requested sub-page for a role: aliases become canonical ids, a guest asking for a
 * members-only page must sign in, pages the role may not see and unknown ids fall back to "main",
 * and the company visa toolkit is shown inside the tips guide.
 */
export function resolveSubPage(requested: unknown, role: UserRole | null): SubPageDecision {
  const id = canonicalSubPage(requested);
  if (!KNOWN.has(id)) return { page: 'main' };
  const page = id as SubPage;
  if ((role === 'guest' || role === null) && MEMBERS_ONLY.has(page)) return { signIn: true };
  const refused = REFUSED_GROUPS[role ?? 'guest'].some((group) => group.has(page));
  if (refused) return { page: 'main' };
  return { page: page === 'company_ssw' ? 'tips_guide' : page };
}
