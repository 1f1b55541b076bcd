// Writes a folder as a zip file that is the same, byte for byte, whenever
// the folder and the time given are: the entries in the order of their
// names, every time stamp the time given (make dist gives the time of the
// last commit of the page, so that a newer build unpacked with its time
// stamps kept is newer on the server too, even where the server knows a
// file only by its time and size), files as -rw-r--r--, and nothing of the
// machine that made it.
//
//   node scripts/make-zip.mjs ZIP_FILE FOLDER TOP_FOLDER [SECONDS]
//
// The entries stand under TOP_FOLDER/, so that unpacking gives one folder.
// SECONDS: the time stamp, seconds since 1970 in UTC (1980-01-01, the
// earliest a zip can hold, when not given).
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { deflateRawSync } from "node:zlib";

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

export function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The files under a folder, as paths with "/", in the order of their bytes.
function filesUnder(folder, prefix = "") {
  return readdirSync(join(folder, prefix), { withFileTypes: true })
    .flatMap((entry) => {
      const path = prefix ? `${prefix}/${entry.name}` : entry.name;
      return entry.isDirectory() ? filesUnder(folder, path) : [path];
    })
    .sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
}

const STORED = 0;
const DEFLATED = 8;
const EARLIEST = Date.UTC(1980, 0, 1) / 1000;

// A time as a zip holds it: its date and its time of day (to two seconds).
export function dosTime(seconds) {
  const at = new Date(Math.max(seconds, EARLIEST) * 1000);
  return {
    date: ((at.getUTCFullYear() - 1980) << 9) | ((at.getUTCMonth() + 1) << 5) | at.getUTCDate(),
    time: (at.getUTCHours() << 11) | (at.getUTCMinutes() << 5) | (at.getUTCSeconds() >> 1),
  };
}
const VERSION_NEEDED = 20;  // 2.0: deflate
const MADE_ON_UNIX = (3 << 8) | VERSION_NEEDED;
const FILE_MODE = 0o100644;

function entryHeader(signature, size, fields) {
  const header = Buffer.alloc(size);
  header.writeUInt32LE(signature, 0);
  for (const [offset, bytes, value] of fields) {
    if (bytes === 2) header.writeUInt16LE(value, offset);
    else header.writeUInt32LE(value, offset);
  }
  return header;
}

export function zipFolder(folder, topFolder, seconds = EARLIEST) {
  const { date, time } = dosTime(seconds);
  const parts = [];
  const central = [];
  let offset = 0;
  for (const path of filesUnder(folder)) {
    const name = Buffer.from(`${topFolder}/${path}`);
    const data = readFileSync(join(folder, path));
    const deflated = deflateRawSync(data, { level: 9 });
    const [method, stored] = deflated.length < data.length ? [DEFLATED, deflated] : [STORED, data];
    const crc = crc32(data);
    // The fields both headers share, at their offsets in the local header.
    const common = [
      [4, 2, VERSION_NEEDED], [6, 2, 0], [8, 2, method], [10, 2, time], [12, 2, date],
      [14, 4, crc], [18, 4, stored.length], [22, 4, data.length], [26, 2, name.length], [28, 2, 0],
    ];
    const local = entryHeader(0x04034b50, 30, common);
    central.push(Buffer.concat([
      entryHeader(0x02014b50, 46, [
        [4, 2, MADE_ON_UNIX], ...common.map(([at, bytes, value]) => [at + 2, bytes, value]),
        [32, 2, 0], [34, 2, 0], [36, 2, 0], [38, 4, (FILE_MODE << 16) >>> 0], [42, 4, offset],
      ]),
      name,
    ]));
    parts.push(local, name, stored);
    offset += local.length + name.length + stored.length;
  }
  const directory = Buffer.concat(central);
  const end = entryHeader(0x06054b50, 22, [
    [4, 2, 0], [6, 2, 0], [8, 2, central.length], [10, 2, central.length], [12, 4, directory.length],
    [16, 4, offset], [20, 2, 0],
  ]);
  return Buffer.concat([...parts, directory, end]);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [zipFile, folder, topFolder, seconds] = process.argv.slice(2);
  if (!topFolder || (seconds !== undefined && !/^\d+$/.test(seconds))) {
    console.error("usage: node scripts/make-zip.mjs ZIP_FILE FOLDER TOP_FOLDER [SECONDS]");
    process.exit(2);
  }
  const zip = zipFolder(folder, topFolder, seconds === undefined ? undefined : Number(seconds));
  writeFileSync(zipFile, zip);
  console.log(`${zipFile}: ${folder} as ${topFolder}/, ${zip.length} bytes`);
}
