// The page around the program: the picture, fitted to the window; the
// queue of keys that the keyboard, the on-screen keys, the controls and
// taps on the picture fill and the program empties; the screen as text and
// its choices as controls; the beep; the service worker that keeps the
// page for use offline. It has load.js load and start the program, which
// calls the page's functions (Module.page), and says in plain words
// whatever keeps the program from starting or stops it.
import { allowSound, beep, risingNotes } from "./beep.js";
import { offerChoices, onControl } from "./controls.js";
import { KEY, tapKey } from "./key_codes.js";
import { inputMethodKeys, programKey } from "./keys.js";
import { loadAgainLater, loadProgram } from "./load.js";
import { keepForOffline, showingTitleScreen } from "./offline.js";
import { fit, pixelAt, show, showImage, shownCanvas } from "./picture.js";
import { announce, readOut } from "./read_out.js";
import { loaded } from "./retry.js";
import { shownText, useWords } from "./words.js";

// Where the tab keeps the state of a teacher's puzzles, for this copy of
// the page (its folder): the program hands it over at each change and
// takes it up at the start, so that a reload, a new build or the title and
// back go on where the pupil was. It never leaves the tab.
const LESSON_KEY = `tenarika lesson ${new URL("./", location.href).pathname}`;

// The state on <body data-program>: "loading", "running", "waiting" (for a
// key, with none queued), "ended" or "failed"; or, when the program cannot
// start, "from-file", "no-webassembly" or "not-loaded". Before this script
// runs there is none. The tests read it. The style sheet shows the notices
// by data-notice, which names the notice that the state shows ("none"
// while the program runs), so that a key, which changes the state twice,
// leaves the page's style alone.
const state = () => document.body.dataset.program;
function setState(next) {
  document.body.dataset.program = next;
  const notice = ["running", "waiting"].includes(next) ? "none" : next;
  if (document.body.dataset.notice !== notice) document.body.dataset.notice = notice;
}
const active = () => ["loading", "running", "waiting"].includes(state());

// The on-screen keys and the controls show where touch is the input: on a
// device whose pointer is coarse, or once the screen is touched; a key
// typed on a keyboard puts them aside, so that the picture can use the
// screen. The program reads the input at its start and learns of a change
// in the key queue, so that its prompts name the keys the pupil has.
const INPUT_KEYS = { keys: KEY.keysInput, touch: KEY.touchInput };
function setInput(input) {
  if (document.body.dataset.input === input) return;
  document.body.dataset.input = input;
  fit();
  if (active()) press(INPUT_KEYS[input]);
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

// The program's files could not be loaded: the page says so and tries
// again a little later.
function notLoaded() {
  if (!active()) return;
  showNotice("not-loaded");
  loadAgainLater();
}

function failed(message) {
  if (!active()) return;
  makeText = null;
  document.getElementById("fault").textContent = message;
  showNotice("failed");
}

// Runs once the browser has made the next frame.
function afterFrame(run) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = run;
    channel.port2.postMessage(null);
  });
}

// The first frame of the page, of the title before the program or of the
// program's own first picture, and the program's first frame: for the
// tests and measurements.
let firstFrameMarked = false;
function markFirstFrame() {
  if (!firstFrameMarked) performance.mark("tenarika-first-frame");
  firstFrameMarked = true;
}

// The title before the program: the picture of the title screen that the
// first script had fetched (where the first screen is the title), shown
// as the first frame; the program starts after it, and its own first
// picture, the same pixels, then replaces it. A picture that does not come
// within a moment is left out, and the program starts all the same.
const TITLE_WAIT_MS = 1000;
function showTitleAhead() {
  const title = document.getElementById("title-ahead");
  if (!title.getAttribute("src")) return Promise.resolve();
  let late = false;
  const shown = title.decode().then(() => {
    if (late) return undefined;
    showImage(title);
    return new Promise((done) => afterFrame(() => {
      markFirstFrame();
      done();
    }));
  }, () => {});
  const timeout = new Promise((done) => setTimeout(done, TITLE_WAIT_MS)).then(() => {
    late = true;
  });
  return Promise.race([shown, timeout]);
}

// The screen as text follows the frame that shows its picture: laying out
// text takes the browser a while (Japanese text the first time longer
// still), and so does making it, and the picture waits for neither. The
// program asks for it to be made after the frame (and makes it itself
// before a key that comes sooner). The state "waiting" tells that the
// program waits with both out.
let firstFrameShown = false;
let firstFrameAwaited = false;
let makeText = null;  // makes the text of the screen the program waits on, once asked for
let readingKey = false;  // the program waits in nextKey

function waitingIfIdle() {
  if (readingKey && makeText === null && firstFrameShown && ["loading", "running"].includes(state())) {
    setState("waiting");
  }
}

