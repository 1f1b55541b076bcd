(() => {
"use strict";

// beep.js
const module_beep = (() => {

const TONE_HZ = 2000;
const LENGTH = 0.075;  // seconds
const FADE = 0.005;  // in and out, so the tone does not click
const LEVEL = 0.18;
const QUIET_MS = 1000;  // without keys and tones, before the context sleeps
const MAKE_AFTER_MS = 30;

let audio = null;
let making = null;  // the timer that makes the context
let soundingUntil = 0;  // in the context's time, which advances only while it runs
let awakeUntil = 0;  // in the page's time
let sleepTimer = null;
let asleep = false;  // suspended by the page, not by the browser

function sleepWhenQuiet() {
  sleepTimer = null;
  if (audio.state !== "running") return;
  const left = Math.max(awakeUntil - performance.now(), (soundingUntil - audio.currentTime) * 1000 + QUIET_MS);
  if (left > 0) {
    sleepTimer = setTimeout(sleepWhenQuiet, left);
    return;
  }
  asleep = true;
  audio.suspend().catch(() => {});
}

function keepAwake() {
  awakeUntil = performance.now() + QUIET_MS;
  if (audio.state === "running" && !asleep) {
    sleepTimer ??= setTimeout(sleepWhenQuiet, QUIET_MS);
    return;
  }
  audio.resume().then(() => {
    asleep = false;
    sleepTimer ??= setTimeout(sleepWhenQuiet, QUIET_MS);
  }, () => {});
}

function makeContext() {
  clearTimeout(making);
  making = null;
  try {
    audio = new AudioContext();
    keepAwake();
  } catch {
    audio = null;
  }
}

function allowSound() {
  if (navigator.userActivation && !navigator.userActivation.isActive) return;
  if (audio) keepAwake();
  else making ??= setTimeout(makeContext, MAKE_AFTER_MS);
}

function tone(frequency, start, length) {
  const oscillator = new OscillatorNode(audio, { type: "square", frequency });
  const envelope = new GainNode(audio, { gain: 0 });
  envelope.gain.setValueAtTime(0, start);
  envelope.gain.linearRampToValueAtTime(LEVEL, start + FADE);
  envelope.gain.setValueAtTime(LEVEL, start + length - FADE);
  envelope.gain.linearRampToValueAtTime(0, start + length);
  oscillator.connect(envelope).connect(audio.destination);
  oscillator.start(start);
  oscillator.stop(start + length);
}

function ready() {
  if (making) makeContext();
  return audio && audio.state !== "closed";
}

function beep() {
  if (!ready()) return;
  const now = audio.currentTime;
  if (soundingUntil - now > LENGTH / 2) return;
  tone(TONE_HZ, now, LENGTH);
  soundingUntil = now + LENGTH;
  keepAwake();
}

function risingNotes() {
  if (!ready()) return;
  let start = audio.currentTime;
  for (const [frequency, length] of [[880, 0.09], [1320, 0.15]]) {
    tone(frequency, start, length);
    start += length;
  }
  soundingUntil = start;
  keepAwake();
}

return { allowSound, beep, risingNotes };
})();

// controls.js
const module_controls = (() => {

const controls = document.getElementById("controls");

function offerChoices(lines) {
  const offered = lines.split("\n").slice(0, -1);
  while (controls.children.length < offered.length) {
    controls.append(Object.assign(document.createElement("button"), { tabIndex: -1 }));
  }
  while (controls.children.length > offered.length) controls.lastElementChild.remove();
  offered.forEach((line, at) => {
    const button = controls.children[at];
    const space = line.indexOf(" ");
    const [pixel, text] = space < 0 ? ["", ""] : [line.slice(0, space), line.slice(space + 1)];
    if (button.dataset.tap !== pixel) button.dataset.tap = pixel;
    if (button.textContent !== text) {
      button.textContent = text;
      delete button.dataset.pressed;  // the pressed look is the choice's, not the place's
    }
    button.classList.toggle("symbol", [...text].length === 1);
  });
}

function onControl(choose) {
  controls.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    const button = event.target.closest("button");
    const pixel = event.button > 0 ? "" : button?.dataset.tap;
    if (!pixel) return;
    button.dataset.pressed = "";
    const [x, y] = pixel.split(",").map(Number);
    choose(x, y);
  });
  for (const end of ["pointerup", "pointercancel"]) {
    document.addEventListener(end, () => {
      for (const button of controls.querySelectorAll("[data-pressed]")) delete button.dataset.pressed;
    });
  }
}

return { offerChoices, onControl };
})();

