// A zip's entries read back by a reader of the tests' own, and unpacked as
// a school's unzip does, time stamps kept.
import assert from "node:assert/strict";
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { inflateRawSync } from "node:zlib";
import { crc32 } from "../../scripts/make-zip.mjs";

// Every entry of a zip from its central directory: name, time and date as
// the zip holds them, mode, bytes.
export function readZip(zip) {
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

// The time of an entry in seconds since 1970, read as UTC.
export function entrySeconds({ date, time }) {
  return Date.UTC(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63,
    (time & 31) * 2) / 1000;
}

// Unpacks the zip into dir, the entries' top folder left out, each file
// with the time stamp that the zip holds.
export function unzipInto(zip, dir) {
  for (const entry of readZip(zip)) {
    const path = join(dir, entry.name.split("/").slice(1).join("/"));
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, entry.data);
    utimesSync(path, entrySeconds(entry), entrySeconds(entry));
  }
}
