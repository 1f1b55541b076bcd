// The page's figures against a bare page (bare/) that shows the same
// pictures at the same size with the least work a page can do, and against
// a floor (the bare page that also fetches, compiles and instantiates the
// program's WebAssembly without starting it), in one run,
// the two (and a build to compare, when one is named) taking turns: each
// measurement is made of rounds, and each round measures every page once,
// in an order that turns with the round.
//   - key to frame: from a key's event (its timeStamp) until the browser has
//     made the next frame, which shows the key's effect (the end of that
//     frame's rendering on the main thread: a message posted from its
//     animation frame callback). Menu moves on the title screen, the page
//     1366 x 768 CSS pixels (a Chromebook's screen), the picture 1228 x 768.
//     Chromium also with its CPU slowed 4 and 6 times. And the key that
//     lists the solutions of 1, 2, 3, 4 for 10 (the search and the
//     listing): the page alone, and the build compared.
//   - touch to frame (Chromium, touch emulated on the Chromebook's screen):
//     from a touch's event until the browser has made the frame that shows
//     the last picture the program drew for it: the key row's ↓ and ↑ on
//     the title screen (a menu move), and a menu item chosen by a touch on
//     the picture and by its control (the title screen's last item, which
//     switches the words and draws the title again): the page alone, and
//     the build compared.
//   - load to the first title frame, cold (nothing cached, no service
//     worker): the page's mark tenarika-first-frame from the start of the
//     navigation, in a folder never loaded before in one browser, and in a
//     fresh browser for each load; the program's first frame too
//     (tenarika-program-frame), against the floor. Chromium also with its
//     CPU slowed 4 times, and on a slow 3G network (DevTools' preset: 2 s
//     latency, 50 KB/s each way); every engine on a slow shared link that
//     the server makes (300 ms a response, 50 KB/s for all of them), with
//     the fetches of the WebAssembly in each load counted.
//   - 20 loads of the same address in one browser (WebKit; a pupil's iPad
//     through a school day): the last load and the slowest against the
//     first.
//   - idle CPU after the first key (a refused key, which beeps): all the
//     engine's processes, over IDLE_SECONDS.
// Figures are medians over the rounds. Prints a table in Markdown.
//   node measure.mjs SITE_DIR REPLAY [--compare DIR] [--rounds N]
//     [--engines chromium,firefox,webkit] [--only TEXT (the measurements whose name holds it)] [--chromium PATH] [--firefox PATH] [--webkit-driver PATH --minibrowser PATH]
// The site is served as make web-serve serves it (compressed).
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { serve } from "../../scripts/serve-web.mjs";
import { readPng, writePng } from "../../src/platform/web/tools/png.mjs";
import { REFUSED_ON_THE_TITLE } from "./key_scripts.mjs";
import { descendantsCpuSeconds } from "./process_cpu.mjs";
import { work } from "./report.mjs";
import { parseKeys } from "./key_scripts.mjs";
import { eventually, keysAfter, useReplay } from "./screens.mjs";

const VIEWPORT = { width: 1366, height: 768 };
const KEYS_PER_ROUND = 30;
const IDLE_SECONDS = 10;
const SLOW_3G = { latency: 2000, downloadThroughput: 50000, uploadThroughput: 50000 };
const SLOW_LINK = { latency: 300, bytesPerSecond: 50000 };
const SESSION_LOADS = 20;
const BARE = fileURLToPath(new URL("bare/", import.meta.url));

// Of none, undefined: a build that cannot be measured so.
const median = (values) => {
  if (values.length === 0) return undefined;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// In the page: notes, for each key, the time from its event to the end of
// the next frame's rendering.
function recordKeyToFrame() {
  window.keyToFrame = [];
  addEventListener("keydown", (event) => {
    const start = event.timeStamp;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => keyToFrame.push(performance.now() - start);
      channel.port2.postMessage(null);
    });
  }, true);
}

// In the page: for each touch, the time from its event until the end of
// the frame that shows the last picture the program drew after it, noted
// when the next touch comes or when asked (touchesMeasured()).
function recordTouchToFrame() {
  window.touchToFrame = [];
  let start = null;
  let last = null;
  const note = () => {
    if (last !== null) touchToFrame.push(last);
    last = null;
  };
  addEventListener("pointerdown", (event) => {
    note();
    start = event.timeStamp;
  }, true);
  const show = Module.page.show;
  Module.page.show = (...picture) => {
    show(...picture);
    const from = start;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (from !== null && from === start) last = performance.now() - from;
      };
      channel.port2.postMessage(null);
    });
  };
  window.touchesMeasured = () => {
    note();
    return touchToFrame;
  };
}

