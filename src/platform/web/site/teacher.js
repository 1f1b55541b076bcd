// The link maker (teacher.html). A lesson as a teacher types it is read by
// the program itself, line by line: the maker's build of the program
// (tenarika_maker.js, which has run before this script, and its
// WebAssembly) reads each line as the pupil's page reads a link, and says
// beside it how many lines reach its target and its level, that none does,
// or what is wrong. The link is made for the folder this page is served
// from, with a button that copies it, its QR code, and a sheet to print
// with the puzzles, the QR code and the link.
import { qrCode } from "./qr_code.js";
import { useWords } from "./words.js";

const puzzles = document.getElementById("puzzles");
const readings = document.getElementById("readings");
const answersOff = document.getElementById("answers-off");
const easyWords = document.getElementById("easy-words");
const freeOrder = document.getElementById("free-order");
const link = document.getElementById("link");
const noLink = document.getElementById("no-link");
const fixLines = document.getElementById("fix-lines");
const linkFault = document.getElementById("link-fault");
const copy = document.getElementById("copy");
const copied = document.getElementById("copied");
const print = document.getElementById("print");
const qr = document.getElementById("qr");
const qrTooLong = document.getElementById("qr-too-long");
const sheetPuzzles = document.getElementById("sheet-puzzles");
const sheetQr = document.getElementById("sheet-qr");
const sheetLink = document.getElementById("sheet-link");

// How long "コピーしました" stays.
const COPIED_MS = 3000;

// The program's reading of the text with the choices: { lines: [{ kind,
// puzzle, shown, reading }], query, fault }.
function read(maker, typed) {
  const size = maker.lengthBytesUTF8(typed) + 1;
  const text = maker._malloc(size);
  maker.stringToUTF8(typed, text, size);
  const made = maker._tenarika_make_link(text, answersOff.checked ? 1 : 0, easyWords.checked ? 1 : 0,
    freeOrder.checked ? 1 : 0);
  maker._free(text);
  const json = maker.UTF8ToString(made);
  maker._free(made);
  return JSON.parse(json);
}

function showReadings(lines) {
  readings.replaceChildren(...lines.map(({ kind, reading }) => {
    const item = document.createElement("li");
    item.className = kind;
    item.textContent = reading;
    return item;
  }));
  readings.scrollTop = puzzles.scrollTop;
}

// The link, or why there is none: the program's fault, or else lines that
// cannot be read.
function showLink(address, fault) {
  const made = address !== "";
  link.hidden = !made;
  noLink.hidden = made;
  fixLines.hidden = fault !== "";
  linkFault.textContent = fault;
  copy.disabled = !made;
  print.disabled = !made;
  copied.hidden = true;
  link.href = made ? address : "./";
  link.textContent = address;
  sheetLink.textContent = address;
  const code = made ? qrCode(address) : null;
  qrTooLong.hidden = !made || code !== null;
  qr.replaceChildren(...(code ? [code] : []));
  sheetQr.replaceChildren(...(code ? [code.cloneNode(true)] : []));
}

function showSheet(lines) {
  sheetPuzzles.replaceChildren(...lines.filter(({ shown }) => shown).map(({ shown }) => {
    const item = document.createElement("li");
    item.textContent = shown;
    return item;
  }));
}

function update(maker) {
  useWords(easyWords.checked ? "easy" : "ordinary");
  const made = read(maker, puzzles.value);
  showReadings(made.lines);
  showSheet(made.lines);
  // The link of the folder this page is served from.
  const folder = new URL("./", location.href).href;
  showLink(made.query === "" ? "" : folder + made.query, made.fault);
}

async function copyLink() {
  try {
    await navigator.clipboard.writeText(link.href);
  } catch {
    // Without the clipboard (plain http): the link selected, copied the old way.
    const range = document.createRange();
    range.selectNodeContents(link);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    document.execCommand("copy");
  }
  copied.hidden = false;
  setTimeout(() => {
    copied.hidden = true;
  }, COPIED_MS);
}

function start(maker) {
  const again = () => update(maker);
  puzzles.addEventListener("input", again);
  answersOff.addEventListener("change", again);
  easyWords.addEventListener("change", again);
  freeOrder.addEventListener("change", again);
  puzzles.addEventListener("scroll", () => {
    readings.scrollTop = puzzles.scrollTop;
  });
  copy.addEventListener("click", copyLink);
  print.addEventListener("click", () => window.print());
  again();
  document.body.dataset.notice = "none";
}

function notLoaded() {
  document.body.dataset.notice = "maker-not-loaded";
}

// Opened from a file, the page cannot run the program: browsers load
// WebAssembly only from a web server.
if (location.protocol === "file:") {
  document.body.dataset.notice = "from-file";
} else if (typeof globalThis.createMaker !== "function") {
  notLoaded();
} else {
  globalThis.createMaker().then(start, notLoaded);
}
