#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/install-deps.sh [group ...]   groups: build (default), e2e, web, web-test, dist
# Each missing package is named; a failed install stops with its name. The
# web group also installs the page's pinned npm packages (the link maker's
# QR code library, src/platform/web/package-lock.json).
set -euo pipefail

# The tests of the easy words read each kanji's school year from
# kanjidic-xml, a gzip file read with zlib.
build_packages=(cmake make g++ clang libclang-rt-14-dev clang-format pkg-config
  libsdl2-dev unifont libgtest-dev libbenchmark-dev kanjidic-xml zlib1g-dev)
e2e_packages=(xvfb xdotool imagemagick libx11-dev)
# The browser check plays the page in three engines: Chromium, Firefox ESR
# (through its own WebDriver BiDi) and WebKit (WebKitWebDriver driving the
# MiniBrowser of libwebkit2gtk-4.1-0), which needs a display: Xvfb. npm
# comes with some builds of nodejs (NodeSource's), which conflict with
# Debian's npm package.
# The site's assembly minifies the page's scripts with terser.
web_packages=(emscripten terser nodejs chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb)
command -v npm >/dev/null || web_packages+=(npm)
# The browser check reads the link maker's QR code back with zbarimg.
web_test_packages=(zbar-tools)
# make dist zips the kept page with a Node.js script.
dist_packages=(nodejs)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build)

wanted=()
for group in "${groups[@]}"; do
  case "$group" in
    build) wanted+=("${build_packages[@]}") ;;
    e2e) wanted+=("${e2e_packages[@]}") ;;
    web) wanted+=("${web_packages[@]}") ;;
    web-test) wanted+=("${web_test_packages[@]}") ;;
    dist) wanted+=("${dist_packages[@]}") ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
  esac
done

# The page's npm packages, again whenever its package-lock.json changes.
page_packages() {
  local page
  page=$(cd "$(dirname "$0")/../src/platform/web" && pwd)
  [ "$page/node_modules/.package-lock.json" -nt "$page/package-lock.json" ] ||
    (cd "$page" && npm ci --no-audit --no-fund --silent) ||
    { echo "install-deps: npm ci failed in $page" >&2; exit 1; }
}

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
web_wanted=false
[[ " ${groups[*]} " == *" web "* ]] && web_wanted=true
if [ ${#missing[@]} -eq 0 ]; then
  if $web_wanted; then page_packages; fi
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || echo "install-deps: apt-get update failed; trying the cached lists" >&2
if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  echo "install-deps: apt-get install failed for: ${missing[*]}" >&2
  exit 1
fi
for package in "${missing[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    { echo "install-deps: $package is still not installed" >&2; exit 1; }
done
if $web_wanted; then page_packages; fi
