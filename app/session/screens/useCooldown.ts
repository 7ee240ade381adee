import { useEffect, useState } from 'react';

/** Seconds left until the given moment, ticking once a second. */
export function useCooldown(): { secondsLeft: number; start: (seconds: number) => void } {
  const [until, setUntil] = useState(0);
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (until <= Date.now()) return undefined;
    const timer = setInterval(() => {
      setNow(Date.now());
      if (Date.now() >= until) clearInterval(timer);
    }, 1000);
    return () => clearInterval(timer);
  }, [until]);
  const secondsLeft = Math.max(0, Math.ceil((until - now) / 1000));
  return {
    secondsLeft,
    start: (seconds: number) => {
      const t = Date.now();
      setNow(t);
      setUntil(seconds > 0 ? t + seconds * 1000 : 0);
    },
  };
}
