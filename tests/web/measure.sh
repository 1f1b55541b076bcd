#!/usr/bin/env bash
# The page's figures against a bare page, in Chromium (also with its CPU
# slowed), Firefox ESR and WebKit: measure.mjs, under a private X server
# for WebKit.
#   tests/web/measure.sh [WEB_BUILD] [NATIVE_BUILD] [-- MEASURE_OPTIONS...]
# defaults: build-web build-webtest. MEASURE_OPTIONS: --rounds N, and
# --compare SITE_DIR to measure another build of the site beside it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
builds=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  builds+=("$1")
  shift
done
[ "${1:-}" = -- ] && shift
site=$(realpath -m "${builds[0]:-$root/build-web}/site")
replay=$(realpath -m "${builds[1]:-$root/build-webtest}/src/tenarika_replay")
for file in "$site/index.html" "$replay"; do
  [ -e "$file" ] || { echo "measure-web: $file is missing; build first (scripts/build-web.sh)" >&2; exit 1; }
done
cd "$here"
. ./browsers.sh
exec "$root/scripts/with-xvfb.sh" --screen 1920x1080x24 node measure.mjs "$site" "$replay" "${browser_options[@]}" "$@"
