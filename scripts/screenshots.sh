#!/usr/bin/env bash
# Draws the README's screenshots with the program's own headless side.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
replay="${1:-$root/build}/src/tenarika_replay"

# 1, 2, 3, 4 and the target 10, the value shown, then 1＋2＋3＋4.
sum="{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}10{Enter}{F1}{F2}"
sum+="{F1}{Right}{Enter}{F1}{Right}{Right}{Right}{Enter}{F1}{Right}{Right}{Right}{Right}{Right}{Enter}{F8}"
# 8, 3, 8, 3 and the target 24, then ８÷（３－８÷３）.
division="{F1}8{Enter}3{Enter}8{Enter}3{Enter}{F1}24{Enter}{F1}{F2}{F4}{Right}{Enter}{F5}{Right}{Right}{Enter}"
division+="{F2}{Right}{Right}{Right}{Right}{Enter}{F4}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}"
division+="{F6}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F8}"

"$replay" --png "$root/docs/title.png" "" 2>/dev/null
"$replay" --png "$root/docs/judged.png" "$sum" 2>/dev/null
"$replay" --png "$root/docs/solutions.png" "$sum{F5}" 2>/dev/null
"$replay" --png "$root/docs/working.png" "$division{F6}" 2>/dev/null

# The program writes its PNGs uncompressed; ImageMagick, where it is
# installed (scripts/install-deps.sh e2e), compresses them for the repository.
if command -v convert >/dev/null; then
  for picture in title judged solutions working; do
    convert "$root/docs/$picture.png" -define png:compression-level=9 "$root/docs/$picture.png"
  done
fi
