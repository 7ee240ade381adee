import { isTab, type Tab, type UserRole } from './roles';
import { resolveSubPage, type SubPage } from './subPages';

const SCHOOL_SEARCH = /教習|免許|外免|合宿|avtomaktab|prav[ao]|school|academy|автошкол|驾校|trường lái|ड्राइभिङ/i;
const SERVICE_SEARCH = /車検|整備|板金|レッカー|ロードサービス|タイヤ|オイル交換|ドラレコ|avtoservis|shaken|usta|auto\s*service/i;
const STUDY_PATH = /^\/(kanji|vocab)(?:\/([^/]*))?\/?$/i;
const LISTING_PATH = /^\/s\/(job|school)\/([^/]+)\/?$/i;
const MAP_SHARE_PARAMS = ['ll', 'poly', 'shareId', 'mapShare', 'trip', 'route'];
const ALWAYS_CONSUMED = ['ref', 'adType', 'adId', 'companyId'];

export type StudyTab = 'kanji' | 'vocab';
export type ListingType = 'job' | 'school';

export interface StudyLink {
  tab: StudyTab;
  char: string;
  query: string;
}

/** A study path ("/kanji", "/kanji/車", "/vocab"; any case, optional trailing slash) or null. */
export function parseStudyPath(pathname: string): StudyLink | null {
  const m = STUDY_PATH.exec(pathname);
  if (!m) return null;
  const tab = m[1].toLowerCase() as StudyTab;
  if (tab === 'vocab' && m[2]) return null;
  return { tab, char: safeDecode(m[2] ?? '').trim(), query: '' };
}

export function isListingPath(pathname: string): boolean {
  return LISTING_PATH.test(pathname);
}

