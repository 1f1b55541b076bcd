// The page as a school puts it on a server and a pupil's browser meets it:
// a new build copied over the old one file by file in name order while the
// pupil loads the page again and again, and then online and offline; a new
// build unzipped with its time stamps kept on a server that knows a file
// by its time and size; a new build arriving in the middle of a teacher's
// lesson; the server's strict security policy and wrong types of file; two
// copies of the page on one server, and the folder's address without its
// final slash; the browser's cache cleared under the service worker, also
// while the page runs; the style sheet or the page's script missing or
// half-written; a fault in one of the page's calls, also while the program
// starts. Each check is on
// what the pupil sees: the title screen, pixel for pixel, or a notice in
// plain words.
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, unlinkSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { zipFolder } from "../../scripts/make-zip.mjs";
import { serve } from "../../scripts/serve-web.mjs";
import { makeSite } from "../../src/platform/web/tools/make_site.mjs";
import { parseKeys, REFUSED_ON_THE_TITLE } from "./key_scripts.mjs";
import { noticeShown, waitForNotice } from "./notices.mjs";
import { check, work } from "./report.mjs";
import { compareScreen, eventually, keysAfter, settled, showsScreen } from "./screens.mjs";
import { unzipInto } from "./unzip.mjs";

const VIEWPORT = { width: 1280, height: 800 };
const UPLOAD_PAUSE_MS = 700;  // between the halves of a file and between files
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const STOPPED = "テナリカが止まりました。";
const NOT_STARTED = "テナリカを始められませんでした。";
const NOT_LOADED = "テナリカを読み込めませんでした。";

// The site of the build's inputs (build-web/site-inputs.txt) in outDir,
// the files named in changes (by name: a function from their bytes to the
// bytes put in their place) changed.
async function makeChangedSite(inputsFile, outDir, changes) {
  const [title, ...inputs] = readFileSync(inputsFile, "utf8").split("\n").filter((line) => line !== "");
  const changed = join(work, `${basename(outDir)}-inputs`);
  mkdirSync(changed, { recursive: true });
  const replaced = inputs.map((input) => {
    const change = changes[basename(input)];
    if (!change) return input;
    writeFileSync(join(changed, basename(input)), change(readFileSync(input)));
    return join(changed, basename(input));
  });
  await makeSite(outDir, title, replaced);
}

// A second build of the site: the same page with another program, as the
// next release would have (its WebAssembly differs by a custom section,
// and so its loader, which names it).
export function makeSecondBuild(inputsFile, outDir) {
  const name = Buffer.from("second build");
  const section = Buffer.concat([Buffer.from([0, name.length + 1, name.length]), name]);
  return makeChangedSite(inputsFile, outDir, {
    "tenarika.wasm": (bytes) => Buffer.concat([bytes, section]),
  });
}

// The site with a program that fails as it starts: its loader, which runs
// before the page's script, breaks the drawing call that its first screen
// makes.
export function makeFailingStart(inputsFile, outDir) {
  return makeChangedSite(inputsFile, outDir, {
    "tenarika.js": (bytes) => `${bytes}\n(${breakDrawing})();\n`,
  });
}

// The program's files that the page names (its loader and WebAssembly).
const programFiles = (page) =>
  page.evaluate(() => ["program", "program-code"].map((id) => {
    const element = document.getElementById(id);
    return element?.getAttribute("src") ?? element?.getAttribute("href") ?? element?.getAttribute("content");
  }));

const filesOf = (dir) => readdirSync(dir);
// The link maker's files, which the service worker leaves to the network.
export const MAKER_FILE = /^(teacher|tenarika_maker)\./;
// How many files of a site its service worker keeps: all but itself and
// the link maker's.
export const keptFileCount = (dir) => filesOf(dir).filter((name) => name !== "sw.js" && !MAKER_FILE.test(name)).length;

// In the page: the number of files in each cache of the origin.
export function cacheCounts() {
  return (async () => {
    const counts = {};
    for (const name of await caches.keys()) counts[name] = (await (await caches.open(name)).keys()).length;
    return counts;
  })();
}

// In the page: its origin's workers and caches given up, once a check of
// its own origin is done: a WebKit session keeps little of all origins'
// caches together, and the checks after need room for theirs.
function forgetOrigin() {
  return (async () => {
    for (const registration of await navigator.serviceWorker.getRegistrations()) await registration.unregister();
    for (const name of await caches.keys()) await caches.delete(name);
  })();
}

