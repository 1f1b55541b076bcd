#!/usr/bin/env bash
# The browser program in three engines, all Debian's: Chromium (driven by
# playwright-core), Firefox ESR (puppeteer-core over its WebDriver BiDi) and
# WebKit (WebKitWebDriver and WebKitGTK's MiniBrowser): the key table, then
# the page against the headless side's images.
#   tests/web/run.sh [WEB_BUILD] [NATIVE_BUILD]    defaults: build-web build-webtest
# Build first: scripts/build-web.sh (it makes both builds). The test serves
# the site itself, on 127.0.0.1 and a free port, and stops the server for
# the offline check. WebKit needs a display: the test runs under a private
# X server, large enough for the page at three times its size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
web_build=$(realpath -m "${1:-$root/build-web}")
site=$web_build/site
replay=$(realpath -m "${2:-$root/build-webtest}/src/tenarika_replay")
# The page's key codes as the build wrote them, for the tests of its keys.
export TENARIKA_PAGE_KEY_CODES=$web_build/src/platform/web/key_codes.js
for file in "$site/index.html" "$web_build/site-inputs.txt" "$replay" "$TENARIKA_PAGE_KEY_CODES"; do
  [ -e "$file" ] || { echo "web test: $file is missing; build first (scripts/build-web.sh)" >&2; exit 1; }
done
cd "$here"
. ./browsers.sh
# The deployment checks assemble sites of their own, minified by Debian's
# terser.
. "$root/scripts/debian-node-path.sh"
status=0
node keys_test.mjs || status=1
node zip_test.mjs "$site" || status=1
"$root/scripts/with-xvfb.sh" --screen 2800x1600x24 node web_test.mjs "$site" "$replay" \
  --site-inputs "$web_build/site-inputs.txt" "${browser_options[@]}" || status=1
exit $status
