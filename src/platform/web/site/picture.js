// The program's picture on the page. The program puts its 640 x 400
// picture on a canvas of that size, which is not shown, a changed
// rectangle at a time; the canvas that is shown holds it at the largest
// size that fits the screen area, in device pixels, and stays sharp: a
// whole multiple where it fits exactly, otherwise scaled up by the next
// whole factor without smoothing and then smoothly reduced to the size
// that fits, so that no pixel row is doubled unevenly. Only the device
// pixels that a changed rectangle reaches are drawn anew. Taps and clicks
// on it become taps on the picture's pixels.

const WIDTH = 640;
const HEIGHT = 400;
const WHOLE_PICTURE = { x: 0, y: 0, width: WIDTH, height: HEIGHT };

const picture = document.getElementById("picture");
const pictureContext = picture.getContext("2d", { alpha: false });
const shown = document.getElementById("shown");
const shownContext = shown.getContext("2d", { alpha: false });
const area = document.getElementById("screen");
const enlarged = document.createElement("canvas");
const enlargedContext = enlarged.getContext("2d", { alpha: false });

// The size of the shown picture in device pixels.
function fittingSize(areaWidth, areaHeight) {
  const scale = Math.min(areaWidth / WIDTH, areaHeight / HEIGHT);
  return { width: Math.max(1, Math.floor(WIDTH * scale)), height: Math.max(1, Math.floor(HEIGHT * scale)) };
}

// A rectangle of picture pixels at a whole factor: block for pixel.
function copyScaled(context, source, { x, y, width, height }, factor) {
  context.imageSmoothingEnabled = false;
  context.drawImage(source, x, y, width, height, x * factor, y * factor, width * factor, height * factor);
}

// The span of the shown canvas's pixels along one side whose smooth
// reduction takes any of the enlarged pixels from..to: a pixel's blend
// reaches half a pixel of the enlarged canvas to either side of its middle.
function reducedSpan(from, to, ratio, size) {
  return [Math.max(0, Math.floor(from * ratio - 1)), Math.min(size, Math.ceil(to * ratio + 1))];
}

// Brings the shown canvas up to date with the rectangle of the picture.
function draw(rectangle) {
  const { width, height } = shown;
  const whole = width % WIDTH === 0 && height % HEIGHT === 0 && width / WIDTH === height / HEIGHT;
  if (whole) {
    copyScaled(shownContext, picture, rectangle, width / WIDTH);
    return;
  }
  const factor = Math.max(1, Math.ceil(Math.max(width / WIDTH, height / HEIGHT)));
  copyScaled(enlargedContext, picture, rectangle, factor);
  const [left, right] = reducedSpan(rectangle.x * factor, (rectangle.x + rectangle.width) * factor,
    width / enlarged.width, width);
  const [top, bottom] = reducedSpan(rectangle.y * factor, (rectangle.y + rectangle.height) * factor,
    height / enlarged.height, height);
  // The whole enlarged canvas reduced, clipped to the pixels that change:
  // each is the pixel that reducing it all would give.
  shownContext.save();
  shownContext.beginPath();
  shownContext.rect(left, top, right - left, bottom - top);
  shownContext.clip();
  shownContext.imageSmoothingEnabled = true;
  shownContext.imageSmoothingQuality = "low";  // bilinear
  shownContext.drawImage(enlarged, 0, 0, width, height);
  shownContext.restore();
}

let drawn = false;  // whether the picture has had a first rectangle

export function fit() {
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = fittingSize(area.clientWidth * ratio, area.clientHeight * ratio);
  if (shown.width !== width || shown.height !== height) {
    shown.width = width;
    shown.height = height;
  }
  const factor = Math.max(1, Math.ceil(Math.max(width / WIDTH, height / HEIGHT)));
  if (enlarged.width !== WIDTH * factor) {
    enlarged.width = WIDTH * factor;
    enlarged.height = HEIGHT * factor;
  }
  shown.style.width = `${width / ratio}px`;
  shown.style.height = `${height / ratio}px`;
  if (drawn) draw(WHOLE_PICTURE);
}

// Puts the pixels of a rectangle of the picture (R, G, B, A, row by row) on
// the page.
export function show(pixels, x, y, width, height) {
  pictureContext.putImageData(new ImageData(pixels, width, height), x, y);
  drawn = true;
  draw({ x, y, width, height });
}

// Puts a picture of the program's (an image of 640 x 400 pixels) on the
// page as the whole picture.
export function showImage(image) {
  pictureContext.drawImage(image, 0, 0);
  drawn = true;
  draw(WHOLE_PICTURE);
}

// The pixel of the picture under a pointer event.
export function pixelAt(event) {
  const box = shown.getBoundingClientRect();
  const x = Math.floor(((event.clientX - box.left) * WIDTH) / box.width);
  const y = Math.floor(((event.clientY - box.top) * HEIGHT) / box.height);
  return { x: Math.min(Math.max(x, 0), WIDTH - 1), y: Math.min(Math.max(y, 0), HEIGHT - 1) };
}

export const shownCanvas = shown;
