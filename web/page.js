// The page around the program: the picture, fitted to the window; the
// queue of keys that the keyboard, the on-screen keys and taps on the
// picture fill and the program empties; the screen as text; the beep; the
// service worker that keeps the page for use offline. Then it loads the
// program (tenarika.js), which calls Module.page.
import { allowSound, beep } from "./beep.js";
import { programKey, tapKey } from "./keys.js";
import { fit, pixelAt, show, shownCanvas } from "./picture.js";
import { readOut } from "./read_out.js";

// The state on <body data-program>: "loading", "running", "waiting" (for a
// key, with none queued), "ended" or "failed". The style sheet shows the
// end and the failure by it; the tests read it.
function setState(state) {
  document.body.dataset.program = state;
}

// The on-screen keys show where touch is the input: on a device whose
// pointer is coarse, or once the screen is touched; a key typed on a
// keyboard puts them aside, so that the picture can use the height.
function setInput(input) {
  if (document.body.dataset.input === input) return;
  document.body.dataset.input = input;
  fit();
}
setInput(window.matchMedia("(pointer: coarse)").matches ? "touch" : "keys");

// The page's own texts in a set of words, as index.html names them: the
// style sheet shows the texts of <body data-words>, and aria-labels are
// swapped for their data-easy-label.
function useWords(words) {
  document.body.dataset.words = words;
  for (const element of document.querySelectorAll("[data-easy-label]")) {
    element.dataset.ordinaryLabel ??= element.getAttribute("aria-label");
    const label = words === "easy" ? element.dataset.easyLabel : element.dataset.ordinaryLabel;
    element.setAttribute("aria-label", label);
  }
}

const queue = [];
let wake = null;  // ends the program's wait when a key comes

const finished = () => ["ended", "failed"].includes(document.body.dataset.program);

function press(key) {
  queue.push(key);
  setState("running");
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
  show(pixels) {
    show(pixels);
    if (performance.getEntriesByName("tenarika-first-frame").length === 0) {
      performance.mark("tenarika-first-frame");
    }
  },
  readOut,
  beep,
  useWords,
  ended() {
    setState("ended");
    document.querySelector("#ended .again").focus();
  },
  failed(message) {
    document.getElementById("fault").textContent = message;
    setState("failed");
    document.querySelector("#failed .again").focus();
  },
};

window.addEventListener("keydown", (event) => {
  allowSound();
  const key = programKey(event);
  if (key !== undefined) setInput("keys");
  // After the end the keys are the page's again: Enter presses "もう一度始める".
  if (key === undefined || finished()) return;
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
    if (!finished()) press(programKey({ key: button.dataset.key }));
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
  if (finished() || event.button > 0) return;
  const { x, y } = pixelAt(event);
  press(tapKey(x, y));
});

for (const button of document.querySelectorAll(".again")) {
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
fit();

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch(() => {});  // without it the page works, only not offline
}

globalThis.Module = {
  page,
  onAbort: (what) => page.failed(String(what)),
};
const program = document.createElement("script");
program.src = "tenarika.js";
program.onerror = () => {
  page.failed("");
  document.getElementById("fault").append(document.getElementById("not-loaded").content.cloneNode(true));
};
document.body.append(program);