const mark = (page, name) =>
  page.evaluate((named) => performance.getEntriesByName(named)[0]?.startTime ?? null, name);
const firstFrame = (page) => mark(page, "tenarika-first-frame");
// The program's first frame (the page, and the floor once instantiated),
// waited for; null for the bare page, which has no program.
const programFrame = async (page) => {
  const hasProgram = await page.evaluate(() => "floor" in document.body.dataset || "program" in document.body.dataset);
  if (!hasProgram) return null;
  for (let tries = 0; tries < 600; ++tries) {
    const time = await mark(page, "tenarika-program-frame");
    if (time !== null) return time;
    await sleep(100);
  }
  return null;
};

// The pages measured, each served under a folder of its own; a cold load
// takes a folder never used before (a link to the same files), where the
// browser has nothing cached and no service worker.
class Pages {
  constructor(root, url, names) {
    Object.assign(this, { root, url, names, loads: 0 });
  }

  address(name) {
    return `${this.url}${name}/`;
  }

  coldAddress(name) {
    this.loads += 1;
    const folder = `${name}-cold-${this.loads}`;
    symlinkSync(join(this.root, name), join(this.root, folder));
    return `${this.url}${folder}/`;
  }
}

// Round after round, each page once, the order turning with the round. A
// page without the figure gives null.
async function rounds(count, pages, measure) {
  const results = Object.fromEntries(pages.names.map((name) => [name, []]));
  for (let round = 0; round < count; ++round) {
    for (let at = 0; at < pages.names.length; ++at) {
      const name = pages.names[(round + at) % pages.names.length];
      results[name].push(...[await measure(name)].flat().filter((value) => value !== null));
    }
  }
  return Object.fromEntries(Object.entries(results).filter(([, values]) => values.length > 0)
    .map(([name, values]) => [name, median(values)]));
}

// The page once it has shown its first frame (up to a minute on a slow
// network). The first look waits a second: the driver's first script in a
// page (Playwright's own, some 10 ms in Chromium) would otherwise run in the
// middle of the load measured, after the load event and before the first
// frame of a page that starts a program.
async function opened(engine, address, options) {
  const page = await engine.open(address, { ...VIEWPORT, ...options });
  await sleep(1000);
  for (let tries = 0; (await firstFrame(page)) === null; ++tries) {
    if (tries === 600) throw new Error(`${address}: no first frame`);
    await sleep(100);
  }
  return page;
}

// The keys to the expression screen of 1, 2, 3, 4 for 10; then, again and
// again, 1＋2＋3＋4 built and judged, the solutions listed (the key
// measured), their last page and back to the expression screen. Menu items
// are chosen by their text ("{F:完成}"): the keys that choose them are the
// headless side's (keysAfter), found once the replay tool is known.
const SCRIPTS = {
  toExpression: "{F:テナリカ}1{Enter}2{Enter}3{Enter}4{Enter}{F:訂正しない}10{Enter}{F:訂正しない}{F:表示しない}",
  judged: "{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}",
  solutions: "{F:解答を見る}",
  back: " {F:同じ値でやり直す}",
};
const KEYS = {};
function findKeys() {
  let played = "";
  for (const [name, script] of Object.entries(SCRIPTS)) {
    KEYS[name] = keysAfter(played, script);
    played += KEYS[name];
  }
}

const ready = (page) => eventually(() => page.evaluate(() => document.body.dataset.program ??
  ("ready" in document.body.dataset ? "waiting" : "")), (state) => state === "waiting");

async function pressAll(page, script, pause) {
  for (const key of parseKeys(script)) {
    await page.press(key);
    await sleep(pause);
  }
}

// The time of each key of the script measured, the first left out (it also
// makes the audio context).
async function timesOfKeys(page, play, measured) {
  await page.evaluate(recordKeyToFrame);
  await play();
  const times = await eventually(() => page.evaluate(() => keyToFrame), (found) => found.length >= measured);
  await page.close();
  return times.slice(1);
}

async function keyToFrame(engine, pages, count, cpuSlowdown) {
  return rounds(count, pages, async (name) => {
    const page = await opened(engine, pages.address(name), { cpuSlowdown });
    await ready(page);
    return timesOfKeys(page, async () => {
      for (let key = 0; key < KEYS_PER_ROUND; ++key) {
        await page.press(key % 2 === 0 ? "ArrowDown" : "ArrowUp");
        await sleep(60 + 15 * cpuSlowdown + Math.random() * 40);
      }
    }, KEYS_PER_ROUND);
  });
}

