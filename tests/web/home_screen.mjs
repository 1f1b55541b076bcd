// What a tablet needs of the page: added to the home screen it opens full
// screen with its icon; it fills the screen without scrolling, bouncing,
// zooming, selecting or callouts; opened from a file it says how to open it.
import { pathToFileURL } from "node:url";
import { check } from "./report.mjs";
import { waitForNotice } from "./notices.mjs";
import { eventually } from "./screens.mjs";

const FROM_FILE = "フォルダーごと学校のウェブサーバーにコピーして、そこから開いてください。";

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

// In the page: what shows of it besides the notice that shows (the
// elements of the body displayed and visible, by their id), and whether
// that notice is styled: over the page in the program's colours and the
// notices' size, not the browser's plain text.
function fromFileFacts() {
  const visible = (element) => {
    const style = getComputedStyle(element);
    return style.display !== "none" && style.visibility === "visible" && element.getClientRects().length > 0;
  };
  const notice = document.getElementById("from-file");
  const style = getComputedStyle(notice);
  const [red, green, blue, alpha = 1] = (style.backgroundColor.match(/[\d.]+/g) ?? []).map(Number);
  return {
    others: [...document.body.children].filter((element) => element !== notice && visible(element))
      .map((element) => element.id || element.tagName),
    styled: Math.max(red, green, blue) < 40 && alpha > 0.5 && parseFloat(style.fontSize) >= 20,
    style: `${style.backgroundColor}, ${style.fontSize}`,
    ran: document.body.dataset.notice !== undefined,
    state: document.body.dataset.notice,
  };
}

// The page and the link maker opened as files: one notice, styled, in
// plain words, and nothing else; not the program. The page's script sets
// it where the engine runs it from a file; elsewhere (Chromium refuses a
// script or style sheet checked against its hash from a file) the page's
// unchecked style sheet shows it at once.
export async function checkFromFile(engine, siteDir, viewport) {
  for (const file of ["index.html", "teacher.html"]) {
    const page = await engine.open(pathToFileURL(`${siteDir}/${file}`).href, viewport);
    const notice = await waitForNotice(page, 15);
    check(`from a file, ${file}: says to copy the folder to a web server`, notice?.includes(FROM_FILE),
      `shown: ${notice}`);
    // The page's script, where it ran, names its notice on the body.
    const facts = await page.evaluate(fromFileFacts);
    if (facts.ran) check(`from a file, ${file}: the page's script says so`, facts.state === "from-file", `state ${facts.state}`);
    check(`from a file, ${file}: the notice alone`, facts.others.length === 0, `also shown: ${facts.others}`);
    check(`from a file, ${file}: the notice styled`, facts.styled, facts.style);
    const program = await page.evaluate(() => typeof globalThis.Module);  // page.js sets it to load the program
    check(`from a file, ${file}: the program is not started`, program === "undefined", `Module is ${program}`);
    await page.close();
  }
}
