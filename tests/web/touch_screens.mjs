// The page on the touch screens that pupils have, each laid out for its
// shape: a phone and an iPad upright, an iPad across and a Chromebook. On
// each a teacher's linked puzzle is confirmed, built and judged right by
// taps on the page's controls and on-screen keys alone, each checkpoint
// compared with the headless side (the picture, the screen as text, and
// the controls against the screen's choices); at every one each target
// shows whole, at least 44 × 44 CSS pixels, and nothing scrolls. Halfway the
// screen is turned and turned back, and the page lays itself out again.
// The end's notice and its button are measured too. Reports the picture's
// share of each screen.
import { setTimeout as sleep } from "node:timers/promises";
import { accessibilityTree, nameOf } from "./accessibility_tree.mjs";
import { tapKey } from "./exercise.mjs";
import { parseKeys } from "./key_scripts.mjs";
import { showKeyRow } from "./key_row.mjs";
import { check, figure } from "./report.mjs";
import { compareControls, compareScreen, eventually, programState, settled } from "./screens.mjs";

export const TOUCH_SCREENS = {
  phone: { label: "phone upright 390 × 844", width: 390, height: 844 },
  ipadUpright: { label: "iPad upright 820 × 1180", width: 820, height: 1180 },
  ipadAcross: { label: "iPad across 1180 × 820", width: 1180, height: 820 },
  chromebook: { label: "Chromebook 1366 × 768", width: 1366, height: 768 },
};

// Upright the picture takes at least this share of the width; across, at
// least this share of the size it would have alone on the screen.
const UPRIGHT_WIDTH_SHARE = 0.95;
const ACROSS_SHARE = 0.9;
const SMALLEST_TARGET = 44;

// ８÷（３－８÷３）＝２４ from a teacher's link, the first of its two puzzles
// (a list of this check's own: a tab that stays from check to check, as
// WebKit's does, keeps another list's place apart). A step taps controls,
// by their text, and on-screen keys, by their key script. The cursor
// starts before the first number: a symbol placed at place n takes n
// presses of →.
export const LINK = "?q=8,3,8,3=24;2,2,2,4";
const control = (text) => ({ control: text });
const placed = (symbol, place) => [control(symbol), { keys: `${"{Right}".repeat(place)}{Enter}` }];
export const ROAD = [
  { name: "the numbers confirmed", taps: [control("訂正しない")] },
  { name: "the target confirmed", taps: [control("訂正しない")] },
  { name: "the value hidden", taps: [control("表示しない")] },
  { name: "÷ placed", taps: placed("÷", 1) },
  { name: "（ placed", taps: placed("（", 2), turn: true },
  { name: "－ placed", taps: placed("－", 4) },
  { name: "÷ placed again", taps: placed("÷", 6) },
  { name: "） placed", taps: placed("）", 8) },
  { name: "judged right", taps: [control("完成")], right: "正解" },
  // 完成's control tapped again, as a pupil's second tap: its place is
  // 式をなおす now, which brings the expression back to be mended.
  { name: "完成's place tapped again: the expression to mend", taps: [{ again: "式をなおす" }] },
  { name: "judged again", taps: [control("完成")], right: "正解" },
  { name: "back on the title", taps: [control("メインメニューへ")] },
];
// 終わり in the middle of the lesson, and the question's 終わる.
const END = [control("終わり"), control("終わる")];

// In the page: the layout's facts, in CSS pixels: the viewport, whether the
// page or its panels overflow, the picture, and every target shown (the
// controls that offer a choice, the on-screen keys, a notice's button).
function layoutFacts() {
  const box = (element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return { left, top, width, height };
  };
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden";
  const overflows = (element) => element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight;
  const targets = [...document.querySelectorAll("#controls button, #keys button, .notice .again")].filter(shown);
  return {
    viewport: { width: innerWidth, height: innerHeight },
    overflowing: [document.documentElement, document.body, ...document.querySelectorAll("#controls, #keys")]
      .filter(overflows).map((element) => element.id || element.localName),
    scrolled: [scrollX, scrollY, document.body.scrollTop, document.body.scrollLeft].some((offset) => offset !== 0),
    picture: box(document.getElementById("shown")),
    area: box(document.getElementById("screen")),
    controls: shown(document.getElementById("controls")) && shown(document.getElementById("keys")),
    targets: targets.map((target) => ({ text: target.innerText.trim(), ...box(target) })),
    notice: targets.some((target) => target.matches(".notice .again")),
  };
}

