// Loading the page again later, when its files could not be had: missing,
// or half there while a new build is copied to the server (the browser
// refuses a file that does not match its hash). The files are fetched
// afresh from the server, past the browser's own cache (which may hold the
// half-written copy), and the page loads anew, a few seconds later and a
// number of times in one tab; then the page's notice asks for a tap.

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

// Loads the page again a few seconds from now, the files (addresses) first
// fetched afresh; false when the tab has tried as often as it may.
export function loadAgainLater(files) {
  const tries = retries();
  if (tries >= RETRIES) return false;
  countRetry(tries + 1);
  setTimeout(() => {
    Promise.allSettled(files.map((file) => fetch(file, { cache: "reload" }))).then(() => location.reload());
  }, RETRY_SECONDS * 1000);
  return true;
}
