// The page's first frame: the title before the program. With the
// program's WebAssembly held back at the server, the page shows the title
// screen in the link's words, pixel for pixel as the program draws it
// (the headless side's picture, which the program's own first picture is
// compared with after it), before the program has started; a key pressed
// meanwhile waits for the program, which then shows its effect; a link
// whose first screen is not the title shows no picture ahead. Every load
// fetches the WebAssembly once.
import { cpSync, rmSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { serve } from "../../scripts/serve-web.mjs";
import { check, work } from "./report.mjs";
import { compareScreen, differingPixels, headless, picturePixels, programState } from "./screens.mjs";

const HOLD_MS = 4000;  // the WebAssembly's answer held back
const LOOK_AFTER_MS = 1500;  // the page looked at while it waits for it

const CASES = [
  { label: "the title", link: "", ahead: true },
  { label: "the title in easy words", link: "?words=easy", ahead: true },
  { label: "a linked puzzle", link: "?q=8,3,8,3&t=24", ahead: false },
];

// The site without its service worker: the check's loads keep nothing (in
// WebKit's session every origin's kept files count against all of them).
function withoutWorker(site) {
  const dir = join(work, "first-frame-site");
  rmSync(dir, { recursive: true, force: true });
  cpSync(site, dir, { recursive: true });
  rmSync(join(dir, "sw.js"));
  return dir;
}

export async function checkTitleAhead(engine, site, viewport) {
  let fetches = 0;
  // Kept by no cache either, so that each load waits for the WebAssembly.
  const server = await serve(withoutWorker(site), 0, {
    headers: { "Cache-Control": "no-store" },
    delays: { ".wasm": HOLD_MS },
    heard: (request) => {
      if (request.url.endsWith(".wasm")) fetches += 1;
    },
  });
  for (const { label, link, ahead } of CASES) {
    fetches = 0;
    const url = `http://127.0.0.1:${server.address().port}/${link}`;
    const opened = Date.now();
    const page = await engine.open(url, viewport);
    await sleep(Math.max(0, LOOK_AFTER_MS - (Date.now() - opened)));
    const early = { state: await programState(page), pixels: await picturePixels(page), fetches,
      marked: await page.evaluate(() => performance.getEntriesByName("tenarika-first-frame").length > 0) };
    const started = Date.now() - opened > HOLD_MS;
    if (ahead) {
      const differing = differingPixels(early.pixels, headless("", link).pixels);
      check(`title before the program, ${label}: the first frame is the program's title, pixel for pixel, before it starts`,
        !started && early.state === "loading" && early.marked && differing === 0,
        `state ${early.state}, first frame ${early.marked}, ${differing} pixels differ${started ? ", looked too late" : ""}`);
    } else {
      const drawn = early.pixels.some((value, at) => at % 4 !== 3 && value !== 0);
      check(`title before the program, ${label}: no picture ahead`, !started && early.state === "loading" && !drawn &&
        !early.marked, `state ${early.state}, first frame ${early.marked}, picture drawn ${drawn}`);
    }
    await page.press("ArrowDown");
    await compareScreen(page, `title before the program, ${label}: the key pressed before the program starts takes effect`,
      "{Down}", link);
    check(`title before the program, ${label}: one fetch of the WebAssembly`, early.fetches === 1,
      `${early.fetches} fetches`);
    await page.close();
  }
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
}
