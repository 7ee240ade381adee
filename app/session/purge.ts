// Removes what one account left in this browser profile when it signs out or another account takes over, so
// the next person at the device sees nothing of it.
import { API_BASE } from '../api/config';
import { getDeviceHeaders } from '../api/device';
import { clearIncidents } from '../api/incidentSink';
import { runCleaners } from './accountDataCleaners';
import { clearAnonymousDrafts, draftOwnerOf, removeDraftsWhere } from './drafts';
import { isDevPlaceholderToken } from './jwt';
import { local, session } from '../shared/storage';
import { getSavedAccounts } from './tokenStore';

export const FEED_FILTER_SESSION_KEYS = ['zelvo_driver_feed_filters_v1', 'zelvo_academy_filters_v1'] as const;
export const PUSH_TOKEN_KEY = 'zelvo_device_push_token_v1';

const ACCOUNT_LOCAL_KEYS = [
  'zelvo_shared_local_apps_v1', 'zelvo_shared_local_school_apps_v1', 'zelvo_app_interview_meta_v1',
  'zelvo_interview_meta_v1', 'zelvo_school_student_stages_v1', 'zelvo_school_student_stage_v1',
  'zelvo_purged_ad_ids_v1', 'zelvo_trashed_schools', 'zelvo_purged_schools', 'zelvo_map_recent',
  'zelvo_saved_route_memos_v1', 'zelvo_user_vehicles', 'zelvo_user_vehicle', 'zelvo_avatar', 'zelvo_driver_profile',
  'zelvo_ai_system_learnings', 'zelvo_companion_state', 'zelvo_blocked_targets', 'zelvo_resume_draft',
  'zelvo_desktop_calendar_notes_v1', 'zelvo_route_memos_v1', 'zelvo_bookmarks', 'zelvo_broadcast_read',
  'zelvo_broadcast_dismissed', 'zelvo_broadcast_read_v1', 'zelvo_broadcast_dismissed_v1', 'zelvo_dev_support_tickets',
  'zelvo_push_prefs_v1', 'zelvo_notification_prefs_v1', 'zelvo_device_token_v1', 'zelvo_device_push_token_v1',
  'zelvo_ai_memory_cache', 'zelvo_selected_hubs_v1', 'zelvo_blocked_targets_v1', 'zelvo_pending_report_v1',
  'zelvo_pending_job_posts', 'zelvo_pending_school_posts', 'zelvo_permanent_user_id', 'zelvo_user_role',
  'zelvo_guest_session', 'zelvo_hidden_my_ads', 'zelvo_purged_my_ads', 'zelvo_purged_apps', 'zelvo_purged_employees',
  'zelvo_purged_shoukai', 'zelvo_active_referral_context_v1',
];

const UNSAVED_ACCOUNT_BASE_KEYS = [
  'zelvo_local_ssw_prep_v1', 'zelvo_ssw_prep_draft_v1', 'zelvo_local_workspace_notes_v1',
  'zelvo_desktop_calendar_notes_v1', 'zelvo_user_vehicles',
];

const USER_SCOPED_PREFIXES = [
  'zelvo_company_hr_meta_v1', 'zelvo_driver_app_memo_v1', 'zelvo_shared_local_apps_v1',
  'zelvo_shared_local_school_apps_v1', 'zelvo_school_student_stages_v1',
];

const SESSION_KEYS = ['zelvo_referrer_id', 'zelvo_active_referral_context_v1', 'zelvo_push_reg_v1', ...FEED_FILTER_SESSION_KEYS];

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
  if (id) local.remove(`zelvo_purged_ad_ids_v1:${id}`);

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
