#!/usr/bin/env bash
# Builds the browser program into build-web/site, a folder of static files
# (HTML, JS, WASM) that any web server can serve.
#   scripts/build-web.sh        (JOBS=N: build with N jobs; all cores when not given)
# First a native build (build-webtest) of the tools that the build runs on
# this machine: the glyph-table generator, the writer of the page's key
# codes, and the replay tool that draws the title screen for the icons (the
# web tests take their reference images from it too). Then the Emscripten
# build (build-web) with those tools.
# Needs scripts/install-deps.sh build web. JOBS: the parallel jobs (all
# cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${TENARIKA_NATIVE_BUILD:-$root/build-webtest}
web=${TENARIKA_WEB_BUILD:-$root/build-web}
jobs=${JOBS:-$(nproc)}

for command in cmake emcmake node; do
  command -v "$command" >/dev/null || { echo "build-web: $command is missing (scripts/install-deps.sh web)" >&2; exit 1; }
done
# Debian's Emscripten finds its JavaScript tools (acorn) among Debian's
# Node.js modules, and so does the site's assembly its minifier (terser).
. "$root/scripts/debian-node-path.sh"

cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release -DTENARIKA_SDL=OFF -DTENARIKA_TESTS=OFF
cmake --build "$native" -j "$jobs" --target tenarika_make_glyph_table tenarika_make_page_keys tenarika_replay

# -Oz with link-time optimisation, in the compiler and the linker: a WASM
# a fifth smaller than -O3 makes (so the page loads and compiles sooner),
# and 1 % smaller than -Os, with keys and the search's answer within a few
# per cent of their speed. Without run-time type information, which the
# program never asks for (no dynamic_cast, no typeid; the page catches no
# exceptions): 2 % smaller again, the names of its types left out.
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Oz -fno-rtti -flto -DNDEBUG" \
  -DTENARIKA_WEB=ON -DTENARIKA_SDL=OFF \
  -DTENARIKA_TESTS=OFF \
  -DTENARIKA_HOST_MAKE_GLYPH_TABLE="$native/src/picture/font/tenarika_make_glyph_table" \
  -DTENARIKA_HOST_MAKE_PAGE_KEYS="$native/src/platform/tenarika_make_page_keys" \
  -DTENARIKA_HOST_REPLAY="$native/src/tenarika_replay"
cmake --build "$web" -j "$jobs" --target tenarika_site
