// The page's picture and screen text against the headless side: what the
// replay tool composes and reads out for a key script, the picture read
// back from the page, and the checks that compare them. Works on any
// engine's page (engines/*.mjs).
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { decodePng, readPng } from "../../src/platform/web/tools/png.mjs";
import { check, fail, keepImage, ok, work } from "./report.mjs";

export const WIDTH = 640;
export const HEIGHT = 400;
// The states of a page that waits for the pupil: the program waits for a
// key or has ended, or a notice says why it stopped or cannot start.
const SETTLED = ["waiting", "ended", "failed", "not-loaded", "from-file", "no-webassembly"];

let replay = "";
const composed = new Map();  // the headless screen by key script

export function useReplay(tool) {
  replay = tool;
}

// The screen that the headless side composes for a key script, started as
// the page is with the query of its address (link) and the state of a
// teacher's puzzles that the tab kept (lessonState), the pupil using the
// page's input ("keys" or "touch", which the prompts name): its picture as
// RGBA and its lines read out as text.
export function headless(script, link = "", lessonState = "", input = "keys") {
  const name = `${link} ${lessonState} ${input} ${script}`;
  if (!composed.has(name)) {
    const file = join(work, "reference.png");
    const kept = lessonState ? ["--lesson-state", lessonState] : [];
    const touch = input === "touch" ? ["--touch"] : [];
    const text = execFileSync(replay, ["--png", file, "--read-out", "--link", link, ...kept, ...touch, script],
      { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    composed.set(name, { pixels: readPng(file).pixels, lines: text.split("\n").filter((line) => line !== "") });
  }
  return composed.get(name);
}

// The choices that the headless side's screen offers after the script: a
// line each, "X,Y TEXT", the pixel where a tap chooses it and its text.
export function headlessChoices(script, link = "") {
  const text = execFileSync(replay, ["--choices", "--link", link, script],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  return text.split("\n").filter((line) => line !== "");
}

// The page's controls that offer a choice, as the same lines.
export function pageControls(page) {
  return page.evaluate(() => [...document.querySelectorAll("#controls button")]
    .filter((button) => button.dataset.tap !== "")
    .map((button) => `${button.dataset.tap} ${button.textContent}`));
}

// The page's controls against the headless side's choices for the script,
// once the program waits (a page whose title shows before the program
// starts has no controls before).
export async function compareControls(page, name, script, link = "") {
  await settled(page);
  const shown = await pageControls(page);
  const expected = headlessChoices(script, link);
  check(`${name}: the controls are the screen's choices`, sameLines(shown, expected), linesDiffer(shown, expected));
}

// The state of a teacher's puzzles that the page keeps after a key script,
// as the headless side has it.
export function headlessLessonState(script, link) {
  return execFileSync(replay, ["--print-lesson-state", "--link", link, script],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim();
}

// The keys that a key script plays after the keys played before it, each
// menu item that it names by its text ("{F:解答を見る}") as the keys that
// choose it there: the replay tool plays both (tenarika_replay --keys),
// started as the page is with the query of its address (link).
const played = new Map();  // the keys played by key script
function keysPlayed(script, link) {
  const name = `${link} ${script}`;
  if (!played.has(name)) {
    const keys = execFileSync(replay, ["--keys", "--link", link, script], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
    played.set(name, keys.trimEnd());
  }
  return played.get(name);
}

export function keysAfter(before, script, link = "") {
  const [earlier, all] = [keysPlayed(before, link), keysPlayed(before + script, link)];
  if (!all.startsWith(earlier)) throw new Error(`the keys of ${before} are not the start of those of ${before + script}`);
  return all.slice(earlier.length);
}

// The program's own picture, 640 x 400, on the page's hidden canvas, read
// in bands of rows: WebKit's WebDriver at times cannot parse a result of
// the whole picture's size ("Could not parse script result").
const BAND_ROWS = 100;
export async function picturePixels(page) {
  const bands = [];
  for (let top = 0; top < HEIGHT; top += BAND_ROWS) {
    const base64 = await page.evaluate(({ top, rows, width }) => {
      const data = document.getElementById("picture").getContext("2d").getImageData(0, top, width, rows).data;
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return btoa(text);
    }, { top, rows: BAND_ROWS, width: WIDTH });
    bands.push(Buffer.from(base64, "base64"));
  }
  return Buffer.concat(bands);
}

// The lines of the screen as text on the page: the whole screen's region
// and the live region of what is new.
export function screenText(page) {
  return page.evaluate(() => ({
    lines: [...document.querySelectorAll("#screen-text p")].map((line) => line.textContent),
    news: document.getElementById("screen-news").textContent.split("\n").filter((line) => line !== ""),
  }));
}

// The probe's value once accept takes it, or its last value after 10 s.
export async function eventually(probe, accept) {
  for (let tries = 1; ; ++tries) {
    const value = await probe();
    if (accept(value) || tries === 100) return value;
    await new Promise((done) => setTimeout(done, 100));
  }
}

export function programState(page) {
  return page.evaluate(() => document.body.dataset.program);
}

// Waits in the page until the program waits for a key, or has ended or
// failed; returns that state (another after 10 s).
export function settled(page) {
  return page.evaluate(async (states) => {
    const until = performance.now() + 10000;
    while (!states.includes(document.body.dataset.program) && performance.now() < until) {
      await new Promise((done) => setTimeout(done, 5));
    }
    return document.body.dataset.program;
  }, SETTLED);
}

export const sameLines = (shown, expected) => JSON.stringify(shown) === JSON.stringify(expected);

// Lines that differ, for a failure's reason.
export function linesDiffer(shown, expected) {
  return `shown ${JSON.stringify(shown)}, headless ${JSON.stringify(expected)}`;
}

export function differingPixels(shown, expected) {
  let differing = 0;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) differing += 1;
  }
  return differing;
}

// The input that the page says the pupil uses (body[data-input]): the
// prompts of the screen name its keys.
const pageInput = (page) => page.evaluate(() => document.body.dataset.input);

// Whether the program waits for a key with the screen of the script, pixel
// for pixel.
export async function showsScreen(page, script) {
  if ((await settled(page)) !== "waiting") return false;
  return differingPixels(await picturePixels(page), headless(script, "", "", await pageInput(page)).pixels) === 0;
}

// The picture pixel for pixel and the screen as text line for line.
export async function compareScreen(page, name, script, link = "", lessonState = "") {
  await settled(page);
  const shown = await picturePixels(page);
  const { pixels: expected, lines } = headless(script, link, lessonState, await pageInput(page));
  const differing = differingPixels(shown, expected);
  if (differing === 0) {
    ok(name);
  } else {
    const pageFile = keepImage(name, "page", { width: WIDTH, height: HEIGHT, pixels: shown });
    const headlessFile = keepImage(name, "headless", { width: WIDTH, height: HEIGHT, pixels: expected });
    fail(name, `${differing} pixels differ (${pageFile} and ${headlessFile} in ${work})`);
  }
  const text = await screenText(page);
  check(`${name}: the screen as text`, sameLines(text.lines, lines), linesDiffer(text.lines, lines));
}

// The screenshot's pixels against the picture: at a whole multiple n each
// picture pixel an n x n block of its colour; at any other size sharp: a
// screen pixel whose middle lies in the middle of a picture pixel (0.3 to
// 0.7 of it across and down) has that pixel's colour exactly, and every
// other takes its colour from the picture pixels within 0.75 of its
// middle, blended (smoothly reduced) or not. Returns the counts of pixels
// that break these and of those blended.
function compareSharp(shot, picture) {
  const whole = shot.width % WIDTH === 0 && shot.width / WIDTH === shot.height / HEIGHT;
  const counts = { wrong: 0, blended: 0 };
  const source = (x, y) => (Math.min(Math.max(y, 0), HEIGHT - 1) * WIDTH + Math.min(Math.max(x, 0), WIDTH - 1)) * 4;
  const sameColour = (at, from) => shot.pixels.compare(picture, from, from + 3, at, at + 3) === 0;
  const inMiddle = (middle) => Math.abs(middle - Math.floor(middle) - 0.5) <= 0.2;
  const near = (middle) => [Math.floor(middle - 0.75), Math.floor(middle), Math.floor(middle + 0.75)];
  for (let y = 0; y < shot.height; ++y) {
    const middleY = ((y + 0.5) * HEIGHT) / shot.height;
    for (let x = 0; x < shot.width; ++x) {
      const middleX = ((x + 0.5) * WIDTH) / shot.width;
      const at = (y * shot.width + x) * 4;
      if (whole || (inMiddle(middleX) && inMiddle(middleY))) {
        if (!sameColour(at, source(Math.floor(middleX), Math.floor(middleY)))) counts.wrong += 1;
        continue;
      }
      const neighbours = near(middleY).flatMap((sy) => near(middleX).map((sx) => source(sx, sy)));
      const within = (channel) => {
        const values = neighbours.map((from) => picture[from + channel]);
        const value = shot.pixels[at + channel];
        return value >= Math.min(...values) && value <= Math.max(...values);
      };
      if (![0, 1, 2].every(within)) counts.wrong += 1;
      else if (!neighbours.some((from) => sameColour(at, from))) counts.blended += 1;
    }
  }
  return { whole, ...counts };
}

// The shown canvas: the picture at the size given, in device pixels, the
// canvas's own pixels shown one to one; exact or sharp (compareSharp).
export async function checkPicture(page, label, { width, height }) {
  const size = () =>
    page.evaluate(() => {
      const shown = document.getElementById("shown");
      const box = shown.getBoundingClientRect();
      return { canvas: [shown.width, shown.height], box: [box.width * devicePixelRatio, box.height * devicePixelRatio] };
    });
  // The page fits the picture anew once the screen area has been laid out.
  const found = await eventually(size, ({ canvas }) => canvas.join() === `${width},${height}`);
  check(`${label}: the picture at ${width} x ${height} device pixels`,
    [...found.canvas, ...found.box].join() === [width, height, width, height].join(),
    `canvas ${found.canvas.join(" x ")}, shown at ${found.box.join(" x ")} device pixels`);
  const shot = decodePng(await page.screenshot("#shown"));
  if (shot.width !== width || shot.height !== height) {
    return fail(`${label}: sharp picture`, `a screenshot of ${shot.width} x ${shot.height} pixels`);
  }
  const { whole, wrong, blended } = compareSharp(shot, await picturePixels(page));
  const kind = whole ? "each picture pixel a block of the screen" : "sharp picture, blended only at pixel edges";
  const name = `${label}: ${kind}`;
  if (wrong === 0 && (whole || blended > 0)) return ok(name);
  fail(name, `${wrong} screen pixels are not the picture's, ${blended} blended ` +
    `(${keepImage(label, "screenshot", shot)} in ${work})`);
}


// The shown canvas as the page keeps it, a changed rectangle at a time,
// against the same picture drawn whole: the page draws it whole when the
// screen area changes size, here by a pixel across and back, which leaves
// the picture's size as it is. A smooth reduction may blend a pixel a
// sixteenth of a pixel's width differently when it is drawn clipped (the
// engines' bilinear filters place their samples in sixteenths): a pixel
// differs when a colour channel is more than a sixteenth of its range off.
const BLEND_TOLERANCE = 16;

export async function checkRedrawn(page, name) {
  await settled(page);
  const kept = await page.screenshot("#shown");
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const redrawn = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await page.resize(width + 1, height);
  await redrawn();
  await page.resize(width, height);
  await redrawn();
  const whole = await page.screenshot("#shown");
  const [a, b] = [decodePng(kept), decodePng(whole)];
  let differing = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    if ([0, 1, 2].some((c) => Math.abs(a.pixels[i + c] - b.pixels[i + c]) > BLEND_TOLERANCE)) differing += 1;
  }
  const check = `${name}: drawn by rectangles as drawn whole`;
  if (a.width === b.width && a.height === b.height && differing === 0) return ok(check);
  fail(check, `${a.width} x ${a.height} and ${b.width} x ${b.height}, ${differing} pixels differ ` +
    `(${keepImage(name, "rectangles", a)} and ${keepImage(name, "whole", b)} in ${work})`);
}
