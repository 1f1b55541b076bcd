// Assembles the folder of static files that serves the browser program:
// the page's files and the compiled program as they are, the icons (made
// from the title screen), and the service worker with the list of files and
// a cache name taken from their contents.
//
//   node make_site.mjs OUT_DIR TITLE_PNG SERVICE_WORKER FILE...
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { readPng, writePng } from "./png.mjs";

// The icon is the title's first glyph with the rows of asterisks above and
// below it: a square of the title screen, the edge of the next glyph left
// out, magnified by whole pixels.
const ICON_SQUARE = { x: 120, y: 0, size: 64 };
const NEXT_GLYPH = { x: 176, top: 16, bottom: 48 };
const ICON_SIZES = [192, 512];

function icon(title, size) {
  const scale = size / ICON_SQUARE.size;
  const pixels = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const sx = ICON_SQUARE.x + Math.floor(x / scale);
      const sy = ICON_SQUARE.y + Math.floor(y / scale);
      const out = (y * size + x) * 4;
      pixels[out + 3] = 255;
      if (sx >= NEXT_GLYPH.x && sy >= NEXT_GLYPH.top && sy < NEXT_GLYPH.bottom) continue;
      title.pixels.copy(pixels, out, (sy * title.width + sx) * 4, (sy * title.width + sx) * 4 + 3);
    }
  }
  return { width: size, height: size, pixels };
}

const [outDir, titlePng, serviceWorker, ...files] = process.argv.slice(2);
if (!serviceWorker) {
  console.error("usage: node make_site.mjs OUT_DIR TITLE_PNG SERVICE_WORKER FILE...");
  process.exit(2);
}
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

const names = files.map((file) => {
  copyFileSync(file, join(outDir, basename(file)));
  return basename(file);
});
const title = readPng(titlePng);
for (const size of ICON_SIZES) {
  const name = `icon-${size}.png`;
  writePng(join(outDir, name), icon(title, size));
  names.push(name);
}

const hash = createHash("sha256");
for (const name of names.sort()) hash.update(name).update("\0").update(readFileSync(join(outDir, name)));
const version = hash.digest("hex").slice(0, 16);
const worker = readFileSync(serviceWorker, "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", ["./", ...names].join(" "));
writeFileSync(join(outDir, basename(serviceWorker)), worker);
console.log(`site ${outDir}: ${names.length + 1} files, cache version ${version}`);
