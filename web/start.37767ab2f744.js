(() => {
"use strict";

// retry.js
const module_retry = (() => {

const RETRY_SECONDS = 5;
const RETRIES = 24;
const RETRIES_KEY = "tenarika retries";
function retries() {
try {
return Number(sessionStorage.getItem(RETRIES_KEY) ?? 0);
} catch {
return RETRIES;  // no storage: no tries without end
}
}
function countRetry(count) {
try {
if (count === 0) sessionStorage.removeItem(RETRIES_KEY);
else sessionStorage.setItem(RETRIES_KEY, String(count));
} catch {
}
}
function loaded() {
countRetry(0);
}
function loadAgainLater(files) {
const tries = retries();
if (tries >= RETRIES) return false;
countRetry(tries + 1);
setTimeout(() => {
Promise.allSettled(files.map((file) => fetch(file, { cache: "reload" }))).then(() => location.reload());
}, RETRY_SECONDS * 1000);
return true;
}

return { loaded, loadAgainLater };
})();

// start.js
(() => {
const { loadAgainLater } = module_retry;
const code = document.getElementById("program-code");
code.response = fetch(code.content, { credentials: "same-origin" });
code.response.catch(() => {});  // a failure is load.js's to tell, not a fault of the page
const TITLES = { "": "title.bb7b3ce03785.png", "?words=easy": "title-easy.e3a152df2156.png" };
const title = TITLES[location.search];
if (title) document.getElementById("title-ahead").src = title;
if (title !== "title.bb7b3ce03785.png") new Image().src = "title.bb7b3ce03785.png";
document.addEventListener("DOMContentLoaded", () => {
if (document.body.dataset.program !== undefined) return;  // the page's script runs
const script = document.getElementById("page-script");
if (loadAgainLater([script.src])) document.body.dataset.notice = "loading";
});
})();
})();
