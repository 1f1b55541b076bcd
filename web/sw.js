// Keeps the page's files for use without a network: the install caches
// them all, and every request is answered from the cache first. The build
// names the cache after the files' contents, so a new build installs a new
// cache, and its activation removes the old one.
const CACHE = "tenarika-4e1997f8180d0331";
const FILES = "./ beep.js icon-192.png icon-512.png index.html keys.js manifest.webmanifest page.js picture.js read_out.js style.css tenarika.js tenarika.wasm".split(" ");

self.addEventListener("install", (event) => {
  // "reload": fresh from the server, not from the browser's HTTP cache.
  const requests = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => names.filter((name) => name.startsWith("tenarika-") && name !== CACHE))
      .then((old) => Promise.all(old.map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const cached = caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true }));
  event.respondWith(cached.then((response) => response ?? fetch(event.request)));
});
