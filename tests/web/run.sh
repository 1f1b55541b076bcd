#!/usr/bin/env bash
# The browser program in real Chromium (Debian's), driven by playwright-core:
# the key table, then the page against the headless side's images.
#   tests/web/run.sh [WEB_BUILD] [NATIVE_BUILD]    defaults: build-web build-webtest
# Build first: scripts/build-web.sh (it makes both builds). The test serves
# the site itself, on 127.0.0.1 and a free port, and stops the server for
# the offline check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
site=$(realpath -m "${1:-$root/build-web}/site")
replay=$(realpath -m "${2:-$root/build-webtest}/src/tenarika_replay")
for file in "$site/index.html" "$replay"; do
  [ -e "$file" ] || { echo "web test: $file is missing; build first (scripts/build-web.sh)" >&2; exit 1; }
done
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || { echo "web test: chromium is missing (scripts/install-deps.sh web)" >&2; exit 1; }

cd "$here"
[ -d node_modules ] || npm ci --no-audit --no-fund
status=0
node keys_test.mjs || status=1
node web_test.mjs "$site" "$replay" "$chromium" || status=1
exit $status
