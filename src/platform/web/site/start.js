// The first of the page's scripts, before the program's loader and the
// page's own script:
// - It fetches the program's WebAssembly, once, and leaves the response to
//   come on its element (#program-code) for the compile (load.js): a fetch
//   ahead that the page then made again, as a preload is in WebKit, would
//   cost it twice on a slow link.
// - It has the picture of the title screen shown for the first frame where
//   the link's first screen is the title (page.js shows it before the
//   program starts): in the words of the link, and for no link that sets
//   up more than the words.
// - If the page's script could not run (missing, or half-written while a
//   new build is copied to the server, and so refused by its hash), nothing
//   of the page would ever try again. Once the document's scripts have
//   run, this one looks whether the page's script started, and if not has
//   the page load again a few seconds later, that script fetched afresh, a
//   number of times (retry.js); meanwhile the page says that it is loading,
//   and after the last try that it could not start, with a link to open it
//   again.
import { loadAgainLater } from "./retry.js";

const code = document.getElementById("program-code");
code.response = fetch(code.content, { credentials: "same-origin" });
code.response.catch(() => {});  // a failure is load.js's to tell, not a fault of the page

// The ordinary title comes at once with the page (index.html fetches it
// ahead), the easy one from here; where the ordinary one is not shown, it
// is taken all the same, so that the browser sees no fetch ahead wasted.
const TITLES = { "": "title.png", "?words=easy": "title-easy.png" };
const title = TITLES[location.search];
if (title) document.getElementById("title-ahead").src = title;
if (title !== "title.png") new Image().src = "title.png";

document.addEventListener("DOMContentLoaded", () => {
  if (document.body.dataset.program !== undefined) return;  // the page's script runs
  const script = document.getElementById("page-script");
  if (loadAgainLater([script.src])) document.body.dataset.notice = "loading";
});
