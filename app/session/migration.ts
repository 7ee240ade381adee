// One-time clean-up of data that older builds left on the device: demo listings, shared caches and the
// development preview account. It runs once per device, before anything reads the session.
import { draftOwnerOf, draftSectionOf, removeDraftsWhere } from './drafts';
import { DEV_PLACEHOLDER_TOKEN } from './jwt';
import { local } from '../shared/storage';
import { STORAGE_KEYS, USER_ROLE_KEY } from './tokenStore';

export const CLEAN_SLATE_KEY = 'zelvo_clean_slate_v1';
export const CLEAN_SLATE_MARKER = '2026-10-24-clean-v1';

const STALE_KEYS = [
  'zelvo_published_company_jobs_v1',
  'zelvo_published_company_schools_v1',
  'zelvo_shared_local_apps_v1',
  'zelvo_shared_local_school_apps_v1',
  'zelvo_cached_jobs',
  'zelvo_cached_schools',
  'zelvo_feed_cache_v2',
  'zelvo_pending_job_posts',
  'zelvo_pending_school_posts',
  'zelvo_user_vehicles',
  'zelvo_user_vehicle',
  'zelvo_desktop_calendar_notes_v1',
  'zelvo_app_interview_meta_v1',
  'zelvo_school_student_stage_v1',
  'zelvo_active_referral_context_v1',
];

const STALE_SECTIONS = new Set(['company_jobs', 'company_schools', 'company_employees', 'applications', 'school_applications']);

function storedUserId(): string {
  for (const key of [STORAGE_KEYS.AUTH_USER, STORAGE_KEYS.USER_SESSION]) {
    const user = local.getJson<{ id?: unknown } | null>(key, null);
    if (user && typeof user === 'object' && user.id) return String(user.id);
  }
  return '';
}

export function runCleanSlateMigration(): void {
  if (local.get(CLEAN_SLATE_KEY) === CLEAN_SLATE_MARKER) return;
  for (const key of STALE_KEYS) local.remove(key);
  const devSession = local.get(STORAGE_KEYS.ACCESS_TOKEN) === DEV_PLACEHOLDER_TOKEN || storedUserId().startsWith('dev-');
  if (devSession) {
    removeDraftsWhere(() => true);
    for (const key of [STORAGE_KEYS.ACCESS_TOKEN, STORAGE_KEYS.REFRESH_TOKEN, STORAGE_KEYS.AUTH_USER, STORAGE_KEYS.USER_SESSION, USER_ROLE_KEY]) {
      local.remove(key);
    }
  } else {
    removeDraftsWhere((key) => (draftOwnerOf(key) ?? '').startsWith('dev-') || STALE_SECTIONS.has(draftSectionOf(key) ?? ''));
  }
  local.set(CLEAN_SLATE_KEY, CLEAN_SLATE_MARKER);
}