async function solutionsToFrame(engine, pages, count) {
  const programs = new Pages(pages.root, pages.url, pages.names.filter((name) => !["bare", "floor"].includes(name)));
  return rounds(count, programs, async (name) => {
    const page = await opened(engine, programs.address(name), {});
    await ready(page);
    await pressAll(page, KEYS.toExpression, 30);
    const timed = [];
    await page.evaluate((measured) => {
      window.solutionTimes = [];
      addEventListener("keydown", (event) => {
        if (event.key !== measured) return;
        const start = event.timeStamp;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => solutionTimes.push(performance.now() - start);
          channel.port2.postMessage(null);
        });
      }, true);
    }, parseKeys(KEYS.solutions)[0]);
    for (let round = 0; round < 6; ++round) {
      await pressAll(page, KEYS.judged, 30);
      await sleep(400);  // the confirmation of the judgement
      await pressAll(page, KEYS.solutions, 150);
      await pressAll(page, KEYS.back, 30);
    }
    timed.push(...await eventually(() => page.evaluate(() => solutionTimes), (found) => found.length === 6));
    await page.close();
    return timed;
  });
}

// In the page: where a touch lands, in the viewport's CSS pixels: on the
// key row's key, the picture's pixel or the control that shows choice
// number which (from 0).
function touchPoint({ kind, which, pixel }) {
  if (kind === "picture") {
    const box = document.getElementById("shown").getBoundingClientRect();
    return [box.left + ((pixel.x + 0.5) * box.width) / 640, box.top + ((pixel.y + 0.5) * box.height) / 400];
  }
  const element = kind === "key" ? document.querySelector(`#keys button[data-key="${which}"]`)
    : document.querySelectorAll("#controls button")[which];
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return [box.left + box.width / 2, box.top + box.height / 2];
}

// The title screen's last choice, which switches the words: where a tap
// chooses it (the same place in both words), and its number.
function wordsSwitch(replay) {
  const choices = execFileSync(replay, ["--choices", ""], { encoding: "utf8" }).split("\n").filter((line) => line);
  const [x, y] = choices.at(-1).split(" ")[0].split(",").map(Number);
  return { pixel: { x, y }, at: choices.length - 1 };
}

// Touches of one kind, each once the program has drawn what the last one
// did: the time of each, the first left out (it also makes the audio
// context). A build without controls gives none for them.
async function touchToFrame(engine, pages, count, touches) {
  const programs = new Pages(pages.root, pages.url, pages.names.filter((name) => !["bare", "floor"].includes(name)));
  return rounds(count, programs, async (name) => {
    const page = await opened(engine, programs.address(name), { touch: true });
    await ready(page);
    await page.evaluate(recordTouchToFrame);
    for (const touch of touches(KEYS_PER_ROUND)) {
      const point = await page.evaluate(touchPoint, touch);
      if (!point) break;
      await page.tapAt(...point);
      await sleep(250 + Math.random() * 40);
    }
    const times = await page.evaluate(() => touchesMeasured());
    await page.close();
    return times.slice(1);
  });
}

async function coldLoad(engine, pages, count, options) {
  return rounds(count, pages, async (name) => {
    const page = await opened(engine, pages.coldAddress(name), options);
    const time = await firstFrame(page);
    await page.close();
    return time;
  });
}

// A load in a browser of its own, started for it: the first frame, the
// program's, and the fetches of the WebAssembly that the server heard.
async function freshLoad(launchEngine, pages, name, fetchesOf) {
  const engine = await launchEngine();
  try {
    const before = fetchesOf();
    const page = await opened(engine, pages.coldAddress(name), {});
    const frames = { first: await firstFrame(page), program: await programFrame(page) };
    await page.close();
    return { ...frames, fetches: fetchesOf() - before };
  } finally {
    await engine.close();
  }
}

// Cold loads in a fresh browser each; what: first, program or fetches.
async function freshLoads(launchEngine, pages, count, fetchesOf, what) {
  return rounds(count, pages, async (name) => (await freshLoad(launchEngine, pages, name, fetchesOf))[what]);
}

