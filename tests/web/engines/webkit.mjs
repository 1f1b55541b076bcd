// WebKit: Debian's WebKitWebDriver driving the MiniBrowser of WebKitGTK,
// over classic WebDriver. It needs a display (run.sh starts a private
// Xvfb). Keys are WebDriver key actions; taps are mouse pointer actions,
// since WebKitGTK turns touch actions into mouse events all the same. One
// window serves every page in turn; it has one device pixel to the CSS
// pixel. WebDriver reports no console messages: the page's errors are
// recorded in the page once it has loaded; each page opened starts with an
// empty session storage, as a new tab does. Without a touch screen, a
// tablet's page is told of a touch by a script's pointer event, so that it
// shows its on-screen keys.
import { join } from "node:path";
import { decodePng, encodePng } from "../../../src/platform/web/tools/png.mjs";
import { work } from "../report.mjs";
import { newSession, startDriver } from "../webdriver_http.mjs";
import { pressActions } from "../webdriver_keys.mjs";

// In the page: what a touch on the screen tells the page.
function touchScreen() {
  document.dispatchEvent(new PointerEvent("pointerdown", { pointerType: "touch", bubbles: true }));
}

function recordErrors() {
  window.pageErrors = [];
  addEventListener("error", (event) => pageErrors.push(event.message));
  addEventListener("unhandledrejection", (event) => pageErrors.push(`unhandled rejection: ${event.reason}`));
}

// A function of the test run in the page, awaited there; its result comes
// back as JSON.
async function evaluate(session, fn, arg) {
  const script = `const done = arguments[1];
    Promise.resolve(arguments[0]).then(${fn}).then((value) => done({ value }), (error) => done({ error: String(error) }));`;
  const { value, error } = await session.command("POST", "/execute/async", { script, args: [arg] });
  if (error !== undefined) throw new Error(`in the page: ${error}`);
  return value;
}

// A click at (x, y) from the origin: the middle of an element, or the
// viewport's top left corner.
function click(session, origin, x, y) {
  const actions = [{ type: "pointerMove", origin, x, y }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }];
  return session.command("POST", "/actions", {
    actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
  });
}

function pageOf(session) {
  const page = {
    evaluate: (fn, arg) => evaluate(session, fn, arg),
    press: (key, options) =>
      session.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions: pressActions(key, options) }] }),
    tap: async (selector) => click(session, await session.element(selector), 0, 0),
    tapAt: (x, y) => click(session, "viewport", x, y),
    // The window's size for the viewport asked for: the window's frame
    // (the browser's toolbar) added.
    async resize(width, height) {
      const inner = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
      const outer = await session.command("GET", "/window/rect");
      await session.command("POST", "/window/rect", {
        width: outer.width - inner.width + width,
        height: outer.height - inner.height + height,
      });
    },
    // WebKitWebDriver's screenshot of an element shows a canvas as it was
    // first painted, not its latest picture; its screenshot of the viewport
    // is what the window shows, once the window has shown the latest frame:
    // after the page's next rendering, when two screenshots agree. The
    // element is cut from that.
    async screenshot(selector) {
      const box = await page.evaluate((css) => document.querySelector(css).getBoundingClientRect().toJSON(), selector);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const shoot = () => session.command("GET", "/screenshot");
      let [earlier, latest] = [null, await shoot()];
      for (let tries = 0; latest !== earlier && tries < 20; ++tries) {
        await new Promise((done) => setTimeout(done, 100));
        [earlier, latest] = [latest, await shoot()];
      }
      const viewport = decodePng(Buffer.from(latest, "base64"));
      const [left, top, width, height] = [box.left, box.top, box.width, box.height].map(Math.round);
      const pixels = Buffer.alloc(width * height * 4);
      for (let y = 0; y < height; ++y) {
        const from = ((top + y) * viewport.width + left) * 4;
        viewport.pixels.copy(pixels, y * width * 4, from, from + width * 4);
      }
      return encodePng({ width, height, pixels });
    },
    async reload() {
      await session.command("POST", "/refresh");
      await page.evaluate(recordErrors);
    },
    async goto(address) {
      await session.command("POST", "/url", { url: address });
      await page.evaluate(recordErrors);
    },
    errors: () => page.evaluate(() => window.pageErrors.splice(0)),
    close: async () => {},
  };
  return page;
}

export async function launch({ driver: driverBinary, browser }) {
  // As root and without a session bus it runs as it is: MiniBrowser puts
  // its web processes in a sandbox only when asked (--enable-sandbox), and
  // the missing bus costs only warnings in the log.
  // Compositing stays on (WEBKIT_DISABLE_COMPOSITING_MODE unset): without
  // it the page's animation frames stall under Xvfb.
  const driver = await startDriver(driverBinary, join(work, "webkit-driver.log"));
  // MiniBrowser takes commands only in its automation mode, which the
  // driver does not ask for by itself.
  const session = await newSession(driver, { "webkitgtk:browserOptions": { binary: browser, args: ["--automation"] } });
  const page = pageOf(session);
  return {
    name: "webkit",
    // WebKitGTK's audio (GStreamer) runs without a sound card.
    sound: true,
    deviceScaleFactors: false,
    touch: false,
    coarsePointer: false,
    async open(url, { width, height, touch = false }) {
      await page.resize(width, height);
      await page.goto(url);
      // A page opened is a new tab elsewhere: what an earlier page kept in
      // the one window's session storage for the same origin (a teacher's
      // lesson, where the pupil was) is not the new page's.
      if (await page.evaluate(() => sessionStorage.length > 0 && (sessionStorage.clear(), true))) await page.goto(url);
      if (touch) await page.evaluate(touchScreen);
      return page;
    },
    async close() {
      await session.end().catch(() => {});
      await driver.stop();
    },
  };
}
