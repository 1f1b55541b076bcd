// The screen's choices as the page's controls, where touch is the input: a
// button for each item of the menu that waits or symbol of the palette at
// hand, in the screen's own words, big enough for a finger. The program
// offers them with its picture (page_calls.h, offer_choices), a line each
// for the most choices a screen offers: "X,Y TEXT", the pixel of the
// picture where a tap chooses it and its text, or empty, where the control
// keeps its place so that the layout stays as it is from screen to screen.
// A touch on a control taps the picture at its pixel: it does exactly what
// a tap on the choice itself does.
//
// The screen as text (read_out.js) says every choice already, on every
// device, and the on-screen keys, which it names, choose them; so the
// controls are hidden from assistive technology, which reads each choice
// once.

const controls = document.getElementById("controls");

export function offerChoices(lines) {
  const offered = lines.split("\n").slice(0, -1);
  while (controls.children.length < offered.length) {
    controls.append(Object.assign(document.createElement("button"), { tabIndex: -1 }));
  }
  while (controls.children.length > offered.length) controls.lastElementChild.remove();
  offered.forEach((line, at) => {
    const button = controls.children[at];
    const space = line.indexOf(" ");
    const [pixel, text] = space < 0 ? ["", ""] : [line.slice(0, space), line.slice(space + 1)];
    if (button.dataset.tap !== pixel) button.dataset.tap = pixel;
    if (button.textContent !== text) {
      button.textContent = text;
      delete button.dataset.pressed;  // the pressed look is the choice's, not the place's
    }
    button.classList.toggle("symbol", [...text].length === 1);
  });
}

// Calls choose(x, y) with the pixel of a control that a touch (or a click)
// presses, at the start of the touch, as the on-screen keys act. A control
// takes no focus. It looks pressed until the touch ends or it shows
// another choice (the engines' own :active can stay on a control whose
// choice the touch changed).
export function onControl(choose) {
  controls.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    const button = event.target.closest("button");
    const pixel = event.button > 0 ? "" : button?.dataset.tap;
    if (!pixel) return;
    button.dataset.pressed = "";
    const [x, y] = pixel.split(",").map(Number);
    choose(x, y);
  });
  for (const end of ["pointerup", "pointercancel"]) {
    document.addEventListener(end, () => {
      for (const button of controls.querySelectorAll("[data-pressed]")) delete button.dataset.pressed;
    });
  }
}
