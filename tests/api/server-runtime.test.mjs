// The network side under pressure: downloads stream from disk, connections are capped, running out of
// descriptors pauses accepting instead of spinning, and client addresses behind a proxy cannot be forged.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import net from 'node:net';
import { spawn } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readFileSync, ftruncateSync } from 'node:fs';
import path from 'node:path';
import { call, commonArgs, createWorld, serverBinary, startServer, uniqueEmail } from './harness.mjs';

let world;
before(() => { world = createWorld(); });
after(() => world?.dispose());

const rssKiB = (pid) => Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1]);
const cpuTicks = (pid) => {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime + stime
};

// An idle TCP connection, open once the server has it.
function idleConnection(url) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const s = net.connect(Number(port), hostname, () => resolve(s));
    s.on('error', reject);
  });
}

// A GET over a connection of its own; resolves {status, body} (body only when keepBody).
function get(url, { agent = false } = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { agent }, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, body }));
    }).on('error', reject);
  });
}

test('package downloads stream from disk: four stalled downloads of a large file keep memory small', async () => {
  const srv = await startServer(world);
  try {
    const packages = path.join(world.dataDir, 'releases', 'packages');
    mkdirSync(packages, { recursive: true });
    const size = 256 * 1024 * 1024;
    const fd = openSync(path.join(packages, 'zelvo-9.0.0-setup.exe'), 'w');
    ftruncateSync(fd, size);  // sparse: costs no disk
    closeSync(fd);
    const url = `${srv.url}/downloads/packages/zelvo-9.0.0-setup.exe`;
    const before = rssKiB(srv.child.pid);

    // Each download takes its first bytes and then stops reading, like a client on a slow line.
    const stalled = await Promise.all([1, 2, 3, 4].map(() => new Promise((resolve, reject) => {
      http.get(url, { agent: false }, (res) => {
        res.once('data', (first) => { res.pause(); res.firstLength = first.length; resolve(res); });
      }).on('error', reject);
    })));
    for (const res of stalled) {
      assert.equal(res.statusCode, 200);
      assert.equal(Number(res.headers['content-length']), size);
    }
    const grownMiB = (rssKiB(srv.child.pid) - before) / 1024;
    assert.ok(grownMiB < 64, `server memory grew by ${grownMiB.toFixed(0)} MiB with four downloads open`);

    // One of them, resumed, still delivers every byte.
    const received = await new Promise((resolve, reject) => {
      let n = stalled[0].firstLength;
      stalled[0].on('data', (d) => { n += d.length; });
      stalled[0].on('end', () => resolve(n));
      stalled[0].on('error', reject);
      stalled[0].resume();
    });
    assert.equal(received, size);
    for (const res of stalled.slice(1)) res.destroy();

    const head = await fetch(url, { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal(Number(head.headers.get('content-length')), size);
  } finally {
    await srv.stop();
  }
});

test('at the connection cap new clients wait in the backlog and are served once a connection closes', async () => {
  const srv = await startServer(world, ['--max-connections', '2']);
  try {
    const [a, b] = [await idleConnection(srv.url), await idleConnection(srv.url)];
    // A keep-alive request on `a` proves both held connections were accepted before the third arrives.
    let thirdDone = false;
    const third = get(`${srv.url}/api/content`).then((r) => { thirdDone = true; return r; });
    const onA = await new Promise((resolve) => {
      a.once('data', (d) => resolve(d.toString()));
      a.write(`GET /api/content HTTP/1.1\r\nHost: x\r\n\r\n`);
    });
    assert.match(onA, /^HTTP\/1\.1 200/);
    assert.equal(thirdDone, false, 'a third connection was served while two were open with a cap of two');
    a.destroy();
    assert.equal((await third).status, 200);
    b.destroy();
  } finally {
    await srv.stop();
  }
});

test('out of file descriptors the server pauses accepting without spinning, keeps serving, and recovers', async () => {
  // Few descriptors and a cap far above them, so accepting runs out of descriptors for real.
  const args = ['--listen', '127.0.0.1:0', ...commonArgs(world), '--max-connections', '10000', '--threads', '1'];
  const child = spawn('bash', ['-c', 'ulimit -n 64 && exec "$0" "$@"', serverBinary, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '', err = '';
  child.stdout.on('data', (d) => { out += d; });
  const stderrHas = (text) => new Promise((resolve) => {
    const check = () => { if (err.includes(text)) { child.stderr.off('data', onData); resolve(); } };
    const onData = (d) => { err += d; check(); };
    child.stderr.on('data', onData);
    check();
  });
  const url = await new Promise((resolve, reject) => {
    child.stdout.on('data', () => { const m = out.match(/listening on (\S+)/); if (m) resolve(m[1]); });
    child.on('exit', (code) => reject(new Error(`server exited with ${code}: ${err}`)));
  });
  const held = [];
  try {
    // A client connected before the shortage keeps being answered during it.
    const keepAlive = new http.Agent({ keepAlive: true, maxSockets: 1 });
    assert.equal((await get(`${url}/api/content`, { agent: keepAlive })).status, 200);

    const starved = stderrHas('accept:');
    for (let i = 0; i < 90; i++) held.push(net.connect(Number(new URL(url).port), '127.0.0.1').on('error', () => {}));
    await starved;
    const ticks = cpuTicks(child.pid);
    for (let i = 0; i < 5; i++) assert.equal((await get(`${url}/api/content`, { agent: keepAlive })).status, 200);
    await new Promise((r) => setTimeout(r, 1000));
    // A spinning accept loop burns a whole core (100 ticks a second); backing off costs next to nothing.
    const used = cpuTicks(child.pid) - ticks;
    assert.ok(used < 50, `server used ${used} ticks of CPU in a second while out of descriptors`);

    const recovered = stderrHas('accepting');
    for (const s of held) s.destroy();
    held.length = 0;
    await recovered;
    assert.equal((await get(`${url}/api/content`)).status, 200);
    keepAlive.destroy();
  } finally {
    for (const s of held) s.destroy();
    await new Promise((r) => { if (child.exitCode !== null) return r(); child.once('exit', r); child.kill('SIGTERM'); });
  }
});

test('behind a trusted proxy the client is the hop the proxy appended, so a forged entry cannot dodge limits', async () => {
  const srv = await startServer(world, ['--trust-proxy']);
  try {
    let limited = null;
    for (let i = 0; i < 40 && limited === null; i++) {
      // The client writes a fresh address each time; our proxy (loopback) appended the real one.
      const res = await call(srv.url, 'POST', '/api/auth/check-email', { email: uniqueEmail('proxy') },
        { 'X-Forwarded-For': `10.9.${i}.1, 198.51.100.7` });
      if (res.status === 429) limited = i;
      else assert.equal(res.status, 200);
    }
    assert.notEqual(limited, null, 'the per-address limit applies to the real client');
    // Another real client behind the same proxy is not affected.
    const other = await call(srv.url, 'POST', '/api/auth/check-email', { email: uniqueEmail('proxy') },
      { 'X-Forwarded-For': '198.51.100.8' });
    assert.equal(other.status, 200);
  } finally {
    await srv.stop();
  }
});
