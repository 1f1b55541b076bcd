#!/usr/bin/env bash
# Runs a command with a private X server of its own (Xvfb), for machines
# without a display: with-xvfb.sh [--screen WxHxDEPTH] COMMAND [ARG...]
# The screen is 1280x1024x24 unless --screen names another. Xvfb takes a
# free display number itself (-displayfd) and tells it once it is ready, so
# that servers started at the same time never race for one.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is missing (scripts/install-deps.sh e2e)" >&2; exit 1; }
told=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$told" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -f "$told"' EXIT
for _ in $(seq 200); do
  [ -s "$told" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$told")
[ -n "$display" ] || { echo "with-xvfb: Xvfb told no display" >&2; exit 1; }
export DISPLAY=":$display"
# The checks and measurements make no sound, also on a machine with a sound
# card; window_robustness.sh checks the program with SDL's own choice.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$@"
