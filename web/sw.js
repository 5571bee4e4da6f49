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

// What a launch with no network shows when this build's kept files were damaged and had to go.
const DAMAGED_OFFLINE = `<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>TRUNDLO - needs the network</title>
<body style="margin:0;height:100vh;display:flex;align-items:center;justify-content:center;
background:#102030;color:#fff;font:600 5vmin sans-serif;text-align:center;padding:0 8vw">
<p>TRUNDLO's files kept on this device were damaged and have been removed.<br>
Connect to the internet and open TRUNDLO again to download them; your saves are kept.</p>`;

let refilling = null;
// Drops this build's kept files (one was damaged) and fetches them again in the background,
// so the next launch with no network has them.
function evict(why) {
  console.error('TRUNDLO: ' + why + '; this build\'s kept files are dropped');
  if (!refilling)
    refilling = caches.delete(CACHE).then(() => fill()).catch(e => {
      console.error('TRUNDLO: the files could not be fetched again: ' + e.message);
    }).then(() => { refilling = null; });
  return refilling;
}

// A kept file is handed out only if it is still the one this build lists: a file cut short or
// emptied in the browser's cache would stop every launch.
async function kept(name) {
  const cache = await caches.open(CACHE);
  const response = await cache.match(name);
  if (!response) return null;
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) === FILES[name])
    return new Response(bytes, {status: response.status, statusText: response.statusText,
                                headers: response.headers});
  evict(name + ' in the cache is not the one build ' + BUILD + ' lists');
  return null;
}

async function answer(name, request) {
  const response = await kept(name);
  if (response) return response;
  try {
    return await fetch(request);
  } catch (e) {
    if (request.mode === 'navigate')
      return new Response(DAMAGED_OFFLINE, {headers: {'Content-Type': 'text/html; charset=utf-8'}});
    throw e;
  }
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || !url.pathname.startsWith(SCOPE)) return;
  // The page's options ride in the query (?autoplay): the file is the same.
  let name = url.pathname.slice(SCOPE.length);
  if (name === '' && request.mode === 'navigate') name = 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
  event.respondWith(answer(name, request));
});

self.addEventListener('message', event => {
  if (event.data === 'build' && event.ports[0]) event.ports[0].postMessage(BUILD);
  // The page could not start on what it was given: the kept files go, and are fetched again.
  if (event.data === 'evict' && event.ports[0])
    event.waitUntil(evict('the page could not start').then(() => event.ports[0].postMessage('evicted')));
});
