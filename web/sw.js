const VERSION = "8db157da54aaf7c1";
const FILES = [
  ["fallback.a8bea9353b46.css","sha256-qL6pNTtGStrmLWt9Qhm8E0Hzbks8NMMsQvzazvSHKY0="],
  ["icon-192.f9aec5ec02ce.png","sha256-+a7F7ALOHANjT29enwB0wOE0Y/lVg45xWp2gbloFRmU="],
  ["icon-512.eb5ee7fbddb2.png","sha256-617n+92yiwXbRI/W9sVLKwy+NbeG2zEuLBaDsnz0TVc="],
  ["./","sha256-AKnAFUibDl77IkP4UiRpvz+NZYRQ6T6OnB8QVWelP6k="],
  ["manifest.887e066d7d37.webmanifest","sha256-iH4GbX03XbY6zei1yKNypMz7YGwJIbSUzANTL7vGSkg="],
  ["page.92aa62e17ba3.js","sha256-kqpi4Xujlybyj2TCdaoPGvfmtv1DjT0l7Jfk96TDUDo="],
  ["start.37767ab2f744.js","sha256-N3Z6svdEPRZzemhJzIjL0FSpYWvC7ju5qXjDL2y7qeM="],
  ["style.186a6e234a57.css","sha256-GGpuI0pX5CY+gtRH7FBslT4pJdvs4Fvw6AJ4DM6+qyU="],
  ["tenarika.261dc6f24860.wasm","sha256-Jh3G8khgRRFuwwqLGiTnC3D0DVgOfJe3a2yetROPeFk="],
  ["tenarika.7086b733a5ec.js","sha256-cIa3M6Xs3mGrZrUlUREQqROQiSdZ6feJ0s8pS1YKhmU="],
  ["title-easy.e3a152df2156.png","sha256-46FS3yFW2dWuYsRQI/a3tYuVsvDVCzee7qWgtPGVO9o="],
  ["title.bb7b3ce03785.png","sha256-u3s84DeF9VEzU+mfNeBLwtl1cmlhuaYk4Mqal0OGAIo="],
].map(([name, integrity]) => ({ url: new URL(name, self.registration.scope).href, integrity }));
const PREFIX = `tenarika ${self.registration.scope} `;
const CACHE = `${PREFIX}${VERSION}`;
const OLD_PREFIX = "tenarika-";
function fileFor(url) {
const address = new URL(url);
address.search = "";
address.hash = "";
if (address.href === `${self.registration.scope}index.html`) address.href = self.registration.scope;
return FILES.find((file) => file.url === address.href);
}
async function fetchChecked(file) {
for (const cache of ["default", "reload"]) {
try {
const response = await fetch(new Request(file.url, { integrity: file.integrity, cache }));
if (response.ok) return response;
} catch {
}
}
throw new Error(`${file.url} is missing or not of this build`);
}
async function fill() {
const cache = await caches.open(CACHE);
const kept = new Set((await cache.keys()).map((request) => request.url));
await Promise.all(FILES.filter((file) => !kept.has(file.url))
.map(async (file) => cache.put(file.url, await fetchChecked(file))));
}
async function checkFilled() {
const cache = await caches.open(CACHE);
for (const file of FILES) {
if (!(await cache.match(file.url))) throw new Error(`${file.url} was not kept`);
}
}
self.addEventListener("install", (event) => {
event.waitUntil(caches.delete(CACHE).then(fill).then(checkFilled));
});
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
return fetch(request);
}
}
self.addEventListener("fetch", (event) => {
if (event.request.method !== "GET") return;
if (event.request.cache === "reload" && event.request.mode !== "navigate") {
event.respondWith(fetch(event.request).catch(() => new Response(null, { status: 204 })));
return;
}
const file = fileFor(event.request.url);
if (file) event.respondWith(answer(file, event.request));
});
