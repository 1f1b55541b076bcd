// What a tablet needs of the page: added to the home screen it opens full
// screen with its icon; it fills the screen without scrolling, bouncing,
// zooming, selecting or callouts; opened from a file it says how to open it.
import { pathToFileURL } from "node:url";
import { check } from "./report.mjs";
import { waitForNotice } from "./notices.mjs";
import { eventually } from "./screens.mjs";

const FROM_FILE = "このページはウェブサーバーから開いてください（ファイルから直接開くと動きません）。";

// In the page: the facts of its home-screen set-up and its style.
async function homeScreenFacts() {
  const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content;
  const imageSize = (src) =>
    new Promise((done) => {
      const image = new Image();
      image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => done("not loaded");
      image.src = src;
    });
  const manifestUrl = document.querySelector('link[rel="manifest"]').href;
  const manifest = await (await fetch(manifestUrl)).json();
  const touchIcon = document.querySelector('link[rel="apple-touch-icon"]');
  const icons = [...manifest.icons, { src: touchIcon.href, sizes: touchIcon.sizes.value }];
  const body = getComputedStyle(document.body);
  const root = getComputedStyle(document.documentElement);
  return {
    capable: [meta("mobile-web-app-capable"), meta("apple-mobile-web-app-capable")],
    display: manifest.display,
    start: new URL(manifest.start_url, manifestUrl).href,
    page: new URL("./", location.href).href,
    icons: await Promise.all(icons.map(async ({ src, sizes }) => ({ sizes, loaded: await imageSize(new URL(src, manifestUrl)) }))),
    viewport: meta("viewport"),
    position: body.position,
    overscroll: [root.overscrollBehavior, body.overscrollBehavior],
    touchAction: body.touchAction,
    userSelect: body.userSelect || body.webkitUserSelect,
    // Safari's alone; the others do not know it.
    callout: CSS.supports("-webkit-touch-callout", "none") ? body.webkitTouchCallout : "none",
  };
}

export async function checkHomeScreen(page) {
  const facts = await page.evaluate(homeScreenFacts);
  const cases = [
    ["opens full screen from the home screen", ["fullscreen", "standalone"].includes(facts.display) &&
      facts.capable.every((value) => value === "yes"), `display ${facts.display}, capable ${facts.capable}`],
    ["starts at the page", facts.start === facts.page, `start ${facts.start}`],
    ["icons load at their sizes", facts.icons.every(({ sizes, loaded }) => sizes === loaded), JSON.stringify(facts.icons)],
    ["reaches under the safe area", /viewport-fit=cover/.test(facts.viewport), facts.viewport],
    ["neither scrolls nor bounces", facts.position === "fixed" && facts.overscroll.every((value) => value === "none"),
      `position ${facts.position}, overscroll ${facts.overscroll}`],
    ["a double tap or a pinch does not zoom", facts.touchAction === "none", `touch-action ${facts.touchAction}`],
    ["a long press selects no text and opens no callout", facts.userSelect === "none" && facts.callout === "none",
      `user-select ${facts.userSelect}, callout ${facts.callout}`],
  ];
  for (const [name, condition, why] of cases) check(`home screen: ${name}`, condition, why);
}

// A screen with rounded corners and a notch, where the engine can emulate
// one (Chromium only): the picture, the controls and the keys stay inside
// its safe area.
export async function checkSafeArea(page) {
  if (!page.emulateSafeArea) return;
  const insets = { top: 24, right: 44, bottom: 20, left: 44 };
  await page.emulateSafeArea(insets);
  const layout = () =>
    page.evaluate(() => ({
      padding: ["Top", "Right", "Bottom", "Left"].map((side) => getComputedStyle(document.body)[`padding${side}`]),
      viewport: { width: innerWidth, height: innerHeight },
      boxes: ["#screen", "#controls", "#keys"].map((css) => document.querySelector(css).getBoundingClientRect().toJSON()),
    }));
  const { viewport, boxes } = await eventually(layout, ({ padding }) => padding.join() === "24px,44px,20px,44px");
  const inside = boxes.every((box) => box.left >= insets.left && box.top >= insets.top &&
    box.right <= viewport.width - insets.right && box.bottom <= viewport.height - insets.bottom);
  check("home screen: keeps inside the safe area", inside, JSON.stringify(boxes));
  await page.emulateSafeArea({ top: 0, right: 0, bottom: 0, left: 0 });
}

// index.html opened as a file: the message, from the page's script where
// the engine runs it from a file (its own notice, #from-file, by the state
// "from-file"), else from the page itself a moment later (#not-started,
// whose advice says the same); and not the program.
export async function checkFromFile(engine, siteDir, viewport) {
  const page = await engine.open(pathToFileURL(`${siteDir}/index.html`).href, viewport);
  const notice = await waitForNotice(page, 15);
  // page.js sets the input on the body before anything else.
  const { ran, state } = await page.evaluate(() => ({
    ran: document.body.dataset.input !== undefined,
    state: document.body.dataset.program,
  }));
  if (ran) check("from a file: the page's script says so", state === "from-file", `state ${state}`);
  check("from a file: says to open the page from a web server", notice?.includes(FROM_FILE), `shown: ${notice}`);
  const program = await page.evaluate(() => typeof globalThis.Module);  // page.js sets it to load the program
  check("from a file: the program is not started", program === "undefined", `Module is ${program}`);
  await page.close();
}
