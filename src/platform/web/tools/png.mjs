// PNG files as {width, height, pixels}: pixels holds R, G, B, A per pixel,
// row by row. Reads 8-bit RGB and RGBA without interlacing (what the
// program's replay tool and Chromium's screenshots write); writes RGBA,
// and an opaque picture of few colours as a small file of palette indices.
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync, inflateSync } from "node:zlib";

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// CRC-32 with the reflected polynomial 0xEDB88320, as the format demands.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "latin1");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// The Paeth predictor of the format's filter type 4.
function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of every scanline in place; returns the rows' bytes.
function unfilter(raw, height, stride, bpp) {
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= bpp ? row[i - bpp] : 0;
      const corner = i >= bpp ? up[i - bpp] : 0;
      const predictors = [0, left, up[i], (left + up[i]) >> 1, paeth(left, up[i], corner)];
      if (filter >= predictors.length) throw new Error(`unknown PNG filter ${filter}`);
      row[i] = (line[i] + predictors[filter]) & 0xff;
    }
  }
  return rows;
}

export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error("not a PNG file");
  let header = null;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") header = body;
    if (type === "IDAT") data.push(body);
    at += 12 + length;
  }
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const [depth, colourType, , , interlace] = header.subarray(8, 13);
  const channels = { 2: 3, 6: 4 }[colourType];
  if (depth !== 8 || !channels || interlace !== 0) {
    throw new Error(`unsupported PNG: depth ${depth}, colour type ${colourType}, interlace ${interlace}`);
  }
  const rows = unfilter(inflateSync(Buffer.concat(data)), height, width * channels, channels);
  const pixels = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rows.copy(pixels, i * 4, i * channels, i * channels + 3);
    pixels[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, pixels };
}

export function encodePng({ width, height, pixels }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8-bit RGBA, deflate, adaptive filtering, no interlace
  const raw = Buffer.alloc(height * (1 + width * 4));
  for (let y = 0; y < height; ++y) {
    pixels.copy(raw, y * (1 + width * 4) + 1, y * width * 4, (y + 1) * width * 4);  // filter 0: none
  }
  return Buffer.concat([SIGNATURE, chunk("IHDR", header), chunk("IDAT", deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

// An opaque picture of at most 16 colours (the program's palette) as 4-bit
// palette indices, compressed at the best level: a screen of the program in
// a few kilobytes, which a browser decodes to the same pixels.
export function encodeIndexedPng({ width, height, pixels }) {
  const colours = new Map();  // 0xRRGGBB -> index
  const indices = new Uint8Array(width * height);
  for (let i = 0; i < width * height; ++i) {
    const rgb = (pixels[i * 4] << 16) | (pixels[i * 4 + 1] << 8) | pixels[i * 4 + 2];
    if (!colours.has(rgb)) colours.set(rgb, colours.size);
    indices[i] = colours.get(rgb);
  }
  if (colours.size > 16) throw new Error(`${colours.size} colours: more than a 4-bit palette holds`);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([4, 3, 0, 0, 0], 8);  // 4-bit palette indices, deflate, adaptive filtering, no interlace
  const palette = Buffer.alloc(colours.size * 3);
  for (const [rgb, index] of colours) palette.set([rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff], index * 3);
  const stride = Math.ceil(width / 2);
  const raw = Buffer.alloc(height * (1 + stride));
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) raw[y * (1 + stride) + 1 + (x >> 1)] |= indices[y * width + x] << (x % 2 ? 0 : 4);
  }
  return Buffer.concat([SIGNATURE, chunk("IHDR", header), chunk("PLTE", palette),
    chunk("IDAT", deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

export const readPng = (path) => decodePng(readFileSync(path));
export const writePng = (path, image) => writeFileSync(path, encodePng(image));
