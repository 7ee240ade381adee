// Link interception of the opener extension: links meant for a new window (target "_blank", or Ctrl or
// Shift held) to web, mail and phone addresses open in the desktop's own handler instead of the web view.
// The listener sits on the window in the bubbling phase, so the application's own handlers run first and
// a click they handled (default prevented) is left alone.
(() => {
  'use strict';
  if (window.__zelvoLinkInterception) return;
  Object.defineProperty(window, '__zelvoLinkInterception', { value: true });
  const external = new Set(['http:', 'https:', 'mailto:', 'tel:']);

  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const path = typeof event.composedPath === 'function' ? event.composedPath() : [event.target];
    const anchor = path.find((node) => node instanceof HTMLAnchorElement);
    if (!anchor || !anchor.getAttribute('href')) return;
    if (anchor.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href, window.location.href);
    } catch {
      return;
    }
    if (!external.has(url.protocol)) return;
    const ipc = window.__ZELVO_IPC__;
    if (!ipc) return;
    event.preventDefault();
    ipc.invoke('plugin:opener|open_url', { url: url.href }).catch((e) => {
      console.error('[zelvo] could not open', url.href, e);
    });
  });
})();
