// Keyboard behaviour of a modal overlay that is not an AppSheet (the job detail, the job map): focus
// moves in when it opens and back to where it was when it closes, Tab stays inside, and Escape closes it
// unless a sheet opened above it takes the key first.
import { useEffect, useRef, type RefObject } from 'react';

const FOCUSABLE = 'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The focusable elements of `root` a user can reach (hidden ones left out). */
export function tabStops(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((el) => el.getClientRects().length > 0 || el === document.activeElement);
}

/** Where Tab (or Shift+Tab) from `current` goes inside `root`: wraps at both ends; null leaves it to the browser. */
export function nextTabStop(root: HTMLElement, current: Element | null, backwards: boolean): HTMLElement | null {
  const stops = tabStops(root);
  if (stops.length === 0) return root;
  const first = stops[0];
  const last = stops[stops.length - 1];
  if (!current || !root.contains(current) || current === root) return backwards ? last : first;
  if (backwards && current === first) return last;
  if (!backwards && current === last) return first;
  return null;
}

/** Open overlays, newest last: only the topmost one answers Tab and Escape. */
const openDialogs: object[] = [];

export function useDialogFocus(ref: RefObject<HTMLElement | null>, onClose: () => void, initial?: RefObject<HTMLElement | null>): void {
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    const token = {};
    openDialogs.push(token);
    const before = document.activeElement as HTMLElement | null;
    (initial?.current ?? ref.current)?.focus();
    const onKey = (e: KeyboardEvent) => {
      const root = ref.current;
      if (!root || openDialogs[openDialogs.length - 1] !== token) return;
      // A sheet (portal) above this overlay handles its own keys.
      if (document.querySelector('.sheet-root')) return;
      if (e.key === 'Escape' && !e.defaultPrevented) {
        e.preventDefault();
        closeRef.current();
        return;
      }
      if (e.key !== 'Tab') return;
      const target = nextTabStop(root, document.activeElement, e.shiftKey);
      if (target) {
        e.preventDefault();
        target.focus();
      }
    };
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('keydown', onKey);
      openDialogs.splice(openDialogs.indexOf(token), 1);
      if (before && before !== document.body && document.contains(before)) before.focus();
    };
    // Runs once per opening; the refs are stable.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
}
