import { useEffect, useState } from 'react';
import { isCallOnScreen } from './idle';

/** Follows the call overlay and its minimized pill, which the call controller adds and removes. */
export function useCallOnScreen(): boolean {
  const [onScreen, setOnScreen] = useState(isCallOnScreen);
  useEffect(() => {
    const update = () => setOnScreen(isCallOnScreen());
    const observer = new MutationObserver(update);
    observer.observe(document.body, { childList: true, subtree: true });
    window.addEventListener('zelvo-call-state', update);
    update();
    return () => {
      observer.disconnect();
      window.removeEventListener('zelvo-call-state', update);
    };
  }, []);
  return onScreen;
}
