// The notices of the page as the pupil sees them: the one shown over the
// picture, or none.
import { setTimeout as sleep } from "node:timers/promises";

// In the page: the text of the notice that shows (displayed and visible),
// or null. Without its style sheet every notice not hidden shows.
function shownNotice() {
  const shown = [...document.querySelectorAll(".notice")].filter((notice) => {
    const style = getComputedStyle(notice);
    return style.display !== "none" && style.visibility === "visible" && notice.getClientRects().length > 0;
  });
  return shown.length === 0 ? null : shown.map((notice) => notice.innerText.trim()).join("\n");
}

export const noticeShown = (page) => page.evaluate(shownNotice);

// The notice once one shows, or null after the seconds given.
export async function waitForNotice(page, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const text = await noticeShown(page).catch(() => null);  // the page may be loading anew
    if (text !== null || Date.now() > until) return text;
    await sleep(200);
  }
}
