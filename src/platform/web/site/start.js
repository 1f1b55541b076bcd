// The first of the page's scripts, before the program's loader and the
// page's own script: if the page's script could not run (missing, or
// half-written while a new build is copied to the server, and so refused
// by its hash), nothing of the page would ever try again. Once the
// document's scripts have run, this one looks whether the page's script
// started, and if not has the page load again a few seconds later, that
// script fetched afresh, a number of times (retry.js); meanwhile the page
// says that it is loading, and after the last try that it could not start,
// with a link to open it again.
import { loadAgainLater } from "./retry.js";

document.addEventListener("DOMContentLoaded", () => {
  if (document.body.dataset.program !== undefined) return;  // the page's script runs
  const script = document.getElementById("page-script");
  if (loadAgainLater([script.src])) document.body.dataset.notice = "loading";
});
