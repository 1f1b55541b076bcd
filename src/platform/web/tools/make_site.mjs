// Assembles the folder of static files that serves the browser program.
// Every file but index.html and sw.js is named after its contents
// (style.3f2a9c1b0d4e.css), so that the files of two builds can stand side
// by side on a server while a new build is copied over an old one, and a
// name always means the same bytes; index.html names them, with the hashes
// that the browser checks them against (integrity) and the build that they
// make, and sw.js lists them with their hashes for its cache. Each of the
// page's two scripts (start.js, page.js) is its modules joined into one,
// the icons and the pictures of the title screen for the first frame are
// made from the title screen (TITLE_PNG, and title-easy.png in easy words),
// and the program's loader and the first script are given the names of
// their files. The same inputs
// give the same folder, byte for byte.
//
//   node make_site.mjs OUT_DIR TITLE_PNG FILE...
//
// FILE: index.html, the style sheet, start.js and page.js (the modules
// they import are found beside them, or among the FILEs: key_codes.js,
// which the build writes), the web app manifest, sw.js, title-easy.png,
// tenarika.js and tenarika.wasm.
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { decodePng, encodeIndexedPng, encodePng, readPng } from "./png.mjs";

// The icon is the title's first glyph with the rows of asterisks above and
// below it: a square of the title screen, the edge of the next glyph left
// out, magnified by whole pixels.
const ICON_SQUARE = { x: 120, y: 0, size: 64 };
const NEXT_GLYPH = { x: 176, top: 16, bottom: 48 };
const ICON_SIZES = [192, 512];

// The files that keep their names: the address of the page and of its
// service worker must stay the same from one build to the next.
const FIXED_NAMES = ["index.html", "sw.js"];
// The kinds of file that the browser checks against their hashes as it
// loads them (integrity); the page checks its WebAssembly itself, which
// its first script fetches.
const CHECKED = [".js", ".css"];
const HASH_DIGITS = 12;
// Where index.html names its build.
const BUILD_PLACE = '<meta name="tenarika-build" content="">';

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

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*"(\.\/[^"]+)";?[ \t]*$/gm;
const EXPORT = /^export\s+((?:async\s+)?function\*?|const|let|class)\s+([A-Za-z_$][\w$]*)/gm;

// The page's script modules as one classic script, which leaves no names
// behind: each module a function run once, before the modules that import
// it, that returns what it exports. Lines that hold only a comment are
// left out (the sources keep them). Knows the forms the page's modules use: `import { a, b } from
// "./file.js"` and `export` before a declaration; anything else is refused,
// and so is the import of a name that the module does not export. A module
// is the file of its name among the inputs (made by the build), else the
// one beside the module that imports it.
function bundle(entry, inputs) {
  const variables = new Map();  // module file -> the variable holding its exports
  const exportedBy = new Map();  // module file -> the names it exports
  const parts = [];
  function imported(names, path, importer) {
    const file = inputs.get(basename(path)) ?? join(dirname(importer), path);
    const variable = add(file, importer);
    const pairs = names.trim().split(/\s*,\s*/).filter((pair) => pair !== "");
    for (const name of pairs.map((pair) => pair.split(/\s+as\s+/)[0])) {
      if (!exportedBy.get(file).includes(name)) throw new Error(`${importer}: imports ${name}, which ${file} does not export`);
    }
    return `const { ${pairs.map((pair) => pair.replace(/\s+as\s+/, ": ")).join(", ")} } = ${variable};`;
  }
  function add(file, importer) {
    if (variables.has(file)) {
      if (variables.get(file) === null) throw new Error(`${file}: imported in a cycle (from ${importer})`);
      return variables.get(file);
    }
    variables.set(file, null);
    const exported = [];
    let body = readFileSync(file, "utf8")
      .replace(IMPORT, (_, names, path) => imported(names, path, file))
      .replace(EXPORT, (_, kind, name) => {
        exported.push(name);
        return `${kind} ${name}`;
      });
    body = body.replace(/^[ \t]*\/\/.*\n/gm, "");
    if (/^\s*(import|export)\b/m.test(body)) throw new Error(`${file}: an import or export that the page's bundle does not know`);
    const variable = `module_${basename(file, ".js").replace(/\W/g, "_")}`;
    if (importer) body += `\nreturn { ${exported.join(", ")} };\n`;
    parts.push(`// ${basename(file)}\n${importer ? `const ${variable} = ` : ""}(() => {\n${body}})();\n`);
    variables.set(file, variable);
    exportedBy.set(file, exported);
    return variable;
  }
  add(entry, null);
  return `(() => {\n"use strict";\n\n${parts.join("\n")}})();\n`;
}

const sha256 = (bytes) => createHash("sha256").update(bytes);

// The files of a site, by their names in the sources, as { name, bytes }
// with the name they are served under and their integrity value.
class Site {
  constructor() {
    this.files = new Map();
  }