// SESSION_LOADS loads of the same address in one fresh browser: the last
// and the slowest of them after the first, as multiples of the first
// (the first frame, and the program's where the page has one).
async function sessionLoads(launchEngine, pages, count) {
  const results = { last: {}, slowest: {} };
  for (const name of pages.names) {
    const ratios = { last: [], slowest: [] };
    for (let round = 0; round < count; ++round) {
      const engine = await launchEngine();
      try {
        const address = pages.coldAddress(name);
        const times = [];
        for (let load = 0; load < SESSION_LOADS; ++load) {
          const page = await opened(engine, address, {});
          times.push((await programFrame(page)) ?? (await firstFrame(page)));
          await page.close();
        }
        ratios.last.push(times.at(-1) / times[0]);
        ratios.slowest.push(Math.max(...times.slice(1)) / times[0]);
      } finally {
        await engine.close();
      }
    }
    results.last[name] = median(ratios.last);
    results.slowest[name] = median(ratios.slowest);
  }
  return results;
}

async function idleAfterKey(engine, pages, count) {
  return rounds(count, pages, async (name) => {
    const page = await opened(engine, pages.address(name), {});
    await page.press(REFUSED_ON_THE_TITLE);
    await sleep(2000);
    const before = descendantsCpuSeconds();
    await sleep(IDLE_SECONDS * 1000);
    const percent = (100 * (descendantsCpuSeconds() - before)) / IDLE_SECONDS;
    await page.close();
    return percent;
  });
}

const ENGINES = [
  ["chromium", (options) => ({ browser: options.chromium })],
  ["firefox", (options) => ({ browser: options.firefox })],
  ["webkit", (options) => ({ driver: options["webkit-driver"], browser: options.minibrowser })],
];

// The measurements of each engine: [what, unit, measure]. slow: the pages
// served over the slow link, and the fetches of the WebAssembly it heard.
function measurementsOf(engine, launchEngine, count, slow, replay) {
  const keys = (slowdown) => (pages) => keyToFrame(engine, pages, count, slowdown);
  const touches = (touch) => (pages) => touchToFrame(engine, pages, count, touch);
  const choice = wordsSwitch(replay);
  const repeated = (touch) => (n) => Array.from({ length: n }, (_, i) => touch(i));
  const load = (options) => (pages) => coldLoad(engine, pages, count, options);
  const fresh = (what, over = null) => (pages) =>
    freshLoads(launchEngine, over ?? pages, count, over ? slow.fetches : () => 0, what);
  const idle = (pages) => idleAfterKey(engine, pages, Math.max(2, count >> 1));
  const common = [
    ["load to the first title frame, cold, in a fresh browser", "ms", fresh("first")],
    ["load to the program's first frame, cold, in a fresh browser", "ms", fresh("program")],
    ["load to the first title frame, slow link, in a fresh browser", "ms", fresh("first", slow.pages)],
    ["load to the program's first frame, slow link, in a fresh browser", "ms", fresh("program", slow.pages)],
    ["fetches of the WebAssembly in a load, slow link", "", fresh("fetches", slow.pages)],
  ];
  if (engine.name === "chromium") {
    return [
      ["key → frame, 1228 × 768", "ms", keys(1)],
      ["the solutions key → frame (search and listing)", "ms", (pages) => solutionsToFrame(engine, pages, count)],
      ["same, CPU slowed 4×", "ms", keys(4)],
      ["same, CPU slowed 6×", "ms", keys(6)],
      ["touch → frame: the key row's ↓ ↑ (a menu move), touch, 1366 × 768", "ms",
        touches(repeated((i) => ({ kind: "key", which: i % 2 === 0 ? "ArrowDown" : "ArrowUp" })))],
      ["touch → frame: a menu item on the picture (its choice's next screen)", "ms",
        touches(repeated(() => ({ kind: "picture", pixel: choice.pixel })))],
      ["touch → frame: a menu item's control (its choice's next screen)", "ms",
        touches(repeated(() => ({ kind: "control", which: choice.at })))],
      ["load to the first title frame, cold", "ms", load({})],
      ["same, CPU slowed 4×", "ms", load({ cpuSlowdown: 4 })],
      ["same, slow 3G", "ms", load({ network: SLOW_3G })],
      ...common,
      ["idle CPU after the first key, all processes", "%", idle],
    ];
  }
  // Both figures of the session from one set of loads.
  let loads = null;
  const session = (which) => async (pages) => {
    loads ??= sessionLoads(launchEngine, pages, Math.max(3, count >> 1));
    return (await loads)[which];
  };
  const sessions = engine.name === "webkit" ? [
    [`${SESSION_LOADS} loads in one browser: the last ÷ the first`, "×", session("last")],
    [`${SESSION_LOADS} loads in one browser: the slowest after the first ÷ the first`, "×", session("slowest")],
  ] : [];
  return [
    ["key → frame, 1228 × 768", "ms", keys(1)],
    ["load to the first title frame, cold", "ms", load({})],
    ...common,
    ...sessions,
    ["idle CPU after the first key, all processes", "%", idle],
  ];
}

