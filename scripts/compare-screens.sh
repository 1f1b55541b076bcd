#!/usr/bin/env bash
# Whether a change leaves every screen as it was: plays the same key scripts
# (every soak round and storms from many screens, each checked at every
# prefix) with the program of BASE and with the work tree's build, and
# compares every screen's pixels, text layer and read-out, and the beeps.
#   scripts/compare-screens.sh BASE [BUILD]    BASE a commit; BUILD: build
# The scripts come from BASE's tenarika_screen_digest --corpus.
set -euo pipefail
base=${1:?usage: scripts/compare-screens.sh BASE [BUILD]}
build=${2:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
git -C "$root" worktree add -q --detach "$work/base" "$base"
cmake -S "$work/base" -B "$work/base/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/base/build" -j "${JOBS:-$(nproc)}" --target tenarika_screen_digest >/dev/null
cmake --build "$root/$build" -j "${JOBS:-$(nproc)}" --target tenarika_screen_digest >/dev/null
"$work/base/build/tests/robustness/tenarika_screen_digest" --corpus >"$work/scripts.txt"
"$work/base/build/tests/robustness/tenarika_screen_digest" <"$work/scripts.txt" >"$work/before.txt"
"$root/$build/tests/robustness/tenarika_screen_digest" <"$work/scripts.txt" >"$work/after.txt"
scripts=$(wc -l <"$work/scripts.txt")
screens=$(awk '{ n += $2 } END { print n }' "$work/before.txt")
if cmp -s "$work/before.txt" "$work/after.txt"; then
  echo "compare-screens: $scripts scripts, $screens screens: all the same as at $base"
  exit 0
fi
echo "compare-screens: scripts whose screens differ from $base (line, then the first differing screen):"
diff <(cut -d' ' -f1,2,3,4,5,6 "$work/before.txt") <(cut -d' ' -f1,2,3,4,5,6 "$work/after.txt") | grep '^>' | head -20 |
  while read -r _ line _; do
    sed -n "${line}p" "$work/scripts.txt" >"$work/one.txt"
    first=$(diff <("$work/base/build/tests/robustness/tenarika_screen_digest" --each <"$work/one.txt" | tail -n +2) \
      <("$root/$build/tests/robustness/tenarika_screen_digest" --each <"$work/one.txt" | tail -n +2) | grep -m1 -o '^[0-9]*' || true)
    echo "  script $line, screen ${first:-?}: $(cut -c1-200 "$work/one.txt")"
  done
exit 1
