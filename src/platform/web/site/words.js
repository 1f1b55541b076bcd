// The page's own texts in a set of words, shared by the pupil's page and
// the link maker: a text stands in every set (data-words="NAME"), and those
// of the other sets are hidden; an aria-label is swapped for its
// data-NAME-label where it has one.

// The set of words that a page shows until it names one, and that its
// aria-labels are written in.
export const FIRST_WORDS = "ordinary";

export function useWords(words) {
  document.body.dataset.words = words;
  for (const text of document.body.querySelectorAll("[data-words]")) text.hidden = text.dataset.words !== words;
  const first = `data-${FIRST_WORDS}-label`;
  for (const element of document.querySelectorAll("[aria-label]")) {
    if (!element.hasAttribute(first)) element.setAttribute(first, element.getAttribute("aria-label"));
    element.setAttribute("aria-label", element.getAttribute(`data-${words}-label`) ?? element.getAttribute(first));
  }
}

// The text of an element in the words the page shows.
export function shownText(element) {
  const words = document.body.dataset.words ?? FIRST_WORDS;
  return element.querySelector(`[data-words="${words}"]`)?.textContent ?? element.textContent;
}
