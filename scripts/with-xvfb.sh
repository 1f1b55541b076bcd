#!/usr/bin/env bash
# Runs a command with a private X server of its own (Xvfb), for machines
# without a display: with-xvfb.sh [--screen WxHxDEPTH] COMMAND [ARG...]
# The screen is 1280x1024x24 unless --screen names another.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is missing (scripts/install-deps.sh e2e)" >&2; exit 1; }
for display in $(seq 90 140); do
  [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ] || break
done
Xvfb ":$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
# The checks and measurements make no sound, also on a machine with a sound
# card; window_robustness.sh checks the program with SDL's own choice.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$@"