  add(name, bytes) {
    const file = { bytes: Buffer.from(bytes), served: name };
    if (!FIXED_NAMES.includes(name)) {
      const digits = sha256(file.bytes).digest("hex").slice(0, HASH_DIGITS);
      file.served = `${basename(name, extname(name))}.${digits}${extname(name)}`;
    }
    file.integrity = `sha256-${sha256(file.bytes).digest("base64")}`;
    this.files.set(name, file);
    return file;
  }

  served(name) {
    const file = this.files.get(name);
    if (!file) throw new Error(`the site has no ${name}`);
    return file.served;
  }

  // The text with every name of a file of the site in quotes replaced by the
  // name it is served under.
  rename(text) {
    return text.replace(/"([\w.-]+\.(?:js|css|wasm|png|webmanifest))"/g, (quoted, name) =>
      (this.files.has(name) ? `"${this.served(name)}"` : quoted));
  }
}

// The page: each file that a script or link element names, or a meta
// element's content, is renamed, and given its hash: as integrity where the
// browser checks it, else as data-integrity for the page's script.
function renamePage(html, site) {
  return html.replace(/<(?:script\b|link\b|meta name="program-code")[^>]*>/g, (tag) =>
    tag.replace(/\b(src|href|content)="([^"]+)"/, (attribute, kind, name) => {
      const file = site.files.get(name);
      if (!file) throw new Error(`index.html names ${name}, which is not among the site's files`);
      const integrity = CHECKED.includes(extname(name)) ? "integrity" : "data-integrity";
      return `${kind}="${file.served}" ${integrity}="${file.integrity}"`;
    }));
}

// Writes the site into outDir (emptied first) and returns its files.
export function makeSite(outDir, titlePng, inputs) {
  const input = new Map(inputs.map((path) => [basename(path), path]));
  const read = (name) => {
    if (!input.has(name)) throw new Error(`no ${name} among the inputs`);
    return readFileSync(input.get(name));
  };
  const site = new Site();
  const title = readPng(titlePng);
  for (const size of ICON_SIZES) site.add(`icon-${size}.png`, encodePng(icon(title, size)));
  // The title screen in both sets of words, for the page's first frame.
  site.add("title.png", encodeIndexedPng(title));
  site.add("title-easy.png", encodeIndexedPng(decodePng(read("title-easy.png"))));
  // Those that others name first.
  site.add("tenarika.wasm", read("tenarika.wasm"));
  site.add("tenarika.js", site.rename(read("tenarika.js").toString("utf8")));
  site.add("style.css", read("style.css"));
  site.add("start.js", site.rename(bundle(input.get("start.js"), input)));
  site.add("page.js", bundle(input.get("page.js"), input));
  site.add("manifest.webmanifest", site.rename(read("manifest.webmanifest").toString("utf8")));
  // The build, which the page compares with the one the server names: it
  // changes with any file of the site and with the page and the worker.
  const page = read("index.html").toString("utf8");
  const template = read("sw.js").toString("utf8");
  const build = sha256([...site.files.values()].map((file) => `${file.served} ${file.integrity}\n`).join("") +
    page + template).digest("hex").slice(0, 16);
  if (!page.includes(BUILD_PLACE)) throw new Error(`index.html has no ${BUILD_PLACE}`);
  site.add("index.html", renamePage(page.replace(BUILD_PLACE, `<meta name="tenarika-build" content="${build}">`), site));

  const listed = [...site.files.values()].sort((a, b) => (a.served < b.served ? -1 : 1));
  // The build's version names its cache: it changes with any listed file
  // and with the worker itself, so that two workers never share a cache.
  const version = sha256(listed.map((file) => `${file.served} ${file.integrity}\n`).join("") + template)
    .digest("hex").slice(0, 16);
  // The page itself is cached as the folder's address, "./".
  const entries = listed.map((file) => [file.served === "index.html" ? "./" : file.served, file.integrity]);
  const worker = template
    .replace("@VERSION@", version)
    .replace("/* @FILES@ */", entries.map((entry) => `\n  ${JSON.stringify(entry)},`).join("") + "\n");
  site.add("sw.js", worker);

  rmSync(outDir, { recursive: true, force: true });
  mkdirSync(outDir, { recursive: true });
  for (const file of site.files.values()) writeFileSync(join(outDir, file.served), file.bytes);
  return { version, files: [...site.files.values()] };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [outDir, titlePng, ...inputs] = process.argv.slice(2);
  if (inputs.length === 0) {
    console.error("usage: node make_site.mjs OUT_DIR TITLE_PNG FILE...");
    process.exit(2);
  }
  const { version, files } = makeSite(outDir, titlePng, inputs);
  console.log(`site ${outDir}: ${files.length} files, version ${version}`);
}
