// Storage keys of account data that a feature reads and writes but the session must clear when the account
// leaves this device (or clean once after older builds). The session may not import features, so these
// keys are declared here and the features import them from this file; a feature that keeps data of one
// account on the device declares its key here too, and signing out then reaches it.

/** The feed's last page, shown while the network answers (jobs feed). */
export const FEED_CACHE_KEY = 'zelvo_feed_cache_v2';
/** Jobs a company published from this device before the server had them (jobs feed). */
export const PUBLISHED_JOBS_KEY = 'zelvo_published_company_jobs_v1';
/** Schools a school published from this device before the server had them (school list). */
export const PUBLISHED_SCHOOLS_KEY = 'zelvo_published_company_schools_v1';
/** Listings, companies and users this device no longer wants to see. */
export const BLOCKED_TARGETS_KEY = 'zelvo_blocked_targets_v1';
/** The jobs feed's filters (session storage). */
export const FEED_FILTERS_KEY = 'zelvo_driver_feed_filters_v1';
/** The driving-school list's filters (session storage). */
export const ACADEMY_FILTERS_KEY = 'zelvo_academy_filters_v1';
/** A report a guest started, re-opened after sign-in (session storage). */
export const PENDING_REPORT_KEY = 'zelvo_pending_report_v1';
/** The skilled-worker preparation draft (also per owner: `<key>:<owner>`). */
export const SSW_PREP_DRAFT_KEY = 'zelvo_ssw_prep_draft_v1';
/** Who referred this visitor to a listing (session storage). */
export const REFERRER_ID_KEY = 'zelvo_referrer_id';
/** The referral a visitor arrived with (local and session storage). */
export const REFERRAL_CONTEXT_KEY = 'zelvo_active_referral_context_v1';
/** The push token this device registered with the backend. */
export const PUSH_TOKEN_KEY = 'zelvo_device_push_token_v1';
/** Set once the push token has been registered in this window (session storage). */
export const PUSH_REGISTERED_KEY = 'zelvo_push_reg_v1';

/** Applications kept on the device, per user: `<key>:<user id>`. */
export const LOCAL_APPLICATIONS_KEY = 'zelvo_shared_local_apps_v1';

/** School applications kept on the device, per user: `<key>:<user id>`. */
export const LOCAL_SCHOOL_APPLICATIONS_KEY = 'zelvo_shared_local_school_apps_v1';

/** Interview notes of older builds, read once into the per-user notes. */
export const APP_INTERVIEW_META_KEY = 'zelvo_app_interview_meta_v1';

/** Listings the company removed from its own list, also per user: `<key>:<user id>`. */
export const PURGED_AD_IDS_KEY = 'zelvo_purged_ad_ids_v1';

/** A company's notes on applicants, per user: `<key>:<user id>`. */
export const COMPANY_HR_META_KEY = 'zelvo_company_hr_meta_v1';

/** A driver's notes on their applications, per user: `<key>:<user id>`. */
export const DRIVER_APP_MEMO_KEY = 'zelvo_driver_app_memo_v1';

/** Interview notes of older builds, read once into the per-user notes. */
export const INTERVIEW_META_KEY = 'zelvo_interview_meta_v1';

/** Schools the company moved to the bin. */
export const TRASHED_SCHOOLS_KEY = 'zelvo_trashed_schools';

/** Schools the company removed for good. */
export const PURGED_SCHOOLS_KEY = 'zelvo_purged_schools';
