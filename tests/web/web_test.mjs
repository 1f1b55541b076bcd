// The browser program in three engines against the headless side: in
// Chromium, Firefox and WebKit it plays a whole exercise by keyboard, one
// by the on-screen keys and one by taps on the picture, and a teacher's
// linked puzzle by the controls and on-screen keys alone on touch screens
// of every shape a pupil has (touch_screens.mjs), and compares the
// picture, pixel for pixel, the screen as text, line for line, and the
// controls with what the replay tool composes, reads out and offers for
// the same keys; checks
// the shown picture (a block copy at whole multiples, sharp at any other
// size), the on-screen keys showing only where touch is the input, the
// screen as text for assistive technology (its news, and in Chromium its
// accessibility tree), what an input method types, the beep, the end by
// "終わり" and by Break (which the live region announces), puzzles seeded
// apart in pages started together, the page working offline and taking an
// update at the title screen, what a tablet needs of it (home screen, safe
// area, no scrolling, zoom or selection), its message when opened from a
// file, the page as a school deploys it (deployment.mjs), and a teacher's
// links (a table of good and bad ones against the headless side, a list
// played through つぎの問題, a lesson that a reload continues, the page's own
// texts in easy words), the link maker (its link opens the lesson typed, its
// QR code read back is the link), its first frame, the title before the
// program (first_frame.mjs), and a puzzle of the free rule of the
// numbers' order by keyboard and one by taps (free_order.mjs). Reports the
// page's size (the pupil's page and the link maker apart) and, for each
// engine, the time to the title screen and the idle CPU of the waiting
// page.
//   node web_test.mjs SITE_DIR REPLAY --site-inputs FILE [--engines LIST]
//     --chromium PATH --firefox PATH --webkit-driver PATH --minibrowser PATH
// FILE: the inputs of the site's build (build-web/site-inputs.txt), from
// which the deployment checks assemble a second build and one whose
// program fails as it starts. LIST: the engines to play, separated by
// commas (all three when not given); the paths of each of them must be
// given and there. WebKit needs a display. The run fails when a check
// fails, and when no check ran.
//
// Each engine is a module of engines/ whose launch() gives
//   { name, deviceScaleFactors, sound, touch, coarsePointer, separateBrowsers,
//     withoutServiceWorkers,
//     open(url, { width, height, deviceScaleFactor, touch, serviceWorkers }), close() }
// (deviceScaleFactors: whether a page may have more device pixels than CSS
// pixels; sound: whether the engine has an audio output here; touch:
// whether its taps are touches; coarsePointer: whether a page with touch
// has a tablet's coarse pointer; separateBrowsers: whether each page opened
// is a browser of its own, with its own cache and service workers, and
// stays open beside the others; withoutServiceWorkers: whether open's
// serviceWorkers false opens a page that has none, as on plain http)
// and whose pages have
//   evaluate(fn, arg)       fn run in the page and awaited there; its result
//   press(key, { keypad, control, shift })   one real key press by event.key name
//   tap(selector)           a touch on the element, or a click where the
//                           engine cannot touch
//   tapAt(x, y)             the same at a point of the viewport, CSS pixels
//   resize(width, height)   the viewport in CSS pixels
//   screenshot(selector)    the element as PNG, in device pixels
//   reload(), goto(url) (in the same browser), errors() (the page's errors
//   since the last call), close()
//   mainThreadTime()        (Chromium only) the renderer's task and script time
//   emulateSafeArea(insets) (Chromium only) a screen's safe area
//   setPixelRatio(ratio)    (Firefox only) device pixels to the CSS pixel,
//                           as on another screen, the CSS size kept
//   accessibilityTree()     (Chromium only) the nodes of the accessibility tree
import { accessSync, constants, cpSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { serve } from "../../scripts/serve-web.mjs";
import { playByKeyboard, playByTouch, tapKey } from "./exercise.mjs";
import { parseKeys, REFUSED_ON_THE_TITLE } from "./key_scripts.mjs";
import { cacheCounts, checkDeployment, keptFileCount, MAKER_FILE, makeFailingStart, makeSecondBuild } from "./deployment.mjs";
import { checkFromFile, checkHomeScreen, checkSafeArea } from "./home_screen.mjs";
import { checkKeyNames, checkKeyRow, checkKeyRowFollowsInput, showKeyRow } from "./key_row.mjs";
import { checkTitleAhead } from "./first_frame.mjs";
import { checkEasyPage, checkLessonKept, checkLinkedLesson, checkLinks } from "./links.mjs";
import { checkFreeOrderByKeyboard, checkFreeOrderByTaps } from "./free_order.mjs";
import { checkMaker } from "./maker.mjs";
import { descendantsCpuSeconds } from "./process_cpu.mjs";
import { check, fail, figure, finish, reportFor, work } from "./report.mjs";
import { checkPicture, compareScreen, eventually, keysAfter, programState, settled, useReplay } from "./screens.mjs";
import { checkInputMethod } from "./input_method.mjs";
import { checkEndAnnounced, checkScreenTextRegions } from "./screen_text.mjs";
import { playByTaps } from "./taps.mjs";
import { checkTouchScreens, TOUCH_SCREENS } from "./touch_screens.mjs";

const IDLE_SECONDS = 10;

// The keyboard page's viewports and the size of the picture in each, in
// device pixels: whole multiples, then the most common Chromebook screen,
// where the picture is 1.92 times its size and fills the height.
const SCALINGS = [
  { label: "1280 x 800", width: 1280, height: 800, picture: { width: 1280, height: 800 } },
  { label: "resized to 640 x 400", width: 640, height: 400, picture: { width: 640, height: 400 } },
  { label: "resized to 1920 x 1200", width: 1920, height: 1200, picture: { width: 1920, height: 1200 } },
  { label: "resized to 1366 x 768", width: 1366, height: 768, picture: { width: 1228, height: 768 } },
];
const CHROMEBOOK = SCALINGS[3];
// The first viewport moved to a screen of two device pixels to the CSS
// pixel, where the engine can do that (setPixelRatio), and back.
const SHARPER_SCREEN = {
  label: "moved to 2 device pixels to the CSS pixel",
  ratio: 2,
  picture: { width: 2560, height: 1600 },
};
// A tablet: touch, two device pixels to the CSS pixel where the engine can
// have them.
const TABLET = { width: 1024, height: 768, deviceScaleFactor: 2, touch: true };

// In the page: the largest picture that fits the screen area, in device
// pixels: with the controls and the on-screen keys below it, the picture is
// as large as the area left allows.
function fittedPicture() {
  const area = document.getElementById("screen");
  const scale = Math.min((area.clientWidth * devicePixelRatio) / 640, (area.clientHeight * devicePixelRatio) / 400);
  return { width: Math.floor(640 * scale), height: Math.floor(400 * scale) };
}

async function checkNoErrors(page, label) {
  const errors = await page.errors();
  check(`${label}: no page error`, errors.length === 0, errors.join("; "));
}

async function firstFrameMs(page) {
  return page.evaluate(() => performance.getEntriesByName("tenarika-first-frame")[0]?.startTime);
}

async function openSettled(engine, url, options) {
  const page = await engine.open(url, options);
  await settled(page);
  return page;
}

// In the page: notes the frequency of every tone that is started and
// whether an audio context was made or resumed while the page may start
// sound. beep.js takes AudioContext and OscillatorNode from the page's
// globals when it uses them.
function recordSound() {
  window.tonesStarted = [];
  window.soundAllowed = false;
  const Oscillator = window.OscillatorNode;
  window.OscillatorNode = class extends Oscillator {
    start(...when) {
      tonesStarted.push(this.frequency.value);
      super.start(...when);
    }
  };
  const allowed = () => (soundAllowed ||= navigator.userActivation?.isActive ?? true);
  window.AudioContext = class extends window.AudioContext {
    constructor(...options) {
      super(...options);
      allowed();
    }
    resume() {
      allowed();
      return super.resume();
    }
  };
}

// The title screen refuses a digit past its items with a beep. A browser
// lets a page start sound from the end of a touch or a click, and the key
// acts at its start: the first touch's beep is silent, the second's sounds
// where the engine has an audio output. Where the on-screen keys show only
// once the screen is touched, that touch is the first, and lets the page
// play sound where the engine's touches do.
async function checkBeep(engine, page) {
  await page.evaluate(recordSound);
  const sound = () => page.evaluate(() => ({ tones: tonesStarted, allowed: soundAllowed }));
  // The audio context comes a moment after a touch that allows sound: where
  // the key row needed one, the page may play sound once it is there (or
  // never, where the engine's touches do not allow it).
  const touched = await showKeyRow(page);
  const before = touched ? await eventually(sound, ({ allowed }) => allowed) : await sound();
  await tapKey(page, REFUSED_ON_THE_TITLE);
  await settled(page);
  const first = await eventually(sound, ({ allowed }) => allowed);
  if (!before.allowed) {
    check("beep: silent before the page may play sound", first.tones.length === 0, `tones ${first.tones}`);
  }
  check("beep: the first touch lets the page play sound", first.allowed, "no audio context started in the touch");
  if (!engine.sound) return;
  await tapKey(page, REFUSED_ON_THE_TITLE);
  await settled(page);
  const second = await eventually(sound, ({ tones }) => tones.length > 0);
  check("beep: a 2 kHz tone", second.tones.join() === "2000", `tones ${JSON.stringify(second.tones)}`);
}

// Ctrl+C and Ctrl+Shift+C, which pupils press by habit to copy, end
// nothing: they are keys the program refuses, as {Other}; on the title
// screen and in the middle of an exercise the screen and the pupil's
// numbers stay, the number field saying what it takes. Pause ends the
// program on the title screen.
async function checkStopKeys(page) {
  const pressAll = async (script, after = "") => {
    for (const key of parseKeys(keysAfter(after, script))) await page.press(key);
  };
  const midExercise = "{F:テナリカ}1{Enter}2";
  for (const [label, script] of [["on the title screen", ""], ["in the middle of an exercise", midExercise]]) {
    await pressAll(script);
    await page.press("c", { control: true });
    await page.press("C", { control: true, shift: true });
    await compareScreen(page, `Ctrl+C ${label}: nothing ends, the screen stays`, `${script}{Other}{Other}`);
  }
  await pressAll("{Enter}3{Enter}4{Enter}{F:メインメニューへ}", midExercise);
  await compareScreen(page, "back on the title screen", "");
  await page.press("Pause");
  await settled(page);
  check("break: Pause ends the program on the title screen", (await programState(page)) === "ended", await programState(page));
  await checkEndAnnounced(page, "break");
}

// Pages started one after the other, within a second or two, draw their
// puzzles from seeds of their own: the seeds, which the program keeps as
// Module.puzzleSeed, differ in all three. The seeds are compared, not the
// puzzles: two seeds draw the same first puzzle about once in four
// thousand. (Nor is a page's puzzle compared with the headless side's of
// its seed: the C++ libraries draw differently from the same seed.)
async function checkSeededApart(engine, url) {
  const seeds = [];
  for (let i = 0; i < 3; ++i) {
    const page = await openSettled(engine, url, SCALINGS[0]);
    seeds.push(await page.evaluate(() => globalThis.Module.puzzleSeed));
    await page.close();
  }
  check("seeded apart: three pages started together, three seeds", seeds.every(Number.isInteger) &&
    new Set(seeds).size === 3, `seeds ${seeds.join(", ")}`);
}

// The page keeps its build (every file but the worker) in one cache named
// after its folder and the build: the caches once they are so, and whether
// they came to be so.
async function cachedBuild(page, url, files, version) {
  const complete = (counts) => {
    const names = Object.keys(counts);
    return names.length === 1 && names[0] === `tenarika ${url} ${version}` && counts[names[0]] === files;
  };
  const counts = await eventually(() => page.evaluate(cacheCounts).catch(() => ({})), complete);
  return { counts, complete: complete(counts) };
}

// In the page: whether a new build's worker waits.
const buildWaiting = (page) =>
  page.evaluate(async () => (await navigator.serviceWorker.ready).waiting !== null).catch(() => false);

// Offline: the service worker controls the page after its first load and
// keeps the build. A new build (another version of the worker) waits while
// the pupil is in the middle of an exercise, then takes over on the title
// screen, where the page starts again by itself with it, and its cache
// replaces the old one. Without the server the page still starts.
async function checkOffline(engine, url, served, server) {
  const files = keptFileCount(served);
  const worker = join(served, "sw.js");
  const original = readFileSync(worker, "utf8");
  const [version] = /(?<=const VERSION = ")[^"]+/.exec(original);
  const page = await openSettled(engine, url, SCALINGS[0]);
  await eventually(() => page.evaluate(() => navigator.serviceWorker.controller !== null), (controlled) => controlled);
  const first = await cachedBuild(page, url, files, version);
  check("offline: the build is cached, every file of it", first.complete, JSON.stringify(first.counts));

  writeFileSync(worker, original.replace(version, `${version}-update`));
  const midExercise = "{F:テナリカ}1{Enter}2";
  for (const key of parseKeys(keysAfter("", midExercise))) await page.press(key);
  await page.evaluate(() => {
    window.beforeUpdate = true;
    return navigator.serviceWorker.ready.then((registration) => registration.update());
  });
  const waited = await eventually(() => buildWaiting(page), (waiting) => waiting);
  // A moment for a build that does not wait to take over.
  await new Promise((done) => setTimeout(done, 1000));
  const kept = await page.evaluate(() => window.beforeUpdate === true).catch(() => false);
  const waiting = await buildWaiting(page);
  check("offline: a new build waits while the pupil works", waited && waiting && kept,
    !waited ? "no new build came to wait" : !kept ? "the page started again" : "the new build took over");
  await compareScreen(page, "offline: the pupil's work stays", midExercise);
  for (const key of parseKeys(keysAfter(midExercise, "{Enter}3{Enter}4{Enter}{F:メインメニューへ}"))) await page.press(key);
  const restarted = await eventually(() => page.evaluate(() => window.beforeUpdate === undefined).catch(() => false),
    (started) => started);
  check("offline: on the title screen the new build takes over", restarted, "the page did not start again");
  await compareScreen(page, "offline: the title screen of the new build", "");
  const after = await cachedBuild(page, url, files, `${version}-update`);
  check("offline: the new build's cache replaces the old, every file of it", after.complete,
    JSON.stringify(after.counts));

  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  const reachable = await fetch(url).then(() => true, () => false);
  check("offline: the server is gone", !reachable, "it still answers");
  await page.reload();
  const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
  check("offline: the page comes from the service worker", controlled, "no service worker controls it");
  await compareScreen(page, "offline: the title screen", "");
  figure(`load to title screen, offline (service worker): ${(await firstFrameMs(page)).toFixed(0)} ms`);
  await checkNoErrors(page, "offline");
  writeFileSync(worker, original);
  await page.close();
}

// CPU of the waiting page over IDLE_SECONDS: all the engine's processes,
// and in Chromium the renderer's main-thread task and script time.
async function measureIdle(page) {
  const percent = (seconds) => ((100 * seconds) / IDLE_SECONDS).toFixed(2);
  const mainThread0 = await page.mainThreadTime?.();
  const cpu0 = descendantsCpuSeconds();
  await new Promise((done) => setTimeout(done, IDLE_SECONDS * 1000));
  const cpu = descendantsCpuSeconds() - cpu0;
  const mainThread1 = await page.mainThreadTime?.();
  let text = `idle page over ${IDLE_SECONDS} s: CPU of all the browser's processes ${(cpu * 1000).toFixed(0)} ms ` +
    `(${percent(cpu)} % of one core)`;
  if (mainThread0) {
    const tasks = mainThread1.tasks - mainThread0.tasks;
    text += `; main-thread tasks ${(tasks * 1000).toFixed(1)} ms (${percent(tasks)} %), ` +
      `script ${((mainThread1.script - mainThread0.script) * 1000).toFixed(1)} ms`;
  }
  figure(text);
}

function reportSize(dir) {
  const files = readdirSync(dir).map((name) => ({ name, size: statSync(join(dir, name)).size }));
  const sum = (list) => list.reduce((total, file) => total + file.size, 0);
  // As a web server sends it compressed: each file by itself, gzip at its best.
  const compressed = (list) => list.reduce((total, file) =>
    total + gzipSync(readFileSync(join(dir, file.name)), { level: 9 }).length, 0);
  const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  const loaded = files.filter((file) => /\.(html|js|wasm)$/.test(file.name));
  const page = loaded.filter((file) => !MAKER_FILE.test(file.name));
  const maker = files.filter((file) => MAKER_FILE.test(file.name));
  const wasm = page.find((file) => file.name.endsWith(".wasm"));
  figure(`page size (HTML + JS + WASM, uncompressed): ${sum(page)} bytes (${kib(sum(page))}; ` +
    `WASM ${wasm.size}), all ${files.length} files ${sum(files)} bytes`);
  figure(`page size (HTML + JS + WASM, gzip -9 each): ${compressed(page)} bytes (${kib(compressed(page))})`);
  figure(`link maker (teacher.html and its files): ${sum(maker)} bytes (${kib(sum(maker))}), ` +
    `gzip -9 each ${compressed(maker)} bytes (${kib(compressed(maker))})`);
}

async function playEngine(engine, served, sites) {
  const server = await serve(served, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const [first, ...resized] = SCALINGS;
    const keyboard = await openSettled(engine, url, first);
    figure(`load to title screen, first load: ${(await firstFrameMs(keyboard)).toFixed(0)} ms`);
    await checkKeyRow(keyboard, "desktop", false);
    await checkPicture(keyboard, first.label, first.picture);
    for (const { label, width, height, picture } of resized) {
      await keyboard.resize(width, height);
      await checkPicture(keyboard, label, picture);
    }
    if (keyboard.setPixelRatio) {
      await keyboard.resize(first.width, first.height);
      await keyboard.setPixelRatio(SHARPER_SCREEN.ratio);
      await checkPicture(keyboard, SHARPER_SCREEN.label, SHARPER_SCREEN.picture);
      await keyboard.setPixelRatio(1);
      await checkPicture(keyboard, "moved back", first.picture);
    }
    await checkScreenTextRegions(keyboard);
    await measureIdle(keyboard);
    // The exercise on the most common Chromebook screen, where the picture
    // is smoothly reduced.
    await keyboard.resize(CHROMEBOOK.width, CHROMEBOOK.height);
    await playByKeyboard(keyboard);
    await keyboard.reload();
    await settled(keyboard);
    await checkInputMethod(keyboard);
    await checkNoErrors(keyboard, "keyboard");
    await keyboard.close();

    const touch = await openSettled(engine, url, TABLET);
    if (engine.coarsePointer) await checkKeyRow(touch, "tablet", true);
    await showKeyRow(touch);
    await checkPicture(touch, "tablet", await touch.evaluate(fittedPicture));
    await checkKeyNames(touch);
    await playByTouch(touch);
    await checkNoErrors(touch, "on-screen keys");
    await touch.close();

    const taps = await openSettled(engine, url, TABLET);
    await playByTaps(taps);
    await checkNoErrors(taps, "taps");
    await taps.close();

    // Chromium emulates each screen's touch; the other engines play the
    // iPad upright, WebKit as an iPad's every browser does.
    const touchScreens = engine.name === "chromium" ? Object.values(TOUCH_SCREENS) : [TOUCH_SCREENS.ipadUpright];
    await checkTouchScreens(engine, url, touchScreens);

    const stop = await openSettled(engine, url, TABLET);
    await checkHomeScreen(stop);
    await checkSafeArea(stop);
    await checkBeep(engine, stop);
    await checkKeyRowFollowsInput(engine, stop);
    await checkStopKeys(stop);
    await checkNoErrors(stop, "break");
    await stop.close();

    await checkSeededApart(engine, url);
    await checkLinks(engine, url, SCALINGS[0]);
    await checkLinkedLesson(engine, url, SCALINGS[0]);
    await checkLessonKept(engine, url, SCALINGS[0]);
    await checkMaker(engine, url, SCALINGS[0]);
    await checkFreeOrderByKeyboard(engine, url, SCALINGS[0]);
    await checkFreeOrderByTaps(engine, url, TABLET);
    await checkEasyPage(engine, url, TABLET);

    await checkOffline(engine, url, served, server);
    await checkFromFile(engine, served, SCALINGS[0]);
    // Each of its loads on a server of its own: in WebKit's session, loads on
    // a few other origins leave the first origin's cache empty, and filling
    // it again fails there (checkOffline comes first).
    await checkTitleAhead(engine, served, SCALINGS[0]);
    await checkDeployment(engine, sites);
  } finally {
    server.closeAllConnections();
    server.close();
  }
}

// Each engine and its binaries, by the options that name them.
const ENGINES = [
  ["chromium", { browser: "chromium" }],
  ["firefox", { browser: "firefox" }],
  ["webkit", { driver: "webkit-driver", browser: "minibrowser" }],
];

// The binaries of an engine by their options, or why they cannot be run.
function binariesOf(options, binaries) {
  const paths = {};
  for (const [binary, option] of Object.entries(binaries)) {
    const path = options[option];
    if (!path) return { missing: `--${option} is not given` };
    try {
      accessSync(path, constants.X_OK);
    } catch {
      return { missing: `--${option} ${path} is not there or cannot be run` };
    }
    paths[binary] = path;
  }
  return { paths };
}

async function main() {
  const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: Object.fromEntries(["chromium", "firefox", "webkit-driver", "minibrowser", "site-inputs", "engines"]
      .map((name) => [name, { type: "string" }])),
  });
  const names = options.engines?.split(",") ?? ENGINES.map(([name]) => name);
  for (const name of names.filter((named) => !ENGINES.some(([engine]) => engine === named))) {
    fail("web test", `no engine ${name}`);
  }
  const [siteDir, replay] = positionals;
  useReplay(replay);
  const sites = { siteA: siteDir, siteB: join(work, "second-site"), failingStart: join(work, "failing-start-site") };
  await makeSecondBuild(options["site-inputs"], sites.siteB);
  await makeFailingStart(options["site-inputs"], sites.failingStart);
  // A copy of the site, so the update check can change it.
  const served = join(work, "site");
  cpSync(siteDir, served, { recursive: true });
  reportSize(served);
  for (const [name, binaries] of ENGINES.filter(([engine]) => names.includes(engine))) {
    reportFor(name);
    const { paths, missing } = binariesOf(options, binaries);
    if (missing) {
      fail("engine", missing);
      continue;
    }
    const { launch } = await import(`./engines/${name}.mjs`);
    let engine = null;
    try {
      engine = await launch(paths);
      await playEngine(engine, served, sites);
    } catch (error) {
      fail("web test", error.stack ?? error);
    } finally {
      await engine?.close();
    }
  }
  return finish();
}

// Ends here, whatever a check that failed half-way left open (a server, a
// browser), which would keep Node.js waiting.
process.exit(await main());
