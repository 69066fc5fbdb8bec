// A small static server for the built page, on the loopback address only. It sends the .br or .gz
// copy that page.sh made next to a file when the browser accepts that encoding, as a production
// server set up by web/README.md does.
//   node web/test/serve.mjs DIR [PORT]     serves DIR until stopped
// The browser test imports startServer() and serves on a free port.
import { createHash } from 'node:crypto';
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
 * Setting options.offline makes it drop every request, as a lost network does; options.rewrite
 * maps a path ("/sw.js") to a function that changes the file's text before it is sent.
 */
export function startServer(dir, port = 0) {
  const root = normalize(dir) + sep;
  const stats = { bytesSent: 0, files: {} };
  const options = { offline: false, rewrite: {} };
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
    const rewrite = options.rewrite[path];
    const accepted = rewrite ? '' : String(req.headers['accept-encoding'] || '');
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
    if (rewrite) body = Buffer.from(rewrite(body.toString()));
    // A tag of the bytes sent, so that a browser checking its copy gets a short "not modified".
    const etag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, { ETag: etag, Vary: 'Accept-Encoding' }).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
      ETag: etag,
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
