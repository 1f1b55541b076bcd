// make dist's zip of a folder: read back with a reader of its own, it holds
// every file of the folder under the top folder, byte for byte, and it is
// the same zip again when the files are touched or copied in another order.
//   node zip_test.mjs FOLDER
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateRawSync } from "node:zlib";
import { crc32, zipFolder } from "../../scripts/make-zip.mjs";

// Every entry of a zip from its central directory: name, time, mode, bytes.
function readZip(zip) {
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  assert.ok(end >= 0, "no end of central directory");
  const count = zip.readUInt16LE(end + 10);
  let at = zip.readUInt32LE(end + 16);
  const entries = [];
  for (let i = 0; i < count; ++i) {
    assert.equal(zip.readUInt32LE(at), 0x02014b50, "central directory entry");
    const method = zip.readUInt16LE(at + 10);
    const nameLength = zip.readUInt16LE(at + 28);
    const extraLength = zip.readUInt16LE(at + 30);
    const commentLength = zip.readUInt16LE(at + 32);
    const local = zip.readUInt32LE(at + 42);
    const size = zip.readUInt32LE(at + 20);
    const start = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    const stored = zip.subarray(start, start + size);
    const data = method === 8 ? inflateRawSync(stored) : Buffer.from(stored);
    assert.equal(crc32(data), zip.readUInt32LE(at + 16), "CRC-32");
    entries.push({
      name: zip.toString("utf8", at + 46, at + 46 + nameLength),
      time: zip.readUInt16LE(at + 12),
      date: zip.readUInt16LE(at + 14),
      mode: zip.readUInt32LE(at + 38) >>> 16,
      data,
    });
    at += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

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
const zip = zipFolder(folder, "tenarika-web");
const entries = readZip(zip);
const files = filesUnder(folder).sort();
assert.deepEqual(entries.map((e) => e.name).sort(), files.map((f) => `tenarika-web/${f}`));
for (const entry of entries) {
  assert.deepEqual(entry.data, readFileSync(join(folder, entry.name.slice("tenarika-web/".length))), entry.name);
  assert.equal(entry.time, 0, `${entry.name}: time`);
  assert.equal(entry.date, (1 << 5) | 1, `${entry.name}: 1980-01-01`);
  assert.equal(entry.mode, 0o100644, `${entry.name}: mode`);
}

// A copy made in the reverse order of the names, with other times.
const copy = mkdtempSync(join(tmpdir(), "tenarika-zip-"));
try {
  for (const file of [...files].reverse()) {
    cpSync(join(folder, file), join(copy, file));
    utimesSync(join(copy, file), 1234567890, 1234567890);
  }
  assert.deepEqual(zipFolder(copy, "tenarika-web"), zip, "the zip of a copy differs");
} finally {
  rmSync(copy, { recursive: true, force: true });
}
console.log(`zip: ${entries.length} files of ${folder}, the same zip from a copy`);
