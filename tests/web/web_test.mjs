// The browser program in real Chromium against the headless side: plays a
// whole exercise by keyboard and one by the on-screen keys and compares the
// canvas, pixel for pixel, with the screen that the replay tool composes for
// the same keys; checks the pixelated scaling, the fitting on resize, the
// end by "終わり" and by Break, and the page working offline and taking an
// update. Reports the page's size, the time to the title screen and the
// idle CPU of the waiting page.
//   node web_test.mjs SITE_DIR REPLAY CHROMIUM
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { decodePng, readPng, writePng } from "../../src/platform/web/tools/png.mjs";
import { serve } from "../../scripts/serve-web.mjs";
import { keypadKey, parseKeys, withoutFunctionKeys } from "./key_scripts.mjs";

const [siteDir, replay, chromiumPath] = process.argv.slice(2);
const WIDTH = 640;
const HEIGHT = 400;
const IDLE_SECONDS = 10;

// The exercise 1, 2, 3, 4 -> 10 with every key the program uses, from the
// title to "終わり". keypad: digits, signs and Enter typed on the keypad.
const EXERCISE = [
  { name: "title", keys: "" },
  { name: "menu-by-arrows", keys: "{Down}{Down}{Up}" },
  { name: "exercise-by-function-key", keys: "{Down}{F1}" },
  { name: "signs-and-backspace", keys: "+-5{BS}", keypad: true },
  { name: "numbers", keys: "{BS}{BS}1{Enter}2{Enter}3{Enter}4{Enter}", keypad: true },
  { name: "target", keys: "{F1}10{Enter}{F1}{Down}{Enter}" },
  {
    name: "expression-with-escape",
    keys: "{F2}{Right}{Right}{Left}{Esc}{F1}{Right}{Enter}{F1}{Right}{Right}{Right}{Enter}{F1}{Right}{Right}{Right}{Right}{Right}{Enter}",
  },
  { name: "right-with-ring", keys: "{F8}" },
  { name: "solutions", keys: "{F5}" },
  { name: "main-menu", keys: "{F2}" },
];
const END = "{F2}";  // "終わり"

const work = mkdtempSync(join(tmpdir(), "tenarika-web-"));
let failures = 0;
let kept = false;
const figures = [];

function ok(name) {
  console.log(`ok   ${name}`);
}
function fail(name, why) {
  console.log(`FAIL ${name}: ${why}`);
  failures += 1;
}
function check(name, condition, why) {
  if (condition) ok(name);
  else fail(name, why);
}

// The screen that the headless side composes for a key script, as RGBA.
function reference(script) {
  const file = join(work, "reference.png");
  execFileSync(replay, ["--png", file, script], { stdio: ["ignore", "ignore", "ignore"] });
  return readPng(file).pixels;
}

async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const data = document.querySelector("canvas").getContext("2d").getImageData(0, 0, 640, 400).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// The probe's value once accept takes it, or its last value after 10 s.
async function eventually(probe, accept) {
  for (let tries = 1; ; ++tries) {
    const value = await probe();
    if (accept(value) || tries === 100) return value;
    await new Promise((done) => setTimeout(done, 100));
  }
}

async function settled(page) {
  await page.waitForFunction(() => ["waiting", "ended", "failed"].includes(document.body.dataset.program));
}

async function compareScreen(page, name, script) {
  await settled(page);
  const shown = await canvasPixels(page);
  const expected = reference(script);
  let differing = 0;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) differing += 1;
  }
  if (differing === 0) return ok(name);
  writePng(join(work, `${name}.page.png`), { width: WIDTH, height: HEIGHT, pixels: shown });
  writePng(join(work, `${name}.headless.png`), { width: WIDTH, height: HEIGHT, pixels: expected });
  kept = true;
  fail(name, `${differing} pixels differ (${name}.page.png and ${name}.headless.png in ${work})`);
}

function watchErrors(page, label) {
  page.on("pageerror", (error) => fail(`${label}: no page error`, error.message));
  page.on("console", (message) => {
    // The test's own readbacks of the canvas earn Chromium's advice to
    // mark the canvas as read often; the page reads nothing back.
    if (message.text().includes("willReadFrequently")) return;
    if (["error", "warning"].includes(message.type())) fail(`${label}: no console ${message.type()}`, message.text());
  });
}

async function openPage(browser, url, label, { recordTones = false, ...options } = {}) {
  const context = await browser.newContext(options);
  if (recordTones) await context.addInitScript(recordTonesStarted);
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  watchErrors(page, label);
  await page.goto(url);
  await settled(page);
  return page;
}

// In the page before its scripts: notes the frequency of every tone that
// is started.
function recordTonesStarted() {
  window.tonesStarted = [];
  const Oscillator = window.OscillatorNode;
  window.OscillatorNode = class extends Oscillator {
    start(...when) {
      tonesStarted.push(this.frequency.value);
      super.start(...when);
    }
  };
}

