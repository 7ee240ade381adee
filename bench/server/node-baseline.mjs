// The smallest Node.js server that answers the same JSON on /api/content: the baseline for wrk.
import http from 'node:http';
import { readFileSync } from 'node:fs';

const [file, port] = process.argv.slice(2);
const body = readFileSync(file);
http.createServer((req, res) => {
  if (req.url === '/api/content') {
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': body.length });
    res.end(body);
  } else {
    res.writeHead(404);
    res.end();
  }
}).listen(Number(port), '127.0.0.1', () => console.log('ready'));
