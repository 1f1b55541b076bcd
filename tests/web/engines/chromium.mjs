// Chromium (Debian's), driven by playwright-core over the DevTools protocol.
// Only here: the keypad's keys sent as the system sends them, a screen's
// safe area emulated, the accessibility tree, the renderer's own
// main-thread time for the idle figure, a page without service workers (as
// on plain http: open's serviceWorkers false), and a slower CPU or network
// for the measurements (open's cpuSlowdown, a factor, and network, the
// DevTools protocol's conditions). A page with touch is a mobile
// viewport: a tablet's coarse pointer, and its zoom, were the page to allow
// it.
import { chromium } from "playwright-core";

// A key of the keypad with Num Lock on, as Chromium receives it from the
// system (Playwright's own keypad digits are those of Num Lock off): the
// fields of a CDP key event, or undefined for a key that the keypad lacks.
const KEYPAD_CODES = { "+": ["NumpadAdd", 107], "-": ["NumpadSubtract", 109], Enter: ["NumpadEnter", 13] };
function keypadKey(key) {
  const [code, keyCode] = /^[0-9]$/.test(key) ? [`Numpad${key}`, 96 + Number(key)] : (KEYPAD_CODES[key] ?? []);
  if (!code) return undefined;
  const text = key === "Enter" ? "\r" : key;
  return { key, code, text, unmodifiedText: text, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, location: 3 };
}

async function openPage(browser, url, { width, height, deviceScaleFactor = 1, touch = false, cpuSlowdown, network,
  serviceWorkers = true }) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor,
    hasTouch: touch,
    isMobile: touch,
    serviceWorkers: serviceWorkers ? "allow" : "block",
  });
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const session = await context.newCDPSession(page);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    // The test's own readbacks of the canvas earn Chromium's advice to
    // mark the canvas as read often; the page reads nothing back.
    if (message.text().includes("willReadFrequently")) return;
    if (["error", "warning"].includes(message.type())) errors.push(`console ${message.type()}: ${message.text()}`);
  });
  // For the measurements: a slower machine, a slower network.
  if (cpuSlowdown > 1) await session.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
  if (network) {
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", { offline: false, ...network });
  }
  await page.goto(url, { timeout: network ? 120000 : undefined });
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    async press(key, { keypad = false, control = false, shift = false } = {}) {
      const pad = keypad && keypadKey(key);
      if (!pad) return page.keyboard.press([control && "Control", shift && "Shift", key].filter(Boolean).join("+"));
      await session.send("Input.dispatchKeyEvent", { type: "keyDown", ...pad });
      await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...pad, text: undefined });
    },
    tap: (selector) => (touch ? page.tap(selector) : page.click(selector)),
    tapAt: (x, y) => (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
    resize: (width, height) => page.setViewportSize({ width, height }),
    screenshot: (selector) => page.locator(selector).screenshot({ scale: "device" }),
    reload: () => page.reload(),
    goto: (address) => page.goto(address),
    errors: () => errors.splice(0),
    // The renderer's main-thread task and script time so far, in seconds.
    async mainThreadTime() {
      await session.send("Performance.enable");
      const { metrics } = await session.send("Performance.getMetrics");
      const value = (name) => metrics.find((metric) => metric.name === name).value;
      return { tasks: value("TaskDuration"), script: value("ScriptDuration") };
    },
    // The nodes of the page's accessibility tree, as the DevTools protocol
    // gives them: role, name, properties (live) and childIds.
    async accessibilityTree() {
      const { nodes } = await session.send("Accessibility.getFullAXTree");
      return nodes;
    },
    // The insets of a screen's safe area, as env(safe-area-inset-*) gives them.
    emulateSafeArea: (insets) => session.send("Emulation.setSafeAreaInsetsOverride", { insets }),
    close: () => context.close(),
  };
}

export async function launch({ browser: executablePath }) {
  // As root Chromium runs only without its sandbox: Playwright passes
  // --no-sandbox itself.
  const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run"],
  });
  return {
    name: "chromium",
    sound: true,
    deviceScaleFactors: true,
    touch: true,
    coarsePointer: true,
    separateBrowsers: true,
    withoutServiceWorkers: true,
    open: (url, options) => openPage(browser, url, options),
    close: () => browser.close(),
  };
}
