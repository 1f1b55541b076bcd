#!/usr/bin/env bash
# Draws the README's pictures of the page on the touch screens that pupils
# have (a phone and an iPad upright, an iPad across, a Chromebook), from
# the browser program as built in build-web/site, in Chromium with touch
# emulated: docs/touch-*.png.
#   scripts/touch-screenshots.sh [WEB_BUILD]    default: build-web
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$(realpath -m "${1:-$root/build-web}/site")
[ -e "$site/index.html" ] || { echo "touch-screenshots: $site is missing; build first (make web)" >&2; exit 1; }
cd "$root/tests/web"
. ./browsers.sh
node touch_screenshots.mjs "$site" "$root/docs" --chromium "$chromium"
# Compressed for the repository where ImageMagick is installed
# (scripts/install-deps.sh e2e).
if command -v convert >/dev/null; then
  for picture in "$root"/docs/touch-*.png; do
    convert "$picture" -define png:compression-level=9 "$picture"
  done
fi
