// The page around the program: the picture, fitted to the window; the
// queue of keys that the keyboard, the on-screen keys and taps on the
// picture fill and the program empties; the screen as text; the beep; the
// service worker that keeps the page for use offline. It starts the
// program (tenarika.js and its WebAssembly, which index.html has the
// browser fetch at once and check against their hashes), which calls
// Module.page, and says in plain words whatever keeps the program from
// starting or stops it.
import { allowSound, beep } from "./beep.js";
import { programKey, tapKey } from "./keys.js";
import { keepForOffline, showingTitleScreen } from "./offline.js";
import { fit, pixelAt, show, shownCanvas } from "./picture.js";
import { readOut } from "./read_out.js";

// Seconds between two tries to load a program that could not be loaded
// (its files missing or half there while a new build is copied to the
// server), and how many tries one tab makes.
const RETRY_SECONDS = 5;
const RETRIES = 24;
const RETRIES_KEY = "tenarika retries";

// The state on <body data-program>: "loading", "running", "waiting" (for a
// key, with none queued), "ended" or "failed"; or, when the program cannot
// start, "from-file", "no-webassembly" or "not-loaded". Before this script
// runs there is none. The style sheet shows the notices by it; the tests
// read it.
const state = () => document.body.dataset.program;
function setState(next) {
  document.body.dataset.program = next;
}
const active = () => ["loading", "running", "waiting"].includes(state());

// The on-screen keys show where touch is the input: on a device whose
// pointer is coarse, or once the screen is touched; a key typed on a
// keyboard puts them aside, so that the picture can use the height.
function setInput(input) {
  if (document.body.dataset.input === input) return;
  document.body.dataset.input = input;
  fit();
}

const queue = [];
let wake = null;  // ends the program's wait when a key comes

function press(key) {
  queue.push(key);
  if (state() === "waiting") setState("running");
  wake?.();
}

function waitForKey() {
  return new Promise((resolve) => {
    wake = () => {
      wake = null;
      resolve();
    };
  });
}

function showNotice(next) {
  setState(next);
  document.querySelector(`#${next} .again`)?.focus();
}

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
    // As above.
  }
}

// The program's files could not be loaded, or are not of one build: they
// are fetched afresh from the server, past the browser's own cache, and
// the page loads anew, a few seconds later and a number of times.
function notLoaded() {
  if (!active()) return;
  showNotice("not-loaded");
  const tries = retries();
  if (tries >= RETRIES) return;
  countRetry(tries + 1);
  const files = ["program", "program-code"].map((id) => document.getElementById(id).href);
  setTimeout(() => {
    Promise.allSettled(files.map((file) => fetch(file, { cache: "reload" }))).then(() => location.reload());
  }, RETRY_SECONDS * 1000);
}

function failed(message) {
  if (!active()) return;
  document.getElementById("fault").textContent = message;
  showNotice("failed");
}

let firstFrame = true;

const page = {
  async nextKey() {
    if (queue.length === 0) {
      setState("waiting");
      await waitForKey();
    }
    return queue.shift();
  },
  keyOrTimeout(milliseconds) {
    if (queue.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(() => {
        wake = null;
        resolve();
      }, milliseconds);
      waitForKey().then(() => {
        clearTimeout(timer);
        resolve();
      });
    });
  },
  show(pixels, x, y, width, height) {
    show(pixels, x, y, width, height);
    if (!firstFrame) return;
    firstFrame = false;
    performance.mark("tenarika-first-frame");
    countRetry(0);
    setTimeout(keepForOffline);  // after this frame
  },
  readOut,
  beep,
  showingTitleScreen,
  ended() {
    showNotice("ended");
  },
  failed,
};

// The SHA-256 hash of the bytes as an integrity value, or undefined where
// the browser offers no hashing (on plain http).
async function integrityOf(bytes) {
  if (!globalThis.crypto?.subtle) return undefined;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return `sha256-${btoa(String.fromCharCode(...digest))}`;
}