// The probe's value once accept takes it, or its last after the seconds
// given.
async function within(seconds, probe, accept) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (accept(value) || Date.now() > until) return value;
    await sleep(200);
  }
}

// The caches once the page's cache holds the site's files that the worker
// keeps, in each of the copies given, and whether they came to.
async function cachedSite(page, dir, copies = 1) {
  const files = keptFileCount(dir);
  const complete = (counts) =>
    Object.keys(counts).length === copies && Object.values(counts).every((count) => count === files);
  const counts = await within(15, () => page.evaluate(cacheCounts).catch(() => ({})), complete);
  return { counts, complete: complete(counts) };
}

// Once the page's worker is in charge: activated, controlling the page,
// and no other worker installing or waiting.
async function workerSettled(page) {
  return within(15, () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === "activated" && !registration.installing && !registration.waiting &&
      navigator.serviceWorker.controller !== null;
  }).catch(() => false), (settled) => settled);
}

// What the pupil sees once the page has settled: the title screen of one
// build (named by its program's files), a notice, or neither. The page may
// be starting again by itself (a new build taking over): then once more.
async function seen(page, builds) {
  let failure = null;
  for (let tries = 0; tries < 5; ++tries) {
    try {
      await settled(page);
      if (await showsScreen(page, "")) {
        const files = await programFiles(page);
        const build = Object.keys(builds).find((name) => files.every((file) => builds[name].includes(file)));
        return build ? `title of ${build}` : `title with a mixed set ${files}`;
      }
      return (await noticeShown(page)) ?? "neither the title nor a notice";
    } catch (error) {
      failure = error;
      await sleep(500);
    }
  }
  return `no page (${failure.message})`;
}

// The pupil loads the page again. The page may be starting again by itself
// at that moment (a new build taking over), which cuts one of the two
// loads short: then once more.
async function reload(page) {
  try {
    await page.reload();
  } catch {
    await sleep(500);
    await page.reload();
  }
}

