// Keys as WebDriver's key actions name them (the same in the classic
// protocol and in BiDi): a character as itself, a special key as its code
// point of the private use area. Each engine turns them into real key
// events, with event.key as the page's key table reads it.

const SPECIAL = {
  Backspace: "\uE003",
  Enter: "\uE006",
  Pause: "\uE00B",
  Escape: "\uE00C",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
  Home: "\uE011",
  End: "\uE010",
  Shift: "\uE008",
  Control: "\uE009",
  Pause: "\uE00B",
  ...Object.fromEntries(Array.from({ length: 12 }, (_, n) => [`F${n + 1}`, String.fromCharCode(0xe031 + n)])),
};

// The keypad's keys: with Num Lock on, its digits type digits.
const KEYPAD = {
  ...Object.fromEntries(Array.from({ length: 10 }, (_, n) => [String(n), String.fromCharCode(0xe01a + n)])),
  "+": "\uE025",
  "-": "\uE027",
  Enter: "\uE007",
};

// The WebDriver value of a key by its event.key name; keypad: the keypad's
// key where the keypad has one.
function webDriverKey(key, { keypad = false } = {}) {
  return (keypad && KEYPAD[key]) || SPECIAL[key] || key;
}

// The key actions of one press, with Control held for control and Shift
// for shift.
export function pressActions(key, { keypad = false, control = false, shift = false } = {}) {
  const value = webDriverKey(key, { keypad });
  const held = [control && SPECIAL.Control, shift && SPECIAL.Shift].filter(Boolean);
  return [...held.map((modifier) => ({ type: "keyDown", value: modifier })), { type: "keyDown", value },
    { type: "keyUp", value }, ...held.reverse().map((modifier) => ({ type: "keyUp", value: modifier }))];
}
