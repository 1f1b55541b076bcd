// The screen as text for assistive technology: a region of the page,
// labelled and not shown, that holds the screen's lines, and a live region
// that holds only the lines new since the screen changed last. Compared
// with the lines that the replay tool reads out for the same keys; in
// Chromium also as the accessibility tree presents them.
import { accessibilityTree, nameOf } from "./accessibility_tree.mjs";
import { withoutLastKey } from "./key_scripts.mjs";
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

// The lines of the screen after the script that its screen before the last
// key did not have.
function newLines(script) {
  const before = new Set(headless(withoutLastKey(script)).lines);
  return headless(script).lines.filter((line) => !before.has(line));
}

export async function checkNews(page, name, script) {
  const expected = newLines(script);
  const { news } = await screenText(page);
  check(`${name}: only the new lines are news`, sameLines(news, expected), linesDiffer(news, expected));
}

// Chromium's accessibility tree: the region by its name holds the screen's
// lines, the polite live region the news.
export async function checkAccessibilityTree(page, name, script) {
  if (!page.accessibilityTree) return;
  const tree = await accessibilityTree(page);
  const lines = tree.within(tree.find("region", REGION_NAME), "StaticText").map(nameOf);
  const expected = headless(script).lines;
  check(`${name}: the accessibility tree reads the screen`, sameLines(lines, expected), linesDiffer(lines, expected));
  const live = tree.within(tree.withProperty("live", "polite"), "StaticText").map(nameOf);
  const news = live.join("\n").split("\n").filter((line) => line !== "");
  const newsExpected = newLines(script);
  check(`${name}: the accessibility tree's live region holds the news`, sameLines(news, newsExpected),
    linesDiffer(news, newsExpected));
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
