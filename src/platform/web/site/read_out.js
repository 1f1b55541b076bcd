// The screen as text for assistive technology: the program sends it after
// every change, a line for each piece in reading order. The whole of it
// stands in a region that a screen reader can read at its own pace, a
// paragraph a line, of which only those that changed are written anew; the
// lines that are new since the last change go to a live region, which is
// announced, so what did not change is not repeated.

const whole = document.getElementById("screen-text");
const news = document.getElementById("screen-news");
let lastLines = [];

export function readOut(text) {
  const lines = text.split("\n").filter((line) => line !== "");
  const paragraphs = whole.children;
  lines.forEach((line, at) => {
    if (at >= paragraphs.length) whole.append(Object.assign(document.createElement("p"), { textContent: line }));
    else if (lastLines[at] !== line) paragraphs[at].textContent = line;
  });
  while (paragraphs.length > lines.length) whole.lastElementChild.remove();
  const before = new Set(lastLines);
  news.textContent = lines.filter((line) => !before.has(line)).join("\n");
  lastLines = lines;
}
