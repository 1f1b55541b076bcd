// Key scripts in the replay tool's notation: every character one key, a
// name in braces a special key: {Enter}, {BS}, {Esc}, {Right}, {Left},
// {Up}, {Down}, {Home}, {End}, {F1} to {F12}, and {Tap X,Y}, a tap on pixel (X, Y) of the
// picture. Parsed into key names as the page's keyboard events give them
// (event.key), which are also the names of the on-screen keys (data-key),
// and taps as { x, y }.

const NAMES = {
  Enter: "Enter",
  BS: "Backspace",
  Esc: "Escape",
  Right: "ArrowRight",
  Left: "ArrowLeft",
  Up: "ArrowUp",
  Down: "ArrowDown",
  Home: "Home",
  End: "End",
};

// The keys of a script as written: "1", "{Enter}", "{Tap 25,390}".
function splitKeys(script) {
  const keys = [];
  for (let at = 0; at < script.length; ) {
    const close = script[at] === "{" ? script.indexOf("}", at) : at;
    if (close < 0) throw new Error(`unclosed { in ${script}`);
    keys.push(script.slice(at, close + 1));
    at = close + 1;
  }
  return keys;
}

function parseKey(written) {
  if (!written.startsWith("{")) return written;
  const name = written.slice(1, -1);
  const tap = /^Tap (\d+),(\d+)$/.exec(name);
  if (tap) return { x: Number(tap[1]), y: Number(tap[2]) };
  const key = NAMES[name] ?? (/^F([1-9]|1[0-2])$/.test(name) ? name : undefined);
  if (!key) throw new Error(`unknown key {${name}}`);
  return key;
}

export function parseKeys(script) {
  return splitKeys(script).map(parseKey);
}

// The same keys without function keys, for the on-screen keys: function
// key n types n and Enter.
export function withoutFunctionKeys(script) {
  return script.replace(/\{F([1-9])\}/g, "$1{Enter}");
}

// The script up to its last key, function keys typed out: the keys after
// which the program last showed its screen before the last key.
export function withoutLastKey(script) {
  return splitKeys(withoutFunctionKeys(script)).slice(0, -1).join("");
}

// The key script of a tap on pixel (x, y) of the picture.
export const tap = (x, y) => `{Tap ${x},${y}}`;

// A digit past the title screen's items, which it refuses with a beep.
export const REFUSED_ON_THE_TITLE = "9";
