// The README's pictures of the page on the touch screens that pupils have
// (touch_screens.mjs), one for each shape, in Chromium with touch
// emulated: a teacher's linked puzzle on its way, ８÷（ placed and － chosen,
// the controls the palette's symbols.
//   node touch_screenshots.mjs SITE_DIR OUT_DIR --chromium PATH
// Writes OUT_DIR/touch-NAME.png for each screen (phone, ipad-upright, ...).
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { serve } from "../../scripts/serve-web.mjs";
import { launch } from "./engines/chromium.mjs";
import { tapKey } from "./exercise.mjs";
import { parseKeys } from "./key_scripts.mjs";
import { settled } from "./screens.mjs";
import { LINK, ROAD, tapControl, TOUCH_SCREENS } from "./touch_screens.mjs";

const SHOWN_AFTER = "（ placed";
const THEN = "－";

const fileName = (key) => `touch-${key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}.png`;

async function playUntilShown(page) {
  for (const step of ROAD) {
    for (const tap of step.taps) {
      if (tap.control) await tapControl(page, tap.control);
      else for (const key of parseKeys(tap.keys)) await tapKey(page, key);
    }
    if (step.name === SHOWN_AFTER) break;
  }
  await tapControl(page, THEN);
  await settled(page);
  // The frame that shows it, and the pressed look gone.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const { values: options, positionals: [siteDir, outDir] } = parseArgs({
  allowPositionals: true,
  options: { chromium: { type: "string" } },
});
const server = await serve(siteDir, 0);
const engine = await launch({ browser: options.chromium });
try {
  for (const [key, { width, height }] of Object.entries(TOUCH_SCREENS)) {
    const page = await engine.open(`http://127.0.0.1:${server.address().port}/${LINK}`,
      { width, height, deviceScaleFactor: 1, touch: true });
    await settled(page);
    await playUntilShown(page);
    writeFileSync(join(outDir, fileName(key)), await page.screenshot("body"));
    await page.close();
  }
} finally {
  await engine.close();
  server.closeAllConnections();
  server.close();
}
