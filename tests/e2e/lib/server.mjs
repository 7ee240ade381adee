// The real zelvo-server for browser suites: a free loopback port, a throw-away data directory and SQLite,
// its mail outbox for reading one-time codes, and operator commands against the same storage.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { randomBytes } from 'node:crypto';
import { buildDir } from './harness.mjs';

export const serverBinary = join(buildDir, 'bin', 'zelvo-server');

/** Starts zelvo-server; resolves with { url, outbox, operator(command, args), stop() }. */
export async function startBackend({ allowedOrigins = [], extraArgs = [] } = {}) {
  if (!existsSync(serverBinary)) throw new Error(`zelvo-server not found at ${serverBinary}; build it first`);
  const dataDir = mkdtempSync(join(tmpdir(), 'zelvo-e2e-auth-'));
  const outbox = join(dataDir, 'outbox');
  const common = ['--data-dir', dataDir, '--database', `sqlite:${join(dataDir, 'zelvo.db')}`, '--mail-outbox', outbox, '--fast-password-hashing', '--access-log', 'off'];
  const args = ['--listen', '127.0.0.1:0', ...common, '--allowed-origins', allowedOrigins.join(','), ...extraArgs];
  const child = spawn(serverBinary, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => { child.kill('SIGKILL'); reject(new Error(`zelvo-server did not start: ${err}`)); }, 20_000);
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/listening on (http:\/\/\S+)/);
      if (m) { clearTimeout(timer); resolve(m[1].replace(/\/$/, '')); }
    });
    child.once('exit', (code) => { clearTimeout(timer); reject(new Error(`zelvo-server exited with ${code}: ${err}`)); });
  });
  return {
    url,
    outbox,
    operator: (command, extra) => execFileSync(serverBinary, [command, ...common, ...extra], { encoding: 'utf8' }).trim(),
    stop: () => new Promise((done) => {
      const finish = () => { rmSync(dataDir, { recursive: true, force: true }); done(); };
      if (child.exitCode !== null) return finish();
      child.once('exit', finish);
      child.kill('SIGTERM');
    }),
  };
}

function mailsTo(outbox, email) {
  const files = existsSync(outbox) ? readdirSync(outbox).filter((f) => f.endsWith('.eml')).sort() : [];
  return files.map((f) => readFileSync(join(outbox, f), 'utf8')).filter((text) => text.includes(`\r\nTo: ${email}\r\n`));
}

/** How many mails went to `email` so far (to wait for the next one). */
export function mailCount(outbox, email) {
  return mailsTo(outbox, email).length;
}

/** The code of the newest mail to `email`, once more than `after` mails went there. */
export async function waitForCode(outbox, email, { after = 0, timeoutMs = 10_000 } = {}) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const mails = mailsTo(outbox, email);
    if (mails.length > after) {
      const newest = mails[mails.length - 1];
      const m = newest.slice(newest.indexOf('\r\n\r\n')).match(/\b(\d{6})\b/);
      if (m) return m[1];
    }
    if (Date.now() > until) throw new Error(`no new code mailed to ${email}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

let counter = 0;
export const uniqueEmail = (tag = 'user') => `${tag}.${Date.now().toString(36)}${(counter++).toString(36)}${randomBytes(2).toString('hex')}@example.com`;

export async function call(base, method, path, body, headers = {}) {
  const init = { method, headers: { ...headers } };
  if (body !== undefined) {
    init.body = JSON.stringify(body);
    init.headers['Content-Type'] = 'application/json';
  }
  const res = await fetch(base + path, init);
  const text = await res.text();
  let json = null;
  try { json = text ? JSON.parse(text) : null; } catch { json = null; }
  return { status: res.status, json, text };
}

export function birthDateYearsAgo(years) {
  const tokyo = new Date(Date.now() + 9 * 3600 * 1000);
  return new Date(Date.UTC(tokyo.getUTCFullYear() - years, tokyo.getUTCMonth(), tokyo.getUTCDate())).toISOString().slice(0, 10);
}

const consents = { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' };

/**
 * Registers an account through the e-mail code, as the app would; resolves with the sign-in answer.
 * `profile` adds to (or replaces) the profile fields sent with the registration.
 */
export async function registerAccount(backend, { email = uniqueEmail('acct'), role = 'driver', companyType, password = 'correct horse 42', fullName = 'Aziz Karimov', profile = {} } = {}) {
  const sent = await call(backend.url, 'POST', '/api/auth/send-otp', { email });
  if (sent.status !== 200) throw new Error(`send-otp ${sent.status} ${JSON.stringify(sent.json)}`);
  const code = await waitForCode(backend.outbox, email);
  const verified = await call(backend.url, 'POST', '/api/auth/verify-otp', { email, code, session_id: sent.json.session_id });
  const profileData = role === 'driver'
    ? { fullName, birthDate: birthDateYearsAgo(30), residenceCountry: 'JP', postalCode: '1000001', ...profile }
    : { companyName: fullName, companyType, ...profile };
  const res = await call(backend.url, 'POST', '/api/auth/register', {
    email, password, role, fullName, phone: '09012345678', profileData, consents, verificationToken: verified.json.verificationToken,
    deviceId: 'mdev_e2e_node', platform: 'linux', appVersion: '1.1.1', deviceName: 'Linux PC (Zelvo Desktop)',
  });
  if (res.status !== 200) throw new Error(`register ${res.status} ${res.json ? JSON.stringify(res.json) : res.text}`);
  return { email, password, ...res.json };
}

export async function login(backend, email, password = 'correct horse 42') {
  const res = await call(backend.url, 'POST', '/api/auth/login', { email, password, deviceId: 'mdev_e2e_node', platform: 'linux', appVersion: '1.1.1', deviceName: 'node' });
  if (res.status !== 200) throw new Error(`login ${res.status} ${JSON.stringify(res.json)}`);
  return res.json;
}
