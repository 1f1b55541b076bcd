// A teacher's links: the page opened with a query of its address starts as
// the headless side does with the same query (tenarika_replay --link),
// whether the link can be read or not; one linked list is played through
// つぎの問題; in easy words the page's own texts (the on-screen keys, the
// screen's name, the notices) are easy too, and follow the title screen's
// switch.
import { parseKeys } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { compareScreen, eventually, keysAfter, programState } from "./screens.mjs";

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
  { name: "four characters", link: "?q=1,1,1,1234" },
  { name: "an empty entry", link: "?q=1,1,9,9;;8,3,8,3" },
  { name: "a plus not written %2B", link: "?q=+1,2,3,4" },
  { name: "an empty target", link: "?q=1,2,3,4&t=" },
  { name: "answers neither off nor on", link: "?answers=maybe" },
  { name: "words other than easy", link: "?words=hard" },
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
  for (const key of parseKeys(keysAfter("", SWITCH_WORDS, "?words=easy"))) await page.press(key);
  await compareScreen(page, "easy words: switched to the ordinary words", SWITCH_WORDS, "?words=easy");
  const ordinary = await eventually(() => page.evaluate(pageTexts), same(ORDINARY_PAGE));
  check("easy words: switched, the page's own texts follow", same(ORDINARY_PAGE)(ordinary), JSON.stringify(ordinary));
  await page.close();
}
