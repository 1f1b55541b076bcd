// The whole exercise that every engine plays, once by keyboard and once by
// the on-screen keys, each checkpoint compared with the headless picture
// and screen text; at some of them also the news of the screen as text
// and, in Chromium, the accessibility tree.
import { check } from "./report.mjs";
import { parseKeys, withoutFunctionKeys } from "./key_scripts.mjs";
import { showKeyRow } from "./key_row.mjs";
import { checkRedrawn, compareScreen, keysAfter, programState, settled } from "./screens.mjs";
import { checkAccessibilityTree, checkEndAnnounced, checkNews } from "./screen_text.mjs";

const RIGHT_7 = "{Right}".repeat(7);

// The exercise 1, 2, 3, 4 -> 10 with every key the program uses, from the
// title to "終わり": a syntax error (a closing parenthesis too many), kept
// for mending and mended in delete mode, the working, a hint, the solutions
// over two pages and the plain listing; then the puzzle levels, and back
// to the title from a puzzle, which the page draws from its own seed.
// Menu items are chosen by their text ("{F:完成}"), the keys that choose
// them found as the headless side plays (keysAfter). keypad: digits, signs
// and Enter typed on the keypad; keyboardOnly: keys that the on-screen keys
// have not, played by keyboard alone; readOut: the news
// and the accessibility tree checked; redrawn: the shown picture, drawn a
// changed rectangle at a time, checked against the picture drawn whole.
const EXERCISE = [
  { name: "title", keys: "" },
  { name: "menu-by-arrows", keys: "{Down}{Down}{Up}", readOut: true },
  { name: "exercise-by-function-key", keys: "{Down}{F:テナリカ}" },
  { name: "signs-and-backspace", keys: "+-5{BS}", keypad: true },
  { name: "numbers", keys: "{BS}{BS}1{Enter}2{Enter}3{Enter}4{Enter}", keypad: true, readOut: true },
  { name: "target", keys: "{F:訂正しない}10{Enter}{F:訂正しない}{Down:表示する}" },
  {
    name: "expression-with-escape",
    keys: "{F:－}{Right}{Right}{Left}{Esc}{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}",
  },
  { name: "syntax-error", keys: `{F:）}${RIGHT_7}{Enter}{F:完成}` },
  { name: "syntax-error-kept", keys: "{Enter}" },
  { name: "deleted", keys: `{F:取消}${RIGHT_7}{Enter}` },
  { name: "right-with-ring", keys: "{F:完成}", readOut: true, redrawn: true },
  // The judged expression mended: its first ＋ taken out and － typed in its
  // place (the key row's －), judged, 完成 pressed again, which mends it
  // again, and ＋ typed back; on the keyboard also （ and ） typed and put
  // first and last by Home and End.
  { name: "mend", keys: "{F:式をなおす}", readOut: true },
  { name: "mend-with-a-typed-sign", keys: "{F:取消}{Enter}-{Right}{Enter}" },
  { name: "mended-and-judged", keys: "{F:完成}" },
  { name: "complete-pressed-twice", keys: "{F:完成}" },
  { name: "mended-back", keys: "{F:取消}{Enter}+{Right}{Enter}{F:完成}" },
  { name: "mended-by-home-and-end", keys: "{F:式をなおす}({Home}{Enter}){End}{Enter}{F:完成}", keyboardOnly: true },
  { name: "working", keys: "{F:計算の順番を見る}" },
  { name: "working-done", keys: "{Enter}" },
  { name: "hint", keys: "{F:ヒントを見る}", readOut: true },
  { name: "hint-done", keys: "{Enter}" },
  { name: "solutions", keys: "{F:解答を見る}", readOut: true, redrawn: true },
  { name: "solutions-last-page", keys: "{Enter}" },
  { name: "plain-listing", keys: "{F:同じ式をまとめて見る}", readOut: true },
  { name: "main-menu", keys: "{F:メインメニューへ}" },
  { name: "puzzle-levels", keys: "{F:おまかせ問題}", readOut: true },
  { name: "main-menu-from-a-puzzle", keys: "{F:ふつう}{F:メインメニューへ}" },
];
const END = "{F:終わり}";

async function checkReadOut(page, name, script) {
  await checkNews(page, name, script);
  await checkAccessibilityTree(page, name, script);
}

export async function playByKeyboard(page) {
  // Every key of the exercise is the program's, so the browser's own meaning
  // of none of them (F5 reload, F1 help, Backspace back, arrows scrolling)
  // may happen: a listener after the page's sees whether it was prevented.
  await page.evaluate(() => {
    window.keysLeftToTheBrowser = [];
    window.addEventListener("keydown", (event) => event.defaultPrevented || keysLeftToTheBrowser.push(event.key));
  });
  let played = "";
  for (const { name, keys, keypad, readOut, redrawn } of EXERCISE) {
    const pressed = keysAfter(played, keys);
    for (const key of parseKeys(pressed)) await page.press(key, { keypad });
    played += pressed;
    await compareScreen(page, `keyboard: ${name}`, played);
    if (readOut) await checkReadOut(page, `keyboard: ${name}`, played);
    if (redrawn) await checkRedrawn(page, `keyboard: ${name}`);
  }
  for (const key of parseKeys(keysAfter(played, END))) await page.press(key);
  await settled(page);
  const left = await page.evaluate(() => keysLeftToTheBrowser);
  check("keyboard: the browser's meaning of the keys is prevented", left.length === 0, `not for ${left.join(" ")}`);
  check("keyboard: 終わり ends the program", (await programState(page)) === "ended", await programState(page));
  await checkEndAnnounced(page, "keyboard: 終わり");
}

export async function tapKey(page, key) {
  await page.tap(`#keys button[data-key="${key}"]`);
}

export async function playByTouch(page) {
  await showKeyRow(page);
  let played = "";
  for (const { name, keys } of EXERCISE.filter((step) => !step.keyboardOnly)) {
    const touched = withoutFunctionKeys(keysAfter(played, keys));
    for (const key of parseKeys(touched)) await tapKey(page, key);
    played += touched;
    await compareScreen(page, `on-screen keys: ${name}`, played);
  }
  for (const key of parseKeys(withoutFunctionKeys(keysAfter(played, END)))) await tapKey(page, key);
  await settled(page);
  check("on-screen keys: 終わり ends the program", (await programState(page)) === "ended", await programState(page));
}
