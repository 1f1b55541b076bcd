// The program's keys for the page's key events, the same as the window
// gives: a character as typed is its code point; every other key is one of
// the negative codes of key_codes.js, which the build writes from the web
// device's table of them (platform/web/page_keys.h); the device reads them
// back as the program's own keys (platform/keys.h).
import { functionKey, KEY } from "./key_codes.js";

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

// The keys that an input method takes for itself (event.key "Process") by
// their place on the keyboard (event.code): the digits, the keypad's signs,
// the minus and the keys that steer, so that a pupil with a Japanese input
// method on types numbers as with it off. The places of other characters
// differ between layouts, and with Shift the digits' places type other
// characters: those presses give no key, and what the input method makes
// of them comes at the end of its composition (inputMethodKeys).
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

// Whether an input method takes the press: it says "Process" for its key,
// or, in older engines, "Unidentified" with the key code 229.
const takenByInputMethod = (event) =>
  event.key === "Process" || (event.key === "Unidentified" && event.keyCode === 229);

// The program's key for a keyboard event (or anything with its key and
// modifier fields), or undefined when the press is none: a modifier alone, a
// dead key, a browser or system key (volume, back, ...), or a shortcut with
// Ctrl, Alt or Meta, which stays the browser's. The character comes from
// event.key, so "+" is "+" on every layout and on the keypad; AltGr, which
// types characters on many layouts, does not count as Ctrl or Alt. A press
// that an input method takes is the key of its place.
export function programKey(event) {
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

// The keys of what a pupil types with an input method on, each once: a
// press counts as its key at once (programKey), and of the text that the
// input method gives when its composition ends (compositionend) only what
// those presses have not typed already: a press that it takes for itself
// types one character of the composition, Backspace takes one back. A
// press that it leaves alone starts afresh.
export function inputMethodKeys() {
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