// key_codes.js
const module_key_codes = (() => {
const KEY = Object.freeze({
  enter: -1,
  backspace: -2,
  escape: -3,
  right: -4,
  left: -5,
  up: -6,
  down: -7,
  home: -8,
  end: -9,
  break: -10,
  other: -11,
  keysInput: -12,
  touchInput: -13,
});

const functionKey = (n) => -100 - n;

const tapKey = (x, y) => -1000000 - (y * 640 + x);

return { KEY, functionKey, tapKey };
})();

// keys.js
const module_keys = (() => {
const { functionKey, KEY } = module_key_codes;

const NAMED = new Map([
  ["Enter", KEY.enter],
  ["Backspace", KEY.backspace],
  ["Escape", KEY.escape],
  ["ArrowRight", KEY.right],
  ["ArrowLeft", KEY.left],
  ["ArrowUp", KEY.up],
  ["ArrowDown", KEY.down],
  ["Home", KEY.home],
  ["End", KEY.end],
  ["Pause", KEY.break],
  ["Tab", KEY.other],
  ["Delete", KEY.other],
  ["PageUp", KEY.other],
  ["PageDown", KEY.other],
  ["Insert", KEY.other],
  ["Clear", KEY.other],  // the keypad's 5 without Num Lock
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12].map((n) => [`F${n}`, functionKey(n)]),
]);

const BY_PLACE = new Map([
  ...Array.from({ length: 10 }, (_, n) => [`Digit${n}`, String(n)]),
  ...Array.from({ length: 10 }, (_, n) => [`Numpad${n}`, String(n)]),
  ["NumpadAdd", "+"],
  ["NumpadSubtract", "-"],
  ["NumpadMultiply", "*"],
  ["NumpadDivide", "/"],
  ["Minus", "-"],
  ...["Enter", "Backspace", "Escape", "ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown", "Home", "End"].map((key) => [key, key]),
  ["NumpadEnter", "Enter"],
]);

const takenByInputMethod = (event) =>
  event.key === "Process" || (event.key === "Unidentified" && event.keyCode === 229);

function programKey(event) {
  if (takenByInputMethod(event)) {
    const key = BY_PLACE.get(event.code);
    const otherCharacter = event.shiftKey && key?.length === 1 && !event.code.startsWith("Numpad");
    return key === undefined || otherCharacter ? undefined : programKey({ key, ctrlKey: event.ctrlKey, altKey: event.altKey, metaKey: event.metaKey });
  }
  const characters = [...event.key];
  const altGraph = event.getModifierState?.("AltGraph") ?? false;
  const shortcut = !altGraph && (event.ctrlKey || event.altKey || event.metaKey);
  if (shortcut) {
    const isC = event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === "c";
    return isC ? KEY.other : undefined;
  }
  if (characters.length === 1) return characters[0].codePointAt(0);
  return NAMED.get(event.key);
}

function inputMethodKeys() {
  let typed = 0;  // characters of the composition that presses typed
  return {
    keyDown(event) {
      const key = programKey(event);
      if (!takenByInputMethod(event) && !event.isComposing) typed = 0;
      else if (key === KEY.backspace) typed = Math.max(0, typed - 1);
      else if (key >= 0) typed += 1;
      return key;
    },
    compositionEnd(text) {
      const rest = [...(text ?? "")].slice(typed);
      typed = 0;
      return rest.map((character) => character.codePointAt(0));
    },
  };
}

return { programKey, inputMethodKeys };
})();

// load.js
const module_load = (() => {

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

function loadAgainLater() {
  const tries = retries();
  if (tries >= RETRIES) return;
  countRetry(tries + 1);
  const files = [document.getElementById("program").src, document.getElementById("program-code").href];
  setTimeout(() => {
    Promise.allSettled(files.map((file) => fetch(file, { cache: "reload" }))).then(() => location.reload());
  }, RETRY_SECONDS * 1000);
}

async function integrityOf(bytes) {
  if (!globalThis.crypto?.subtle) return undefined;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return `sha256-${btoa(String.fromCharCode(...digest))}`;
}

function instantiate(imports, receive, { notLoaded, failed }) {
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
      return instance;
    })
    .then((instance) => {
      try {
        receive(instance);
      } catch (fault) {
        failed(String(fault));
      }
    }, notLoaded);
  return {};  // the program's exports come through receive
}

