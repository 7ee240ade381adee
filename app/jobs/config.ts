// Deployment settings of the listing screens. The demo markers name the review and fixture accounts of
// a deployment whose records must never reach real users; a local build has none beyond the fixed
// development ids.
const env = (import.meta as { env?: Record<string, string | undefined> }).env ?? {};

function list(value: string | undefined): string[] {
  return (value ?? '').split(',').map((s) => s.trim()).filter(Boolean);
}

export const DEMO_RECORD_IDS: string[] = list(env.VITE_ZELVO_DEMO_RECORD_IDS);
export const DEMO_USER_IDS: string[] = list(env.VITE_ZELVO_DEMO_USER_IDS);
export const DEMO_EMAILS: string[] = list(env.VITE_ZELVO_DEMO_EMAILS).map((e) => e.toLowerCase());

/** Photos shown when a listing has none (bundle files, so they work offline). */
export const JOB_PLACEHOLDER_IMAGE = '/images/listing-job.svg';
export const SCHOOL_PLACEHOLDER_IMAGE = '/images/listing-school.svg';

/** Raster tiles of the feed's job map; offline the pins stay on a blank background. */
export const JOB_MAP_TILE_URL = env.VITE_ZELVO_JOB_MAP_TILES ?? 'https://cyberjapandata.gsi.go.jp/xyz/pale/{z}/{x}/{y}.png';

/** External map search for a branch address (the query is appended URL-encoded). */
export const MAP_SEARCH_URL = env.VITE_ZELVO_MAP_SEARCH_URL ?? 'https://www.google.com/maps/search/?api=1&query=';
