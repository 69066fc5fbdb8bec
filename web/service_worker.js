// The page's service worker: after the first visit the game starts and plays with no network.
// page.sh stamps the version and the file list at build time. A new version installs into a cache
// of its own, takes over at once and deletes the caches of older versions; a page already
// running keeps the files it loaded.
const VERSION = '@VERSION@';
const CACHE = `hygiene-${VERSION}`;
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  // Checked with the server past the browser's own HTTP cache, so a new version never stores an
  // older file; a file the browser already holds unchanged is not downloaded again.
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('hygiene-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// Cached files first (the address's options do not matter: "index.html?scene=3" is index.html);
// anything else goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => {
        if (hit) return hit;
        const path = new URL(request.url).pathname;
        if (path.endsWith('/')) return cache.match('index.html').then((page) => page || fetch(request));
        return fetch(request);
      }),
    ),
  );
});
