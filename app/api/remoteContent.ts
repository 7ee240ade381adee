import { session } from '../shared/storage';

export interface Announcement {
  enabled: boolean;
  text: Record<string, string>;
  link?: string | null;
}

export interface RemoteContent {
  flags: Record<string, boolean>;
  announcement: Announcement | null;
  appConfig: unknown | null;
}

export const REMOTE_CONTENT_KEY = 'zelvo_remote_content';
export const REMOTE_CONTENT_TIMEOUT_MS = 8000;
export const EMPTY_CONTENT: RemoteContent = { flags: {}, announcement: null, appConfig: null };

export type FeatureFlag = 'jobs' | 'academy' | 'map' | 'aiChat' | 'voiceAI' | 'referral' | 'music' | 'maintenance';

/** A feature is on unless the record says false; maintenance is on only when it says true. */
export function isFlagOn(content: RemoteContent | null, name: FeatureFlag): boolean {
  const value = content?.flags?.[name];
  return name === 'maintenance' ? value === true : value !== false;
}

export function isVoiceEnabled(content: RemoteContent | null): boolean {
  return isFlagOn(content, 'aiChat') && isFlagOn(content, 'voiceAI');
}

function normalizeAnnouncement(raw: unknown): Announcement | null {
  if (!raw || typeof raw !== 'object') return null;
  const a = raw as Record<string, unknown>;
  const text: Record<string, string> = {};
  if (a.text && typeof a.text === 'object') {
    for (const [k, v] of Object.entries(a.text as Record<string, unknown>)) if (typeof v === 'string' && v.trim()) text[k] = v;
  } else if (typeof a.text === 'string' && a.text.trim()) {
    text.ja = a.text;
  }
  return { enabled: a.enabled === true, text, link: typeof a.link === 'string' ? a.link : null };
}

/** Turns the server's answer { flags, content: { announcement }, appConfig } into the stored record. */
export function normalizeRemoteContent(answer: unknown): RemoteContent {
  if (!answer || typeof answer !== 'object') return EMPTY_CONTENT;
  const a = answer as Record<string, unknown>;
  const flags: Record<string, boolean> = {};
  if (a.flags && typeof a.flags === 'object') {
    for (const [k, v] of Object.entries(a.flags as Record<string, unknown>)) if (typeof v === 'boolean') flags[k] = v;
  }
  const content = (a.content && typeof a.content === 'object' ? a.content : {}) as Record<string, unknown>;
  return { flags, announcement: normalizeAnnouncement(content.announcement), appConfig: a.appConfig ?? null };
}

export function readCachedContent(): RemoteContent | null {
  if (session.get(REMOTE_CONTENT_KEY) == null) return null;
  const cached = session.getJson<unknown>(REMOTE_CONTENT_KEY, null);
  return cached ? normalizeRemoteContent({ ...(cached as object), content: { announcement: (cached as RemoteContent).announcement } }) : null;
}

/** The announcement text for a language: its own, else English, else Japanese, else any. */
export function announcementText(a: Announcement | null, lang: string): string {
  if (!a?.enabled) return '';
  return a.text[lang] ?? a.text.en ?? a.text.ja ?? Object.values(a.text)[0] ?? '';
}

export type ContentFetcher = (signal: AbortSignal) => Promise<unknown>;

/**
 * Refreshes of the remote record. Each refresh takes a sequence number; an answer is applied only if
 * no newer refresh started meanwhile, so a slow old answer never overwrites a fresh one. A refresh
 * while another is running is skipped unless forced. Failures keep the last record.
 */
export class RemoteContentPoller {
  private seq = 0;
  private running = 0;
  lastRefreshAt = 0;

  constructor(
    private readonly fetcher: ContentFetcher,
    private readonly apply: (content: RemoteContent) => void,
    private readonly now: () => number = Date.now,
    private readonly timeoutMs = REMOTE_CONTENT_TIMEOUT_MS,
  ) {}

  async refresh(force = false): Promise<'applied' | 'stale' | 'skipped' | 'failed'> {
    if (this.running > 0 && !force) return 'skipped';
    const mySeq = ++this.seq;
    this.running += 1;
    this.lastRefreshAt = this.now();
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(new DOMException('remote content timed out', 'TimeoutError')), this.timeoutMs);
    try {
      const answer = await this.fetcher(controller.signal);
      if (mySeq !== this.seq) return 'stale';
      const content = normalizeRemoteContent(answer);
      session.setJson(REMOTE_CONTENT_KEY, content);
      this.apply(content);
      return 'applied';
    } catch {
      return 'failed';
    } finally {
      clearTimeout(timer);
      this.running -= 1;
    }
  }
}
