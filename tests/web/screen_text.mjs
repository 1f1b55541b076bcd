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
// step typed at once after the screen before it. The screen's text is made
// only for a screen that no key typed ahead replaces (and for one that a
// key shows for a moment, as the judgement before its menu), so the news
// holds the lines new since the screen the reader had last: lines of the
// screen, in its order, and among them every line that none of the step's
// screens before had.
function rightNews(news, script, before) {
  const lines = headless(script).lines;
  const had = new Set(stepScreens(script, before).flatMap((earlier) => headless(earlier).lines));
  const inOrder = news.every((line, at) => at === 0 || lines.indexOf(news[at - 1]) < lines.indexOf(line));
  return news.every((line) => lines.includes(line)) && inOrder &&
    lines.filter((line) => !had.has(line)).every((line) => news.includes(line));
}

const newsDiffers = (news, script, before) => {
  const had = new Set(stepScreens(script, before).flatMap((earlier) => headless(earlier).lines));
  return `shown ${JSON.stringify(news)}; the screen ${JSON.stringify(headless(script).lines)}, ` +
    `new to the step ${JSON.stringify(headless(script).lines.filter((line) => !had.has(line)))}`;
};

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
