// A teacher's links: the page opened with a query of its address starts as
// the headless side does with the same query (tenarika_replay --link),
// whether the link can be read or not (a link as a teacher types it, with
// the input method's separators, full-width digits and names, the minus
// sign; misspelt and repeated items); one linked list is played through
// つぎの問題; a lesson keeps its place in the tab: a reload in its middle
// and at its summary goes on where the pupil was, as the headless side
// does with the state the page kept; in easy words the page's own texts
// (the on-screen keys, the screen's name, the notices) and its controls are
// easy too, and follow the title screen's switch.
import { parseKeys } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { compareControls, compareScreen, eventually, headlessLessonState, keysAfter, programState, settled } from "./screens.mjs";

// Links that set a run up, and links that cannot be read (the title screen
// then says what was wrong).
const LINKS = [
  { name: "one puzzle and its target", link: "?q=8,3,8,3&t=24" },
  { name: "the target left at 10", link: "?q=1,1,9,9" },
  { name: "a list, one entry with its own target", link: "?q=1,1,9,9;8,3,8,3=24;2,2,2,4" },
  { name: "signs", link: "?q=%2B1,-2,3,-10" },
  { name: "answers kept back", link: "?q=1,2,3,4&answers=off" },
  { name: "easy words", link: "?q=8,3,8,3=24&words=easy" },
  { name: "a letter", link: "?q=1,1,9,a" },
  { name: "five numbers", link: "?q=1,2,3,4,5" },
  // Five characters: longer than any number the search can take (its 64-bit bound).
  { name: "a number too long", link: "?q=1,1,1,12345" },
  { name: "an empty entry", link: "?q=1,1,9,9;;8,3,8,3" },
  { name: "a plus not written %2B", link: "?q=+1,2,3,4" },
  { name: "an empty target", link: "?q=1,2,3,4&t=" },
  { name: "answers neither off nor on", link: "?answers=maybe" },
  { name: "words other than easy", link: "?words=hard" },
  { name: "commas of the input method", link: "?q=1%E3%80%812%E3%80%813%E3%80%814" },
  { name: "full-width digits and commas", link: "?q=%EF%BC%98%EF%BC%8C%EF%BC%93%EF%BC%8C%EF%BC%98%EF%BC%8C%EF%BC%93&t=24" },
  { name: "blanks and = 24", link: "?q=8,%203,%208,%203%20=%2024" },
  { name: "an arrow for =", link: "?q=8,3,8,3%E2%86%9224" },
  { name: "the minus sign", link: "?q=%E2%88%925,1,1,1" },
  { name: "a full-width item name", link: "?%EF%BD%91=1,2,3,4" },
  { name: "a misspelt item", link: "?q=8,3,8,3=24&answer=off" },
  { name: "a repeated item", link: "?q=1,2,3,4&words=easy&words=easy" },
];

// A list of two: 1 + 2 + 3 + 4 = 10 judged right, then つぎの問題 opens
// the second. Menu items are chosen by their text ("{F:完成}").
const LESSON = "?q=1,2,3,4;8,3,8,3=24";
const LESSON_STEPS = [
  { name: "the first puzzle's numbers", keys: "" },
  { name: "its target", keys: "{F:訂正しない}" },
  {
    name: "judged",
    keys: "{F:訂正しない}{F:表示しない}{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}",
  },
  { name: "the next puzzle", keys: "{F:つぎの問題}" },
];

export async function checkLinks(engine, url, viewport) {
  for (const { name, link } of LINKS) {
    const page = await engine.open(url + link, viewport);
    await compareScreen(page, `link, ${name}: ${link}`, "", link);
    const errors = await page.errors();
    check(`link, ${name}: no page error`, errors.length === 0, errors.join("; "));
    await page.close();
  }
}

export async function checkLinkedLesson(engine, url, viewport) {
  const page = await engine.open(url + LESSON, viewport);
  let played = "";
  for (const { name, keys } of LESSON_STEPS) {
    const pressed = keysAfter(played, keys, LESSON);
    for (const key of parseKeys(pressed)) await page.press(key);
    played += pressed;
    await compareScreen(page, `linked lesson: ${name}`, played, LESSON);
  }
  check("linked lesson: the program runs on", (await programState(page)) === "waiting", await programState(page));
  await page.close();
}

