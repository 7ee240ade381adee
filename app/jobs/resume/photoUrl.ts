// Which photo references a résumé may load. The photo comes from the profile, which other people can
// influence (a company reads an applicant's profile), so it is an allow-list: inline JPEG/PNG/WebP, blob
// URLs of our own origins, our own paths, and the backend's media route. Anything else — other hosts,
// credentials in URLs, path tricks, other backend routes — is ignored and the photo box stays empty.

export interface PhotoUrlContext {
  /** The backend's base URL ("" when the backend is the page's own origin). */
  apiBase: string;
  /** The public web site's origin, or "". */
  webBase: string;
  /** The page's own origin (location.origin). */
  origin: string;
}

const DATA_IMAGE = /^data:image\/(?:jpeg|jpg|png|webp);base64,[A-Za-z0-9+/]+={0,2}$/i;
const MEDIA_PATH = /^\/api\/media\/[A-Za-z0-9._-]+$/;
const LOCAL_DEV_HOSTS = new Set(['localhost', '127.0.0.1', '[::1]']);

// Custom schemes (the desktop app's own) have an opaque origin in URL; scheme and host name them here.
function originOf(url: string): string {
  try {
    if (!url) return '';
    const u = new URL(url);
    return u.origin !== 'null' ? u.origin : u.host ? `${u.protocol}//${u.host}` : '';
  } catch {
    return '';
  }
}

function hasPathTrick(text: string): boolean {
  if (text.includes('..') || text.includes('\\')) return true;
  try {
    const decoded = decodeURIComponent(text);
    return decoded.includes('..') || decoded.includes('\\');
  } catch {
    return true;
  }
}

function mediaOnBackend(path: string, ctx: PhotoUrlContext): string | null {
  if (!MEDIA_PATH.test(path) || path.includes('..')) return null;
  return `${ctx.apiBase.replace(/\/+$/, '')}${path}`;
}

/** The URL to fetch the photo from, or null when the reference is not one the résumé may load. */
export function resolveSafeResumePhotoUrl(raw: unknown, ctx: PhotoUrlContext): string | null {
  if (typeof raw !== 'string') return null;
  const value = raw.trim();
  if (!value) return null;
  if (value.toLowerCase().startsWith('data:')) return DATA_IMAGE.test(value) ? value : null;
  // Whitespace and controls inside a URL are dropped by URL parsers ("/\t/host" becomes "//host").
  if (/[\s\u0000-\u001f\u007f]/.test(value)) return null;

  const apiOrigin = originOf(ctx.apiBase) || ctx.origin;
  const webOrigin = originOf(ctx.webBase);

  if (value.toLowerCase().startsWith('blob:')) {
    const inner = originOf(value.slice(5));
    if (!inner) return null;
    const parsed = new URL(inner);
    const localDev = /^https?:$/.test(parsed.protocol) && LOCAL_DEV_HOSTS.has(parsed.hostname);
    const allowed = inner === ctx.origin || inner === apiOrigin || (webOrigin && inner === webOrigin) || localDev;
    return allowed ? value : null;
  }

  if (value.startsWith('/')) {
    if (value.startsWith('//') || hasPathTrick(value)) return null;
    if (value.startsWith('/api/')) return mediaOnBackend(value, ctx);
    return value;
  }

  if (!/^https?:\/\//i.test(value) || hasPathTrick(value)) return null;
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  if (url.username || url.password || /^[^/]*\/\/[^/]*@/.test(value)) return null;
  const path = url.pathname;
  const underApi = path === '/api' || path.startsWith('/api/');
  if (url.origin === apiOrigin) return MEDIA_PATH.test(path) && !url.search && !url.hash ? url.href : null;
  if (webOrigin && url.origin === webOrigin) {
    if (underApi) return MEDIA_PATH.test(path) && !url.search ? mediaOnBackend(path, ctx) : null;
    return url.origin === ctx.origin ? url.href : null;
  }
  if (url.origin === ctx.origin && !underApi) return url.href;
  return null;
}

/** Whether fetching the resolved URL needs the session's Authorization header (the backend's routes). */
export function isBackendMediaUrl(resolved: string, ctx: PhotoUrlContext): boolean {
  const base = ctx.apiBase.replace(/\/+$/, '');
  return resolved.startsWith(`${base}/api/media/`);
}
