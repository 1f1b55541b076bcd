// The program's keys for the page's key events, the same as the window
// gives: a key is a character's code point (as typed, or one of the control
// codes below), or -n for function key n.

const BREAK = 3;  // Ctrl+C and Pause; the stop key ends the program on it
const REFUSED = 0xf700;  // a key the program has no use for: it beeps

// Keys by their event.key name. F11 stays the browser's full-screen key, as
// it is the window's.
const NAMED = new Map([
  ["Enter", 13],
  ["Backspace", 8],
  ["Escape", 27],
  ["ArrowRight", 28],
  ["ArrowLeft", 29],
  ["ArrowUp", 30],
  ["ArrowDown", 31],
  ["Tab", 9],
  ["Delete", 0x7f],
  ["Pause", BREAK],
  ["Home", REFUSED],
  ["End", REFUSED],
  ["PageUp", REFUSED],
  ["PageDown", REFUSED],
  ["Insert", REFUSED],
  ["Clear", REFUSED],  // the keypad's 5 without Num Lock
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12].map((n) => [`F${n}`, -n]),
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
    return isC ? BREAK : undefined;
  }
  if (characters.length === 1) return characters[0].codePointAt(0);
  return NAMED.get(event.key);
}
