// A tiny WebSocket client over node:http for the API suites, so they need no flags or packages. It reads
// text and close frames, answers pings, and hands events out in order through next().
import http from 'node:http';
import https from 'node:https';
import { randomBytes } from 'node:crypto';

// Masked client frame (RFC 6455 §5.2); opcode 1 = text, 8 = close, 10 = pong.
function frame(opcode, payload) {
  const data = Buffer.from(payload);
  const len = data.length;
  const head = len < 126 ? Buffer.from([0x80 | opcode, 0x80 | len])
    : len < 65536 ? Buffer.from([0x80 | opcode, 0x80 | 126, len >> 8, len & 255])
      : Buffer.concat([Buffer.from([0x80 | opcode, 0x80 | 127]), (() => { const b = Buffer.alloc(8); b.writeBigUInt64BE(BigInt(len)); return b; })()]);
  const mask = randomBytes(4);
  const body = Buffer.from(data.map((b, i) => b ^ mask[i % 4]));
  return Buffer.concat([head, mask, body]);
}

// Opens a socket; resolves {status, headers, json} for a refusal or {status: 101, headers, next, send, ...}.
export function openSocket({ base, path: socketPath = '/ws/calls', protocols, token, origin }) {
  const offered = protocols ?? ['zelvo.v1', ...(token ? [`bearer.${token}`] : [])];
  const headers = {
    Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
    'Sec-WebSocket-Key': randomBytes(16).toString('base64'),
  };
  if (offered.length) headers['Sec-WebSocket-Protocol'] = offered.join(', ');
  if (origin) headers.Origin = origin;
  return new Promise((resolve, reject) => {
    const url = new URL(socketPath, base);
    const req = url.protocol === 'https:'
      ? https.request(url, { headers, rejectUnauthorized: false })
      : http.request(url, { headers });
    req.on('error', reject);
    req.on('response', (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, json: text ? JSON.parse(text) : null }));
    });
    req.on('upgrade', (res, socket, head) => {
      let buf, closing = false;
      const events = [];
      const waiters = [];
      const push = (e) => (waiters.length ? waiters.shift()(e) : events.push(e));
      // The first frames may arrive in the same packet as the 101 answer, in `head`.
      const consume = (d) => {
        buf = Buffer.concat([buf, d]);
        for (;;) {
          if (buf.length < 2) return;
          const opcode = buf[0] & 15;
          let len = buf[1] & 127, off = 2;
          if (len === 126) { if (buf.length < 4) return; len = buf.readUInt16BE(2); off = 4; }
          if (len === 127) { if (buf.length < 10) return; len = Number(buf.readBigUInt64BE(2)); off = 10; }
          if (buf.length < off + len) return;
          const payload = buf.subarray(off, off + len);
          buf = buf.subarray(off + len);
          if (opcode === 1) push({ message: JSON.parse(payload.toString('utf8')) });
          else if (opcode === 8) {
            // Answer the server's close as a browser would, unless this was the answer to ours.
            if (!closing) { closing = true; socket.end(frame(8, payload.subarray(0, 2))); }
            push({ close: payload.length >= 2 ? payload.readUInt16BE(0) : 1005 });
          }
          else if (opcode === 9) socket.write(frame(10, payload));
        }
      };
      buf = Buffer.alloc(0);
      socket.on('data', consume);
      consume(head);
      socket.on('close', () => push({ ended: true }));
      socket.on('error', () => {});
      resolve({
        status: res.statusCode, headers: res.headers, socket,
        next: () => (events.length ? Promise.resolve(events.shift()) : new Promise((r) => waiters.push(r))),
        send: (value) => socket.write(frame(1, typeof value === 'string' ? value : JSON.stringify(value))),
        close: () => { closing = true; socket.end(frame(8, Buffer.from([0x03, 0xe8]))); },
      });
    });
    req.end();
  });
}