async function served(dir, options) {
  const server = await serve(dir, 0, options);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

function stop(server) {
  server.closeAllConnections();
  return new Promise((done) => server.close(done));
}

// Build B copied over build A in name order, each file in two halves with
// a pause between; meanwhile the pupil who has used A loads the page again
// after every write, and a new pupil (where the engine has separate
// browsers) loads it at the worst moments. Then online, B; offline, B.
async function checkUpload(engine, siteA, siteB) {
  const dir = join(work, "upload");
  cpSync(siteA, dir, { recursive: true });
  const builds = { A: filesOf(siteA), B: filesOf(siteB) };
  const { server, url } = await served(dir);
  const pupil = await engine.open(url, VIEWPORT);
  await cachedSite(pupil, dir);
  const during = [];
  const newcomers = [];
  for (const name of filesOf(siteB).sort()) {
    const bytes = readFileSync(join(siteB, name));
    for (const [part, end] of [["half", bytes.length >> 1], ["all", bytes.length]]) {
      writeFileSync(join(dir, name), bytes.subarray(0, end));
      await sleep(UPLOAD_PAUSE_MS);
      await reload(pupil);
      during.push(`${name} ${part}: ${await seen(pupil, builds)}`);
      if (engine.separateBrowsers && ["index.html all", "sw.js all", `${builds.B.find((file) => file.endsWith(".wasm"))} half`].includes(`${name} ${part}`)) {
        const newcomer = await engine.open(url, VIEWPORT);
        const notice = await waitForNotice(newcomer, 12);
        newcomers.push({ page: newcomer, when: `${name} ${part}`, seen: notice ?? (await seen(newcomer, builds)) });
      }
    }
  }
  const unseen = during.filter((line) => !/: title of [AB]$/.test(line));
  check("upload: every load while build B is copied over A shows the title screen of one build", unseen.length === 0,
    unseen.join("; "));
  for (const { when, seen: shown } of newcomers) {
    check(`upload: a new pupil loading when ${when} sees the title or a notice`, /^title of [AB]$/.test(shown) ||
      [NOT_LOADED, NOT_STARTED].some((text) => shown.includes(text)), shown);
  }
  // A new pupil shown that the page could not be loaded has it once the
  // copying is done, by the page's own next try.
  for (const { page, when } of newcomers) {
    const healed = await within(30, () => seen(page, builds), (shown) => shown === "title of B");
    check(`upload: the new pupil of ${when} has build B by itself once it is all there`, healed === "title of B", healed);
    await page.close();
  }
  await reload(pupil);
  const online = await within(20, () => seen(pupil, builds), (shown) => shown === "title of B");
  check("upload: online after the copying, build B (taking over at the title screen)", online === "title of B", online);
  // Installs that failed while B was incomplete came first: the one that
  // took over has all of B kept, whatever the earlier ones left.
  const kept = await cachedSite(pupil, siteB);
  check("upload: build B's worker took over with every file of B kept", kept.complete, JSON.stringify(kept.counts));
  await workerSettled(pupil);
  await stop(server);
  await reload(pupil);
  const offline = await seen(pupil, builds);
  check("upload: offline, build B", offline === "title of B", offline);
  const counts = await pupil.evaluate(cacheCounts);
  check("upload: only build B's cache is kept", Object.keys(counts).length === 1, JSON.stringify(counts));
  await pupil.evaluate(forgetOrigin).catch(() => {});
  await pupil.close();
}

// A time as a commit has it: make dist stamps the zip's files with it.
const COMMIT_TIME = Date.UTC(2026, 10, 3, 14, 25, 36) / 1000;

// make dist's zip of build A unpacked with its time stamps kept, on a server
// whose validators are a file's time and size; then build B's zip of the
// same time unpacked over it (index.html and sw.js keep their size from
// build to build, so the server calls them unchanged): the pupil who used
// A has B within three loads. With the service worker, and where the
// engine can open a page without one, as on plain http, where only the
// browser's cache keeps the page.
async function checkKeptTimeStamps(engine, siteA, siteB) {
  const ways = [["with the service worker", {}]];
  if (engine.withoutServiceWorkers) ways.push(["without a service worker, as on plain http", { serviceWorkers: false }]);
  const builds = { A: filesOf(siteA), B: filesOf(siteB) };
  for (const [way, options] of ways) {
    const dir = join(work, "unzipped");
    rmSync(dir, { recursive: true, force: true });
    unzipInto(zipFolder(siteA, "tenarika-web", COMMIT_TIME), dir);
    const { server, url } = await served(dir, { validators: "time and size" });
    const pupil = await engine.open(url, { ...VIEWPORT, ...options });
    if (options.serviceWorkers !== false) {
      await cachedSite(pupil, dir);
      await workerSettled(pupil);
    }
    await reload(pupil);
    const before = await seen(pupil, builds);
    unzipInto(zipFolder(siteB, "tenarika-web", COMMIT_TIME), dir);
    let shown = before;
    let loads = 0;
    while (shown !== "title of B" && loads < 3) {
      await reload(pupil);
      loads += 1;
      shown = await within(15, () => seen(pupil, builds), (now) => now === "title of B");
    }
    check(`kept time stamps, ${way}: build B within three loads of a pupil who used A`,
      before === "title of A" && shown === "title of B", `before: ${before}; after ${loads} loads: ${shown}`);
    await pupil.evaluate(forgetOrigin).catch(() => {});
    await pupil.close();
    await stop(server);
  }
}

// A teacher's lesson of two puzzles, each solved as 1 + 2 + 3 + 4 = 10 and
// left by つぎの問題; build B arrives after the first and its worker is
// found and waits. The lesson goes on to its end and its summary stays on
// the screen; the title reached by メインメニューへ in the middle of the
// list stays as the pupil left it. (Where the page starts again with B
// there, it goes on where the pupil was.)
const TWO_PUZZLES = "?q=1,2,3,4;2,3,4,1";
const SOLVED = "{F:訂正しない}{F:訂正しない}{F:表示しない}{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}" +
  "{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}";
const NEXT_PUZZLE = "{F:つぎの問題}";
const TO_MAIN_MENU = "{F:訂正しない}{F:訂正しない}{F:表示しない}{F:メインメニューへ}";
const HOLD_SECONDS = 8;

async function checkLessonAcrossUpdate(engine, siteA, siteB) {
  const cases = [
    ["the lesson's summary", [SOLVED + NEXT_PUZZLE, SOLVED + NEXT_PUZZLE]],
    ["the title reached in the middle of the list", [SOLVED + NEXT_PUZZLE, TO_MAIN_MENU]],
  ];
  for (const [label, [beforeB, afterB]] of cases) {
    const dir = join(work, "lesson-update");
    rmSync(dir, { recursive: true, force: true });
    cpSync(siteA, dir, { recursive: true });
    const { server, url } = await served(dir);
    const page = await engine.open(url + TWO_PUZZLES, VIEWPORT);
    await cachedSite(page, dir);
    await workerSettled(page);
    for (const key of parseKeys(keysAfter("", beforeB, TWO_PUZZLES))) await page.press(key);
    await settled(page);
    cpSync(siteB, dir, { recursive: true });
    // Asked again while no worker of B installs: on a busy machine a first
    // check can come to nothing, as a browser's later check would not.
    const waiting = await within(30, () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      if (!registration) return false;
      if (registration.waiting) return true;
      if (!registration.installing) await registration.update().catch(() => {});
      return false;
    }).catch(() => false), (found) => found);
    check(`a lesson across an update: build B waits (${label})`, waiting, "no worker of B waiting");
    for (const key of parseKeys(keysAfter(beforeB, afterB, TWO_PUZZLES))) await page.press(key);
    await sleep(HOLD_SECONDS * 1000);
    await compareScreen(page, `a lesson across an update: ${label}, ${HOLD_SECONDS} s later`, beforeB + afterB,
      TWO_PUZZLES);
    await page.evaluate(forgetOrigin).catch(() => {});
    await page.close();
    await stop(server);
  }
}

