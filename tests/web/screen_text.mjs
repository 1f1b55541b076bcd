// The screen as text for assistive technology: a region of the page,
// labelled and not shown, that holds the screen's lines, and a live region
// that holds only the lines new since the screen whose text the reader had
// last (a screen that a key typed ahead replaces at once has none). Compared
// with the lines that the replay tool reads out for the same keys; in
// Chromium also as the accessibility tree presents them.
import { accessibilityTree, nameOf } from "./accessibility_tree.mjs";
import { splitKeys } from "./key_scripts.mjs";
import { check } from "./report.mjs";
import { eventually, headless, linesDiffer, sameLines, screenText } from "./screens.mjs";

const REGION_NAME = "テナリカの画面";

export async function checkScreenTextRegions(page) {
  const facts = await page.evaluate(() => {
    const whole = document.getElementById("screen-text");
    const box = whole.getBoundingClientRect();
    return {
      region: [whole.localName, whole.getAttribute("aria-label")],
      size: [box.width, box.height],
      live: document.getElementById("screen-news").getAttribute("aria-live"),
    };
  });
  check("screen as text: a region labelled テナリカの画面, not shown",
    facts.region.join() === `section,${REGION_NAME}` && facts.size.every((side) => side <= 1), JSON.stringify(facts));
  check("screen as text: the news announced politely", facts.live === "polite", JSON.stringify(facts));
}

// The key scripts of the screens of a step: before it, and after each of
// its keys but the last.
function stepScreens(script, before) {
  const keys = splitKeys(script.slice(before.length));
  return keys.slice(0, -1).reduce((screens, key) => [...screens, screens.at(-1) + key], [before]);
}

// Whether the news is right for the screen after the script, the keys of a
// step typed at once after the screen before it: the screen's text is made
// only for a screen that no key typed ahead replaces, so the news holds the
// lines new since one of the step's screens, the last whose text was made.
const newSince = (script, earlier) => {
  const had = new Set(headless(earlier).lines);
  return headless(script).lines.filter((line) => !had.has(line));
};
const rightNews = (news, script, before) =>
  stepScreens(script, before).some((earlier) => sameLines(news, newSince(script, earlier)));

const newsDiffers = (news, script, before) =>
  `shown ${JSON.stringify(news)}; new since the step's screens ` +
  `${JSON.stringify(stepScreens(script, before).map((earlier) => newSince(script, earlier)))}`;

export async function checkNews(page, name, script, before) {
  const { news } = await screenText(page);
  check(`${name}: only the new lines are news`, rightNews(news, script, before), newsDiffers(news, script, before));
}

// Chromium's accessibility tree: the region by its name holds the screen's
// lines, the polite live region the news.
export async function checkAccessibilityTree(page, name, script, before) {
  if (!page.accessibilityTree) return;
  const tree = await accessibilityTree(page);
  const lines = tree.within(tree.find("region", REGION_NAME), "StaticText").map(nameOf);
  const expected = headless(script).lines;
  check(`${name}: the accessibility tree reads the screen`, sameLines(lines, expected), linesDiffer(lines, expected));
  const live = tree.within(tree.withProperty("live", "polite"), "StaticText").map(nameOf);
  const news = live.join("\n").split("\n").filter((line) => line !== "");
  const { news: shown } = await screenText(page);
  check(`${name}: the accessibility tree's live region holds the news`, sameLines(news, shown) &&
    rightNews(news, script, before), `${linesDiffer(news, shown)}; ${newsDiffers(news, script, before)}`);
}

// Once the program has ended, the live region says so, in the words of the
// page's notice.
export async function checkEndAnnounced(page, name) {
  const facts = () => page.evaluate(() => ({
    news: document.getElementById("screen-news").textContent,
    notice: document.querySelector(`#ended p [data-words="${document.body.dataset.words === "easy" ? "easy" : "ordinary"}"]`)
      .textContent,
  }));
  const { news, notice } = await eventually(facts, (found) => found.news === found.notice);
  check(`${name}: the live region says that the program ended`, notice !== "" && news === notice,
    `news ${JSON.stringify(news)}, the notice ${JSON.stringify(notice)}`);
}
