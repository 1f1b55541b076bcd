// The page's own texts in a set of words: each stands in both, as
// data-words="ordinary" and "easy", and the style sheet shows the texts of
// <body data-words>; an aria-label is swapped for its data-easy-label.

export function useWords(words) {
  document.body.dataset.words = words;
  for (const element of document.querySelectorAll("[data-easy-label]")) {
    element.dataset.ordinaryLabel ??= element.getAttribute("aria-label");
    const label = words === "easy" ? element.dataset.easyLabel : element.dataset.ordinaryLabel;
    element.setAttribute("aria-label", label);
  }
}

// The text of an element in the words the page shows.
export function shownText(element) {
  const words = document.body.dataset.words === "easy" ? "easy" : "ordinary";
  return element.querySelector(`[data-words="${words}"]`)?.textContent ?? element.textContent;
}
