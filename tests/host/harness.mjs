// Starts the real desktop host with its test control switched on (ZELVO_TEST_CONTROL) and talks to it
// over stdin/stdout. Each host gets its own XDG directories, and a stand-in "browser" registered as the
// desktop's handler for web, mail and phone links, which records the URLs it was asked to open.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync, chmodSync, readFileSync, existsSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.ZELVO_BUILD_DIR ?? join(repo, 'build');
export const binDir = join(buildDir, 'bin');

export function makeUserDirs() {
  const home = mkdtempSync(join(tmpdir(), 'zelvo-host-test-'));
  const dirs = {
    home,
    data: join(home, 'data'),
    config: join(home, 'config'),
    cache: join(home, 'cache'),
    runtime: join(home, 'runtime'),
    opened: join(home, 'opened.txt'),
  };
  for (const d of [dirs.data, dirs.config, dirs.cache, dirs.runtime, join(dirs.data, 'applications')]) mkdirSync(d, { recursive: true });
  chmodSync(dirs.runtime, 0o700);
  const recorder = join(home, 'record-url.sh');
  writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${dirs.opened}'\n`);
  chmodSync(recorder, 0o755);
  const schemes = ['http', 'https', 'mailto', 'tel'];
  writeFileSync(
    join(dirs.data, 'applications', 'zelvo-test-browser.desktop'),
    ['[Desktop Entry]', 'Type=Application', 'Name=Test browser', `Exec=${recorder} %u`,
      `MimeType=${schemes.map((s) => `x-scheme-handler/${s};`).join('')}`, ''].join('\n'),
  );
  writeFileSync(
    join(dirs.config, 'mimeapps.list'),
    ['[Default Applications]', ...schemes.map((s) => `x-scheme-handler/${s}=zelvo-test-browser.desktop`), ''].join('\n'),
  );
  dirs.recorder = recorder;
  return dirs;
}

export function openedUrls(dirs) {
  return existsSync(dirs.opened) ? readFileSync(dirs.opened, 'utf8').split('\n').filter(Boolean) : [];
}

export async function waitUntil(check, { timeout = 10000, interval = 50, what = 'condition' } = {}) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, interval));
  }
}

export class Host {
  // binary: 'zelvo' (the application bundle) or 'zelvo-fixture-host' (the tests' fixture bundle).
  constructor({ dirs = makeUserDirs(), binary = 'zelvo' } = {}) {
    this.dirs = dirs;
    this.events = [];
    this.pending = new Map();
    this.nextId = 1;
    this.stderr = '';
    this.exited = null;
    if (!process.env.DISPLAY) throw new Error('these tests need a display (DISPLAY is not set)');
    this.proc = spawn(join(binDir, binary), [], {
      env: {
        ...process.env,
        ZELVO_TEST_CONTROL: '1',
        XDG_DATA_HOME: dirs.data,
        XDG_CONFIG_HOME: dirs.config,
        XDG_CACHE_HOME: dirs.cache,
        XDG_RUNTIME_DIR: dirs.runtime,
        XDG_DATA_DIRS: '/usr/share',
        BROWSER: dirs.recorder,
        GIO_USE_VFS: 'local',
      },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    this.proc.stderr.on('data', (d) => (this.stderr += d));
    this.proc.on('exit', (code, signal) => (this.exited = { code, signal }));
    createInterface({ input: this.proc.stdout }).on('line', (line) => {
      if (!line.startsWith('zelvo-test ')) return;
      const msg = JSON.parse(line.slice('zelvo-test '.length));
      if (msg.event) this.events.push(msg);
      else if (this.pending.has(msg.id)) {
        const { resolve: ok, reject } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if ('error' in msg) reject(new Error(msg.error));
        else ok(msg.result);
      }
    });
  }

  request(op, fields = {}, timeout = 15000) {
    const id = this.nextId++;
    return new Promise((ok, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`host did not answer ${op} (stderr: ${this.stderr.slice(-2000)})`));
      }, timeout);
      this.pending.set(id, {
        resolve: (v) => (clearTimeout(timer), ok(v)),
        reject: (e) => (clearTimeout(timer), reject(e)),
      });
      this.proc.stdin.write(JSON.stringify({ id, op, ...fields }) + '\n');
    });
  }

  /** Runs an async function body in a window's page and returns its JSON result. */
  eval(js, window = 'main') {
    return this.request('eval', { js, window });
  }

  waitForEvent(predicate, what, timeout = 20000) {
    return waitUntil(() => this.events.find(predicate), { timeout, what });
  }

  async ready(window = 'main') {
    await this.waitForEvent((e) => e.event === 'load-finished' && e.window === window, `${window} to load`);
  }

  async stop() {
    if (this.exited) return;
    this.proc.kill('SIGTERM');
    await waitUntil(() => this.exited, { timeout: 5000, what: 'host exit' }).catch(() => this.proc.kill('SIGKILL'));
  }

  cleanup() {
    try {
      rmSync(this.dirs.home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch {
      // the web view's helper processes may still be writing caches; a leftover temp dir is harmless
    }
  }
}
