// make dist's zip of a folder: read back with a reader of its own, it holds
// every file of the folder under the top folder, byte for byte, stamped
// with the time given (1980-01-01 when none is), and it is the same zip
// again when the files are touched or copied in another order.
//   node zip_test.mjs FOLDER
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { zipFolder } from "../../scripts/make-zip.mjs";
import { entrySeconds, readZip } from "./unzip.mjs";

function filesUnder(folder, prefix = "") {
  return readdirSync(join(folder, prefix), { withFileTypes: true }).flatMap((entry) => {
    const path = prefix ? `${prefix}/${entry.name}` : entry.name;
    return entry.isDirectory() ? filesUnder(folder, path) : [path];
  });
}

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node zip_test.mjs FOLDER");
  process.exit(2);
}
// A commit's time, to the two seconds that a zip holds.
const COMMIT_TIME = Date.UTC(2026, 10, 3, 14, 25, 36) / 1000;
for (const [given, seconds] of [[undefined, Date.UTC(1980, 0, 1) / 1000], [0, Date.UTC(1980, 0, 1) / 1000],
  [COMMIT_TIME, COMMIT_TIME], [COMMIT_TIME + 1, COMMIT_TIME]]) {
  for (const entry of readZip(zipFolder(folder, "tenarika-web", given))) {
    assert.equal(entrySeconds(entry), seconds, `${entry.name}: the time stamp of ${given}`);
  }
}

const zip = zipFolder(folder, "tenarika-web", COMMIT_TIME);
const entries = readZip(zip);
const files = filesUnder(folder).sort();
assert.deepEqual(entries.map((e) => e.name).sort(), files.map((f) => `tenarika-web/${f}`));
for (const entry of entries) {
  assert.deepEqual(entry.data, readFileSync(join(folder, entry.name.slice("tenarika-web/".length))), entry.name);
  assert.equal(entry.mode, 0o100644, `${entry.name}: mode`);
}

// A copy made in the reverse order of the names, with other times.
const copy = mkdtempSync(join(tmpdir(), "tenarika-zip-"));
try {
  for (const file of [...files].reverse()) {
    cpSync(join(folder, file), join(copy, file));
    utimesSync(join(copy, file), 1234567890, 1234567890);
  }
  assert.deepEqual(zipFolder(copy, "tenarika-web", COMMIT_TIME), zip, "the zip of a copy differs");
} finally {
  rmSync(copy, { recursive: true, force: true });
}
console.log(`zip: ${entries.length} files of ${folder}, the same zip from a copy`);