function loadProgram(page, { notLoaded, failed }) {
  if (typeof globalThis.createTenarika !== "function") {
    notLoaded();  // tenarika.js could not be loaded
    return;
  }
  globalThis.Module = {
    page,
    instantiateWasm: (imports, receive) => instantiate(imports, receive, { notLoaded, failed }),
    onAbort: (what) => failed(String(what)),
  };
  globalThis.createTenarika(globalThis.Module);
}

return { loaded, loadAgainLater, loadProgram };
})();

// offline.js
const module_offline = (() => {

const CHECK_EVERY = 60 * 60 * 1000;  // ms: how often an open page asks the server for a new build
const CHECK_AT_TITLE_AFTER = 5 * 60 * 1000;  // ms: the least time between two asks at the title

let registration = null;
let onTitleScreen = false;
let controlled = false;  // a worker controlled the page
let replaced = false;  // another build's worker controls the page now
let lastCheck = 0;

function checkForUpdate() {
  lastCheck = performance.now();
  registration?.update().catch(() => {});  // offline: the next time
}

function takeOverIfSafe() {
  if (!onTitleScreen) return;
  if (replaced) location.reload();
  else if (registration?.waiting && controlled) registration.waiting.postMessage("take over");
}

function keepForOffline() {
  if (!("serviceWorker" in navigator)) return;
  const workers = navigator.serviceWorker;
  controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    if (controlled) replaced = true;
    controlled = true;
    takeOverIfSafe();
  });
  workers.register("sw.js").then((found) => {
    registration = found;
    lastCheck = performance.now();
    workers.controller?.postMessage("fill");
    const watch = (worker) => worker?.addEventListener("statechange", takeOverIfSafe);
    watch(found.installing);
    found.addEventListener("updatefound", () => watch(found.installing));
    setInterval(checkForUpdate, CHECK_EVERY);
    takeOverIfSafe();
  }, () => {});  // without it the page works, only not offline
}

function showingTitleScreen(showing) {
  onTitleScreen = showing;
  if (!showing) return;
  if (registration && performance.now() - lastCheck > CHECK_AT_TITLE_AFTER) checkForUpdate();
  takeOverIfSafe();
}

return { keepForOffline, showingTitleScreen };
})();

