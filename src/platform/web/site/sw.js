// Keeps the page's files for use without a network. The build lists them
// below, each with the hash of its contents; a cache holds one build of
// one copy of the page (the folder this worker serves), and holds only
// files that match their hashes. Each install fills the build's cache
// afresh, throwing away what an earlier, failed try left, and fails unless
// every file is then in it and right, so a build copied onto the server
// file by file installs only once it is all there, never mixed with
// another, and never with a file that the browser failed to keep.
// Every request for a listed file is answered from the cache; one that
// the cache lacks (cleared or evicted) comes from the network and is kept
// again. A fetch of the page's own that asks for the server's copy
// (cache: "reload": its check for a new build, its fresh copies before it
// loads again) goes to the server. A new build waits until the page, on its title screen, asks it to
// take over; its activation removes this copy's caches of older builds.
const VERSION = "@VERSION@";
const FILES = [/* @FILES@ */].map(([name, integrity]) => ({ url: new URL(name, self.registration.scope).href, integrity }));
// Caches of other copies of the page on the same server have other scopes.
const PREFIX = `tenarika ${self.registration.scope} `;
const CACHE = `${PREFIX}${VERSION}`;
// The names of the caches of the builds before this scheme, which were
// named after the build alone.
const OLD_PREFIX = "tenarika-";

// The listed file that a URL names, the page also as index.html.
function fileFor(url) {
  const address = new URL(url);
  address.search = "";
  address.hash = "";
  if (address.href === `${self.registration.scope}index.html`) address.href = self.registration.scope;
  return FILES.find((file) => file.url === address.href);
}

// The file from the network, checked against its hash: from the browser's
// own cache where it has it (the page has just loaded most of them), and
// once more from the server when that copy is not the build's, past the
// browser's copy: a server whose validators come from a file's time and
// size would call the old copy of index.html current.
async function fetchChecked(file) {
  for (const cache of ["default", "reload"]) {
    try {
      const response = await fetch(new Request(file.url, { integrity: file.integrity, cache }));
      if (response.ok) return response;
    } catch {
      // Not the build's file, or no network.
    }
  }
  throw new Error(`${file.url} is missing or not of this build`);
}

// Adds to the cache the files that it lacks; fails if one cannot be had.
async function fill() {
  const cache = await caches.open(CACHE);
  const kept = new Set((await cache.keys()).map((request) => request.url));
  await Promise.all(FILES.filter((file) => !kept.has(file.url))
    .map(async (file) => cache.put(file.url, await fetchChecked(file))));
}

// Fails unless the cache holds every file of the build.
async function checkFilled() {
  const cache = await caches.open(CACHE);
  for (const file of FILES) {
    if (!(await cache.match(file.url))) throw new Error(`${file.url} was not kept`);
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.delete(CACHE).then(fill).then(checkFilled));
});

// A cache of this copy: named with its scope, or of the old scheme and
// holding this copy's page.
async function isOwnOlder(name) {
  if (name === CACHE) return false;
  if (name.startsWith(PREFIX)) return true;
  return name.startsWith(OLD_PREFIX) && (await (await caches.open(name)).match(self.registration.scope)) !== undefined;
}

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (await isOwnOlder(name)) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
  // The page has shown its title: the files it lacks may come now.
  if (event.data === "fill") event.waitUntil(fill().catch(() => {}));
});

async function answer(file, request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(file.url);
  if (cached) return cached;
  try {
    const response = await fetchChecked(file);
    await cache.put(file.url, response.clone());
    return response;
  } catch {
    // The server has another build now: the page checks what it loads.
    return fetch(request);
  }
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  if (event.request.cache === "reload" && event.request.mode !== "navigate") {
    // Offline the page gets an empty answer, not a network error (which the
    // browser would report as the page's).
    event.respondWith(fetch(event.request).catch(() => new Response(null, { status: 204 })));
    return;
  }
  const file = fileFor(event.request.url);
  if (file) event.respondWith(answer(file, event.request));
});
