// Shared set-up for browser suites: the asset server that serves the built bundle through the host's
// own serving code, and headless Chromium driven by playwright-core.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildDir = process.env.ZELVO_BUILD_DIR ?? join(repoRoot, 'build');

export const CHROMIUM_FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/** Starts zelvo-asset-server on a free port; resolves with its base URL (no trailing slash) and a stop function. */
export async function startAssetServer() {
  const bin = join(buildDir, 'bin', 'zelvo-asset-server');
  if (!existsSync(bin)) throw new Error(`zelvo-asset-server not found at ${bin}; build it first`);
  const child = spawn(bin, ['--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const firstLine = await new Promise((resolveLine, reject) => {
    const lines = createInterface({ input: child.stdout });
    const timer = setTimeout(() => reject(new Error('asset server did not start within 30 s')), 30_000);
    lines.once('line', (line) => { clearTimeout(timer); resolveLine(line); });
    child.once('exit', (code) => { clearTimeout(timer); reject(new Error(`asset server exited with ${code}`)); });
  });
  const match = /^(http:\/\/127\.0\.0\.1:\d+)\/?$/.exec(firstLine.trim());
  if (!match) {
    child.kill();
    throw new Error(`unexpected asset server banner: ${firstLine}`);
  }
  return {
    url: match[1],
    stop: () => new Promise((done) => {
      if (child.exitCode !== null) return done();
      child.once('exit', () => done());
      child.kill('SIGTERM');
    }),
  };
}

export async function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS });
}

/** Default remote content: every feature on, no maintenance, no announcement. */
export const DEFAULT_CONTENT = { flags: {}, content: { announcement: null }, appConfig: null };

/**
 * A fresh browser context (empty storage) with optional seeded storage and a controlled answer for
 * "/api/content" (a value, or a function returning one per request).
 */
export async function openPage(browser, { local = {}, session = {}, content = DEFAULT_CONTENT, viewport = { width: 1280, height: 860 }, colorScheme = 'light' } = {}) {
  const context = await browser.newContext({ viewport, colorScheme, reducedMotion: 'reduce' });
  await context.addInitScript(({ local, session }) => {
    // Seed only once per tab so a reload keeps what the page itself stored.
    if (sessionStorage.getItem('__seeded')) return;
    sessionStorage.setItem('__seeded', '1');
    for (const [k, v] of Object.entries(local)) localStorage.setItem(k, v);
    for (const [k, v] of Object.entries(session)) sessionStorage.setItem(k, v);
  }, { local, session });
  // The backend is answered here so a suite never depends on (or disturbs) a server that happens to
  // run on the configured address: unknown calls get 503, which the app treats as "server unreachable".
  await context.route('**/api/**', (route) => route.fulfill({
    status: 503,
    contentType: 'application/json',
    headers: { 'Access-Control-Allow-Origin': '*' },
    body: JSON.stringify({ error: 'not available in this test' }),
  }));
  let requests = 0;
  await context.route('**/api/content', (route) => {
    requests += 1;
    const body = typeof content === 'function' ? content(requests) : content;
    return route.fulfill({
      status: 200,
      contentType: 'application/json',
      headers: { 'Access-Control-Allow-Origin': '*' },
      body: JSON.stringify(body),
    });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  return { context, page, errors, contentRequests: () => requests };
}

/** Local storage of a signed-in account (user record and an access token without expiry). */
export function signedInStorage(user, lang = 'en') {
  const record = JSON.stringify(user);
  return { zelvo_lang: lang, zelvo_auth_user: record, zelvo_user_session: record, zelvo_jwt_token: `e2e-token-${user.id}` };
}

/** Where the shell is: "splash", "language", "role", "crash", or the active tab of the main layout. */
export async function currentScreen(page) {
  return page.evaluate(() => {
    const main = document.querySelector('.main-area');
    if (main) return `tab:${main.getAttribute('data-tab')}`;
    const s = document.querySelector('[data-screen]');
    return s ? s.getAttribute('data-screen') : 'none';
  });
}

export async function waitForScreen(page, screen, timeout = 15_000) {
  await page.waitForFunction((want) => {
    const main = document.querySelector('.main-area');
    const now = main ? `tab:${main.getAttribute('data-tab')}` : document.querySelector('[data-screen]')?.getAttribute('data-screen');
    return now === want;
  }, screen, { timeout });
}