function safeDecode(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export function isMapShare(url: URL): boolean {
  const p = url.pathname;
  if (p === '/p' || p === '/p/') return true;
  if (p.startsWith('/s/') && !/^\/s\/(job|school)\//i.test(p)) return true;
  return MAP_SHARE_PARAMS.some((name) => url.searchParams.has(name));
}

/** Whether a start-up URL skips the splash by itself (listing and study links, ad ids). */
export function urlSkipsSplash(url: URL): boolean {
  return isListingPath(url.pathname) || url.searchParams.has('adId') || parseStudyPath(url.pathname) !== null;
}

export interface DeepLinkContext {
  role: UserRole | null;
  mapEnabled: boolean;
  studioOpen: boolean;
  /** Keys of one-shot links already acted on in this page's life. */
  handled: ReadonlySet<string>;
}

export interface DeepLinkPlan {
  ssw: 'enable' | 'disable' | null;
  referral: { ref: string; adType: string | null; adId: string | null; companyId: string | null } | null;
  /** End the splash, mark the language chosen, and become a guest when no role is set. */
  enterApp: boolean;
  openMap: boolean;
  study: StudyLink | null;
  search: { target: 'academy' | 'service' | 'jobs'; text: string } | null;
  listing: { type: ListingType; id: string } | null;
  tab: Tab | null;
  subPage: SubPage | null;
  /** A guest asked for a members-only page: show the role screen. */
  signIn: boolean;
  /** One-shot key to remember as handled. */
  onceKey: string | null;
  /** Query parameters to drop from the address bar. */
  consumed: string[];
}

function emptyPlan(): DeepLinkPlan {
  return {
    ssw: null, referral: null, enterApp: false, openMap: false, study: null, search: null, listing: null,
    tab: null, subPage: null, signIn: false, onceKey: null, consumed: [],
  };
}

/**
 * Reads the address once (at mount and on every history move) and says what the shell should do.
 * Pure: the caller applies the plan, remembers `onceKey`, and rewrites the URL.
 */
export function planDeepLink(url: URL, ctx: DeepLinkContext): DeepLinkPlan {
  const plan = emptyPlan();
  const q = url.searchParams;
  const pathAndQuery = url.pathname + url.search;

  const ssw = q.get('ssw');
  if (ssw === '1' || ssw === 'true') plan.ssw = 'enable';
  else if (ssw === '0' || ssw === 'false') plan.ssw = 'disable';

  const ref = q.get('ref');
  if (ref) plan.referral = { ref, adType: q.get('adType'), adId: q.get('adId'), companyId: q.get('companyId') };

  if (ctx.mapEnabled && isMapShare(url)) {
    const key = `map:${pathAndQuery}`;
    if (!ctx.handled.has(key)) {
      plan.onceKey = key;
      plan.enterApp = true;
      plan.openMap = true;
      plan.tab = 'service';
    }
    return plan;
  }

  const study = parseStudyPath(url.pathname);
  if (study) {
    const key = `study:${pathAndQuery}`;
    if (!ctx.handled.has(key) || !ctx.studioOpen) {
      plan.onceKey = key;
      plan.enterApp = true;
      plan.study = { ...study, query: q.get('q')?.trim() ?? '' };
    }
    return plan;
  }

  const text = q.get('q')?.trim();
  if (text) {
    plan.enterApp = true;
    const target = SCHOOL_SEARCH.test(text) ? 'academy' : SERVICE_SEARCH.test(text) ? 'service' : 'jobs';
    plan.search = { target, text };
    plan.tab = target;
  }

  const listingPath = LISTING_PATH.exec(url.pathname);
  const adId = q.get('adId');
  let listing: DeepLinkPlan['listing'] = null;
  if (listingPath) listing = { type: listingPath[1].toLowerCase() as ListingType, id: safeDecode(listingPath[2]) };
  else if (adId) listing = { type: q.get('adType') === 'school' ? 'school' : 'job', id: adId };

  let refused = false;
  if (listing) {
    const key = `listing:${listing.type}:${listing.id}:${url.pathname}`;
    if (!ctx.handled.has(key)) {
      plan.onceKey = key;
      plan.enterApp = true;
      plan.listing = listing;
      plan.tab = listing.type === 'school' ? 'academy' : 'jobs';
    }
  } else if (ref && q.get('adType')) {
    plan.tab = q.get('adType') === 'school' ? 'academy' : 'jobs';
  } else {
    const requested = q.get('tab') ?? (q.has('subPage') ? 'profile' : null);
    if (isTab(requested)) {
      const sub = requested === 'profile' ? resolveSubPage(q.get('subPage'), ctx.role) : null;
      if (sub && 'signIn' in sub) {
        refused = true;
        if (ctx.role === 'guest') plan.signIn = true;
      } else if (ctx.role) {
        plan.tab = requested;
        plan.subPage = sub ? sub.page : null;
      }
    }
  }

  plan.consumed = ALWAYS_CONSUMED.filter((name) => q.has(name));
  if (ctx.role && !refused) plan.consumed.push(...['tab', 'subPage'].filter((name) => q.has(name)));
  return plan;
}

/** What a tapped notification asks for, read from its URL like the tab/subPage link above. */
export interface NotificationTarget {
  tab: Tab | null;
  subPage: SubPage | null;
  /** Keep tab/subPage in the address so they apply after sign-in. */
  keepForLater: boolean;
  signIn: boolean;
  rawTab: string | null;
  rawSubPage: string | null;
}

export function planNotificationTap(rawUrl: unknown, origin: string, role: UserRole | null): NotificationTarget | null {
  if (typeof rawUrl !== 'string' || rawUrl === '') return null;
  let url: URL;
  try {
    url = new URL(rawUrl, origin);
  } catch {
    return null;
  }
  const rawSubPage = url.searchParams.get('subPage');
  const rawTab = url.searchParams.get('tab') ?? (rawSubPage !== null ? 'profile' : null);
  if (!isTab(rawTab)) return null;
  const sub = rawTab === 'profile' ? resolveSubPage(rawSubPage, role) : null;
  const refused = !!sub && 'signIn' in sub;
  if (refused || !role) {
    return { tab: null, subPage: null, keepForLater: true, signIn: refused, rawTab, rawSubPage };
  }
  return { tab: rawTab, subPage: sub && 'page' in sub ? sub.page : null, keepForLater: false, signIn: false, rawTab, rawSubPage };
}