async function main() {
  const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: {
      ...Object.fromEntries(["chromium", "firefox", "webkit-driver", "minibrowser", "compare", "engines", "only"]
        .map((name) => [name, { type: "string" }])),
      rounds: { type: "string", default: "5" },
    },
  });
  const [siteDir, replay] = positionals;
  useReplay(replay);
  findKeys();
  const count = Number(options.rounds);
  const root = join(work, "measured");
  cpSync(siteDir, join(root, "page"), { recursive: true });
  cpSync(BARE, join(root, "bare"), { recursive: true });
  // The replay tool's pictures, compressed as a web server would hold them.
  for (const [file, script] of [["title.png", ""], ["title-down.png", "{Down}"]]) {
    const path = join(root, "bare", file);
    execFileSync(replay, ["--png", path, script], { stdio: "ignore" });
    writePng(path, readPng(path));
  }
  // The floor: the bare page with the page's WebAssembly.
  cpSync(BARE, join(root, "floor"), { recursive: true });
  cpSync(join(root, "bare", "title.png"), join(root, "floor", "title.png"));
  cpSync(join(root, "bare", "title-down.png"), join(root, "floor", "title-down.png"));
  const wasm = readdirSync(siteDir).find((file) => file.endsWith(".wasm"));
  cpSync(join(siteDir, wasm), join(root, "floor", wasm));
  const floorPage = join(root, "floor", "index.html");
  writeFileSync(floorPage, readFileSync(floorPage, "utf8").replace("<body>", `<body data-floor="${wasm}">`));
  const names = ["page", "bare", "floor"];
  if (options.compare) {
    cpSync(options.compare, join(root, "before"), { recursive: true });
    names.push("before");
  }
  mkdirSync(root, { recursive: true });
  const server = await serve(root, 0);
  const pages = new Pages(root, `http://127.0.0.1:${server.address().port}/`, names);
  let wasmFetches = 0;
  const slowServer = await serve(root, 0, {
    link: SLOW_LINK,
    heard: (request) => {
      if (request.url.endsWith(".wasm")) wasmFetches += 1;
    },
  });
  const slow = { pages: new Pages(root, `http://127.0.0.1:${slowServer.address().port}/`, names), fetches: () => wasmFetches };
  slow.pages.loads = 100000;  // folders of their own
  const rows = [];
  try {
    for (const [name, binaries] of ENGINES) {
      const paths = binaries(options);
      if (Object.values(paths).some((path) => !path)) continue;
      if (options.engines && !options.engines.split(",").includes(name)) continue;
      const { launch } = await import(`./engines/${name}.mjs`);
      const engine = await launch(paths);
      try {
        for (const [what, unit, measure] of measurementsOf(engine, () => launch(paths), count, slow, replay)) {
          if (options.only && !what.includes(options.only)) continue;
          const result = await measure(pages);
          rows.push({ engine: name, what, unit, ...result });
          console.error(`${name}: ${what}: ${JSON.stringify(result)}`);
        }
      } finally {
        await engine.close();
      }
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
  const figure = (value, unit) => {
    if (value === undefined) return "—";
    if (unit === "%") return `${value.toFixed(2)} %`;
    if (unit === "×") return `${value.toFixed(2)} ×`;
    return unit === "" ? value.toFixed(1) : `${value.toFixed(1)} ms`;
  };
  const header = ["Engine", "What", "The page", "Bare page", "Ratio", "Floor", "Ratio to the floor",
    ...(options.compare ? ["Before", "Ratio before"] : [])];
  console.log(`| ${header.join(" | ")} |`);
  console.log(`|${header.map(() => "---").join("|")}|`);
  // A ratio of two figures; none for figures that are ratios themselves.
  const ratio = (value, base, unit) => (value === undefined || base === undefined || unit === "×" ? "—" :
    `${(value / base).toFixed(2)} ×`);
  for (const row of rows) {
    const cells = [row.engine, row.what, figure(row.page, row.unit), figure(row.bare, row.unit),
      ratio(row.page, row.bare, row.unit), figure(row.floor, row.unit), ratio(row.page, row.floor, row.unit)];
    if (options.compare) cells.push(figure(row.before, row.unit), ratio(row.before, row.bare, row.unit));
    console.log(`| ${cells.join(" | ")} |`);
  }
  console.log(`(medians of ${count} rounds)`);
  rmSync(work, { recursive: true, force: true });
}

await main();
