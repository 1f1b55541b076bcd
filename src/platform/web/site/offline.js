// The service worker that keeps the page for use offline (sw.js), and the
// new builds that it brings. It is registered once the title is shown, so
// that it takes nothing from the page's first load, and fills its cache
// from what the page has loaded. A new build, once its worker has cached
// all of it, takes over only where the pupil has no work in hand: on the
// title screen, where the page then starts again with it. Browsers have
// service workers only on https and on the machine itself (localhost).

const CHECK_EVERY = 60 * 60 * 1000;  // ms: how often an open page asks the server for a new build
const CHECK_AT_TITLE_AFTER = 5 * 60 * 1000;  // ms: the least time between two asks at the title

let registration = null;
let onTitleScreen = false;
let controlled = false;  // a worker controlled the page
let replaced = false;  // another build's worker controls the page now
let lastCheck = 0;

function checkForUpdate() {
  lastCheck = performance.now();
  registration?.update().catch(() => {});  // offline: the next time
}

function takeOverIfSafe() {
  if (!onTitleScreen) return;
  if (replaced) location.reload();
  else if (registration?.waiting && controlled) registration.waiting.postMessage("take over");
}

export function keepForOffline() {
  if (!("serviceWorker" in navigator)) return;
  const workers = navigator.serviceWorker;
  controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    // The first worker of a first visit is this build's own.
    if (controlled) replaced = true;
    controlled = true;
    takeOverIfSafe();
  });
  workers.register("sw.js").then((found) => {
    registration = found;
    lastCheck = performance.now();
    workers.controller?.postMessage("fill");
    const watch = (worker) => worker?.addEventListener("statechange", takeOverIfSafe);
    watch(found.installing);
    found.addEventListener("updatefound", () => watch(found.installing));
    setInterval(checkForUpdate, CHECK_EVERY);
    takeOverIfSafe();
  }, () => {});  // without it the page works, only not offline
}

// The program tells the page whether it shows the title screen.
export function showingTitleScreen(showing) {
  onTitleScreen = showing;
  if (!showing) return;
  if (registration && performance.now() - lastCheck > CHECK_AT_TITLE_AFTER) checkForUpdate();
  takeOverIfSafe();
}
