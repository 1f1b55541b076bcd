// Key scripts in the replay tool's notation: every character one key, a
// name in braces a special key: {Enter}, {BS}, {Esc}, {Right}, {Left},
// {Up}, {Down}, {F1} to {F12}. Parsed into key names as the page's
// keyboard events give them (event.key), which are also the names of the
// on-screen keys (data-key).

const NAMES = {
  Enter: "Enter",
  BS: "Backspace",
  Esc: "Escape",
  Right: "ArrowRight",
  Left: "ArrowLeft",
  Up: "ArrowUp",
  Down: "ArrowDown",
};

export function parseKeys(script) {
  const keys = [];
  for (let at = 0; at < script.length; ) {
    if (script[at] !== "{") {
      keys.push(script[at++]);
      continue;
    }
    const close = script.indexOf("}", at);
    if (close < 0) throw new Error(`unclosed { in ${script}`);
    const name = script.slice(at + 1, close);
    const key = NAMES[name] ?? (/^F([1-9]|1[0-2])$/.test(name) ? name : undefined);
    if (!key) throw new Error(`unknown key {${name}} in ${script}`);
    keys.push(key);
    at = close + 1;
  }
  return keys;
}

// The same keys without function keys, for the on-screen keys: function
// key n types n and Enter.
export function withoutFunctionKeys(script) {
  return script.replace(/\{F([1-9])\}/g, "$1{Enter}");
}
