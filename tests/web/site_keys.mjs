// The page's key table (site/keys.js) for the tests that run in Node.
// keys.js is a browser module. Node takes a .js file outside a package of
// "type": "module" for CommonJS, so it is imported as module text.
import { readFileSync } from "node:fs";

const source = readFileSync(new URL("../../src/platform/web/site/keys.js", import.meta.url), "utf8");
export const { KEY, inputMethodKeys, functionKey, programKey, tapKey } = await import(`data:text/javascript,${encodeURIComponent(source)}`);