// picture.js
const module_picture = (() => {

const WIDTH = 640;
const HEIGHT = 400;
const WHOLE_PICTURE = { x: 0, y: 0, width: WIDTH, height: HEIGHT };

const picture = document.getElementById("picture");
const pictureContext = picture.getContext("2d", { alpha: false });
const shown = document.getElementById("shown");
const shownContext = shown.getContext("2d", { alpha: false });
const area = document.getElementById("screen");
const enlarged = document.createElement("canvas");
const enlargedContext = enlarged.getContext("2d", { alpha: false });

function fittingSize(areaWidth, areaHeight) {
  const scale = Math.min(areaWidth / WIDTH, areaHeight / HEIGHT);
  return { width: Math.max(1, Math.floor(WIDTH * scale)), height: Math.max(1, Math.floor(HEIGHT * scale)) };
}

function copyScaled(context, source, { x, y, width, height }, factor) {
  context.imageSmoothingEnabled = false;
  context.drawImage(source, x, y, width, height, x * factor, y * factor, width * factor, height * factor);
}

function reducedSpan(from, to, ratio, size) {
  return [Math.max(0, Math.floor(from * ratio - 1)), Math.min(size, Math.ceil(to * ratio + 1))];
}

function draw(rectangle) {
  const { width, height } = shown;
  const whole = width % WIDTH === 0 && height % HEIGHT === 0 && width / WIDTH === height / HEIGHT;
  if (whole) {
    copyScaled(shownContext, picture, rectangle, width / WIDTH);
    return;
  }
  const factor = Math.max(1, Math.ceil(Math.max(width / WIDTH, height / HEIGHT)));
  copyScaled(enlargedContext, picture, rectangle, factor);
  const [left, right] = reducedSpan(rectangle.x * factor, (rectangle.x + rectangle.width) * factor,
    width / enlarged.width, width);
  const [top, bottom] = reducedSpan(rectangle.y * factor, (rectangle.y + rectangle.height) * factor,
    height / enlarged.height, height);
  shownContext.save();
  shownContext.beginPath();
  shownContext.rect(left, top, right - left, bottom - top);
  shownContext.clip();
  shownContext.imageSmoothingEnabled = true;
  shownContext.imageSmoothingQuality = "low";  // bilinear
  shownContext.drawImage(enlarged, 0, 0, width, height);
  shownContext.restore();
}

let drawn = false;  // whether the picture has had a first rectangle

function fit() {
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = fittingSize(area.clientWidth * ratio, area.clientHeight * ratio);
  if (shown.width !== width || shown.height !== height) {
    shown.width = width;
    shown.height = height;
  }
  const factor = Math.max(1, Math.ceil(Math.max(width / WIDTH, height / HEIGHT)));
  if (enlarged.width !== WIDTH * factor) {
    enlarged.width = WIDTH * factor;
    enlarged.height = HEIGHT * factor;
  }
  shown.style.width = `${width / ratio}px`;
  shown.style.height = `${height / ratio}px`;
  if (drawn) draw(WHOLE_PICTURE);
}

function show(pixels, x, y, width, height) {
  pictureContext.putImageData(new ImageData(pixels, width, height), x, y);
  drawn = true;
  draw({ x, y, width, height });
}

function pixelAt(event) {
  const box = shown.getBoundingClientRect();
  const x = Math.floor(((event.clientX - box.left) * WIDTH) / box.width);
  const y = Math.floor(((event.clientY - box.top) * HEIGHT) / box.height);
  return { x: Math.min(Math.max(x, 0), WIDTH - 1), y: Math.min(Math.max(y, 0), HEIGHT - 1) };
}

const shownCanvas = shown;

return { fit, show, pixelAt, shownCanvas };
})();

// read_out.js
const module_read_out = (() => {

const whole = document.getElementById("screen-text");
const news = document.getElementById("screen-news");
let lastLines = [];

function readOut(text) {
  const lines = text.split("\n").filter((line) => line !== "");
  const paragraphs = whole.children;
  lines.forEach((line, at) => {
    if (at >= paragraphs.length) whole.append(Object.assign(document.createElement("p"), { textContent: line }));
    else if (lastLines[at] !== line) paragraphs[at].textContent = line;
  });
  while (paragraphs.length > lines.length) whole.lastElementChild.remove();
  const before = new Set(lastLines);
  news.textContent = lines.filter((line) => !before.has(line)).join("\n");
  lastLines = lines;
}

function announce(text) {
  news.textContent = text;
}

return { readOut, announce };
})();

// words.js
const module_words = (() => {

const FIRST_WORDS = "ordinary";

function useWords(words) {
  document.body.dataset.words = words;
  for (const text of document.body.querySelectorAll("[data-words]")) text.hidden = text.dataset.words !== words;
  const first = `data-${FIRST_WORDS}-label`;
  for (const element of document.querySelectorAll("[aria-label]")) {
    if (!element.hasAttribute(first)) element.setAttribute(first, element.getAttribute("aria-label"));
    element.setAttribute("aria-label", element.getAttribute(`data-${words}-label`) ?? element.getAttribute(first));
  }
}

function shownText(element) {
  const words = document.body.dataset.words ?? FIRST_WORDS;
  return element.querySelector(`[data-words="${words}"]`)?.textContent ?? element.textContent;
}

return { FIRST_WORDS, useWords, shownText };
})();

