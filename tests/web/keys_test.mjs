// The page's key table against the keys of the window: each row a keyboard
// event (as the browser reports it) and the program's key it must give;
// undefined: no key, the browser keeps the press.
import assert from "node:assert/strict";
import { KEY, functionKey, programKey } from "./site_keys.mjs";

const event = (key, modifiers = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false, ...modifiers });
const altGraph = (key) => ({ ...event(key, { ctrlKey: true, altKey: true }), getModifierState: (m) => m === "AltGraph" });

const cases = [
  ["digit", event("7"), 0x37],
  ["plus, also on a Japanese layout (Shift+;) and the keypad", event("+", { shiftKey: true }), 0x2b],
  ["minus", event("-"), 0x2d],
  ["letter as typed", event("a"), 0x61],
  ["capital letter", event("A", { shiftKey: true }), 0x41],
  ["space", event(" "), 0x20],
  ["full-width character as typed", event("１"), 0xff11],
  ["character beyond the BMP", event("😀"), 0x1f600],
  ["Enter (also the keypad's)", event("Enter"), KEY.enter],
  ["Backspace", event("Backspace"), KEY.backspace],
  ["Escape", event("Escape"), KEY.escape],
  ["right", event("ArrowRight"), KEY.right],
  ["left", event("ArrowLeft"), KEY.left],
  ["up (also keypad 8 without Num Lock)", event("ArrowUp"), KEY.up],
  ["down", event("ArrowDown"), KEY.down],
  ["F1", event("F1"), functionKey(1)],
  ["F5, not the browser's reload", event("F5"), functionKey(5)],
  ["F9", event("F9"), functionKey(9)],
  ["F10", event("F10"), functionKey(10)],
  ["F12", event("F12"), functionKey(12)],
  ["F11 stays the browser's full screen", event("F11"), undefined],
  ["Ctrl+C is a key like any other", event("c", { ctrlKey: true }), KEY.other],
  ["Ctrl+Shift+C too", event("C", { ctrlKey: true, shiftKey: true }), KEY.other],
  ["Pause is Break", event("Pause"), KEY.break],
  ["Tab is refused by the program", event("Tab"), KEY.other],
  ["Delete is refused by the program", event("Delete"), KEY.other],
  ["Home is refused by the program", event("Home"), KEY.other],
  ["keypad 5 without Num Lock is refused", event("Clear"), KEY.other],
  ["Shift alone", event("Shift", { shiftKey: true }), undefined],
  ["Control alone", event("Control", { ctrlKey: true }), undefined],
  ["Alt alone", event("Alt", { altKey: true }), undefined],
  ["Meta alone", event("Meta", { metaKey: true }), undefined],
  ["Caps Lock", event("CapsLock"), undefined],
  ["Num Lock", event("NumLock"), undefined],
  ["dead key", event("Dead"), undefined],
  ["IME composition", event("Process"), undefined],
  ["browser key", event("BrowserBack"), undefined],
  ["volume key", event("AudioVolumeUp"), undefined],
  ["Ctrl+R stays the browser's reload", event("r", { ctrlKey: true }), undefined],
  ["Alt+digit", event("1", { altKey: true }), undefined],
  ["Meta+C is no Break", event("c", { metaKey: true }), undefined],
  ["AltGr types its character", altGraph("@"), 0x40],
];

let failures = 0;
for (const [name, keyEvent, expected] of cases) {
  try {
    assert.equal(programKey(keyEvent), expected);
  } catch {
    console.log(`FAIL keys: ${name}: ${JSON.stringify(keyEvent.key)} gives ${programKey(keyEvent)}, not ${expected}`);
    failures += 1;
  }
}
console.log(`${failures === 0 ? "ok  " : "FAIL"} keys: ${cases.length - failures} of ${cases.length} key events`);
process.exitCode = failures === 0 ? 0 : 1;
