// The bare page that the page is measured against: the least that a page
// can do to show the program's pictures at the page's size, with the same
// pixels as the page shows. It draws the title screen (a PNG from the
// replay tool) as large as it fits, as the page scales it (a whole multiple
// where that fits exactly; else enlarged by the next whole factor without
// smoothing, then reduced smoothly), then, for each key, copies the
// rectangle that the key changes from the next picture, ready at that
// size: the title with its highlight on the first item or the second, as
// ArrowDown and ArrowUp move it. On the first key
// it makes an audio context, beeps as the page's title screen does for a
// refused key, and suspends the context once the tone is played. It marks
// its first frame as the page does, once the browser has made it
// (tenarika-first-frame).
//
// The floor (<body data-floor> naming the program's WebAssembly) is the bare
// page that also fetches, compiles and instantiates the program, every
// import a function that does nothing, without starting it: it takes keys
// only once the program is instantiated, and marks the frame after it as
// the page marks the program's first frame (tenarika-program-frame).
const WIDTH = 640;
const HEIGHT = 400;
const shown = document.getElementById("shown");
const context = shown.getContext("2d", { alpha: false });

const ratio = devicePixelRatio || 1;
const scale = Math.min((innerWidth * ratio) / WIDTH, (innerHeight * ratio) / HEIGHT);
shown.width = Math.floor(WIDTH * scale);
shown.height = Math.floor(HEIGHT * scale);
shown.style.width = `${shown.width / ratio}px`;
shown.style.height = `${shown.height / ratio}px`;

function load(source) {
  const image = new Image();
  image.src = source;
  return image.decode().then(() => image);
}

// A picture at the shown size, scaled as the page scales it.
function ready(image) {
  const canvas = Object.assign(document.createElement("canvas"), { width: shown.width, height: shown.height });
  const drawing = canvas.getContext("2d", { alpha: false });
  const factor = Math.ceil(Math.max(shown.width / WIDTH, shown.height / HEIGHT));
  const enlarged = Object.assign(document.createElement("canvas"), { width: WIDTH * factor, height: HEIGHT * factor });
  const enlarging = enlarged.getContext("2d", { alpha: false });
  enlarging.imageSmoothingEnabled = false;
  enlarging.drawImage(image, 0, 0, enlarged.width, enlarged.height);
  drawing.imageSmoothingEnabled = enlarged.width !== canvas.width || enlarged.height !== canvas.height;
  drawing.imageSmoothingQuality = "low";
  drawing.drawImage(enlarged, 0, 0, canvas.width, canvas.height);
  return canvas;
}

// The rectangle of the shown canvas where two pictures differ, a pixel
// more on each side.
function changedRectangle(first, second) {
  const pixels = (image) => {
    const canvas = Object.assign(document.createElement("canvas"), { width: WIDTH, height: HEIGHT });
    const drawing = canvas.getContext("2d");
    drawing.drawImage(image, 0, 0);
    return drawing.getImageData(0, 0, WIDTH, HEIGHT).data;
  };
  const [a, b] = [pixels(first), pixels(second)];
  let [left, top, right, bottom] = [WIDTH, HEIGHT, 0, 0];
  for (let y = 0; y < HEIGHT; ++y) {
    for (let x = 0; x < WIDTH; ++x) {
      const at = (y * WIDTH + x) * 4;
      if (a[at] === b[at] && a[at + 1] === b[at + 1] && a[at + 2] === b[at + 2]) continue;
      [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1), Math.max(bottom, y + 1)];
    }
  }
  const [sx, sy] = [shown.width / WIDTH, shown.height / HEIGHT];
  const x = Math.max(0, Math.floor(left * sx) - 1);
  const y = Math.max(0, Math.floor(top * sy) - 1);
  return { x, y, width: Math.min(shown.width, Math.ceil(right * sx) + 1) - x,
    height: Math.min(shown.height, Math.ceil(bottom * sy) + 1) - y };
}

let audio = null;
function beepOnce() {
  audio = new AudioContext();
  const tone = new OscillatorNode(audio, { type: "square", frequency: 2000 });
  const envelope = new GainNode(audio, { gain: 0.18 });
  tone.connect(envelope).connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + 0.075);
  tone.onended = () => audio.suspend();
}

// Runs once the browser has made the next frame.
function afterFrame(run) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = run;
    channel.port2.postMessage(null);
  });
}

function instantiate(file) {
  return WebAssembly.compileStreaming(fetch(file)).then((module) => {
    const imports = {};
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
      if (kind !== "function") throw new Error(`the floor has no ${kind} ${from}.${name}`);
      (imports[from] ??= {})[name] = () => 0;
    }
    return WebAssembly.instantiate(module, imports);
  });
}
const program = document.body.dataset.floor ? instantiate(document.body.dataset.floor) : null;

load("title.png").then((title) => {
  const titleReady = ready(title);
  context.drawImage(titleReady, 0, 0);
  afterFrame(() => performance.mark("tenarika-first-frame"));
  return Promise.all([load("title-down.png"), program]).then(([down]) => {
    const pictures = [titleReady, ready(down)];
    const { x, y, width, height } = changedRectangle(title, down);
    let next = 0;
    addEventListener("keydown", (event) => {
      if (audio === null) beepOnce();
      if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
      next = event.key === "ArrowDown" ? 1 : 0;
      context.drawImage(pictures[next], x, y, width, height, x, y, width, height);
    });
    document.body.dataset.ready = "";
    if (program) afterFrame(() => performance.mark("tenarika-program-frame"));
  });
});