// page.js
(() => {
const { allowSound, beep, risingNotes } = module_beep;
const { offerChoices, onControl } = module_controls;
const { KEY, tapKey } = module_key_codes;
const { inputMethodKeys, programKey } = module_keys;
const { loadAgainLater, loaded, loadProgram } = module_load;
const { keepForOffline, showingTitleScreen } = module_offline;
const { fit, pixelAt, show, shownCanvas } = module_picture;
const { announce, readOut } = module_read_out;
const { shownText, useWords } = module_words;

const LESSON_KEY = `tenarika lesson ${new URL("./", location.href).pathname}`;

const state = () => document.body.dataset.program;
function setState(next) {
  document.body.dataset.program = next;
  const notice = ["running", "waiting"].includes(next) ? "none" : next;
  if (document.body.dataset.notice !== notice) document.body.dataset.notice = notice;
}
const active = () => ["loading", "running", "waiting"].includes(state());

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

function notLoaded() {
  if (!active()) return;
  showNotice("not-loaded");
  loadAgainLater();
}

function failed(message) {
  if (!active()) return;
  document.getElementById("fault").textContent = message;
  showNotice("failed");
}

function afterFrame(run) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = run;
    channel.port2.postMessage(null);
  });
}

let firstFrameShown = false;
let firstFrameAwaited = false;
const textsToRead = [];
let readingKey = false;  // the program waits in nextKey

function waitingIfIdle() {
  if (readingKey && textsToRead.length === 0 && firstFrameShown && ["loading", "running"].includes(state())) {
    setState("waiting");
  }
}

function readOutAfterFrame(text) {
  if (textsToRead.length === 0) {
    afterFrame(() => {
      for (const next of textsToRead.splice(0)) readOut(next);
      waitingIfIdle();
    });
  }
  textsToRead.push(text);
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
    if (firstFrameAwaited) return;
    firstFrameAwaited = true;
    afterFrame(() => {
      firstFrameShown = true;
      performance.mark("tenarika-first-frame");  // for the tests and measurements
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
    }
  },
  touchInput: () => document.body.dataset.input === "touch",
  readOut: readOutAfterFrame,
  offerChoices,
  beep,
  useWords,
  risingNotes,
  showingTitleScreen,
  ended() {
    showNotice("ended");
    afterFrame(() => announce(shownText(document.querySelector("#ended p"))));
  },
};

addEventListener("error", (event) => failed(String(event.error ?? event.message)));
addEventListener("unhandledrejection", (event) => failed(String(event.reason)));

const inputMethod = inputMethodKeys();

window.addEventListener("keydown", (event) => {
  allowSound();
  const key = inputMethod.keyDown(event);
  if (key !== undefined) setInput("keys");
  if (key === undefined || !active()) return;
  event.preventDefault();
  press(key);
});

window.addEventListener("compositionend", (event) => {
  const keys = inputMethod.compositionEnd(event.data);
  if (!active()) return;
  setInput("keys");
  for (const key of keys) press(key);
});

for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (active()) press(programKey({ key: button.dataset.key }));
  });
}
onControl((x, y) => {
  if (state() === "waiting") press(tapKey(x, y));
});
document.addEventListener("pointerup", allowSound);
document.addEventListener("touchend", allowSound, { passive: true });
document.addEventListener("pointerdown", (event) => {
  if (event.pointerType === "touch") setInput("touch");
});

shownCanvas.addEventListener("pointerdown", (event) => {
  event.preventDefault();
  if (!active() || event.button > 0) return;
  const { x, y } = pixelAt(event);
  press(tapKey(x, y));
});

let pressedOn = null;
document.addEventListener("pointerdown", (event) => {
  pressedOn = event.target;
}, { capture: true });
for (const button of document.querySelectorAll("button.again")) {
  button.addEventListener("click", (event) => {
    if (event.detail === 0 || button.contains(pressedOn)) location.reload();
  });
}

new ResizeObserver(fit).observe(document.getElementById("screen"));
function refitOnPixelRatioChange() {
  const ratio = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  ratio.addEventListener("change", () => {
    fit();
    refitOnPixelRatioChange();
  }, { once: true });
}
refitOnPixelRatioChange();
setInput(window.matchMedia("(pointer: coarse)").matches ? "touch" : "keys");
const linkWords = new URLSearchParams(location.search).get("words");
if (linkWords !== null && document.querySelector(`[data-words="${CSS.escape(linkWords)}"]`)) useWords(linkWords);

if (location.protocol === "file:") {
  setState("from-file");
} else if (typeof WebAssembly !== "object") {
  setState("no-webassembly");
} else {
  setState("loading");
  loadProgram(page, { notLoaded, failed });
}
})();
})();
