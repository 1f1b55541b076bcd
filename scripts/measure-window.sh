#!/usr/bin/env bash
# Measures the running window program under a private X server: idle CPU
# while it waits for a key on the title screen, and its resident memory.
#   scripts/measure-window.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
program="$build/src/tenarika"
[ -x "$program" ] || { echo "measure-window: build first ($program is missing)" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)

measure() {
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  sleep 2
  ticks_per_second=$(getconf CLK_TCK)
  read -r -a before < "/proc/$pid/stat"
  sleep "$seconds"
  read -r -a after < "/proc/$pid/stat"
  # Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
  used=$(( (after[13] + after[14]) - (before[13] + before[14]) ))
  awk -v used="$used" -v tps="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "idle CPU over %d s: %.2f %%\n", s, 100 * used / tps / s }'
  grep -E '^(VmRSS|RssAnon|RssFile|RssShmem)' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

export -f measure
export program seconds
"$here/with-xvfb.sh" bash -c measure
