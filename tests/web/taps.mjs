// The whole exercise played by taps on the picture wherever the program
// takes them (menus, the palette's boxes, the expression band, waits for
// any key) and the on-screen keys for the numbers; each checkpoint
// compared with the headless side playing the same taps ({Tap X,Y}). Then
// what taps must never do: select text, zoom or scroll the page.
import { parseKeys, tap } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { compareScreen, HEIGHT, keysAfter, programState, settled, WIDTH } from "./screens.mjs";
import { tapKey } from "./exercise.mjs";
import { KEY, programKey, tapKey as tapCode } from "./site_keys.mjs";

// The palette's nine boxes along the bottom, 50 pixels wide, the sixth and
// those after it 10 pixels further right.
export const paletteBox = (k) => tap((k - 1) * 55 + (k <= 5 ? 0 : 10) + 25, 390);
// The expression band, y 120 to 168; its elements 16 pixels a character
// from x 200, each followed by a gap of 16, where the cursor stands.
const band = (x) => tap(x, 144);
export const twice = (x) => band(x) + band(x);
// A wait for any key takes a tap anywhere.
const anywhere = tap(320, 300);

// The band's places as 1 2 3 4 grows: 224 after the 1; 288 and 352 before
// the 3 and the 4 once the ＋ before them have come in; 416 after
// 1＋2＋3＋4, and 432 the middle of the ） put there; 184 before the first. A menu's item is
// tapped by its text ("{Tap:解答を見る}"), where the headless side finds it
// (keysAfter).
const EXERCISE = [
  { name: "title", keys: "" },
  { name: "exercise-by-tap", keys: "{Tap:テナリカ}" },
  { name: "numbers", keys: "1{Enter}2{Enter}3{Enter}4{Enter}" },
  { name: "numbers-accepted", keys: "{Tap:訂正しない}" },
  { name: "target", keys: "10{Enter}{Tap:訂正しない}" },
  { name: "value-shown", keys: "{Tap:表示する}" },
  { name: "palette-box", keys: paletteBox(1) },
  { name: "cursor-moved-by-tap", keys: band(224) },
  { name: "inserted-by-second-tap", keys: band(224) },
  { name: "expression", keys: paletteBox(1) + twice(288) + paletteBox(1) + twice(352) },
  { name: "syntax-error", keys: paletteBox(6) + twice(416) + paletteBox(8) },
  { name: "syntax-error-kept", keys: anywhere },
  { name: "delete-highlight-by-tap", keys: paletteBox(7) + band(432) },
  { name: "deleted-by-second-tap", keys: band(432) },
  { name: "right-with-ring", keys: paletteBox(8) },
  // The judged expression mended: （ first, where the cursor starts, and ）
  // at the end of （1＋2＋3＋4, 448; then 完成 tapped twice, the second tap
  // on the judged screen passing.
  { name: "mend-by-tap", keys: "{Tap:式をなおす}" },
  { name: "mend-opened-first", keys: paletteBox(5) + band(184) },
  { name: "mend-closed-at-the-end", keys: paletteBox(6) + twice(448) },
  { name: "mended-and-judged", keys: paletteBox(8) },
  { name: "complete-tapped-twice", keys: paletteBox(8) },
  { name: "working", keys: "{Tap:計算の順番を見る}" },
  { name: "working-done", keys: anywhere },
  { name: "hint", keys: "{Tap:ヒントを見る}" },
  { name: "hint-done", keys: anywhere },
  { name: "solutions", keys: "{Tap:解答を見る}" },
  { name: "solutions-last-page", keys: anywhere },
  { name: "plain-listing", keys: "{Tap:同じ式をまとめて見る}" },
  { name: "main-menu", keys: "{Tap:メインメニューへ}" },
  { name: "puzzle-levels", keys: "{Tap:おまかせ問題}" },
  { name: "main-menu-from-a-puzzle", keys: "{Tap:ふつう}{Tap:メインメニューへ}" },
];
const END = "{Tap:終わり}";

// In the page: the viewport point, in whole CSS pixels where the picture's
// pixels are a CSS pixel or more, inside the picture's pixel (x, y), once
// the layout has settled (the key row may just have come).
async function pointOfPixel({ x, y }) {
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  const box = document.getElementById("shown").getBoundingClientRect();
  const inside = (start, size, pixel, count) => {
    const [from, to] = [start + (pixel * size) / count, start + ((pixel + 1) * size) / count];
    const whole = [Math.round((from + to) / 2), Math.ceil(from)].find((point) => point >= from && point < to);
    return whole ?? (from + to) / 2;
  };
  return [inside(box.left, box.width, x, 640), inside(box.top, box.height, y, 400)];
}

export async function tapPicture(page, pixel) {
  if (pixel.x >= WIDTH || pixel.y >= HEIGHT) throw new Error(`no pixel ${pixel.x},${pixel.y}`);
  await page.tapAt(...(await page.evaluate(pointOfPixel, pixel)));
}

// In the page: the program's keys as it takes them, from Module.page,
// where the program asks for each; from the second on, since the program
// already waits for the first.
function recordKeysTaken() {
  window.keysTaken = [];
  const nextKey = Module.page.nextKey;
  Module.page.nextKey = async () => {
    const key = await nextKey();
    keysTaken.push(key);
    return key;
  };
}

// The program's key for each key of the play: a tap's is its pixel's.
const programKeys = (keys) => keys.map((key) => (typeof key === "string" ? programKey({ key }) : tapCode(key.x, key.y)));

// A double tap on the text of the notice that the end shows.
async function doubleTapText(page) {
  const [x, y] = await page.evaluate(() => {
    const box = document.querySelector("#ended p").getBoundingClientRect();
    return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
  });
  await page.tapAt(x, y);
  await page.tapAt(x, y);
}

export async function playByTaps(page) {
  await page.evaluate(recordKeysTaken);
  let played = "";
  for (const { name, keys } of EXERCISE) {
    const tapped = keysAfter(played, keys);
    for (const key of parseKeys(tapped)) await (typeof key === "string" ? tapKey(page, key) : tapPicture(page, key));
    played += tapped;
    await compareScreen(page, `taps: ${name}`, played);
  }
  const end = keysAfter(played, END);
  for (const key of parseKeys(end)) await tapPicture(page, key);
  await settled(page);
  check("taps: 終わり ends the program", (await programState(page)) === "ended", await programState(page));
  // The word that touch is the input, which the first tap of a page begun
  // with a mouse sends, is no key of the play.
  const inputs = [KEY.keysInput, KEY.touchInput];
  const taken = (await page.evaluate(() => keysTaken)).filter((key) => !inputs.includes(key));
  const expected = programKeys(parseKeys(played + end)).slice(1);
  const first = expected.findIndex((key, at) => taken[at] !== key);
  check("taps: each tap is the key of the picture pixel under it", first < 0 && taken.length === expected.length,
    `key ${first} is ${taken[first]}, not ${expected[first]} (${taken.length} keys taken, ${expected.length} played)`);
  await doubleTapText(page);
  const facts = await page.evaluate(() => ({
    selected: String(getSelection()),
    scroll: [scrollX, scrollY, document.body.scrollTop, document.getElementById("screen").scrollTop],
    scale: visualViewport.scale,
  }));
  check("taps: select no text", facts.selected === "", JSON.stringify(facts));
  check("taps: neither zoom nor scroll the page", facts.scale === 1 && facts.scroll.every((offset) => offset === 0),
    JSON.stringify(facts));
}