function readOutAfterFrame(make) {
  if (makeText === null) {
    afterFrame(() => {
      const made = makeText;
      makeText = null;
      made?.();  // none once the program has ended or stopped
      waitingIfIdle();
    });
  }
  makeText = make;
}

const page = {
  async nextKey() {
    if (queue.length === 0) {
      readingKey = true;
      waitingIfIdle();
      await waitForKey();
      readingKey = false;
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
    // Once for the first frame, however many pictures come before it shows.
    if (firstFrameAwaited) return;
    firstFrameAwaited = true;
    afterFrame(() => {
      firstFrameShown = true;
      markFirstFrame();
      performance.mark("tenarika-program-frame");
      waitingIfIdle();
      loaded();
      keepForOffline();
    });
  },
  keptLesson() {
    try {
      return sessionStorage.getItem(LESSON_KEY) ?? "";
    } catch {
      return "";  // no storage: every start is a first
    }
  },
  keepLesson(state) {
    try {
      sessionStorage.setItem(LESSON_KEY, state);
    } catch {
      // As above.
    }
  },
  // Whether touch is the input as the program starts; a change comes later
  // in the key queue.
  touchInput: () => document.body.dataset.input === "touch",
  readOutAfterFrame,
  readOut,
  offerChoices,
  beep,
  useWords,
  risingNotes,
  showingTitleScreen,
  // The live region says that the program ended, after the screen's last
  // news.
  ended() {
    makeText = null;
    showNotice("ended");
    afterFrame(() => announce(shownText(document.querySelector("#ended p"))));
  },
};

// A fault of the program or of one of the page's calls that it makes (a
// drawing, the beep) stops it: the page says so and offers to start again.
// A fault is a thrown error; the browser's own notices that come as error
// events carry none (ResizeObserver's "loop completed with undelivered
// notifications", which a page without its style sheet meets as it fits
// the picture) and stop nothing.
addEventListener("error", (event) => {
  if (event.error !== null && event.error !== undefined) failed(String(event.error));
});
addEventListener("unhandledrejection", (event) => failed(String(event.reason)));

const inputMethod = inputMethodKeys();

window.addEventListener("keydown", (event) => {
  allowSound();
  const key = inputMethod.keyDown(event);
  if (key !== undefined) setInput("keys");
  // After the end the keys are the page's again: Enter presses "もう一度始める".
  if (key === undefined || !active()) return;
  // The browser's own meaning of the key (F5 reload, F1 help, Backspace
  // back, arrows and space scrolling) does not happen.
  event.preventDefault();
  press(key);
});

// What an input method types comes as the text its composition ends with,
// less what its presses typed already.
window.addEventListener("compositionend", (event) => {
  const keys = inputMethod.compositionEnd(event.data);
  if (!active()) return;
  setInput("keys");
  for (const key of keys) press(key);
});

// The on-screen keys act on the touch itself, take no focus (so Enter on the
// keyboard never clicks one) and send what the keyboard's key would.
for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (active()) press(programKey({ key: button.dataset.key }));
  });
}
// A control taps the picture where its choice stands, while the program
// waits with the screen that offers it: once one is pressed, the next
// screen's controls take its place before another acts.
onControl((x, y) => {
  if (state() === "waiting") press(tapKey(x, y));
});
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

// A notice's button acts on a click whose press began on it, or on a key:
// a touch that ended the program (終わり) ends over the notice that the end
// brings, and starts nothing again.
let pressedOn = null;
document.addEventListener("pointerdown", (event) => {
  pressedOn = event.target;
}, { capture: true });
for (const button of document.querySelectorAll("button.again")) {
  button.addEventListener("click", (event) => {
    if (event.detail === 0 || button.contains(pressedOn)) location.reload();
  });
}

// A page left for another stays alive in WebKit's back-forward cache, and
// its program with it (its memory, its canvases): every page loaded after
// it in the same browser then takes longer, the more so the more there
// are (the program's first frame 146 ms at the first load of a session,
// 268 ms at the twelfth). A page that listens for its unload is not kept;
// coming back to it starts it afresh, as every load does.
addEventListener("unload", () => {});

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
// The words of the page's own texts, until the program says them: those
// that the link names, where the page has its texts in them.
const linkWords = new URLSearchParams(location.search).get("words");
if (linkWords !== null && document.querySelector(`[data-words="${CSS.escape(linkWords)}"]`)) useWords(linkWords);

// The notice for a page whose script never runs, which shows without the
// style sheet too.
document.getElementById("not-started").hidden = true;

// Opened from a file, the page cannot run the program: browsers load
// WebAssembly only from a web server.
if (location.protocol === "file:") {
  setState("from-file");
} else if (typeof WebAssembly !== "object") {
  setState("no-webassembly");
} else {
  setState("loading");
  loadProgram(page, { notLoaded, failed }, showTitleAhead());
}
