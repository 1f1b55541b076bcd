// The on-screen key row: it shows where touch is the input (a coarse
// pointer, or once the screen is touched) and goes when a key is typed on
// a keyboard, the picture then refitted to the screen area; its keys'
// names for assistive technology are Japanese.
import { accessibilityTree, nameOf } from "./accessibility_tree.mjs";
import { REFUSED_ON_THE_TITLE } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { eventually, settled } from "./screens.mjs";

// The keys' names by their data-key: digits as themselves.
const KEY_NAMES = {
  ...Object.fromEntries(Array.from({ length: 10 }, (_, n) => [String(n), String(n)])),
  "+": "プラス",
  "-": "マイナス",
  ArrowLeft: "左",
  ArrowRight: "右",
  ArrowUp: "上",
  ArrowDown: "下",
  Enter: "決定",
  Backspace: "戻る",
  Escape: "やめる",
};

// In the page: whether the row shows, the input that the page takes, and
// whether the picture fills the screen area across or down (device pixels).
function keyRowFacts() {
  const area = document.getElementById("screen");
  const shown = document.getElementById("shown");
  const [width, height] = [area.clientWidth, area.clientHeight].map((side) => Math.floor(side * devicePixelRatio));
  return {
    shown: getComputedStyle(document.getElementById("keys")).display !== "none",
    input: document.body.dataset.input,
    fills: shown.width <= width && shown.height <= height && (shown.width >= width - 1 || shown.height >= height - 1),
  };
}

export const keyRowShown = async (page) => (await page.evaluate(keyRowFacts)).shown;

// A point of the viewport on neither the picture nor a key, where a touch
// is no key of the program's.
function besideThePicture() {
  const corners = [[2, 2], [innerWidth - 3, 2], [2, innerHeight - 3], [innerWidth - 3, innerHeight - 3]];
  return corners.find(([x, y]) => !document.elementFromPoint(x, y)?.closest("#shown, button"));
}

export async function touchBesideThePicture(page) {
  const point = await page.evaluate(besideThePicture);
  if (!point) throw new Error("no point beside the picture and the keys");
  await page.tapAt(...point);
}

// Shows the key row where it does not show by itself (a fine pointer): a
// touch beside the picture, as a pupil's first touch. Whether it touched.
export async function showKeyRow(page) {
  if (await keyRowShown(page)) return false;
  await touchBesideThePicture(page);
  return true;
}

export async function checkKeyRow(page, label, shown) {
  const facts = await eventually(() => page.evaluate(keyRowFacts), (found) => found.shown === shown && found.fills);
  const input = shown ? "touch" : "keys";
  check(`${label}: ${shown ? "shows" : "no"} on-screen keys`, facts.shown === shown && facts.input === input,
    JSON.stringify(facts));
  check(`${label}: the picture fills the screen area`, facts.fills, JSON.stringify(facts));
}

// On the title screen: a key typed on the keyboard (a digit past its
// items, which it refuses) puts the row aside, a touch brings it back.
export async function checkKeyRowFollowsInput(engine, page) {
  await page.press(REFUSED_ON_THE_TITLE);
  await settled(page);
  await checkKeyRow(page, "after a key on the keyboard", false);
  if (!engine.touch) return;
  await touchBesideThePicture(page);
  await checkKeyRow(page, "after a touch", true);
}

// The name of each on-screen key as assistive technology reads it: from
// the accessibility tree where the engine gives it, else from the page.
export async function checkKeyNames(page) {
  const keys = await page.evaluate(() =>
    [...document.querySelectorAll("#keys button")].map((button) => ({
      key: button.dataset.key,
      name: button.getAttribute("aria-label") ?? button.innerText.trim(),
    })));
  let names = keys.map(({ name }) => name);
  if (page.accessibilityTree) {
    const tree = await accessibilityTree(page);
    names = tree.within(tree.find("navigation", "キー"), "button").map(nameOf);
  }
  const expected = keys.map(({ key }) => KEY_NAMES[key]);
  check("on-screen keys: Japanese names", JSON.stringify(names) === JSON.stringify(expected),
    `named ${JSON.stringify(names)}, not ${JSON.stringify(expected)}`);
}