// The title screen refuses "5" with a beep. On a touch screen the browser
// lets a page start sound from the end of a touch, and the key acts at its
// start: the first touch's beep is silent, the second's sounds.
async function checkBeep(page) {
  const tones = () => page.evaluate(() => tonesStarted);
  await page.tap('#keys button[data-key="5"]');
  await settled(page);
  const silent = await tones();
  check("beep: silent before the page may play sound", silent.length === 0, `tones ${silent}`);
  await page.tap('#keys button[data-key="5"]');
  await settled(page);
  const sounded = await eventually(tones, (started) => started.length > 0);
  check("beep: a 2 kHz tone", sounded.join() === "2000", `tones ${JSON.stringify(sounded)}`);
}

async function programState(page) {
  return page.evaluate(() => document.body.dataset.program);
}

async function firstFrameMs(page) {
  return page.evaluate(() => performance.getEntriesByName("tenarika-first-frame")[0]?.startTime);
}

// The canvas on the screen: the largest whole multiple of the picture that
// fits, each picture pixel a uniform block.
async function checkScaling(page, label, scale) {
  const deviceSize = () => {
    const box = document.querySelector("canvas").getBoundingClientRect();
    return { width: box.width * devicePixelRatio, height: box.height * devicePixelRatio };
  };
  // The page re-fits the canvas once its box has been laid out anew.
  const size = await eventually(() => page.evaluate(deviceSize), ({ width }) => width === WIDTH * scale);
  check(`${label}: canvas at ${scale}x`, size.width === WIDTH * scale && size.height === HEIGHT * scale,
    `${size.width} x ${size.height} device pixels`);
  const shot = decodePng(await page.locator("canvas").screenshot({ scale: "device" }));
  if (shot.width !== WIDTH * scale || shot.height !== HEIGHT * scale) {
    return fail(`${label}: pixelated scaling`, `a screenshot of ${shot.width} x ${shot.height} pixels`);
  }
  const frame = await canvasPixels(page);
  let blurred = 0;
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      const at = (y * shot.width + x) * 4;
      const from = (Math.floor(y / scale) * WIDTH + Math.floor(x / scale)) * 4;
      if (shot.pixels.compare(frame, from, from + 3, at, at + 3) !== 0) blurred += 1;
    }
  }
  check(`${label}: pixelated scaling`, blurred === 0, `${blurred} screen pixels are not the picture's`);
}

// A key of the keypad with Num Lock on, as Chromium receives it from the
// system (Playwright's own keypad digits are those of Num Lock off).
async function pressKeypad(session, keypad) {
  const event = { ...keypad, location: 3 };
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", ...event });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...event, text: undefined });
}

async function playByKeyboard(page) {
  const session = await page.context().newCDPSession(page);
  // Every key of the exercise is the program's, so the browser's own meaning
  // of none of them (F5 reload, F1 help, Backspace back, arrows scrolling)
  // may happen: a listener after the page's sees whether it was prevented.
  await page.evaluate(() => {
    window.keysLeftToTheBrowser = [];
    window.addEventListener("keydown", (event) => event.defaultPrevented || keysLeftToTheBrowser.push(event.key));
  });
  let played = "";
  for (const { name, keys, keypad } of EXERCISE) {
    for (const key of parseKeys(keys)) {
      const pad = keypad && keypadKey(key);
      if (pad) await pressKeypad(session, pad);
      else await page.keyboard.press(key);
    }
    played += keys;
    await compareScreen(page, `keyboard: ${name}`, played);
  }
  for (const key of parseKeys(END)) await page.keyboard.press(key);
  await settled(page);
  const left = await page.evaluate(() => keysLeftToTheBrowser);
  check("keyboard: the browser's meaning of the keys is prevented", left.length === 0, `not for ${left.join(" ")}`);
  check("keyboard: 終わり ends the program", (await programState(page)) === "ended", await programState(page));
}

