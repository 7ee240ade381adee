// The feed does not know which element scrolls it (the shell's main area, a test page's window), so it
// asks the page: the nearest ancestor that scrolls vertically, else the document.
function scrollsVertically(el: HTMLElement): boolean {
  const overflow = getComputedStyle(el).overflowY;
  return (overflow === 'auto' || overflow === 'scroll' || overflow === 'overlay') && el.scrollHeight > el.clientHeight;
}

export function scrollContainerOf(el: HTMLElement | null): HTMLElement {
  for (let node = el?.parentElement ?? null; node; node = node.parentElement) {
    if (scrollsVertically(node)) return node;
  }
  return (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

/**
 * Brings `el` to the top of its scroll container when it has been scrolled out of view above; `cover`
 * is the height of whatever sticks over the top of the container (the status bar).
 */
export function revealTop(el: HTMLElement | null, behavior: ScrollBehavior = 'auto', cover = 0): void {
  if (!el) return;
  const container = scrollContainerOf(el);
  const isDocument = container === document.scrollingElement || container === document.documentElement;
  const viewTop = isDocument ? 0 : container.getBoundingClientRect().top;
  const offset = el.getBoundingClientRect().top - viewTop - cover;
  if (offset >= 0) return;
  if (typeof container.scrollBy === 'function') container.scrollBy({ top: offset, behavior });
  else container.scrollTop += offset;
}

/** Scrolls the feed's container to its very top (the new-jobs pill, a tab re-press). */
export function scrollFeedToTop(el: HTMLElement | null, behavior: ScrollBehavior = 'smooth'): void {
  const container = scrollContainerOf(el);
  if (typeof container.scrollTo === 'function') container.scrollTo({ top: 0, behavior });
  else container.scrollTop = 0;
}
