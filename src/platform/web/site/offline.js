// The service worker that keeps the page for use offline (sw.js), and the
// new builds that the server gets. The worker is registered once the
// title is shown, so that it takes nothing from the page's first load, and
// fills its cache from what the page has loaded, and again at every title
// screen, should the browser have thrown some of it away.
//
// A new build reaches a pupil who has used the page before whatever the
// server's validators: a server that makes its ETag and Last-Modified from
// a file's time and size (the usual default) answers "not modified" to
// every check of index.html and sw.js, which keep their size from build to
// build, when a zip was unpacked with its time stamps kept. So the page
// asks the server for its own address with a request that no cache
// answers (cache: "reload", which the worker passes on too) and compares
// the build that it names with its own; the answer replaces the browser's
// copy, so that the next load of the address is the new build even where
// the browser would take its copy without asking (on plain http, without
// a worker) or would ask and be told "not modified". Where a worker keeps
// the page, the new build's worker is fetched the same way and installs;
// without one the page loads again. Either takes over only where the
// pupil has no work in hand, as the program says: on the title screen (a
// teacher's lesson in the middle goes on after the new start, its place
// kept in the tab). Browsers have service workers only on https and on the
// machine itself (localhost).

const CHECK_EVERY = 60 * 60 * 1000;  // ms: how often an open page asks the server for a new build
const CHECK_AT_TITLE_AFTER = 5 * 60 * 1000;  // ms: the least time between two asks at the title
const BUILD = document.querySelector('meta[name="tenarika-build"]')?.content ?? "";
const RELOADED_FOR_KEY = "tenarika reloaded for build";
const WORKER = "sw.js";

let registration = null;
let safeToTakeOver = false;
let controlled = false;  // a worker controlled the page
let replaced = false;  // another build's worker controls the page now
let serverBuild = BUILD;  // the build the server has, as last asked
let lastCheck = -Infinity;

// The page's address without its fragment: the browser keeps its copy of
// the page under it, the query included.
const pageAddress = () => location.href.replace(/#.*$/, "");

// The build that a copy of index.html names.
const buildOf = (html) => /<meta name="tenarika-build" content="([^"]*)">/.exec(html)?.[1] ?? "";

function reloadedFor() {
  try {
    return sessionStorage.getItem(RELOADED_FOR_KEY);
  } catch {
    return null;
  }
}

// A page without a worker loads the new build once: should the browser
// still give it the old one, it does not load again and again.
function reloadFor(build) {
  if (reloadedFor() === build) return;
  try {
    sessionStorage.setItem(RELOADED_FOR_KEY, build);
  } catch {
    return;  // no storage: no reloads that cannot be counted
  }
  location.reload();
}

function takeOverIfSafe() {
  if (!safeToTakeOver) return;
  if (replaced) location.reload();
  else if (registration?.waiting && controlled) registration.waiting.postMessage("take over");
  else if (!registration && serverBuild !== BUILD) reloadFor(serverBuild);
}

async function checkForUpdate() {
  lastCheck = performance.now();
  try {
    const response = await fetch(pageAddress(), { cache: "reload", credentials: "same-origin" });
    if (!response.ok) return;
    serverBuild = buildOf(await response.text());
    if (serverBuild === "" || serverBuild === BUILD) {
      serverBuild = BUILD;
      return;
    }
    if (registration) {
      await fetch(WORKER, { cache: "reload" });
      await registration.update();
    }
    takeOverIfSafe();
  } catch {
    // Offline, or the server in the middle of a copy: the next time.
  }
}

export function keepForOffline() {
  setInterval(checkForUpdate, CHECK_EVERY);
  if (!("serviceWorker" in navigator)) {
    checkForUpdate();
    return;
  }
  const workers = navigator.serviceWorker;
  controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    // The first worker of a first visit is this build's own.
    if (controlled) replaced = true;
    controlled = true;
    takeOverIfSafe();
  });
  // The worker is always fetched from the server, never from the browser's
  // cache, when the browser looks for a new one.
  workers.register(WORKER, { updateViaCache: "none" }).then((found) => {
    if (!found) return;  // service workers turned off
    registration = found;
    workers.controller?.postMessage("fill");
    const watch = (worker) => worker?.addEventListener("statechange", takeOverIfSafe);
    watch(found.installing);
    found.addEventListener("updatefound", () => watch(found.installing));
    takeOverIfSafe();
  }, () => {}).finally(checkForUpdate);  // without a worker the page works, only not offline
}

// The program tells the page whether the pupil has no work in hand: on its
// title screen.
export function showingTitleScreen(safe) {
  safeToTakeOver = safe;
  if (!safe) return;
  navigator.serviceWorker?.controller?.postMessage("fill");
  if (performance.now() - lastCheck > CHECK_AT_TITLE_AFTER) checkForUpdate();
  takeOverIfSafe();
}
