// The page's key table (site/keys.js) for the tests that run in Node, with
// the key codes that the build wrote for it (key_codes.js, named by
// TENARIKA_PAGE_KEY_CODES, which run.sh sets). Both are browser modules.
// Node takes a .js file outside a package of "type": "module" for
// CommonJS, so each is imported as module text, keys.js importing the
// codes' text in place of the file.
import { readFileSync } from "node:fs";

const asModule = (source) => `data:text/javascript,${encodeURIComponent(source)}`;
const codesFile = process.env.TENARIKA_PAGE_KEY_CODES;
if (!codesFile) throw new Error("TENARIKA_PAGE_KEY_CODES names no key_codes.js (tests/web/run.sh sets it)");
const codesModule = asModule(readFileSync(codesFile, "utf8"));
const keys = readFileSync(new URL("../../src/platform/web/site/keys.js", import.meta.url), "utf8")
  .replace('"./key_codes.js"', JSON.stringify(codesModule));
const codes = await import(codesModule);

export const { functionKey, tapKey } = codes;
// A name of a key that the codes do not have is a fault of the test, not a
// key of no code.
export const KEY = new Proxy(codes.KEY, {
  get(table, name) {
    if (!(name in table)) throw new Error(`key_codes.js has no KEY.${String(name)}`);
    return table[name];
  },
});
export const { inputMethodKeys, programKey } = await import(asModule(keys));
