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
// the program's loader and the first script are given the names of their
// files, and the three scripts are minified. The link maker,
// teacher.html, stands beside the page with its own script and style and
// the maker's build of the program; the service worker keeps only the
// pupil's page. The same inputs give the same folder, byte for byte.
//
//   node make_site.mjs OUT_DIR TITLE_PNG FILE...
//
// FILE: index.html, the style sheets, start.js and page.js (the modules
// they import are found beside them, or among the FILEs: key_codes.js,
// which the build writes; a package's in the node_modules beside the
// sources), the web app manifest, sw.js, title-easy.png, tenarika.js and
// tenarika.wasm; teacher.html,
// teacher.css, teacher.js, tenarika_maker.js and tenarika_maker.wasm.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { createRequire } from "node:module";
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
const FIXED_NAMES = ["index.html", "teacher.html", "sw.js"];
// The link maker's own files, which the service worker leaves to the
// network: every pupil's tablet keeps the page, not the maker.
const MAKER_FILES = ["teacher.html", "teacher.css", "teacher.js", "tenarika_maker.js", "tenarika_maker.wasm"];
// The kinds of file that the browser checks against their hashes as it
// loads them (integrity), but for the style sheet that a page marks
// data-unchecked (what shows where the checked ones are refused); the page
// checks its WebAssembly itself, which its first script fetches.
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

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*"([^"]+)";?[ \t]*$/gm;
const EXPORT = /^export\s+((?:async\s+)?function\*?|const|let|class)\s+([A-Za-z_$][\w$]*)/gm;
// A default export repeats a name exported already: imports are by name.
const DEFAULT_EXPORT = /^export\s+default\s+[A-Za-z_$][\w$]*;[ \t]*$/gm;
const LEADING_COMMENT = /^(?:[ \t]*\/\/.*\n)+/;

// The file of an import: "./file.js" beside the importer, or a package's
// module ("name"), from the node_modules of the importer's folder or one
// above it, with its version and its leading comment (its licence), which
// the bundle keeps.
function resolveImport(path, importer) {
  if (path.startsWith("./")) return { file: join(dirname(importer), path) };
  for (let dir = dirname(importer); ; dir = dirname(dir)) {
    const manifest = join(dir, "node_modules", path, "package.json");
    if (existsSync(manifest)) {
      const { version, module } = JSON.parse(readFileSync(manifest, "utf8"));
      if (!module) throw new Error(`${manifest}: no module to bundle`);
      return { file: join(dirname(manifest), module), package: `${path} ${version}` };
    }
    if (dirname(dir) === dir) throw new Error(`${importer}: no package ${path} (npm ci in src/platform/web)`);
  }
}

// The page's script modules as one classic script, which leaves no names
// behind: each module a function run once, before the modules that import
// it, that returns what it exports. Lines that hold only a comment are
// left out (the sources keep them), but for a package's leading comment.
// Knows the forms the page's modules use: `import { a, b } from
// "./file.js"` (or from a package), `export` before a declaration and
// `export default name;`; anything else is refused, and so is the import
// of a name that the module does not export. A module is the file of its
// name among the inputs (made by the build), else the one beside the
// module that imports it, or a package's.
function bundle(entry, inputs) {
  const variables = new Map();  // module file -> the variable holding its exports
  const exportedBy = new Map();  // module file -> the names it exports
  const parts = [];
  function imported(names, path, importer) {
    const input = inputs.get(basename(path));
    const found = input ? { file: input } : resolveImport(path, importer);
    const variable = add(found.file, importer, found.package);
    const pairs = names.trim().split(/\s*,\s*/).filter((pair) => pair !== "");
    for (const name of pairs.map((pair) => pair.split(/\s+as\s+/)[0])) {
      if (!exportedBy.get(found.file).includes(name)) {
        throw new Error(`${importer}: imports ${name}, which ${found.file} does not export`);
      }
    }
    return `const { ${pairs.map((pair) => pair.replace(/\s+as\s+/, ": ")).join(", ")} } = ${variable};`;
  }
  function add(file, importer, packageName) {
    if (variables.has(file)) {
      if (variables.get(file) === null) throw new Error(`${file}: imported in a cycle (from ${importer})`);
      return variables.get(file);
    }
    variables.set(file, null);
    const exported = [];
    const source = readFileSync(file, "utf8");
    let body = source
      .replace(IMPORT, (_, names, path) => imported(names, path, file))
      .replace(EXPORT, (_, kind, name) => {
        exported.push(name);
        return `${kind} ${name}`;
      })
      .replace(DEFAULT_EXPORT, "");
    body = withoutCommentLines(body);
    if (packageName) body = `// ${packageName}\n${source.match(LEADING_COMMENT)?.[0] ?? ""}${body}`;
    if (/^\s*(import|export)\b/m.test(body)) throw new Error(`${file}: an import or export that the page's bundle does not know`);
    const variable = `module_${basename(file).replace(/\.m?js$/, "").replace(/\W/g, "_")}`;
    if (importer) body += `\nreturn { ${exported.join(", ")} };\n`;
    parts.push(`// ${basename(file)}\n${importer ? `const ${variable} = ` : ""}(() => {\n${body}})();\n`);
    variables.set(file, variable);
    exportedBy.set(file, exported);
    return variable;
  }
  add(entry, null);
  return `(() => {\n"use strict";\n\n${parts.join("\n")}})();\n`;
}

