// The page's service worker, stamped by the build: it keeps one build's files (the page, its
// script, wasm and data, the manifest and icons) in a cache of that build's own, so that after
// one visit the game starts and plays with no network. A new build is a new worker: it fetches
// the new set whole, checks that the page it got is of its build, and only then replaces the
// old set. The page itself is asked of the network first, so a reload takes a new build at once;
// its script, wasm and data carry their content's hash in their addresses and never go stale.
'use strict';

const kBuild = '@RINGROAD_BUILD@';
const kFiles = @RINGROAD_FILES@;
const kCache = 'ringroad-' + kBuild;
const kPage = './';
const kOthers = ['manifest.webmanifest', 'icon-192.png', 'icon-512.png'].concat(
    Object.keys(kFiles).map((name) => name + '?v=' + kFiles[name].version));

async function keepBuild() {
  const cache = await caches.open(kCache);
  const page = await fetch(kPage, {cache: 'no-cache'});
  const text = await page.clone().text();
  if (!page.ok || !text.includes('content="' + kBuild + '"')) {
    throw new Error('the server\'s page is not of build ' + kBuild);
  }
  await cache.addAll(kOthers);
  await cache.put(kPage, page);
}

async function dropOtherBuilds() {
  for (const name of await caches.keys()) {
    if (name.startsWith('ringroad-') && name !== kCache) {
      await caches.delete(name);
    }
  }
  await self.clients.claim();
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepBuild().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOtherBuilds());
});

async function answer(request) {
  const cache = await caches.open(kCache);
  if (request.mode === 'navigate') {
    try {
      return await fetch(request);
    } catch (offline) {
      return (await cache.match(kPage)) || Response.error();
    }
  }
  return (await cache.match(request)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method === 'GET' && url.origin === self.location.origin) {
    event.respondWith(answer(event.request));
  }
});
