// The program's keys for the page's key events, the same as the window
// gives: a character as typed is its code point; every other key is one of
// the negative codes below, the names of the program's own keys
// (platform/keys.h), which its web device turns into them with one table.
export const KEY = Object.freeze({
  enter: -1,
  backspace: -2,
  escape: -3,
  right: -4,
  left: -5,
  up: -6,
  down: -7,
  break: -8,  // Pause: on the title screen it chooses "終わり"
  other: -9,  // a key the program has no use for: it beeps
});

// Function key n, 1 to 12.
export const functionKey = (n) => -100 - n;

// A tap on pixel (x, y) of the 640 x 400 picture.
export const tapKey = (x, y) => -1000000 - (y * 640 + x);

// Keys by their event.key name. F11 stays the browser's full-screen key, as
// it is the window's.
const NAMED = new Map([
  ["Enter", KEY.enter],
  ["Backspace", KEY.backspace],
  ["Escape", KEY.escape],
  ["ArrowRight", KEY.right],
  ["ArrowLeft", KEY.left],
  ["ArrowUp", KEY.up],
  ["ArrowDown", KEY.down],
  ["Pause", KEY.break],
  ["Tab", KEY.other],
  ["Delete", KEY.other],
  ["Home", KEY.other],
  ["End", KEY.other],
  ["PageUp", KEY.other],
  ["PageDown", KEY.other],
  ["Insert", KEY.other],
  ["Clear", KEY.other],  // the keypad's 5 without Num Lock
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12].map((n) => [`F${n}`, functionKey(n)]),
]);

// The program's key for a keyboard event (or anything with its key and
// modifier fields), or undefined when the press is none: a modifier alone, a
// dead key, a browser or system key (volume, back, ...), or a shortcut with
// Ctrl, Alt or Meta, which stays the browser's. The character comes from
// event.key, so "+" is "+" on every layout and on the keypad; AltGr, which
// types characters on many layouts, does not count as Ctrl or Alt.
export function programKey(event) {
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