async function playByTouch(page) {
  let played = "";
  for (const { name, keys } of EXERCISE) {
    const touched = withoutFunctionKeys(keys);
    for (const key of parseKeys(touched)) await page.tap(`#keys button[data-key="${key}"]`);
    played += touched;
    await compareScreen(page, `on-screen keys: ${name}`, played);
  }
  for (const key of parseKeys(withoutFunctionKeys(END))) await page.tap(`#keys button[data-key="${key}"]`);
  await settled(page);
  check("on-screen keys: 終わり ends the program", (await programState(page)) === "ended", await programState(page));
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// Offline: the service worker controls the page after its first load; a
// new build (another cache version) replaces the old cache; without the
// server the page still starts.
async function checkOffline(browser, url, served, server) {
  const page = await openPage(browser, url, "offline");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const [first] = await cacheNames(page);
  check("offline: the files are cached", first?.startsWith("tenarika-"), JSON.stringify(await cacheNames(page)));

  const worker = join(served, "sw.js");
  writeFileSync(worker, readFileSync(worker, "utf8").replace(first, `${first}-update`));
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  const after = await eventually(() => cacheNames(page), (names) => names.join() === `${first}-update`);
  check("offline: an update replaces the cache", after.join() === `${first}-update`, JSON.stringify(after));

  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  const reachable = await fetch(url).then(() => true, () => false);
  check("offline: the server is gone", !reachable, "it still answers");
  const response = await page.reload();
  check("offline: the page comes from the service worker", response?.fromServiceWorker() === true,
    `status ${response?.status()}`);
  await compareScreen(page, "offline: the title screen", "");
  figures.push(`load to title screen, offline (service worker): ${(await firstFrameMs(page)).toFixed(0)} ms`);
}

// CPU of the waiting page: the renderer's main-thread task time and the
// CPU time of all the browser's processes over IDLE_SECONDS.
async function measureIdle(browser, page) {
  const session = await page.context().newCDPSession(page);
  await session.send("Performance.enable");
  const browserSession = await browser.newBrowserCDPSession();
  const cpu = async () => (await browserSession.send("SystemInfo.getProcessInfo")).processInfo
    .reduce((sum, process) => sum + process.cpuTime, 0);
  const metric = async (name) => (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === name).value;
  const [tasks0, script0, cpu0] = [await metric("TaskDuration"), await metric("ScriptDuration"), await cpu()];
  await new Promise((done) => setTimeout(done, IDLE_SECONDS * 1000));
  const [tasks1, script1, cpu1] = [await metric("TaskDuration"), await metric("ScriptDuration"), await cpu()];
  const percent = (seconds) => ((100 * seconds) / IDLE_SECONDS).toFixed(2);
  figures.push(`idle page over ${IDLE_SECONDS} s: main-thread tasks ${((tasks1 - tasks0) * 1000).toFixed(1)} ms ` +
    `(${percent(tasks1 - tasks0)} %), script ${((script1 - script0) * 1000).toFixed(1)} ms, ` +
    `CPU of all browser processes ${((cpu1 - cpu0) * 1000).toFixed(0)} ms (${percent(cpu1 - cpu0)} % of one core)`);
}

function reportSize(dir) {
  const files = readdirSync(dir).map((name) => ({ name, size: statSync(join(dir, name)).size }));
  const sum = (list) => list.reduce((total, file) => total + file.size, 0);
  const page = files.filter((file) => /\.(html|js|wasm)$/.test(file.name));
  const wasm = files.find((file) => file.name.endsWith(".wasm"));
  figures.push(`page size (HTML + JS + WASM, uncompressed): ${sum(page)} bytes (${(sum(page) / 1024).toFixed(0)} KiB; ` +
    `WASM ${wasm.size}), all ${files.length} files ${sum(files)} bytes`);
}

async function main() {
  // A copy of the site, so the update check can change it.
  const served = join(work, "site");
  cpSync(siteDir, served, { recursive: true });
  reportSize(served);
  const server = await serve(served, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run"],
  });
  try {
    const keyboard = await openPage(browser, url, "keyboard", { viewport: { width: 1400, height: 1000 } });
    figures.push(`load to title screen, first load: ${(await firstFrameMs(keyboard)).toFixed(0)} ms`);
    await checkScaling(keyboard, "keyboard", 2);
    await keyboard.setViewportSize({ width: 700, height: 560 });
    await checkScaling(keyboard, "resized smaller", 1);
    await keyboard.setViewportSize({ width: 2600, height: 1400 });
    await checkScaling(keyboard, "resized larger", 3);
    await measureIdle(browser, keyboard);
    await playByKeyboard(keyboard);

    // A tablet: touch, two device pixels to the CSS pixel.
    const tablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true };
    const touch = await openPage(browser, url, "on-screen keys", tablet);
    await checkScaling(touch, "on-screen keys", 3);
    await playByTouch(touch);

    const stop = await openPage(browser, url, "break", { ...tablet, recordTones: true });
    await checkBeep(stop);
    await stop.keyboard.press("Control+c");
    await settled(stop);
    check("break: Ctrl+C ends the program", (await programState(stop)) === "ended", await programState(stop));

    await checkOffline(browser, url, served, server);
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  for (const figure of figures) console.log(`     ${figure}`);
  if (kept) console.log(`images kept in ${work}`);
  else rmSync(work, { recursive: true, force: true });
}

await main().catch((error) => fail("web test", error.stack ?? error));
process.exitCode = failures === 0 ? 0 : 1;
