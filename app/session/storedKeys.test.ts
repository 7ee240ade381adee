// The names under which users' devices already hold data. Sign-out and the one-time clean-up must keep
// reaching every one of them whatever module now declares the key, so they are written out here as stored.
import { beforeEach, describe, expect, it } from 'vitest';
import { runCleanSlateMigration } from './migration';
import { purgeActiveAccountClientState } from './purge';
import { resetBrowserState } from '../shared/testing/fakes';

const ACCOUNT_LOCAL = [
  'zelvo_shared_local_apps_v1', 'zelvo_shared_local_school_apps_v1', 'zelvo_app_interview_meta_v1',
  'zelvo_interview_meta_v1', 'zelvo_school_student_stages_v1', 'zelvo_school_student_stage_v1',
  'zelvo_purged_ad_ids_v1', 'zelvo_trashed_schools', 'zelvo_purged_schools', 'zelvo_map_recent',
  'zelvo_saved_route_memos_v1', 'zelvo_user_vehicles', 'zelvo_user_vehicle', 'zelvo_avatar', 'zelvo_driver_profile',
  'zelvo_ai_system_learnings', 'zelvo_companion_state', 'zelvo_blocked_targets', 'zelvo_resume_draft',
  'zelvo_desktop_calendar_notes_v1', 'zelvo_route_memos_v1', 'zelvo_bookmarks', 'zelvo_broadcast_read',
  'zelvo_broadcast_dismissed', 'zelvo_broadcast_read_v1', 'zelvo_broadcast_dismissed_v1',
  'zelvo_dev_support_tickets', 'zelvo_push_prefs_v1', 'zelvo_notification_prefs_v1', 'zelvo_device_token_v1',
  'zelvo_device_push_token_v1', 'zelvo_ai_memory_cache', 'zelvo_selected_hubs_v1', 'zelvo_blocked_targets_v1',
  'zelvo_pending_report_v1', 'zelvo_pending_job_posts', 'zelvo_pending_school_posts', 'zelvo_permanent_user_id',
  'zelvo_user_role', 'zelvo_guest_session', 'zelvo_hidden_my_ads', 'zelvo_purged_my_ads', 'zelvo_purged_apps',
  'zelvo_purged_employees', 'zelvo_purged_shoukai', 'zelvo_active_referral_context_v1',
];
/** Also kept as `<key>:guest` and `<key>:<user id>`. */
const UNSAVED_ACCOUNT_BASES = [
  'zelvo_local_ssw_prep_v1', 'zelvo_ssw_prep_draft_v1', 'zelvo_local_workspace_notes_v1',
  'zelvo_desktop_calendar_notes_v1', 'zelvo_user_vehicles',
];
/** Kept as `<key>:<user id>`. */
const USER_SCOPED = [
  'zelvo_company_hr_meta_v1', 'zelvo_driver_app_memo_v1', 'zelvo_shared_local_apps_v1',
  'zelvo_shared_local_school_apps_v1', 'zelvo_school_student_stages_v1',
];
const ACCOUNT_SESSION = [
  'zelvo_referrer_id', 'zelvo_active_referral_context_v1', 'zelvo_push_reg_v1', 'zelvo_driver_feed_filters_v1',
  'zelvo_academy_filters_v1',
];
const STALE = [
  'zelvo_published_company_jobs_v1', 'zelvo_published_company_schools_v1', 'zelvo_shared_local_apps_v1',
  'zelvo_shared_local_school_apps_v1', 'zelvo_cached_jobs', 'zelvo_cached_schools', 'zelvo_feed_cache_v2',
  'zelvo_pending_job_posts', 'zelvo_pending_school_posts', 'zelvo_user_vehicles', 'zelvo_user_vehicle',
  'zelvo_desktop_calendar_notes_v1', 'zelvo_app_interview_meta_v1', 'zelvo_school_student_stage_v1',
  'zelvo_active_referral_context_v1',
];

beforeEach(() => resetBrowserState());

describe('keys on the device', () => {
  it('sign-out with the drafts removes every account key and nothing else', () => {
    for (const key of ACCOUNT_LOCAL) localStorage.setItem(key, '1');
    for (const key of UNSAVED_ACCOUNT_BASES) for (const suffix of ['', ':guest', ':u1']) localStorage.setItem(key + suffix, '1');
    for (const key of USER_SCOPED) localStorage.setItem(`${key}:u1`, '1');
    localStorage.setItem('zelvo_purged_ad_ids_v1:u1', '1');
    for (const key of ACCOUNT_SESSION) sessionStorage.setItem(key, '1');
    localStorage.setItem('zelvo_lang', 'en');
    localStorage.setItem('zelvo_device_id_v1', 'mdev_kept_for_the_device');
    purgeActiveAccountClientState('u1', { clearUserDrafts: true });
    expect(Object.keys(localStorage).sort()).toEqual(['zelvo_device_id_v1', 'zelvo_lang']);
    expect(sessionStorage.length).toBe(0);
  });

  it('the one-time clean-up removes every stale key and marks the device', () => {
    for (const key of STALE) localStorage.setItem(key, '1');
    localStorage.setItem('zelvo_lang', 'en');
    runCleanSlateMigration();
    expect(Object.keys(localStorage).sort()).toEqual(['zelvo_clean_slate_v1', 'zelvo_lang']);
  });
});
