// Removes what one account left in this browser profile when it signs out or another account takes over, so
// the next person at the device sees nothing of it.
import { API_BASE } from '../api/config';
import { getDeviceHeaders } from '../api/device';
import { clearIncidents } from '../api/incidentSink';
import { runCleaners } from './accountDataCleaners';
import { clearAnonymousDrafts, draftOwnerOf, removeDraftsWhere } from './drafts';
import { isDevPlaceholderToken } from './jwt';
import { local, session } from '../shared/storage';
import { GUEST_SESSION_KEY, USER_ROLE_KEY } from './tokens';
import { getSavedAccounts } from './savedAccounts';
import { LOCAL_USER_ID_KEY } from './localUserId';
import {
  ACADEMY_FILTERS_KEY,
  APP_INTERVIEW_META_KEY,
  BLOCKED_TARGETS_KEY,
  COMPANY_HR_META_KEY,
  DRIVER_APP_MEMO_KEY,
  FEED_FILTERS_KEY,
  INTERVIEW_META_KEY,
  LOCAL_APPLICATIONS_KEY,
  LOCAL_SCHOOL_APPLICATIONS_KEY,
  PURGED_AD_IDS_KEY,
  PURGED_SCHOOLS_KEY,
  TRASHED_SCHOOLS_KEY,
  PENDING_REPORT_KEY,
  PUSH_REGISTERED_KEY,
  PUSH_TOKEN_KEY,
  REFERRAL_CONTEXT_KEY,
  REFERRER_ID_KEY,
  SSW_PREP_DRAFT_KEY,
} from './accountStorageKeys';
import {
  LEGACY_ACCOUNT_LOCAL_KEYS,
  LEGACY_CALENDAR_NOTES_KEY,
  LEGACY_LOCAL_SSW_PREP_KEY,
  LEGACY_PENDING_JOB_POSTS_KEY,
  LEGACY_PENDING_SCHOOL_POSTS_KEY,
  LEGACY_RESUME_DRAFT_KEY,
  LEGACY_SCHOOL_STUDENT_STAGE_KEY,
  LEGACY_SCHOOL_STUDENT_STAGES_KEY,
  LEGACY_USER_VEHICLE_KEY,
  LEGACY_USER_VEHICLES_KEY,
  LEGACY_WORKSPACE_NOTES_KEY,
} from './legacyStorageKeys';

export const FEED_FILTER_SESSION_KEYS = [FEED_FILTERS_KEY, ACADEMY_FILTERS_KEY] as const;

const ACCOUNT_LOCAL_KEYS: readonly string[] = [
  LOCAL_APPLICATIONS_KEY, LOCAL_SCHOOL_APPLICATIONS_KEY, APP_INTERVIEW_META_KEY,
  LEGACY_SCHOOL_STUDENT_STAGES_KEY, LEGACY_SCHOOL_STUDENT_STAGE_KEY, PURGED_AD_IDS_KEY, LEGACY_USER_VEHICLES_KEY,
  LEGACY_USER_VEHICLE_KEY, LEGACY_RESUME_DRAFT_KEY, LEGACY_CALENDAR_NOTES_KEY, LEGACY_PENDING_JOB_POSTS_KEY,
  LEGACY_PENDING_SCHOOL_POSTS_KEY, ...LEGACY_ACCOUNT_LOCAL_KEYS,
  PUSH_TOKEN_KEY, BLOCKED_TARGETS_KEY, PENDING_REPORT_KEY, REFERRAL_CONTEXT_KEY,
  INTERVIEW_META_KEY, TRASHED_SCHOOLS_KEY, PURGED_SCHOOLS_KEY, LOCAL_USER_ID_KEY, USER_ROLE_KEY, GUEST_SESSION_KEY,
];