// The strict policy: the page runs and takes keys, and reads a teacher's
// link; the service worker too.
// The same policy without 'wasm-unsafe-eval' keeps the WebAssembly from
// compiling: the page says it cannot load the program. .js as text/plain
// with nosniff keeps every script from running: the page says it cannot
// start. .js as text/plain alone, and .wasm as any other type, are taken.
// The link's list is this check's own: a tab that stays from check to
// check, as WebKit's does, keeps another list's place apart.
const STRICT_POLICY_LINK = "?q=8,3,8,3=24;4,4,4,4&words=easy";

async function checkServerSettings(engine, site) {
  {
    const { server, url } = await served(site, { headers: { "Content-Security-Policy": POLICY } });
    const page = await engine.open(url, VIEWPORT);
    await page.evaluate(() => {
      window.policyViolations = [];
      document.addEventListener("securitypolicyviolation", (event) => policyViolations.push(event.violatedDirective));
    });
    await compareScreen(page, "strict policy: the title screen", "");
    await page.press("ArrowDown");
    await compareScreen(page, "strict policy: a key moves the menu", "{Down}");
    await cachedSite(page, site);
    const errors = await page.errors();
    check("strict policy: no page error", errors.length === 0, errors.join("; "));
    const { violations, controlled } = await page.evaluate(() => ({
      violations: policyViolations,
      controlled: navigator.serviceWorker.controller !== null,
    }));
    check("strict policy: nothing refused, the service worker at work", violations.length === 0 && controlled,
      `refused ${violations}, controlled ${controlled}`);
    await page.close();
    // A teacher's link reads the same under the policy.
    const linked = await engine.open(url + STRICT_POLICY_LINK, VIEWPORT);
    await compareScreen(linked, "strict policy: a linked puzzle in easy words", "", STRICT_POLICY_LINK);
    const linkErrors = await linked.errors();
    check("strict policy: the linked puzzle, no page error", linkErrors.length === 0, linkErrors.join("; "));
    await linked.close();
    await stop(server);
  }
  const cases = [
    ["policy without 'wasm-unsafe-eval'", { headers: { "Content-Security-Policy": POLICY.replace(" 'wasm-unsafe-eval'", "") } }, NOT_LOADED],
    [".js as text/plain with nosniff", { types: { ".js": "text/plain" }, headers: { "X-Content-Type-Options": "nosniff" } }, NOT_STARTED],
  ];
  for (const [label, options, notice] of cases) {
    const { server, url } = await served(site, options);
    const page = await engine.open(url, VIEWPORT);
    const shown = await waitForNotice(page, 12);
    check(`${label}: the page says so`, shown?.includes(notice) ?? false, `shown: ${shown}`);
    await page.close();
    await stop(server);
  }
  for (const [label, options] of [
    [".js as text/plain", { types: { ".js": "text/plain" } }],
    [".wasm as application/octet-stream", { types: { ".wasm": "application/octet-stream" } }],
  ]) {
    const { server, url } = await served(site, options);
    const page = await engine.open(url, VIEWPORT);
    await compareScreen(page, `${label}: the title screen`, "");
    await page.close();
    await stop(server);
  }
}

