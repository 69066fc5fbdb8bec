// A small static server for the built page, on the loopback address only. It sends the .br or .gz
// copy that page.sh made next to a file when the browser accepts that encoding, as a production
// server set up by web/README.md does.
//   node web/test/serve.mjs DIR [PORT]     serves DIR until stopped
// The browser test imports startServer() and serves on a free port.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

/**
 * Serves `dir` on 127.0.0.1:`port` (0 picks a free one); resolves to {server, url, stats, options}.
 * Setting options.offline makes it drop every request, as a lost network does.
 */
export function startServer(dir, port = 0) {
  const root = normalize(dir) + sep;
  const stats = { bytesSent: 0, files: {} };
  const options = { offline: false };
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    if (options.offline) {
      req.socket.destroy(); // as a network that is gone
      return;
    }
    const accepted = String(req.headers['accept-encoding'] || '');
    let body;
    let encoding;
    for (const [name, suffix] of ENCODINGS) {
      if (!new RegExp(`\\b${name}\\b`).test(accepted)) continue;
      body = await readFile(file + suffix).catch(() => undefined);
      if (body) {
        encoding = name;
        break;
      }
    }
    body ??= await readFile(file).catch(() => undefined);
    if (!body) {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    res.writeHead(200, headers);
    res.end(body);
    stats.bytesSent += body.length;
    stats.files[path] = body.length;
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, stats, options });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const { url } = await startServer(dir, Number(port || 8080));
  console.log(`Serving ${dir} on ${url}`);
}
