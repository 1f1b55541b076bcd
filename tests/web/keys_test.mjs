// The page's key table against the keys of the window: each row a keyboard
// event (as the browser reports it) and the program's key it must give;
// undefined: no key, the browser keeps the press.
import assert from "node:assert/strict";
import { KEY, inputMethodKeys, functionKey, programKey } from "./site_keys.mjs";

const event = (key, modifiers = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false, ...modifiers });
const process = (code, modifiers = {}) => ({ ...event("Process", modifiers), code, keyCode: 229 });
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
  ["Home (also keypad 7 without Num Lock)", event("Home"), KEY.home],
  ["End (also keypad 1 without Num Lock)", event("End"), KEY.end],
  ["times, also on the keypad", event("*", { shiftKey: true }), 0x2a],
  ["divide, also on the keypad", event("/"), 0x2f],
  ["parentheses", event("("), 0x28],
  ["PageUp is refused by the program", event("PageUp"), KEY.other],
  ["keypad 5 without Num Lock is refused", event("Clear"), KEY.other],
  ["Shift alone", event("Shift", { shiftKey: true }), undefined],
  ["Control alone", event("Control", { ctrlKey: true }), undefined],
  ["Alt alone", event("Alt", { altKey: true }), undefined],
  ["Meta alone", event("Meta", { metaKey: true }), undefined],
  ["Caps Lock", event("CapsLock"), undefined],
  ["Num Lock", event("NumLock"), undefined],
  ["dead key", event("Dead"), undefined],
  ["a press an input method takes, of no place", event("Process"), undefined],
  ["an input method's digit", process("Digit1"), 0x31],
  ["an input method's keypad digit", process("Numpad0"), 0x30],
  ["an input method's keypad plus", process("NumpadAdd", { shiftKey: true }), 0x2b],
  ["an input method's minus", process("Minus"), 0x2d],
  ["an input method's keypad times", process("NumpadMultiply"), 0x2a],
  ["an input method's keypad divide", process("NumpadDivide"), 0x2f],
  ["an input method's End", process("End"), KEY.end],
  ["an input method's Enter, which ends its composition", process("Enter"), KEY.enter],
  ["an input method's Backspace", process("Backspace"), KEY.backspace],
  ["an input method's arrow", process("ArrowLeft"), KEY.left],
  ["an input method's Shift+digit types another character", process("Digit1", { shiftKey: true }), undefined],
  ["an input method's letter comes with its composition", process("KeyK"), undefined],
  ["an older engine's key code 229", { ...event("Unidentified"), code: "Digit7", keyCode: 229 }, 0x37],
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

// What a pupil types with an input method on, as the page gets it: each
// row its keydown events and compositionend texts in order, and the keys
// that they give the program, each once.
const composing = (key, code) => ({ ...event(key), code, keyCode: 229, isComposing: true });
const inputMethodCases = [
  ["presses, then their composition", [process("Digit1"), process("Digit0"), "１０"], [0x31, 0x30]],
  ["its Enter ends the composition and accepts the number",
    [process("Digit2"), process("Enter"), "２"], [0x32, KEY.enter]],
  ["a composition without presses: the text is typed", ["ー１"], [0x30fc, 0xff11]],
  ["Backspace takes back a character of it", [process("Digit1"), process("Digit2"), process("Backspace"), "１"],
    [0x31, 0x32, KEY.backspace]],
  ["what presses do not type comes with the text", [process("Digit1"), process("KeyK"), process("KeyA"), "１か"],
    [0x31, 0x304b]],
  ["an engine that names the key while composing", [composing("1", "Digit1"), composing("2", "Digit2"), "１２"],
    [0x31, 0x32]],
  ["a symbol typed with Shift comes with its composition", [process("Digit8", { shiftKey: true }), "（"], [0xff08]],
  ["a press that it leaves alone starts afresh", [process("Digit3"), "３", event("4"), "４"], [0x33, 0x34, 0xff14]],
];
for (const [name, events, expected] of inputMethodCases) {
  const keys = inputMethodKeys();
  const got = events.flatMap((e) => (typeof e === "string" ? keys.compositionEnd(e) : [keys.keyDown(e)]))
    .filter((key) => key !== undefined);
  try {
    assert.deepEqual(got, expected);
  } catch {
    console.log(`FAIL keys: with an input method, ${name}: ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
    failures += 1;
  }
}
const total = cases.length + inputMethodCases.length;
console.log(`${failures === 0 ? "ok  " : "FAIL"} keys: ${total - failures} of ${total} key events and input method turns`);
process.exitCode = failures === 0 ? 0 : 1;
