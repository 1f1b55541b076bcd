#!/usr/bin/env bash
# Runs every benchmark of a build directory (default: build).
set -euo pipefail
build=${1:-build}
for bench in "$build"/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
