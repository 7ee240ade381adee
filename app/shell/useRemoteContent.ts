import { useEffect, useRef, useState } from 'react';
import { fetchRemoteContent } from './backend';
import { readCachedContent, RemoteContentPoller, type RemoteContent } from '../api/remoteContent';

const POLL_MS = 60_000;
const VISIBLE_AGAIN_MS = 30_000;

/**
 * Remote flags, maintenance and announcement. Forced refresh at mount and whenever the language,
 * role or user changes; every 60 s while visible; and on becoming visible 30 s after the last one.
 * Starts from this tab's cached record so a failed first request keeps the last known flags.
 */
export function useRemoteContent(lang: string, role: string | null, userId: string | null): RemoteContent | null {
  const [content, setContent] = useState<RemoteContent | null>(readCachedContent);
  const pollerRef = useRef<RemoteContentPoller | null>(null);
  pollerRef.current ??= new RemoteContentPoller(fetchRemoteContent, setContent);

  useEffect(() => {
    void pollerRef.current!.refresh(true);
  }, [lang, role, userId]);

  useEffect(() => {
    const poller = pollerRef.current!;
    const timer = setInterval(() => {
      if (document.visibilityState === 'visible') void poller.refresh();
    }, POLL_MS);
    const onVisible = () => {
      if (document.visibilityState === 'visible' && Date.now() - poller.lastRefreshAt >= VISIBLE_AGAIN_MS) void poller.refresh();
    };
    document.addEventListener('visibilitychange', onVisible);
    return () => {
      clearInterval(timer);
      document.removeEventListener('visibilitychange', onVisible);
    };
  }, []);

  return content;
}