// Two copies in two folders of one server: each keeps its own cache, and
// both start offline after one visit each; the folder's address without
// its final slash reaches the page too.
async function checkTwoCopies(engine, siteA, siteB) {
  const root = join(work, "two-copies");
  cpSync(siteA, join(root, "a"), { recursive: true });
  cpSync(siteB, join(root, "b"), { recursive: true });
  const { server, url } = await served(root);
  const builds = { A: filesOf(siteA), B: filesOf(siteB) };
  const copies = [["a", "A"], ["b", "B"]];
  const page = await engine.open(`${url}a`, VIEWPORT);
  for (const [folder, build] of copies) {
    if (folder !== "a") await page.goto(`${url}${folder}`);
    const shown = await seen(page, builds);
    check(`two copies: /${folder} without its slash shows the title of its copy`, shown === `title of ${build}`, shown);
    await cachedSite(page, siteA, folder === "a" ? 1 : 2);
  }
  await stop(server);
  for (const [folder, build] of copies) {
    await page.goto(`${url}${folder}/`);
    const shown = await seen(page, builds);
    check(`two copies: /${folder}/ offline shows the title of its copy`, shown === `title of ${build}`, shown);
  }
  await page.close();
}

// The cache cleared while the service worker stays: the next online load
// fills it again, and so does the next title screen when it is cleared
// while the page runs; the page starts offline after.
const BACK_TO_THE_TITLE = "{F:テナリカ}1{Enter}2{Enter}3{Enter}4{Enter}{F:メインメニューへ}";

async function checkClearedCache(engine, site) {
  const clear = (page) => page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
  for (const when of ["before a load", "while the page runs"]) {
    const { server, url } = await served(site);
    const page = await engine.open(url, VIEWPORT);
    await cachedSite(page, site);
    await workerSettled(page);
    await clear(page);
    if (when === "before a load") {
      await page.reload();
      await compareScreen(page, "cleared cache: online, the title screen", "");
    } else {
      for (const key of parseKeys(keysAfter("", BACK_TO_THE_TITLE))) await page.press(key);
      await compareScreen(page, "cleared cache while the page runs: back on the title screen", "");
    }
    const refilled = await cachedSite(page, site);
    check(`cleared cache ${when}: filled again`, refilled.complete, JSON.stringify(refilled.counts));
    await stop(server);
    await page.reload();
    await compareScreen(page, `cleared cache ${when}: offline, the title screen`, "");
    await page.close();
  }
}

// The files of the page that the browser cannot use, as while a new build
// is copied. The style sheet missing or half-written (refused by its hash):
// the program runs and takes keys, and a notice of the browser's that comes
// as an error event (ResizeObserver's) stops nothing. The page's script
// half-written: the page loads again by itself and starts once the file is
// whole, without a tap.
const RESIZE_OBSERVER_NOTICE = "ResizeObserver loop completed with undelivered notifications.";

