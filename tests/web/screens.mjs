// The page's canvas against the headless side: the picture that the replay
// tool composes for a key script, the canvas read back from the page, and
// the checks that compare them. Works on any engine's page (engines/*.mjs).
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { decodePng, readPng } from "../../src/platform/web/tools/png.mjs";
import { check, fail, keepImage, ok, work } from "./report.mjs";

export const WIDTH = 640;
export const HEIGHT = 400;
const SETTLED = ["waiting", "ended", "failed"];

let replay = "";

export function useReplay(tool) {
  replay = tool;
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

export async function compareScreen(page, name, script) {
  await settled(page);
  const shown = await canvasPixels(page);
  const expected = reference(script);
  let differing = 0;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) differing += 1;
  }
  if (differing === 0) return ok(name);
  const pageFile = keepImage(name, "page", { width: WIDTH, height: HEIGHT, pixels: shown });
  const headlessFile = keepImage(name, "headless", { width: WIDTH, height: HEIGHT, pixels: expected });
  fail(name, `${differing} pixels differ (${pageFile} and ${headlessFile} in ${work})`);
}

// The canvas on the screen: the largest whole multiple of the picture that
// fits, each picture pixel a uniform block of the screenshot.
export async function checkScaling(page, label, scale) {
  const deviceSize = () => {
    const box = document.querySelector("canvas").getBoundingClientRect();
    return { width: box.width * devicePixelRatio, height: box.height * devicePixelRatio };
  };
  // The page re-fits the canvas once its box has been laid out anew.
  const size = await eventually(() => page.evaluate(deviceSize), ({ width }) => width === WIDTH * scale);
  check(`${label}: canvas at ${scale}x`, size.width === WIDTH * scale && size.height === HEIGHT * scale,
    `${size.width} x ${size.height} device pixels`);
  const shot = decodePng(await page.screenshot("canvas"));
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
  if (blurred === 0) return ok(`${label}: pixelated scaling`);
  fail(`${label}: pixelated scaling`,
    `${blurred} screen pixels are not the picture's (${keepImage(label, "screenshot", shot)} in ${work})`);
}
