// Firefox ESR (Debian's), driven by puppeteer-core over Firefox's own
// WebDriver BiDi: no geckodriver. Keys are WebDriver key actions, taps are
// touch actions (at whole CSS pixels: Firefox rounds a touch's point), and
// the viewport may have two device pixels to the CSS pixel. The pointer
// stays fine even with touch: the page sees a touch screen only once
// touched.
import puppeteer from "puppeteer-core";
import { pressActions } from "../webdriver_keys.mjs";

async function openPage(browser, url, { width, height, deviceScaleFactor = 1, touch = false }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const viewport = { width, height, deviceScaleFactor, hasTouch: touch };
  await page.setViewport(viewport);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (["error", "warn"].includes(message.type())) errors.push(`console ${message.type()}: ${message.text()}`);
  });
  await page.goto(url);
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    async press(key, options) {
      for (const { type, value } of pressActions(key, options)) {
        await (type === "keyDown" ? page.keyboard.down(value) : page.keyboard.up(value));
      }
    },
    tap: (selector) => (touch ? page.tap(selector) : page.click(selector)),
    tapAt: (x, y) => (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
    resize: (width, height) => page.setViewport(Object.assign(viewport, { width, height })),
    // As on another screen: the viewport's size in CSS pixels kept.
    setPixelRatio: (ratio) => page.setViewport(Object.assign(viewport, { deviceScaleFactor: ratio })),
    screenshot: async (selector) => Buffer.from(await (await page.$(selector)).screenshot()),
    reload: () => page.reload(),
    goto: (address) => page.goto(address),
    errors: () => errors.splice(0),
    close: () => context.close(),
  };
}

export async function launch({ browser: executablePath }) {
  // Headless: no display needed. Puppeteer gives Firefox a new profile in
  // the temporary folder, so HOME need not be writable; Firefox runs as
  // root as it is.
  const browser = await puppeteer.launch({ browser: "firefox", protocol: "webDriverBiDi", executablePath, headless: true });
  return {
    name: "firefox",
    // Without a sound card or sound server Firefox finds no audio output:
    // its audio context stays suspended and no tone ever starts.
    sound: false,
    deviceScaleFactors: true,
    touch: true,
    coarsePointer: false,
    separateBrowsers: true,
    open: (url, options) => openPage(browser, url, options),
    close: () => browser.close(),
  };
}
