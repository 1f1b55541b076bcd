// The web test's report: a line for each check, "ok" or "FAIL" and the
// reason, each named after the engine; then the figures measured on the
// way. Images of failed checks are kept in a work folder, which is removed
// when nothing was kept.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { writePng } from "../../src/platform/web/tools/png.mjs";

export const work = mkdtempSync(join(tmpdir(), "tenarika-web-"));
const figures = [];
let engine = "";
let passed = 0;
let failures = 0;
let kept = false;

export function reportFor(name) {
  engine = name;
}

const named = (text) => (engine ? `${engine}: ${text}` : text);

export function ok(name) {
  console.log(`ok   ${named(name)}`);
  passed += 1;
}

export function fail(name, why) {
  console.log(`FAIL ${named(name)}: ${why}`);
  failures += 1;
}

export function check(name, condition, why) {
  if (condition) ok(name);
  else fail(name, why);
}

export function figure(text) {
  figures.push(named(text));
}

// Writes an image of a check into the work folder and keeps the folder;
// returns the file's name: the check's name and the image's kind.
export function keepImage(check, kind, image) {
  const name = `${named(check)}.${kind}.png`.replace(/[^\w.-]+/g, "-");
  writePng(join(work, name), image);
  kept = true;
  return name;
}

// Prints the figures and returns the exit status: 1 when a check failed
// or none ran.
export function finish() {
  for (const text of figures) console.log(`     ${text}`);
  if (kept) console.log(`images kept in ${work}`);
  else rmSync(work, { recursive: true, force: true });
  if (passed + failures === 0) {
    console.log("FAIL no check ran");
    return 1;
  }
  return failures === 0 ? 0 : 1;
}
