// Script bridge of the Zelvo desktop host, injected before the page's own scripts.
// window.__ZELVO_IPC__.invoke(command, args) → Promise of the command's JSON result;
// registerCallback(fn) → numeric id for "__CHANNEL__:<id>"; unregisterCallback(id).
(() => {
  'use strict';
  if (window.__ZELVO_IPC__) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const handler = handlers && handlers.zelvoIpc;
  if (!handler) return;
  const post = handler.postMessage.bind(handler);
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