const described = (target) =>
  `${target.text} ${target.width.toFixed(0)} × ${target.height.toFixed(0)} at ${target.left.toFixed(0)},${target.top.toFixed(0)}`;

// Every target whole on the screen and at least 44 × 44; nothing scrolls.
function checkTargets(facts, name) {
  const { viewport } = facts;
  const cut = facts.targets.filter((target) => target.left < 0 || target.top < 0 ||
    target.left + target.width > viewport.width + 0.5 || target.top + target.height > viewport.height + 0.5);
  check(`${name}: nothing scrolls, nothing is cut`, !facts.scrolled && facts.overflowing.length === 0 && cut.length === 0,
    `overflowing ${facts.overflowing.join(" ")}; cut ${cut.map(described).join(", ")}`);
  const small = facts.targets.filter((target) => target.width < SMALLEST_TARGET || target.height < SMALLEST_TARGET);
  check(`${name}: every target at least ${SMALLEST_TARGET} × ${SMALLEST_TARGET}`, facts.targets.length > 0 && small.length === 0,
    small.length ? small.map(described).join(", ") : "no target shown");
}

// Whether the picture has been fitted to its area: as large as fits.
function fitted({ picture, area }) {
  return picture.width <= area.width + 0.5 && picture.height <= area.height + 0.5 &&
    (picture.width >= area.width - 1 || picture.height >= area.height - 1);
}

// The layout once it has settled (the picture fitted to its area): the
// controls and the keys shown, every target whole and big enough, and on a
// pupil's screen (share) the picture as large as its shape asks. Reports
// the picture's share.
async function checkLayout(page, name, { share: asked = true } = {}) {
  const facts = await eventually(() => page.evaluate(layoutFacts), (found) => found.controls && fitted(found));
  const { viewport, picture } = facts;
  check(`${name}: the controls and the on-screen keys show, the picture fitted beside them`,
    facts.controls && fitted(facts), JSON.stringify({ picture, area: facts.area }));
  checkTargets(facts, name);
  const upright = viewport.height >= viewport.width;
  const alone = Math.min(viewport.width / 640, viewport.height / 400);
  const widthShare = picture.width / viewport.width;
  const share = upright ? widthShare : picture.width / 640 / alone;
  const least = upright ? UPRIGHT_WIDTH_SHARE : ACROSS_SHARE;
  const what = upright ? "of the width" : "of its size alone on the screen";
  if (asked) {
    check(`${name}: the picture takes at least ${least * 100} % ${what}`, share >= least - 1e-9,
      `${(share * 100).toFixed(1)} %: ${picture.width.toFixed(0)} × ${picture.height.toFixed(0)}`);
  }
  const percent = (part) => `${(part * 100).toFixed(0)} %`;
  figure(`${name}: the picture ${picture.width.toFixed(0)} × ${picture.height.toFixed(0)} CSS px: ` +
    `${percent(widthShare)} of the width, ${percent(picture.height / viewport.height)} of the height, ` +
    `${percent((picture.width * picture.height) / (viewport.width * viewport.height))} of the screen, ` +
    `${percent(picture.width / 640 / alone)} of its size alone on it`);
}

// In the page: the middle of the control that shows the text, or of the
// control at a place (its place among them), the pixel it taps, its place
// and its text.
function controlPoint({ text, place }) {
  const buttons = [...document.querySelectorAll("#controls button")];
  const at = text === undefined ? place : buttons.findIndex((found) => found.textContent === text);
  const button = buttons[at];
  if (!button || !button.dataset.tap) return null;
  const box = button.getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2, tap: button.dataset.tap, place: at,
    text: button.textContent };
}

