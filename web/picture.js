// The program's picture on the page. The program puts its 640 x 400
// picture on a canvas of that size, which is not shown; the canvas that is
// shown holds it at the largest size that fits the screen area, in device
// pixels, and stays sharp: a whole multiple where it fits exactly,
// otherwise scaled up by the next whole factor without smoothing and then
// smoothly reduced to the size that fits, so that no pixel row is doubled
// unevenly. Taps and clicks on it become taps on the picture's pixels.

export const WIDTH = 640;
export const HEIGHT = 400;

const picture = document.getElementById("picture");
const pictureContext = picture.getContext("2d", { alpha: false });
const shown = document.getElementById("shown");
const shownContext = shown.getContext("2d", { alpha: false });
const area = document.getElementById("screen");
const enlarged = document.createElement("canvas");
const enlargedContext = enlarged.getContext("2d", { alpha: false });

// The size of the shown picture in device pixels.
export function fittingSize(areaWidth, areaHeight) {
  const scale = Math.min(areaWidth / WIDTH, areaHeight / HEIGHT);
  return { width: Math.max(1, Math.floor(WIDTH * scale)), height: Math.max(1, Math.floor(HEIGHT * scale)) };
}

function draw() {
  const { width, height } = shown;
  const whole = width % WIDTH === 0 && height % HEIGHT === 0 && width / WIDTH === height / HEIGHT;
  if (whole) {
    shownContext.imageSmoothingEnabled = false;
    shownContext.drawImage(picture, 0, 0, width, height);
    return;
  }
  const factor = Math.max(1, Math.ceil(Math.max(width / WIDTH, height / HEIGHT)));
  if (enlarged.width !== WIDTH * factor) {
    enlarged.width = WIDTH * factor;
    enlarged.height = HEIGHT * factor;
  }
  enlargedContext.imageSmoothingEnabled = false;
  enlargedContext.drawImage(picture, 0, 0, enlarged.width, enlarged.height);
  shownContext.imageSmoothingEnabled = true;
  shownContext.imageSmoothingQuality = "low";  // bilinear
  shownContext.drawImage(enlarged, 0, 0, width, height);
}

export function fit() {
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = fittingSize(area.clientWidth * ratio, area.clientHeight * ratio);
  if (shown.width !== width || shown.height !== height) {
    shown.width = width;
    shown.height = height;
  }
  shown.style.width = `${width / ratio}px`;
  shown.style.height = `${height / ratio}px`;
  draw();
}

export function show(pixels) {
  pictureContext.putImageData(new ImageData(pixels, WIDTH, HEIGHT), 0, 0);
  draw();
}

// The pixel of the picture under a pointer event.
export function pixelAt(event) {
  const box = shown.getBoundingClientRect();
  const x = Math.floor(((event.clientX - box.left) * WIDTH) / box.width);
  const y = Math.floor(((event.clientY - box.top) * HEIGHT) / box.height);
  return { x: Math.min(Math.max(x, 0), WIDTH - 1), y: Math.min(Math.max(y, 0), HEIGHT - 1) };
}

export const shownCanvas = shown;
