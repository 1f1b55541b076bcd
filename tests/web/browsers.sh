# The three engines for the browser checks and measurements, all Debian's,
# and the test's Node.js packages: sourced by run.sh and measure.sh, in
# this folder. Sets chromium, firefox, webkit_driver and minibrowser, and
# browser_options, their options for web_test.mjs and measure.mjs.
missing() {
  echo "web: $1 is missing (scripts/install-deps.sh web)" >&2
  exit 1
}
chromium=$(command -v chromium || command -v chromium-browser) || missing chromium
firefox=$(command -v firefox-esr || command -v firefox) || missing firefox-esr
webkit_driver=$(command -v WebKitWebDriver) || missing "WebKitWebDriver (webkit2gtk-driver)"
minibrowser=$(dpkg -L libwebkit2gtk-4.1-0 2>/dev/null | grep '/MiniBrowser$' | head -n 1) ||
  missing "MiniBrowser (libwebkit2gtk-4.1-0)"
browser_options=(--chromium "$chromium" --firefox "$firefox" --webkit-driver "$webkit_driver" --minibrowser "$minibrowser")
# The pinned packages of package-lock.json, again whenever it changes.
[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund
