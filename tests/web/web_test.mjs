// The browser program in three engines against the headless side: in
// Chromium, Firefox and WebKit it plays a whole exercise by keyboard, one
// by the on-screen keys and one by taps on the picture, and compares the
// picture, pixel for pixel, and the screen as text, line for line, with
// what the replay tool composes and reads out for the same keys; checks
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
// played through つぎの問題, the page's own texts in easy words). Reports the
// page's size and, for each engine, the
// time to the title screen and the idle CPU of the waiting page.
//   node web_test.mjs SITE_DIR REPLAY --site-inputs FILE [--chromium PATH]
//     [--firefox PATH] [--webkit-driver PATH --minibrowser PATH]
// FILE: the inputs of the site's build (build-web/site-inputs.txt), from
// which the deployment checks assemble a second build.
// Each engine named is played; WebKit needs a display.
//
// Each engine is a module of engines/ whose launch() gives
//   { name, deviceScaleFactors, sound, touch, coarsePointer, separateBrowsers,
//     open(url, { width, height, deviceScaleFactor, touch }), close() }
// (deviceScaleFactors: whether a page may have more device pixels than CSS
// pixels; sound: whether the engine has an audio output here; touch:
// whether its taps are touches; coarsePointer: whether a page with touch
// has a tablet's coarse pointer; separateBrowsers: whether each page opened
// is a browser of its own, with its own cache and service workers, and
// stays open beside the others)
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
import { cpSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { serve } from "../../scripts/serve-web.mjs";
import { playByKeyboard, playByTouch, tapKey } from "./exercise.mjs";
import { parseKeys } from "./key_scripts.mjs";
import { checkDeployment, makeSecondBuild } from "./deployment.mjs";
import { checkFromFile, checkHomeScreen, checkSafeArea } from "./home_screen.mjs";
import { checkKeyNames, checkKeyRow, checkKeyRowFollowsInput, showKeyRow } from "./key_row.mjs";
import { checkEasyPage, checkLinkedLesson, checkLinks } from "./links.mjs";
import { descendantsCpuSeconds } from "./process_cpu.mjs";
import { check, fail, figure, finish, reportFor, work } from "./report.mjs";
import { checkPicture, compareScreen, eventually, keysAfter, programState, screenText, settled, useReplay } from "./screens.mjs";
import { checkInputMethod } from "./input_method.mjs";
import { checkEndAnnounced, checkScreenTextRegions } from "./screen_text.mjs";
import { playByTaps } from "./taps.mjs";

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
// have them. The picture takes the whole width, with the on-screen keys
// below it or not: 3.2 times its size at two device pixels, else 1.6.
const TABLET = { width: 1024, height: 768, deviceScaleFactor: 2, touch: true };
const tabletPicture = (engine) =>
  (engine.deviceScaleFactors ? { width: 2048, height: 1280 } : { width: 1024, height: 640 });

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

// The title screen refuses "5" with a beep. A browser lets a page start
// sound from the end of a touch or a click, and the key acts at its start:
// the first touch's beep is silent, the second's sounds where the engine
// has an audio output. Where the on-screen keys show only once the screen
// is touched, that touch is the first, and lets the page play sound where
// the engine's touches do.
async function checkBeep(engine, page) {
  await page.evaluate(recordSound);
  const sound = () => page.evaluate(() => ({ tones: tonesStarted, allowed: soundAllowed }));
  await showKeyRow(page);
  await new Promise((done) => setTimeout(done, 200));  // the audio context comes a moment after a touch
  const before = await sound();
  await tapKey(page, "5");
  await settled(page);
  const first = await eventually(sound, ({ allowed }) => allowed);
  if (!before.allowed) {
    check("beep: silent before the page may play sound", first.tones.length === 0, `tones ${first.tones}`);
  }
  check("beep: the first touch lets the page play sound", first.allowed, "no audio context started in the touch");
  if (!engine.sound) return;
  await tapKey(page, "5");
  await settled(page);
  const second = await eventually(sound, ({ tones }) => tones.length > 0);
  check("beep: a 2 kHz tone", second.tones.join() === "2000", `tones ${JSON.stringify(second.tones)}`);
}

// Ctrl+C and Ctrl+Shift+C, which pupils press by habit to copy, end
// nothing: on the title screen and in the middle of an exercise the screen
// and the pupil's numbers stay. Pause ends the program on the title screen.
async function checkStopKeys(page) {
  const pressAll = async (script, after = "") => {
    for (const key of parseKeys(keysAfter(after, script))) await page.press(key);
  };
  const midExercise = "{F:テナリカ}1{Enter}2";
  for (const [label, script] of [["on the title screen", ""], ["in the middle of an exercise", midExercise]]) {
    await pressAll(script);
    await page.press("c", { control: true });
    await page.press("C", { control: true, shift: true });
    await compareScreen(page, `Ctrl+C ${label}: nothing ends, the screen stays`, script);
  }
  await pressAll("{Enter}3{Enter}4{Enter}{F:メインメニューへ}", midExercise);
  await compareScreen(page, "back on the title screen", "");
  await page.press("Pause");
  await settled(page);
  check("break: Pause ends the program on the title screen", (await programState(page)) === "ended", await programState(page));
  await checkEndAnnounced(page, "break");
}

// Pages started one after the other, within a second or two, draw their
// puzzles from seeds of their own: "おまかせ問題" and "かんたん" do not show
// the same puzzle in all three.
async function checkSeededApart(engine, url) {
  const puzzles = [];
  for (let i = 0; i < 3; ++i) {
    const page = await openSettled(engine, url, SCALINGS[0]);
    for (const key of parseKeys(keysAfter("", "{F:おまかせ問題}{F:かんたん}"))) {
      await page.press(key);
      await settled(page);
    }
    puzzles.push((await screenText(page)).lines.join(" "));
    await page.close();
  }
  check("seeded apart: three pages started together, not all the same puzzle", new Set(puzzles).size > 1,
    puzzles.join(" | "));
}

// In the page: the caches of the origin and the number of files in each.
function cacheCounts() {
  return (async () => {
    const counts = {};
    for (const name of await caches.keys()) counts[name] = (await (await caches.open(name)).keys()).length;
    return counts;
  })();
}

// The page keeps its build (every file but the worker) in one cache named
// after its folder and the build.
async function cachedBuild(page, url, files) {
  return eventually(() => page.evaluate(cacheCounts).catch(() => ({})), (counts) => {
    const names = Object.keys(counts);
    return names.length === 1 && names[0].startsWith(`tenarika ${url} `) && counts[names[0]] === files;
  });
}

// Offline: the service worker controls the page after its first load and
// keeps the build. A new build (another version of the worker) waits while
// the pupil is in the middle of an exercise, then takes over on the title
// screen, where the page starts again by itself with it, and its cache
// replaces the old one. Without the server the page still starts.
async function checkOffline(engine, url, served, server) {
  const files = readdirSync(served).length - 1;
  const page = await openSettled(engine, url, SCALINGS[0]);
  await eventually(() => page.evaluate(() => navigator.serviceWorker.controller !== null), (controlled) => controlled);
  const first = await cachedBuild(page, url, files);
  check("offline: the build is cached", Object.keys(first).length === 1, JSON.stringify(first));

  const worker = join(served, "sw.js");
  const original = readFileSync(worker, "utf8");
  const [version] = /(?<=const VERSION = ")[^"]+/.exec(original);
  writeFileSync(worker, original.replace(version, `${version}-update`));
  const midExercise = "{F:テナリカ}1{Enter}2";
  for (const key of parseKeys(keysAfter("", midExercise))) await page.press(key);
  await page.evaluate(() => {
    window.beforeUpdate = true;
    return navigator.serviceWorker.ready.then((registration) => registration.update());
  });
  await eventually(() => page.evaluate(async () => (await navigator.serviceWorker.ready).waiting !== null).catch(() => false),
    (waiting) => waiting);
  await new Promise((done) => setTimeout(done, 1000));
  const kept = await page.evaluate(() => window.beforeUpdate === true);
  check("offline: a new build waits while the pupil works", kept, "the page started again");
  await compareScreen(page, "offline: the pupil's work stays", midExercise);
  for (const key of parseKeys(keysAfter(midExercise, "{Enter}3{Enter}4{Enter}{F:メインメニューへ}"))) await page.press(key);
  const restarted = await eventually(() => page.evaluate(() => window.beforeUpdate === undefined).catch(() => false),
    (started) => started);
  check("offline: on the title screen the new build takes over", restarted, "the page did not start again");
  await compareScreen(page, "offline: the title screen of the new build", "");
  const after = await cachedBuild(page, url, files);
  const names = Object.keys(after);
  check("offline: the new build's cache replaces the old", names.length === 1 && names[0].endsWith(`${version}-update`),
    JSON.stringify(after));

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
  const page = files.filter((file) => /\.(html|js|wasm)$/.test(file.name));
  const wasm = files.find((file) => file.name.endsWith(".wasm"));
  figure(`page size (HTML + JS + WASM, uncompressed): ${sum(page)} bytes (${(sum(page) / 1024).toFixed(0)} KiB; ` +
    `WASM ${wasm.size}), all ${files.length} files ${sum(files)} bytes`);
  // As a web server sends it compressed: each file by itself, gzip at its best.
  const compressed = page.reduce((total, file) => total + gzipSync(readFileSync(join(dir, file.name)), { level: 9 }).length, 0);
  figure(`page size (HTML + JS + WASM, gzip -9 each): ${compressed} bytes (${(compressed / 1024).toFixed(0)} KiB)`);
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
    await checkPicture(touch, "tablet", tabletPicture(engine));
    await checkKeyNames(touch);
    await playByTouch(touch);
    await checkNoErrors(touch, "on-screen keys");
    await touch.close();

    const taps = await openSettled(engine, url, TABLET);
    await playByTaps(taps);
    await checkNoErrors(taps, "taps");
    await taps.close();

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
    await checkEasyPage(engine, url, TABLET);

    await checkOffline(engine, url, served, server);
    await checkFromFile(engine, served, SCALINGS[0]);
    await checkDeployment(engine, sites.first, sites.second);
  } finally {
    server.closeAllConnections();
    server.close();
  }
}

