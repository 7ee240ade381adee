import { useEffect, useState } from 'react';

export const MAP_KEEP_ALIVE_MS = 15_000;

/** A trip being recorded keeps the map alive however long it has been closed. */
function tripRecording(): boolean {
  return !!document.querySelector('.trip-recording-active, [data-trip-recording="true"]');
}

/**
 * Whether the map component should stay mounted: while it is open, and for 15 s after it closes so
 * reopening is instant (longer while a trip recording runs).
 */
export function useMapKeepAlive(open: boolean): boolean {
  const [mounted, setMounted] = useState(open);
  useEffect(() => {
    if (open) {
      setMounted(true);
      return undefined;
    }
    if (!mounted) return undefined;
    let timer: ReturnType<typeof setTimeout>;
    const expire = () => {
      if (tripRecording()) timer = setTimeout(expire, MAP_KEEP_ALIVE_MS);
      else setMounted(false);
    };
    timer = setTimeout(expire, MAP_KEEP_ALIVE_MS);
    return () => clearTimeout(timer);
  }, [open, mounted]);
  return open || mounted;
}
