// Serves the browser program's folder on 127.0.0.1 only: for trying the page
// (make web-serve) and for the web tests, which import serve(). It serves
// as a well-kept school server does: the right types, a folder's address
// without its final slash sent on to the folder, compressed where the
// browser takes it (each version of a file compressed once, not at every
// request), and each file checked again by the browser at every load but
// sent anew only when it changed (an ETag).
//   node scripts/serve-web.mjs [DIR] [PORT]     defaults: build-web/site 8080
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",  // compiled while it arrives
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};
const COMPRESSED = [".html", ".js", ".mjs", ".css", ".wasm", ".webmanifest"];

// What a request names: a file, a folder named without its final slash, or
// nothing (none, or outside the folder).
function find(root, url) {
  try {
    const path = normalize(decodeURIComponent(new URL(url, "http://localhost").pathname));
    const file = join(root, path.endsWith("/") ? `${path}index.html` : path);
    if (file !== root && !file.startsWith(root + sep)) return {};
    const stat = statSync(file);
    if (stat.isFile()) return { file };
    if (stat.isDirectory() && !path.endsWith("/")) return { folder: `${path}/` };
  } catch {
    // No such file.
  }
  return {};
}

// The validators of a server that knows a file by its time and size, as
// many do by default: an ETag made of them and the Last-Modified time, and
// no Cache-Control, so that a browser may keep a copy as long as it likes.
function timeAndSize(file, request) {
  const { mtime, size } = statSync(file);
  const etag = `"${Math.floor(mtime.getTime() / 1000).toString(16)}-${size.toString(16)}"`;
  const modified = new Date(Math.floor(mtime.getTime() / 1000) * 1000).toUTCString();
  const unchanged = request.headers["if-none-match"] === etag ||
    (request.headers["if-none-match"] === undefined && request.headers["if-modified-since"] === modified);
  return { headers: { ETag: etag, "Last-Modified": modified }, unchanged };
}

// The validators of a well-kept server: an ETag of the contents, and each
// file checked again at every load.
function contents(body, request) {
  const etag = `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"`;
  return { headers: { "Cache-Control": "no-cache", ETag: etag }, unchanged: request.headers["if-none-match"] === etag };
}

// A slow link shared by every answer, as a school's network at its busiest:
// each answer starts latency ms after its request, and all of them
// together get bytesPerSecond.
const LINK_CHUNK = 4096;
function slowLink({ latency, bytesPerSecond }) {
  let free = 0;  // when the link can take the next chunk, ms since 1970
  return (response, status, headers, body = Buffer.alloc(0)) => {
    setTimeout(() => {
      response.writeHead(status, headers);
      let at = 0;
      const next = () => {
        if (at >= body.length) {
          response.end();
          return;
        }
        const chunk = body.subarray(at, at + LINK_CHUNK);
        at += chunk.length;
        const start = Math.max(Date.now(), free);
        free = start + (chunk.length * 1000) / bytesPerSecond;
        setTimeout(() => response.write(chunk, next), free - Date.now());
      };
      next();
    }, latency);
  };
}

// Resolves once the server listens; port 0 takes a free port
// (server.address().port). options.headers are sent with every answer;
// options.types names the type of a kind of file instead of TYPES;
// options.validators "time and size" makes the validators of the file's
// time and size instead of its contents; options.heard(request) hears of
// every request; options.delays holds back the answers for a kind of file
// by the milliseconds given ({ ".wasm": 3000 }); options.link, { latency,
// bytesPerSecond }, sends every answer over a slow link.
export function serve(dir, port = 0, options = {}) {
  const root = resolve(dir);
  const types = { ...TYPES, ...options.types };
  const compressed = new Map();  // the hash of a file's bytes: those bytes compressed
  const send = options.link ? slowLink(options.link) : (response, status, headers, body) =>
    response.writeHead(status, headers).end(body);
  const server = createServer((request, response) => {
    options.heard?.(request);
    const delay = options.delays?.[extname(new URL(request.url, "http://localhost").pathname)];
    if (delay) setTimeout(() => answer(request, response), delay);
    else answer(request, response);
  });
  function answer(request, response) {
    const { file, folder } = find(root, request.url);
    if (!["GET", "HEAD"].includes(request.method) || (!file && !folder)) {
      send(response, 404, { "Content-Type": "text/plain" }, Buffer.from("not found\n"));
      return;
    }
    if (folder) {
      send(response, 301, { Location: folder, ...options.headers });
      return;
    }
    let body = readFileSync(file);
    const validators = options.validators === "time and size" ? timeAndSize(file, request) : contents(body, request);
    const headers = {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      ...validators.headers,
      Vary: "Accept-Encoding",
      ...options.headers,
    };
    if (validators.unchanged) {
      send(response, 304, headers);
      return;
    }
    if (COMPRESSED.includes(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
      const key = createHash("sha256").update(body).digest("base64url");
      if (!compressed.has(key)) compressed.set(key, gzipSync(body));
      body = compressed.get(key);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    send(response, 200, headers, request.method === "HEAD" ? undefined : body);
  }
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = fileURLToPath(new URL("..", import.meta.url));
  const dir = process.argv[2] ?? join(here, "build-web", "site");
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  const server = await serve(dir, port);
  console.log(`serving ${dir} on http://127.0.0.1:${server.address().port}/`);
}
