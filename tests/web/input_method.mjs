// What a pupil types with a Japanese input method on, as an engine hands
// it to the page: a full-width digit as a press's key, presses that the
// input method takes for itself (event.key "Process") and the text that its
// composition ends with. No engine here drives a real input method, so the
// events are made in the page; the screen after each turn is the headless
// side's for the same characters typed.
import { parseKeys } from "./key_scripts.mjs";
import { compareScreen, keysAfter } from "./screens.mjs";

const process = (code) => ({ key: "Process", code, keyCode: 229 });

// Each turn: its events (a keydown's fields, or the text of a composition,
// which starts and ends), and the keys that the headless side types for
// them. The digits that presses typed already do not count again when
// their composition ends.
const TURNS = [
  { name: "a full-width digit as the key", events: [{ key: "１", code: "Digit1" }], keys: "１" },
  { name: "the input method's digit, then its composition", events: [process("Digit2"), "２"], keys: "2" },
  { name: "its Enter ends the composition and accepts the number", events: [process("Enter")], keys: "{Enter}" },
  { name: "a composition's text alone", events: ["ー３"], keys: "ー３" },
];

// In the page: the events in order.
function dispatch(events) {
  for (const event of events) {
    if (typeof event === "string") {
      document.dispatchEvent(new CompositionEvent("compositionstart", { bubbles: true, data: "" }));
      document.dispatchEvent(new CompositionEvent("compositionend", { bubbles: true, data: event }));
    } else {
      document.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...event }));
    }
  }
}

// Starts on the title screen and leaves the page with a number being typed.
export async function checkInputMethod(page) {
  let played = keysAfter("", "{F:テナリカ}");
  for (const key of parseKeys(played)) await page.press(key);
  for (const { name, events, keys } of TURNS) {
    await page.evaluate(dispatch, events);
    played += keys;
    await compareScreen(page, `input method: ${name}`, played);
  }
}