const ENGINES = [
  ["chromium", (options) => ({ browser: options.chromium })],
  ["firefox", (options) => ({ browser: options.firefox })],
  ["webkit", (options) => ({ driver: options["webkit-driver"], browser: options.minibrowser })],
];

async function main() {
  const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: Object.fromEntries(["chromium", "firefox", "webkit-driver", "minibrowser", "site-inputs"]
      .map((name) => [name, { type: "string" }])),
  });
  const [siteDir, replay] = positionals;
  useReplay(replay);
  const secondSite = join(work, "second-site");
  makeSecondBuild(options["site-inputs"], secondSite);
  // A copy of the site, so the update check can change it.
  const served = join(work, "site");
  cpSync(siteDir, served, { recursive: true });
  reportSize(served);
  for (const [name, binaries] of ENGINES) {
    const paths = binaries(options);
    if (Object.values(paths).some((path) => !path)) continue;
    reportFor(name);
    const { launch } = await import(`./engines/${name}.mjs`);
    let engine = null;
    try {
      engine = await launch(paths);
      await playEngine(engine, served, { first: siteDir, second: secondSite });
    } catch (error) {
      fail("web test", error.stack ?? error);
    } finally {
      await engine?.close();
    }
  }
  return finish();
}

process.exitCode = await main();
