// Loading the program: its script (tenarika.js, which has run before the
// page's script, and which only defines createTenarika) and its
// WebAssembly, which index.html has the browser fetch at once; both
// checked against their hashes. What keeps them from loading is told apart
// from a fault of the program once it has started: the first the page
// retries, the second stops the program.

// Seconds between two tries to load a program that could not be loaded
// (its files missing or half there while a new build is copied to the
// server), and how many tries one tab makes.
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
    // As above.
  }
}

// The program has shown its first frame: a later failure to load tries
// afresh as many times.
export function loaded() {
  countRetry(0);
}

// The program's files could not be loaded, or are not of one build: they
// are fetched afresh from the server, past the browser's own cache, and
// the page loads anew, a few seconds later and a number of times.
export function loadAgainLater() {
  const tries = retries();
  if (tries >= RETRIES) return;
  countRetry(tries + 1);
  const files = [document.getElementById("program").src, document.getElementById("program-code").href];
  setTimeout(() => {
    Promise.allSettled(files.map((file) => fetch(file, { cache: "reload" }))).then(() => location.reload());
  }, RETRY_SECONDS * 1000);
}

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
// compile). A fault while it starts (receive runs it up to its first wait)
// is the program's.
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

// Loads the program and starts it with the page's calls (page), which the
// program finds as Module.page. The program's module object, Module, stays
// at hand for the tests. notLoaded() is called when its files cannot be
// loaded, failed(message) when the program stops with a fault.
export function loadProgram(page, { notLoaded, failed }) {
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
