// The free rule of the numbers' order (order=free): one puzzle played by
// keyboard and one by taps, each checkpoint compared with the headless side
// started with the same link. By keyboard, 1 1 5 8 → 10: the order picked
// by function keys, one pick taken back by Backspace, ８÷（１－１÷５）
// built and judged the first line of the listing of every order, whose
// lines are listed, and another round back at the order screen. By taps,
// 4 3 2 1 → 10: the order picked by taps on its items, a pick taken back by
// a tap on 「１つ戻す」, １＋２＋３＋４ built by the palette's boxes and taps on
// the band (its places those of taps.mjs's exercise), judged and listed.
// Menu items are named by their text, the keys or taps that choose them
// found as the headless side plays (keysAfter); the numbers are typed on
// the on-screen keys where the pupil taps.
import { parseKeys } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { compareScreen, keysAfter, programState } from "./screens.mjs";
import { tapKey } from "./exercise.mjs";
import { showKeyRow } from "./key_row.mjs";
import { paletteBox, tapPicture, twice } from "./taps.mjs";

const LINK = "?order=free";
const ACCEPTED = "{F:訂正しない}10{Enter}{F:訂正しない}{F:表示しない}";
const BY_KEYBOARD = [
  { name: "the title with the rule's item", keys: "" },
  { name: "the order screen", keys: `{F:テナリカ}1{Enter}1{Enter}5{Enter}8{Enter}${ACCEPTED}` },
  { name: "two picked, one taken back", keys: "{F4}{F2}{BS}" },
  { name: "the band in the order picked", keys: "{F1}{F2}{F3}" },
  {
    name: "judged in the order picked",
    keys: "{F:÷}{Right}{Enter}{F:（}{Right}{Right}{Enter}{F:－}{Right}{Right}{Right}{Right}{Enter}{F:÷}" +
      "{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:）}{Right}{Right}{Right}{Right}{Right}{Right}{Right}" +
      "{Right}{Enter}{F:完成}",
  },
  { name: "the listing of every order", keys: "{F:解答を見る}" },
  { name: "another round at the order screen", keys: "{F:同じ値でやり直す}" },
];

// The palette's boxes, and two taps on a place of the band: the places as
// 4 3 2 1 picked as 1 2 3 4 grows are those of taps.mjs's 1 2 3 4.
const BY_TAPS = [
  { name: "the title with the rule's item", keys: "" },
  { name: "the numbers", keys: "{Tap:テナリカ}4{Enter}3{Enter}2{Enter}1{Enter}" },
  { name: "the order screen", keys: "{Tap:訂正しない}10{Enter}{Tap:訂正しない}{Tap:表示しない}" },
  { name: "one picked and taken back", keys: "{Tap:１}{Tap:１つ戻す}" },
  { name: "the band in the order picked", keys: "{Tap:１}{Tap:２}{Tap:３}{Tap:４}" },
  {
    name: "judged in the order picked",
    keys: paletteBox(1) + twice(224) + paletteBox(1) + twice(288) + paletteBox(1) + twice(352) + paletteBox(8),
  },
  { name: "the listing of every order", keys: "{Tap:解答を見る}" },
];

export async function checkFreeOrderByKeyboard(engine, url, viewport) {
  const page = await engine.open(url + LINK, viewport);
  let played = "";
  for (const { name, keys } of BY_KEYBOARD) {
    const pressed = keysAfter(played, keys, LINK);
    for (const key of parseKeys(pressed)) await page.press(key);
    played += pressed;
    await compareScreen(page, `free rule, keyboard: ${name}`, played, LINK);
  }
  check("free rule, keyboard: the program runs on", (await programState(page)) === "waiting", await programState(page));
  await page.close();
}

export async function checkFreeOrderByTaps(engine, url, viewport) {
  const page = await engine.open(url + LINK, viewport);
  await showKeyRow(page);
  let played = "";
  for (const { name, keys } of BY_TAPS) {
    const tapped = keysAfter(played, keys, LINK);
    for (const key of parseKeys(tapped)) await (typeof key === "string" ? tapKey(page, key) : tapPicture(page, key));
    played += tapped;
    await compareScreen(page, `free rule, taps: ${name}`, played, LINK);
  }
  check("free rule, taps: the program runs on", (await programState(page)) === "waiting", await programState(page));
  await page.close();
}
