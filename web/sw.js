// The page's files kept in the browser, so the game starts from the home screen with no
// network. One cache per build, named by its content hash (filled in when the page is built).
// A new build installs beside the running one and takes over only once no page of the old one
// is open: a game is never swapped under the player. Saves live in IndexedDB, not here.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;  // name -> SHA-256 of its bytes
const CACHE = 'trundlo-' + BUILD;
const SCOPE = new URL('./', self.location).pathname;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), b => b.toString(16).padStart(2, '0')).join('');
}

// Every file, checked against this build's hashes: a server caught in the middle of a rebuild
// must not leave a cache that mixes two builds. On any failure the old build stays in use.
async function fill() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(Object.keys(FILES).map(async name => {
      const response = await fetch(new Request(name, {cache: 'no-cache'}));
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      if (digest !== FILES[name]) throw new Error(name + ' is not the one build ' + BUILD + ' lists');
      await cache.put(name, response);
    }));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', event => event.waitUntil(fill()));

// Now no page of an older build is open: drop the older builds' files.
self.addEventListener('activate', event => event.waitUntil((async () => {
  for (const name of await caches.keys())
    if (name.startsWith('trundlo-') && name !== CACHE) await caches.delete(name);
  await self.clients.claim();
})()));

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || !url.pathname.startsWith(SCOPE)) return;
  // The page's options ride in the query (?autoplay): the file is the same.
  let name = url.pathname.slice(SCOPE.length);
  if (name === '' && request.mode === 'navigate') name = 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
  event.respondWith(caches.open(CACHE)
                        .then(cache => cache.match(name))
                        .then(kept => kept || fetch(request)));
});

self.addEventListener('message', event => {
  if (event.data === 'build' && event.ports[0]) event.ports[0].postMessage(BUILD);
});
