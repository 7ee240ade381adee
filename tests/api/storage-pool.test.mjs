// Requests that use the database run on a bounded storage pool; a public page the cache still holds is
// answered on the network thread without it, so it stays available while every storage thread is busy,
// and a socket upgrade's token check waits for a storage thread like any other request that reads sessions.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { call, createWorld, startServer } from './harness.mjs';
import { openSocket } from './ws-client.mjs';

let world, srv;
after(async () => { await srv?.kill(); world?.dispose(); });

test('a cached public page answers while the only storage thread is held, a change feed and a socket upgrade are told busy', async () => {
  world = createWorld();
  srv = await startServer(world, ['--storage-threads', '1', '--storage-queue', '0', '--debug-slow-query-ms', '4000'],
    { env: { ZELVO_SEED_LISTINGS: '1', ZELVO_LISTING_CACHE_MS: '600000' } });
  const page = await call(srv.url, 'GET', '/api/jobs?limit=5');
  assert.equal(page.status, 200);
  assert.ok(page.json.items.length > 0);

  let held, heldStatus;
  const hold = () => {
    heldStatus = undefined;
    held = call(srv.url, 'GET', '/api/debug/slow-query').then((r) => { heldStatus = r.status; return r; });
  };
  hold();
  // Wait until the slow query holds the storage thread: a feed request is then refused at once. Should a
  // feed request have taken the thread first, the slow query was the one refused: it is sent again.
  let feed;
  for (;;) {
    feed = await call(srv.url, 'GET', '/api/jobs?since=2020-01-01T00:00:00Z');
    if (feed.status !== 200) break;
    if (heldStatus === 503) hold();
  }
  assert.equal(feed.status, 503);
  assert.equal(feed.json.code, 'SERVER_BUSY');
  // The socket's token check reads sessions too, so it waits for a storage thread like any such request.
  const socket = await openSocket({ base: srv.url, token: 'any-token' });
  assert.equal(socket.status, 503, JSON.stringify(socket.json));
  assert.equal(socket.json.code, 'SERVER_BUSY');

  const again = await call(srv.url, 'GET', '/api/jobs?limit=5');
  assert.equal(again.status, 200);
  assert.deepEqual(again.json, page.json);
  assert.equal((await held).status, 200);
});