async function checkUnusableFiles(engine, site) {
  const named = (dir, start) => filesOf(dir).find((file) => file.startsWith(start));
  for (const [label, spoil] of [
    ["the style sheet missing", (dir) => unlinkSync(join(dir, named(dir, "style.")))],
    ["the style sheet half-written", (dir) => halve(join(dir, named(dir, "style.")))],
  ]) {
    const dir = join(work, "unusable");
    rmSync(dir, { recursive: true, force: true });
    cpSync(site, dir, { recursive: true });
    spoil(dir);
    const { server, url } = await served(dir);
    const page = await engine.open(url, VIEWPORT);
    await compareScreen(page, `${label}: the title screen`, "");
    await page.press("ArrowDown");
    await compareScreen(page, `${label}: a key moves the menu`, "{Down}");
    await page.evaluate((message) => dispatchEvent(new ErrorEvent("error", { message })), RESIZE_OBSERVER_NOTICE);
    await page.press("ArrowUp");
    await compareScreen(page, `${label}: after ResizeObserver's notice a key still moves the menu`, "{Down}{Up}");
    await page.close();
    await stop(server);
  }
  const dir = join(work, "unusable");
  rmSync(dir, { recursive: true, force: true });
  cpSync(site, dir, { recursive: true });
  const script = join(dir, named(dir, "page."));
  const whole = readFileSync(script);
  halve(script);
  const { server, url } = await served(dir);
  const page = await engine.open(url, VIEWPORT);
  await sleep(3000);
  const meanwhile = (await noticeShown(page).catch(() => null)) ?? "no notice";
  writeFileSync(script, whole);
  const healed = await within(40, () => seen(page, { A: filesOf(site) }), (shown) => shown === "title of A");
  check("the page's script half-written: the page starts by itself once the file is whole", healed === "title of A",
    `meanwhile: ${meanwhile}; then: ${healed}`);
  await page.close();
  await stop(server);
}

function halve(file) {
  const bytes = readFileSync(file);
  writeFileSync(file, bytes.subarray(0, bytes.length >> 1));
}

// In the page: a drawing call or the beep's oscillator that throws.
function breakDrawing() {
  CanvasRenderingContext2D.prototype.putImageData = () => {
    throw new Error("a drawing call failed");
  };
}
function breakOscillator() {
  window.OscillatorNode = class {
    constructor() {
      throw new Error("no oscillator");
    }
  };
}

// A call of the page's that throws stops the program with the notice and
// its button; the button starts the page again. The beep makes its
// oscillator only where the engine has an audio output.
async function checkThrowingCalls(engine, site) {
  const { server, url } = await served(site);
  const faults = [["a drawing call", breakDrawing, "ArrowDown"]];
  if (engine.sound) faults.push(["the beep's oscillator", breakOscillator, REFUSED_ON_THE_TITLE]);
  for (const [label, breakIt, key] of faults) {
    const page = await engine.open(url, VIEWPORT);
    await settled(page);
    await page.evaluate(breakIt);
    await page.press(key);
    const shown = await waitForNotice(page, 5);
    const focused = await page.evaluate(() => document.activeElement?.innerText.trim());
    check(`${label} that throws: テナリカが止まりました with its button`, (shown?.includes(STOPPED) ?? false) &&
      focused === "もう一度始める", `shown: ${shown}; focused: ${focused}`);
    // The page started again, not the old one still showing its notice: a
    // touch waits for no load that it starts.
    await page.evaluate(() => {
      window.beforeAgain = true;
    });
    await page.tap("#failed .again");
    await eventually(() => page.evaluate(() => window.beforeAgain === undefined).catch(() => false), (again) => again);
    await compareScreen(page, `${label} that throws: the button starts again`, "");
    await page.close();
  }
  await stop(server);
}

// A program that fails as it starts stops with the notice and its button,
// as it does later: its files were loaded, and loading them again would not
// help.
async function checkFailingStart(engine, site) {
  const { server, url } = await served(site);
  const page = await engine.open(url, VIEWPORT);
  const shown = await waitForNotice(page, 10);
  const focused = await page.evaluate(() => document.activeElement?.innerText.trim());
  check("a program that fails as it starts: テナリカが止まりました with its button, not 読み込めませんでした",
    (shown?.includes(STOPPED) ?? false) && !shown.includes(NOT_LOADED) && focused === "もう一度始める",
    `shown: ${shown}; focused: ${focused}`);
  await page.close();
  await stop(server);
}

// siteA and siteB: two builds; failingStart: siteA with a program that
// fails as it starts (makeFailingStart).
export async function checkDeployment(engine, { siteA, siteB, failingStart }) {
  await checkUpload(engine, siteA, siteB);
  await checkKeptTimeStamps(engine, siteA, siteB);
  await checkLessonAcrossUpdate(engine, siteA, siteB);
  await checkServerSettings(engine, siteA);
  await checkTwoCopies(engine, siteA, siteB);
  await checkClearedCache(engine, siteA);
  await checkUnusableFiles(engine, siteA);
  await checkThrowingCalls(engine, siteA);
  await checkFailingStart(engine, failingStart);
}