// A script without the lines that hold only a comment, and without the
// indentation of its lines and its blank lines (the sources keep them):
// the scripts that are not minified, the worker (which keeps its lines and
// its version's constant, where the offline check finds it) and the link
// maker's, are smaller by a fifth for it.
const withoutCommentLines = (script) =>
  script.replace(/^[ \t]*\/\/.*\n/gm, "").replace(/^[ \t]+/gm, "").replace(/\n{2,}/g, "\n");

// What the pupil's page loads of a script: minified by terser (Debian's
// package terser, whose modules scripts/debian-node-path.sh lets Node.js
// find), its own names shortened and its code made smaller, the names it
// shares with other scripts and the page kept. The page's three scripts
// are little more than half their size for it (30 % less with gzip).
async function minified(script) {
  let terser;
  try {
    terser = createRequire(import.meta.url)("terser");
  } catch {
    throw new Error("the page's scripts are minified by terser: scripts/install-deps.sh web, and " +
      "NODE_PATH with Debian's Node.js modules (scripts/debian-node-path.sh)");
  }
  const { code } = await terser.minify(script, { ecma: 2020, compress: { passes: 2 } });
  return `${code}\n`;
}

// A page without its comments, which are for its developers.
const withoutHtmlComments = (html) => html.replace(/[ \t]*<!--[\s\S]*?-->\n?/g, "");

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

// A page: each file that a script or link element names, or the content of
// its meta element program-code, is renamed, and given its hash: as
// integrity where the browser checks it, else as data-integrity for the
// page's script (none where it is data-unchecked).
function renamePage(html, site, page) {
  return html.replace(/<(?:script\b|link\b|meta name="program-code")[^>]*>/g, (tag) => {
    const unchecked = / data-unchecked\b/.test(tag);
    return tag.replace(/ data-unchecked\b/, "").replace(/\b(src|href|content)="([^"]+)"/, (attribute, kind, name) => {
      const file = site.files.get(name);
      if (!file) throw new Error(`${page} names ${name}, which is not among the site's files`);
      if (unchecked) return `${kind}="${file.served}"`;
      const integrity = CHECKED.includes(extname(name)) ? "integrity" : "data-integrity";
      return `${kind}="${file.served}" ${integrity}="${file.integrity}"`;
    });
  });
}

// Writes the site into outDir (emptied first) and returns its files.
export async function makeSite(outDir, titlePng, inputs) {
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
  site.add("tenarika.js", await minified(site.rename(read("tenarika.js").toString("utf8"))));
  site.add("fallback.css", read("fallback.css"));
  site.add("style.css", read("style.css"));
  site.add("start.js", await minified(site.rename(bundle(input.get("start.js"), input))));
  site.add("page.js", await minified(bundle(input.get("page.js"), input)));
  site.add("manifest.webmanifest", site.rename(read("manifest.webmanifest").toString("utf8")));
  // The build, which the page compares with the one the server names: it
  // changes with any file of the site and with the page and the worker.
  const page = withoutHtmlComments(read("index.html").toString("utf8"));
  const template = withoutCommentLines(read("sw.js").toString("utf8"));
  const build = sha256([...site.files.values()].map((file) => `${file.served} ${file.integrity}\n`).join("") +
    page + template).digest("hex").slice(0, 16);
  if (!page.includes(BUILD_PLACE)) throw new Error(`index.html has no ${BUILD_PLACE}`);
  site.add("index.html", renamePage(page.replace(BUILD_PLACE, `<meta name="tenarika-build" content="${build}">`), site,
    "index.html"));
  site.add("tenarika_maker.wasm", read("tenarika_maker.wasm"));
  site.add("tenarika_maker.js", site.rename(read("tenarika_maker.js").toString("utf8")));
  site.add("teacher.css", read("teacher.css"));
  site.add("teacher.js", bundle(input.get("teacher.js"), input));
  site.add("teacher.html", renamePage(read("teacher.html").toString("utf8"), site, "teacher.html"));

  const listed = [...site.files.entries()]
    .filter(([name]) => !MAKER_FILES.includes(name))
    .map(([, file]) => file)
    .sort((a, b) => (a.served < b.served ? -1 : 1));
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
  const { version, files } = await makeSite(outDir, titlePng, inputs);
  console.log(`site ${outDir}: ${files.length} files, version ${version}`);
}
