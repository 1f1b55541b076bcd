const VERSION = "40763800135e4255";
const FILES = [
  ["fallback.a8bea9353b46.css","sha256-qL6pNTtGStrmLWt9Qhm8E0Hzbks8NMMsQvzazvSHKY0="],
  ["icon-192.f9aec5ec02ce.png","sha256-+a7F7ALOHANjT29enwB0wOE0Y/lVg45xWp2gbloFRmU="],
  ["icon-512.eb5ee7fbddb2.png","sha256-617n+92yiwXbRI/W9sVLKwy+NbeG2zEuLBaDsnz0TVc="],
  ["./","sha256-HHaJ1GJpWEsr69HqZnNPAKrKfrxnFBUXQC8+JEBQXV8="],
  ["manifest.887e066d7d37.webmanifest","sha256-iH4GbX03XbY6zei1yKNypMz7YGwJIbSUzANTL7vGSkg="],
  ["page.351d680a4698.js","sha256-NR1oCkaYnCS2hgerdSxvF6wbDaHD9yQz+ZOIZqEI9XY="],
  ["start.76008e93b770.js","sha256-dgCOk7dwerwAz66Hs33kA+RpWzI69Vmdmgdxhh0O5Fs="],
  ["style.186a6e234a57.css","sha256-GGpuI0pX5CY+gtRH7FBslT4pJdvs4Fvw6AJ4DM6+qyU="],
  ["tenarika.35a47a103b97.wasm","sha256-NaR6EDuX1EAe6AHcRLHMrUdlrxPrOgaweBfJiNDv3Cg="],
  ["tenarika.8483cd0877f1.js","sha256-hIPNCHfxtVoDyyTspqbeakWniLiacprl3WcQ1OLSkAc="],
  ["title-easy.c7c04c70a626.png","sha256-x8BMcKYmvenItESPEXClptQHrg4hgjoeKNZZPM4vMlA="],
  ["title.2c52144881ff.png","sha256-LFIUSIH/a/aYRiQOA60EdZXStwfC8xQ6BnJLLSF09Vc="],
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