// A lesson of three, each with its own target, kept in the tab: puzzle 1
// solved after a hint, puzzle 2 opened; then a reload goes on at puzzle 2,
// with what was done kept. Puzzles 2 and 3 judged wrong lead to the
// summary, which a reload shows again. Its list is the page's test's
// alone: a tab that stays from test to test (WebKit's) keeps another
// list's state apart.
const KEPT_LESSON = "?q=1,2,3,4=10;2,2,2,4=10;8,3,8,3=24";
const ACCEPTED = "{F:訂正しない}{F:訂正しない}{F:表示しない}";
const RIGHT_FOR_1234 = "{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}";
const WRONG = "{F:×}{Right}{Enter}{F:×}{Right}{Right}{Right}{Enter}{F:×}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}";
const HINT = "{F:ヒントを見る}{Enter}";
const NEXT = "{F:つぎの問題}";
const KEPT_STEPS = [
  { name: "in the middle", keys: ACCEPTED + RIGHT_FOR_1234 + HINT + NEXT },
  { name: "at the summary", keys: ACCEPTED + WRONG + NEXT + ACCEPTED + WRONG + NEXT },
];

async function keptState(page) {
  return page.evaluate(() => {
    const key = Object.keys(sessionStorage).find((name) => name.startsWith("tenarika lesson "));
    return key === undefined ? "" : sessionStorage.getItem(key);
  });
}

export async function checkLessonKept(engine, url, viewport) {
  const page = await engine.open(url + KEPT_LESSON, viewport);
  await settled(page);
  let played = "";
  for (const { name, keys } of KEPT_STEPS) {
    for (const key of parseKeys(keysAfter(played, keys, KEPT_LESSON))) await page.press(key);
    played += keys;
    await settled(page);
    const expected = headlessLessonState(played, KEPT_LESSON);
    const state = await eventually(() => keptState(page), (kept) => kept === expected);
    check(`kept lesson, ${name}: the tab keeps its state`, state === expected, `kept "${state}", headless "${expected}"`);
    await page.reload();
    await compareScreen(page, `kept lesson, ${name}: a reload goes on where the pupil was`, "", KEPT_LESSON, state);
  }
  const errors = await page.errors();
  check("kept lesson: no page error", errors.length === 0, errors.join("; "));
  await page.close();
}

// In the page: the texts of the on-screen keys as they show, the name of
// the screen as text, and the first lines of two notices (the end, and the
// program that could not be loaded) as they would show.
function pageTexts() {
  const shown = (element) =>
    [...element.childNodes]
      .filter((node) => node.nodeType === Node.TEXT_NODE || getComputedStyle(node).display !== "none")
      .map((node) => node.textContent)
      .join("");
  return {
    keys: ["Enter", "Backspace", "Escape"].map((key) => shown(document.querySelector(`#keys [data-key="${key}"]`))),
    screen: document.getElementById("screen-text").getAttribute("aria-label"),
    notices: ["ended", "not-loaded"].map((id) => shown(document.querySelector(`#${id} p`))),
  };
}

const EASY_PAGE = {
  keys: ["きめる", "もどる", "やめる"],
  screen: "テナリカのがめん",
  notices: ["テナリカをおわりました。", "テナリカをよみこめませんでした。"],
};
const ORDINARY_PAGE = {
  keys: ["決定", "戻る", "やめる"],
  screen: "テナリカの画面",
  notices: ["テナリカを終わりました。", "テナリカを読み込めませんでした。"],
};
const SWITCH_WORDS = "{F:ふつうのことば}";  // the title screen's switch, in easy words

export async function checkEasyPage(engine, url, viewport) {
  const page = await engine.open(`${url}?words=easy`, viewport);
  // Compared part by part: an engine may hand the parts back in another order.
  const same = (expected) => (found) =>
    Object.keys(expected).every((part) => JSON.stringify(found?.[part]) === JSON.stringify(expected[part]));
  const easy = await eventually(() => page.evaluate(pageTexts), same(EASY_PAGE));
  check("easy words: the page's own texts", same(EASY_PAGE)(easy), JSON.stringify(easy));
  await compareControls(page, "easy words", "", "?words=easy");
  for (const key of parseKeys(keysAfter("", SWITCH_WORDS, "?words=easy"))) await page.press(key);
  await compareScreen(page, "easy words: switched to the ordinary words", SWITCH_WORDS, "?words=easy");
  await compareControls(page, "easy words: switched to the ordinary words", SWITCH_WORDS, "?words=easy");
  const ordinary = await eventually(() => page.evaluate(pageTexts), same(ORDINARY_PAGE));
  check("easy words: switched, the page's own texts follow", same(ORDINARY_PAGE)(ordinary), JSON.stringify(ordinary));
  await page.close();
}
