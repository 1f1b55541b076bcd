// The screen as text for assistive technology: the program sends it after
// every change, a line for each piece in reading order. The whole of it
// stands in a region that a screen reader can read at its own pace; the
// lines that are new since the last change go to a live region, which is
// announced, so what did not change is not repeated.

const whole = document.getElementById("screen-text");
const news = document.getElementById("screen-news");
let lastLines = [];

export function readOut(text) {
  const lines = text.split("\n").filter((line) => line !== "");
  whole.replaceChildren(...lines.map((line) => Object.assign(document.createElement("p"), { textContent: line })));
  const before = new Set(lastLines);
  news.textContent = lines.filter((line) => !before.has(line)).join("\n");
  lastLines = lines;
}