const UNSAVED_ACCOUNT_BASE_KEYS = [
  LEGACY_LOCAL_SSW_PREP_KEY, SSW_PREP_DRAFT_KEY, LEGACY_WORKSPACE_NOTES_KEY, LEGACY_CALENDAR_NOTES_KEY, LEGACY_USER_VEHICLES_KEY,
];

const USER_SCOPED_PREFIXES = [
  COMPANY_HR_META_KEY, DRIVER_APP_MEMO_KEY, LOCAL_APPLICATIONS_KEY,
  LOCAL_SCHOOL_APPLICATIONS_KEY, LEGACY_SCHOOL_STUDENT_STAGES_KEY,
];

const SESSION_KEYS = [REFERRER_ID_KEY, REFERRAL_CONTEXT_KEY, PUSH_REGISTERED_KEY, ...FEED_FILTER_SESSION_KEYS];

export const AI_HISTORY_CLEARED_EVENT = 'zelvo-ai-history-cleared';
export const AI_DATABASE_NAME = 'ZelvoAiLocalDatabase';

export interface PurgeOptions {
  keepSavedAccount?: boolean;
  clearUserDrafts?: boolean;
  accessToken?: string | null;
}

function unregisterPushToken(accessToken: string | null | undefined): void {
  const pushToken = local.get(PUSH_TOKEN_KEY);
  if (!pushToken || !accessToken || isDevPlaceholderToken(accessToken)) return;
  try {
    void fetch(`${API_BASE}/api/devices/${encodeURIComponent(pushToken)}`, {
      method: 'DELETE',
      headers: { ...getDeviceHeaders(), Authorization: `Bearer ${accessToken}` },
      credentials: 'omit',
      keepalive: true,
    }).catch(() => undefined);
  } catch {
    /* fire and forget */
  }
}

export function clearFeedFilterSessionState(): void {
  for (const key of FEED_FILTER_SESSION_KEYS) session.remove(key);
}

export function purgeActiveAccountClientState(userId: string | null | undefined, options: PurgeOptions = {}): void {
  const { keepSavedAccount = false, clearUserDrafts = false, accessToken } = options;
  const id = userId ? String(userId) : '';

  unregisterPushToken(accessToken);

  clearAnonymousDrafts();
  runCleaners('clearGuestMapPlaces');
  runCleaners('clearAssistantLearning');
  clearIncidents();

  const otherAccountsSaved = getSavedAccounts().some((entry) => entry.userId !== id);
  const historyOwner = id && (keepSavedAccount || otherAccountsSaved) ? id : '*';
  runCleaners('clearAssistantHistory', historyOwner);
  if (typeof window !== 'undefined') window.dispatchEvent(new CustomEvent(AI_HISTORY_CLEARED_EVENT, { detail: { owner: historyOwner } }));

  for (const key of ACCOUNT_LOCAL_KEYS) local.remove(key);
  if (id) local.remove(`${PURGED_AD_IDS_KEY}:${id}`);

  if (!keepSavedAccount) {
    for (const base of UNSAVED_ACCOUNT_BASE_KEYS) {
      local.remove(base);
      local.remove(`${base}:guest`);
      if (id) local.remove(`${base}:${id}`);
    }
  }

  if (clearUserDrafts && !keepSavedAccount) {
    if (id) {
      runCleaners('clearUserMapPlaces', id);
      removeDraftsWhere((key) => draftOwnerOf(key) === id);
      for (const prefix of USER_SCOPED_PREFIXES) local.remove(`${prefix}:${id}`);
    } else {
      const prefixes = USER_SCOPED_PREFIXES.map((prefix) => `${prefix}:`);
      for (const key of local.keys()) if (prefixes.some((prefix) => key.startsWith(prefix))) local.remove(key);
    }
  }

  for (const key of SESSION_KEYS) session.remove(key);

  if (historyOwner === '*') {
    try {
      indexedDB?.deleteDatabase(AI_DATABASE_NAME);
    } catch {
      /* no IndexedDB in this context */
    }
  }
}
