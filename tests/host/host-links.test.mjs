// Link interception of the opener extension in the real web view: which clicks go to the desktop's
// link handler (a recorder registered for http, https, mailto and tel) and which stay with the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Host, openedUrls, waitUntil } from './harness.mjs';

let host;
before(async () => {
  host = new Host();
  await host.ready();
  await host.eval(`
    window.__clickOn = ({ href, target, init = {}, appCancels = false, viaChild = false }) => {
      const a = document.createElement('a');
      if (href !== undefined) a.setAttribute('href', href);
      if (target) a.target = target;
      const inner = document.createElement('span');
      inner.textContent = 'link';
      a.appendChild(inner);
      if (appCancels) a.addEventListener('click', (e) => e.preventDefault());
      document.body.appendChild(a);
      let cancelledBefore = null;
      // Runs after the interception listener (registered first, at document start); it also keeps the
      // page in place for clicks that are left to the page.
      const probe = (e) => { cancelledBefore = e.defaultPrevented; e.preventDefault(); };
      window.addEventListener('click', probe);
      (viaChild ? inner : a).dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, button: 0, ...init }));
      window.removeEventListener('click', probe);
      a.remove();
      return cancelledBefore;
    };
    return true;`);
});
after(async () => {
  await host.stop();
  host.cleanup();
});

const click = (link) => host.eval(`return window.__clickOn(${JSON.stringify(link)});`);

test('new-window links to web, mail and phone addresses open in the system handler', async () => {
  const cases = [
    { href: 'https://example.com/blank', target: '_blank' },
    { href: 'http://example.com/ctrl', init: { ctrlKey: true } },
    { href: 'https://example.com/shift', init: { shiftKey: true } },
    { href: 'https://example.com/child', target: '_blank', viaChild: true },
    { href: 'mailto:help@zelvo.jp', target: '_blank' },
    { href: 'tel:+81312345678', target: '_blank' },
  ];
  for (const c of cases) assert.equal(await click(c), true, `${c.href} should be intercepted`);
  const uri = (await host.request('window')).uri;
  assert.equal(uri, 'zelvo-app://localhost/index.html', 'the web view stays on its page');
  await waitUntil(() => openedUrls(host.dirs).length >= cases.length, { what: 'the system handler' });
  assert.deepEqual(openedUrls(host.dirs).sort(), cases.map((c) => c.href).sort());
});

test('other clicks are left to the page', async () => {
  const before = openedUrls(host.dirs).length;
  const cases = [
    { href: 'https://example.com/plain' },
    { href: 'https://example.com/alt', target: '_blank', init: { altKey: true } },
    { href: 'https://example.com/meta', target: '_blank', init: { metaKey: true } },
    { href: 'https://example.com/middle', target: '_blank', init: { button: 1 } },
    { href: 'zelvo-app://localhost/privacy', target: '_blank' },
    { target: '_blank' },
  ];
  for (const c of cases) assert.equal(await click(c), false, `${JSON.stringify(c)} should be left alone`);
  // Cancelled by the application itself: not intercepted either (it was cancelled before, not by us).
  assert.equal(await click({ href: 'https://example.com/app-routed', target: '_blank', appCancels: true }), true);
  // A last intercepted click as a marker: once it arrives, any wrongly opened link would have too.
  await click({ href: 'https://example.com/marker', target: '_blank' });
  await waitUntil(() => openedUrls(host.dirs).includes('https://example.com/marker'), { what: 'the marker link' });
  assert.deepEqual(openedUrls(host.dirs).slice(before), ['https://example.com/marker']);
});
