// Loading the program: its script (tenarika.js, which has run before the
// page's script, and which only defines createTenarika) and its
// WebAssembly, which the first script (start.js) has fetched at once; both
// checked against their hashes. What keeps them from loading is told apart
// from a fault of the program once it has started: the first the page
// retries, the second stops the program.

import { loadAgainLater as loadPageAgainLater } from "./retry.js";

// The program's files could not be loaded, or are not of one build: the
// page loads again later with them fetched afresh.
export function loadAgainLater() {
  loadPageAgainLater([document.getElementById("program").src, codeAddress()]);
}

const codeAddress = () => new URL(document.getElementById("program-code").content, location.href).href;

// The SHA-256 hash of the bytes as an integrity value, or undefined where
// the browser offers no hashing (on plain http).
async function integrityOf(bytes) {
  if (!globalThis.crypto?.subtle) return undefined;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return `sha256-${btoa(String.fromCharCode(...digest))}`;
}

// The program's WebAssembly, as the first script fetched it (or now, had
// that script not run): compiled while
// it arrives where the server names it application/wasm, else once it is
// all there; and started only when its bytes are the build's (on plain
// http, where they cannot be hashed, a file cut short still fails to
// compile), and once the page is ready for it (started). A fault while it
// starts (receive runs it up to its first wait) is the program's.
function instantiate(imports, receive, { notLoaded, failed }, started) {
  const code = document.getElementById("program-code");
  (code.response ?? fetch(codeAddress(), { credentials: "same-origin" }))
    .then((response) => {
      if (!response.ok) throw new Error(`${codeAddress()}: ${response.status}`);
      const type = response.headers.get("Content-Type")?.split(";")[0].trim();
      const compiled = type === "application/wasm"
        ? WebAssembly.instantiateStreaming(response.clone(), imports)
        : response.clone().arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      const hashed = response.arrayBuffer().then(integrityOf);
      return Promise.all([compiled, hashed, started]);
    })
    .then(([{ instance }, integrity]) => {
      if (integrity !== undefined && integrity !== code.dataset.integrity) throw new Error(`${codeAddress()}: not of this build`);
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
// loaded, failed(message) when the program stops with a fault. The program
// starts once started (a promise) has come, loaded and compiled meanwhile.
export function loadProgram(page, { notLoaded, failed }, started) {
  if (typeof globalThis.createTenarika !== "function") {
    notLoaded();  // tenarika.js could not be loaded
    return;
  }
  globalThis.Module = {
    page,
    instantiateWasm: (imports, receive) => instantiate(imports, receive, { notLoaded, failed }, started),
    onAbort: (what) => failed(String(what)),
  };
  globalThis.createTenarika(globalThis.Module);
}
