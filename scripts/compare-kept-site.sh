#!/usr/bin/env bash
# Compares the ready-made page kept in the repository with a fresh build,
# byte for byte, file for file; fails on any difference.
#   scripts/compare-kept-site.sh FRESH_SITE KEPT_SITE
set -euo pipefail
fresh=$1
kept=$2
if diff -r --brief "$fresh" "$kept"; then
  echo "ready-made page: $kept is the same as a fresh build"
else
  echo "ready-made page: $kept differs from a fresh build ($fresh): run make web and commit $kept" >&2
  exit 1
fi