// Taps the control that shows the text, or the one at a place, once the
// program waits with its screen; returns the key script of the tap on the
// picture that the control makes, its place and its text.
async function tapControlFound(page, found) {
  await settled(page);
  const point = await page.evaluate(controlPoint, found);
  if (!point) throw new Error(`no control ${JSON.stringify(found)}`);
  await page.tapAt(point.x, point.y);
  return { script: `{Tap ${point.tap}}`, place: point.place, text: point.text };
}

export async function tapControl(page, text) {
  return (await tapControlFound(page, { text })).script;
}

// A phone held across has no room for the controls and the picture at its
// size alone: its share is reported, not asked.
async function turn(page, name, { width, height }) {
  await page.resize(height, width);
  await checkLayout(page, `${name}, turned`, { share: false });
  await page.resize(width, height);
  await checkLayout(page, `${name}, turned back`);
}

// A step's tap "again" taps the control at the place of the control tapped
// last, which must show the text it names.
async function playRoad(page, name, screen) {
  let played = "";
  let lastPlace;
  for (const step of ROAD) {
    const checkpoint = `${name}: ${step.name}`;
    for (const tap of step.taps) {
      if (tap.control || tap.again) {
        const tapped = await tapControlFound(page, tap.control ? { text: tap.control } : { place: lastPlace });
        if (tap.again) check(`${checkpoint}: the place shows ${tap.again}`, tapped.text === tap.again, tapped.text);
        played += tapped.script;
        lastPlace = tapped.place;
      } else {
        for (const key of parseKeys(tap.keys)) await tapKey(page, key);
      }
      played += tap.keys ?? "";
    }
    await compareScreen(page, checkpoint, played, LINK);
    await compareControls(page, checkpoint, played, LINK);
    checkTargets(await page.evaluate(layoutFacts), checkpoint);
    if (step.right) {
      const lines = await page.evaluate(() => [...document.querySelectorAll("#screen-text p")].map((line) => line.textContent));
      check(`${checkpoint}: ${step.right}`, lines.includes(step.right), lines.join(" / "));
    }
    if (step.turn) await turn(page, name, screen);
  }
  for (const tap of END) await tapControl(page, tap.control);
  // The touch's click, which the notice must not take for its button: a
  // page started again answers after a while, or not at all.
  const ended = async () => {
    await settled(page);
    await sleep(500);
    return programState(page);
  };
  const state = await ended().catch(() => "started again");
  check(`${name}: 終わり by its control ends the program, its touch starts nothing again`, state === "ended", state);
  const notice = await eventually(() => page.evaluate(layoutFacts), (facts) => facts.notice);
  check(`${name}: the end's notice shows its button`, notice.notice, "no button shown");
  checkTargets(notice, `${name}: the end's notice`);
}

// Assistive technology reads each choice once: in the screen as text, which
// names it, not again as a control (Chromium's accessibility tree).
async function checkControlsHidden(page, name) {
  if (!page.accessibilityTree) return;
  const tree = await accessibilityTree(page);
  const texts = new Set((await pageControlTexts(page)));
  const named = tree.every("button").map(nameOf).filter((button) => texts.has(button));
  const read = tree.within(tree.find("region", "テナリカの画面"), "StaticText").map(nameOf);
  check(`${name}: each choice read once, in the screen as text, not as a control`,
    texts.size > 0 && named.length === 0 && [...texts].every((text) => read.some((line) => line.includes(text))),
    `buttons named ${named.join(" ")}; read ${read.join(" / ")}`);
}

const pageControlTexts = (page) =>
  page.evaluate(() => [...document.querySelectorAll("#controls button")].map((button) => button.textContent)
    .filter((text) => text !== ""));

// The road on each screen named, in the engine.
export async function checkTouchScreens(engine, url, screens) {
  for (const screen of screens) {
    const name = `touch, ${screen.label}`;
    const page = await engine.open(url + LINK, { width: screen.width, height: screen.height, deviceScaleFactor: 2, touch: true });
    await settled(page);
    await showKeyRow(page);
    await checkLayout(page, name);
    await checkControlsHidden(page, name);
    await playRoad(page, name, screen);
    const errors = await page.errors();
    check(`${name}: no page error`, errors.length === 0, errors.join("; "));
    await page.close();
  }
}
