// Keys that older builds wrote and nothing in this build reads any more. They stay named so that sign-out
// and the one-time clean-up can still remove what those builds left on a device.

export const LEGACY_SCHOOL_STUDENT_STAGES_KEY = 'zelvo_school_student_stages_v1';
export const LEGACY_SCHOOL_STUDENT_STAGE_KEY = 'zelvo_school_student_stage_v1';
export const LEGACY_PENDING_JOB_POSTS_KEY = 'zelvo_pending_job_posts';
export const LEGACY_PENDING_SCHOOL_POSTS_KEY = 'zelvo_pending_school_posts';
export const LEGACY_USER_VEHICLES_KEY = 'zelvo_user_vehicles';
export const LEGACY_USER_VEHICLE_KEY = 'zelvo_user_vehicle';
export const LEGACY_CALENDAR_NOTES_KEY = 'zelvo_desktop_calendar_notes_v1';
export const LEGACY_CACHED_JOBS_KEY = 'zelvo_cached_jobs';
export const LEGACY_CACHED_SCHOOLS_KEY = 'zelvo_cached_schools';
/** The résumé draft of older builds; signing in removes it too. */
export const LEGACY_RESUME_DRAFT_KEY = 'zelvo_resume_draft';
export const LEGACY_LOCAL_SSW_PREP_KEY = 'zelvo_local_ssw_prep_v1';
export const LEGACY_WORKSPACE_NOTES_KEY = 'zelvo_local_workspace_notes_v1';

/** Further account data of older builds: removed on sign-out, never read. */
export const LEGACY_ACCOUNT_LOCAL_KEYS = [
  'zelvo_map_recent',
  'zelvo_saved_route_memos_v1', 'zelvo_avatar', 'zelvo_driver_profile', 'zelvo_ai_system_learnings',
  'zelvo_companion_state', 'zelvo_blocked_targets', 'zelvo_route_memos_v1', 'zelvo_bookmarks', 'zelvo_broadcast_read',
  'zelvo_broadcast_dismissed', 'zelvo_broadcast_read_v1', 'zelvo_broadcast_dismissed_v1', 'zelvo_dev_support_tickets',
  'zelvo_push_prefs_v1', 'zelvo_notification_prefs_v1', 'zelvo_device_token_v1', 'zelvo_ai_memory_cache',
  'zelvo_selected_hubs_v1', 'zelvo_hidden_my_ads', 'zelvo_purged_my_ads', 'zelvo_purged_apps', 'zelvo_purged_employees',
  'zelvo_purged_shoukai',
] as const;