// The program's WebAssembly, as index.html has it fetched: compiled while
// it arrives where the server names it application/wasm, else once it is
// all there; and started only when its bytes are the build's (on plain
// http, where they cannot be hashed, a file cut short still fails to
// compile).
function instantiateProgram(imports, receive) {
  const code = document.getElementById("program-code");
  fetch(code.href, { credentials: "same-origin" })
    .then((response) => {
      if (!response.ok) throw new Error(`${code.href}: ${response.status}`);
      const type = response.headers.get("Content-Type")?.split(";")[0].trim();
      const compiled = type === "application/wasm"
        ? WebAssembly.instantiateStreaming(response.clone(), imports)
        : response.clone().arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      const hashed = response.arrayBuffer().then(integrityOf);
      return Promise.all([compiled, hashed]);
    })
    .then(([{ instance }, integrity]) => {
      if (integrity !== undefined && integrity !== code.dataset.integrity) throw new Error(`${code.href}: not of this build`);
      receive(instance);
    })
    .catch(notLoaded);
  return {};  // the program's exports come through receive
}

function startProgram() {
  globalThis.Module = {
    page,
    instantiateWasm: instantiateProgram,
    onAbort: (what) => failed(String(what)),
  };
  const link = document.getElementById("program");
  const program = document.createElement("script");
  program.src = link.href;
  program.integrity = link.integrity;
  program.onerror = notLoaded;
  document.body.append(program);
}

// A fault of the program or of one of the page's calls that it makes (a
// drawing, the beep) stops it: the page says so and offers to start again.
addEventListener("error", (event) => failed(String(event.error ?? event.message)));
addEventListener("unhandledrejection", (event) => failed(String(event.reason)));

window.addEventListener("keydown", (event) => {
  allowSound();
  const key = programKey(event);
  if (key !== undefined) setInput("keys");
  // After the end the keys are the page's again: Enter presses "もう一度始める".
  if (key === undefined || !active()) return;
  // The browser's own meaning of the key (F5 reload, F1 help, Backspace
  // back, arrows and space scrolling) does not happen.
  event.preventDefault();
  press(key);
});

// The on-screen keys act on the touch itself, take no focus (so Enter on the
// keyboard never clicks one) and send what the keyboard's key would.
for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (active()) press(programKey({ key: button.dataset.key }));
  });
}
// Sound may start at the end of a touch or a click: Safari on an iPad
// allows it in touchend, the other browsers in pointerup too.
document.addEventListener("pointerup", allowSound);
document.addEventListener("touchend", allowSound, { passive: true });
document.addEventListener("pointerdown", (event) => {
  if (event.pointerType === "touch") setInput("touch");
});

// A tap or a click on the picture is a key of the program's, on the pixel
// tapped. It selects nothing, zooms nothing and scrolls nothing.
shownCanvas.addEventListener("pointerdown", (event) => {
  event.preventDefault();
  if (!active() || event.button > 0) return;
  const { x, y } = pixelAt(event);
  press(tapKey(x, y));
});

for (const button of document.querySelectorAll("button.again")) {
  button.addEventListener("click", () => location.reload());
}

new ResizeObserver(fit).observe(document.getElementById("screen"));
// Another screen or display scale changes the device pixels to the CSS
// pixel, and with them the fitting size, while the screen area keeps its
// size in CSS pixels.
function refitOnPixelRatioChange() {
  const ratio = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  ratio.addEventListener("change", () => {
    fit();
    refitOnPixelRatioChange();
  }, { once: true });
}
refitOnPixelRatioChange();
setInput(window.matchMedia("(pointer: coarse)").matches ? "touch" : "keys");
fit();

// Opened from a file, the page cannot run the program: browsers load
// WebAssembly only from a web server.
if (location.protocol === "file:") {
  setState("from-file");
} else if (typeof WebAssembly !== "object") {
  setState("no-webassembly");
} else {
  setState("loading");
  startProgram();
}
