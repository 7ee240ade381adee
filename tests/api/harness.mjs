// Starts the real zelvo-server for a test file: a free loopback port, a temporary data directory and the
// database named by ZELVO_TEST_DB (sqlite, or postgres on a fresh database of its own under
// ZELVO_TEST_PG_URL, so concurrent runs never share tables).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { randomBytes } from 'node:crypto';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const serverBinary = path.join(process.env.ZELVO_BUILD_DIR || path.join(repo, 'build'), 'bin', 'zelvo-server');
export const dbKind = process.env.ZELVO_TEST_DB || 'sqlite';

function createPostgresDatabase() {
  const base = process.env.ZELVO_TEST_PG_URL;
  if (!base) throw new Error('ZELVO_TEST_DB=postgres needs ZELVO_TEST_PG_URL');
  const name = `zelvo_test_${randomBytes(6).toString('hex')}`;
  execFileSync('psql', [base, '-v', 'ON_ERROR_STOP=1', '-qc', `CREATE DATABASE ${name}`]);
  const url = new URL(base);
  url.pathname = `/${name}`;
  return { url: url.toString(), drop: () => execFileSync('psql', [base, '-qc', `DROP DATABASE IF EXISTS ${name} WITH (FORCE)`]) };
}

// A data directory and database that outlive server restarts within one test file.
export function createWorld() {
  const dataDir = mkdtempSync(path.join(tmpdir(), 'zelvo-api-'));
  const pg = dbKind === 'postgres' ? createPostgresDatabase() : null;
  const databaseUrl = pg ? pg.url : `sqlite:${path.join(dataDir, 'zelvo.db')}`;
  return {
    dataDir,
    databaseUrl,
    outbox: path.join(dataDir, 'outbox'),
    dispose() {
      try { pg?.drop(); } catch { /* the server may still hold a connection for a moment */ }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

export function commonArgs(world) {
  return ['--data-dir', world.dataDir, '--database', world.databaseUrl, '--mail-outbox', world.outbox,
    '--fast-password-hashing', '--access-log', 'off'];
}

// Spawns the server and resolves once it printed "listening on <url>".
export function launch(args, { env = {} } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(serverBinary, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '', err = '';
    const timer = setTimeout(() => { child.kill('SIGKILL'); reject(new Error(`server did not start: ${err}`)); }, 20000);
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/listening on (https?:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve({
          url: m[1], child, stdout: () => out, stderr: () => err,
          stop: () => new Promise((r) => { if (child.exitCode !== null || child.signalCode !== null) return r(); child.once('exit', r); child.kill('SIGTERM'); }),
          kill: () => new Promise((r) => { if (child.exitCode !== null || child.signalCode !== null) return r(); child.once('exit', r); child.kill('SIGKILL'); }),
        });
      }
    });
    child.stderr.on('data', (d) => { err += d; });
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`server exited with ${code}: ${err}`)); });
  });
}

export async function startServer(world, extra = [], options) {
  return launch(['--listen', '127.0.0.1:0', ...commonArgs(world), ...extra], options);
}

// Runs an operator subcommand against the same storage.
export function operator(world, command, args) {
  return execFileSync(serverBinary, [command, ...commonArgs(world), ...args], { encoding: 'utf8' });
}

export async function call(base, method, urlPath, body, headers = {}) {
  const init = { method, headers: { ...headers } };
  if (body !== undefined) {
    init.body = typeof body === 'string' ? body : JSON.stringify(body);
    init.headers['Content-Type'] ??= 'application/json';
  }
  const res = await fetch(base + urlPath, init);
  const text = await res.text();
  let json = null;
  try { json = text ? JSON.parse(text) : null; } catch { json = null; }
  return { status: res.status, headers: res.headers, json, text };
}

export const bearer = (token) => ({ Authorization: `Bearer ${token}` });

// The code in the newest mail to `email` in the outbox.
export function readCode(outbox, email) {
  const files = readdirSync(outbox).filter((f) => f.endsWith('.eml')).sort().reverse();
  for (const f of files) {
    const text = readFileSync(path.join(outbox, f), 'utf8');
    if (!text.includes(`\r\nTo: ${email}\r\n`)) continue;
    const body = text.slice(text.indexOf('\r\n\r\n'));
    const m = body.match(/\b(\d{6})\b/);
    if (m) return m[1];
  }
  throw new Error(`no code mailed to ${email}`);
}

let counter = 0;
export const uniqueEmail = (tag = 'user') => `${tag}.${Date.now().toString(36)}${(counter++).toString(36)}${randomBytes(2).toString('hex')}@example.com`;

export const device = (n = 1) => ({ deviceId: `mdev_test_device_${n}`, platform: 'linux', appVersion: '1.1.1', deviceName: 'Linux PC (Zelvo Desktop)' });

export const consents = { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' };

// A birth date `years` years before today's Tokyo date.
export function birthDateYearsAgo(years, dayOffset = 0) {
  const tokyo = new Date(Date.now() + 9 * 3600 * 1000);
  const d = new Date(Date.UTC(tokyo.getUTCFullYear() - years, tokyo.getUTCMonth(), tokyo.getUTCDate() + dayOffset));
  return d.toISOString().slice(0, 10);
}

// send-otp -> code from the outbox -> verify-otp: the verification token.
export async function verifyEmail(srv, world, email) {
  const sent = await call(srv.url, 'POST', '/api/auth/send-otp', { email });
  if (sent.status !== 200) throw new Error(`send-otp ${sent.status} ${sent.text}`);
  const code = readCode(world.outbox, email);
  const verified = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code, session_id: sent.json.session_id });
  if (verified.status !== 200) throw new Error(`verify-otp ${verified.status} ${verified.text}`);
  return verified.json.verificationToken;
}

export function driverPayload(email, verificationToken, extra = {}) {
  return {
    ...device(), email, password: 'correct horse 42', role: 'driver', fullName: 'Aziz Karimov', phone: '09012345678',
    profileData: { fullName: 'Aziz Karimov', birthDate: birthDateYearsAgo(30), nationalityCode: 'UZ', residenceCountry: 'JP', postalCode: '1000001' },
    consents, verificationToken, ...extra,
  };
}

export async function registerDriver(srv, world, email = uniqueEmail('driver'), extra = {}) {
  const token = await verifyEmail(srv, world, email);
  const res = await call(srv.url, 'POST', '/api/auth/register', driverPayload(email, token, extra));
  if (res.status !== 200) throw new Error(`register ${res.status} ${res.text}`);
  return { email, password: 'correct horse 42', ...res.json };
}
