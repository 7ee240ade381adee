// One-time clean-up of data that older builds left on the device: demo listings, shared caches and the
// development preview account. It runs once per device, before anything reads the session.
import { draftOwnerOf, draftSectionOf, removeDraftsWhere } from './drafts';
import { DEV_PLACEHOLDER_TOKEN } from './jwt';
import { local } from '../shared/storage';
import { TOKEN_KEYS, USER_ROLE_KEY } from './tokens';
import {
  APP_INTERVIEW_META_KEY,
  FEED_CACHE_KEY,
  LOCAL_APPLICATIONS_KEY,
  LOCAL_SCHOOL_APPLICATIONS_KEY,
  PUBLISHED_JOBS_KEY,
  PUBLISHED_SCHOOLS_KEY,
  REFERRAL_CONTEXT_KEY,
} from './accountStorageKeys';
import {
  LEGACY_CACHED_JOBS_KEY,
  LEGACY_CACHED_SCHOOLS_KEY,
  LEGACY_CALENDAR_NOTES_KEY,
  LEGACY_PENDING_JOB_POSTS_KEY,
  LEGACY_PENDING_SCHOOL_POSTS_KEY,
  LEGACY_SCHOOL_STUDENT_STAGE_KEY,
  LEGACY_USER_VEHICLE_KEY,
  LEGACY_USER_VEHICLES_KEY,
} from './legacyStorageKeys';

export const CLEAN_SLATE_KEY = 'zelvo_clean_slate_v1';
export const CLEAN_SLATE_MARKER = '2026-10-24-clean-v1';

const STALE_KEYS = [
  PUBLISHED_JOBS_KEY,
  PUBLISHED_SCHOOLS_KEY,
  LOCAL_APPLICATIONS_KEY,
  LOCAL_SCHOOL_APPLICATIONS_KEY,
  LEGACY_CACHED_JOBS_KEY,
  LEGACY_CACHED_SCHOOLS_KEY,
  FEED_CACHE_KEY,
  LEGACY_PENDING_JOB_POSTS_KEY,
  LEGACY_PENDING_SCHOOL_POSTS_KEY,
  LEGACY_USER_VEHICLES_KEY,
  LEGACY_USER_VEHICLE_KEY,
  LEGACY_CALENDAR_NOTES_KEY,
  APP_INTERVIEW_META_KEY,
  LEGACY_SCHOOL_STUDENT_STAGE_KEY,
  REFERRAL_CONTEXT_KEY,
];

const STALE_SECTIONS = new Set(['company_jobs', 'company_schools', 'company_employees', 'applications', 'school_applications']);

function storedUserId(): string {
  for (const key of [TOKEN_KEYS.AUTH_USER, TOKEN_KEYS.USER_SESSION]) {
    const user = local.getJson<{ id?: unknown } | null>(key, null);
    if (user && typeof user === 'object' && user.id) return String(user.id);
  }
  return '';
}

export function runCleanSlateMigration(): void {
  if (local.get(CLEAN_SLATE_KEY) === CLEAN_SLATE_MARKER) return;
  for (const key of STALE_KEYS) local.remove(key);
  const devSession = local.get(TOKEN_KEYS.ACCESS_TOKEN) === DEV_PLACEHOLDER_TOKEN || storedUserId().startsWith('dev-');
  if (devSession) {
    removeDraftsWhere(() => true);
    for (const key of [TOKEN_KEYS.ACCESS_TOKEN, TOKEN_KEYS.REFRESH_TOKEN, TOKEN_KEYS.AUTH_USER, TOKEN_KEYS.USER_SESSION, USER_ROLE_KEY]) {
      local.remove(key);
    }
  } else {
    removeDraftsWhere((key) => (draftOwnerOf(key) ?? '').startsWith('dev-') || STALE_SECTIONS.has(draftSectionOf(key) ?? ''));
  }
  local.set(CLEAN_SLATE_KEY, CLEAN_SLATE_MARKER);
}
