// Script bridge of the Zelvo desktop host, injected before the page's own scripts into pages of the app
// origin only. window.__ZELVO_IPC__.invoke(command, args) → Promise of the command's JSON result;
// registerCallback(fn) → numeric id for "__CHANNEL__:<id>"; unregisterCallback(id).
// Commands travel as POST requests to the host's ipc scheme: the web engine stamps each request with the
// Origin of the document that sent it, which the host checks, so a frame or page of another origin
// cannot speak for the application.
(() => {
  'use strict';
  if (window.__ZELVO_IPC__) return;
  // Taken before the page's scripts run, so a page that wraps fetch never sees bridge traffic.
  const send = window.fetch.bind(window);
  const post = async (message) => {
    const response = await send('ipc://localhost/invoke', {
      method: 'POST',
      body: message,
      headers: { 'Content-Type': 'text/plain' },
      cache: 'no-store',
    });
    const text = await response.text();
    if (!response.ok) throw new Error(text || `the host refused the command (${response.status})`);
    return text;
  };
  const callbacks = new Map();
  let nextId = 1;

  const asError = (e) => (e instanceof Error ? e : new Error(String(e)));

  const bridge = {
    invoke(command, args) {
      let message;
      try {
        message = JSON.stringify({ cmd: String(command), args: args === undefined ? {} : args });
      } catch (e) {
        return Promise.reject(asError(e));
      }
      return Promise.resolve()
        .then(() => post(message))
        .then((reply) => (typeof reply === 'string' && reply !== '' ? JSON.parse(reply) : null))
        .catch((e) => {
          throw asError(e);
        });
    },
    registerCallback(fn) {
      if (typeof fn !== 'function') throw new TypeError('registerCallback needs a function');
      const id = nextId++;
      callbacks.set(id, fn);
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
  };
  // Called by the host for channel traffic; a callback that throws must not break the others.
  Object.defineProperty(bridge, '__deliver', {
    value(id, payload) {
      const fn = callbacks.get(id);
      if (!fn) return;
      try {
        fn(payload);
      } catch (e) {
        console.error('[zelvo] channel callback failed', e);
      }
    },
  });
  Object.freeze(bridge);
  Object.defineProperty(window, '__ZELVO_IPC__', { value: bridge, enumerable: false, configurable: false, writable: false });
})();
