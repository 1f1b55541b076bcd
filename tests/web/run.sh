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
site=$(realpath -m "${1:-$root/build-web}/site")
replay=$(realpath -m "${2:-$root/build-webtest}/src/tenarika_replay")
for file in "$site/index.html" "$replay"; do
  [ -e "$file" ] || { echo "web test: $file is missing; build first (scripts/build-web.sh)" >&2; exit 1; }
done
missing() {
  echo "web test: $1 is missing (scripts/install-deps.sh web)" >&2
  exit 1
}
chromium=$(command -v chromium || command -v chromium-browser) || missing chromium
firefox=$(command -v firefox-esr || command -v firefox) || missing firefox-esr
webkit_driver=$(command -v WebKitWebDriver) || missing "WebKitWebDriver (webkit2gtk-driver)"
minibrowser=$(dpkg -L libwebkit2gtk-4.1-0 2>/dev/null | grep '/MiniBrowser$' | head -n 1) ||
  missing "MiniBrowser (libwebkit2gtk-4.1-0)"

cd "$here"
# The pinned packages of package-lock.json, again whenever it changes.
[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund
status=0
node keys_test.mjs || status=1
node zip_test.mjs "$site" || status=1
"$root/scripts/with-xvfb.sh" --screen 2800x1600x24 node web_test.mjs "$site" "$replay" --chromium "$chromium" \
  --firefox "$firefox" --webkit-driver "$webkit_driver" --minibrowser "$minibrowser" || status=1
exit $status
