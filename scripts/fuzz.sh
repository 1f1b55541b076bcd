#!/usr/bin/env bash
# Fuzzes the expression evaluator with libFuzzer for SECONDS seconds.
# Usage: scripts/fuzz.sh SECONDS [JOBS]   (JOBS: parallel workers, default: all processors)
# Builds build-fuzz with clang, keeps the corpus in build-fuzz/corpus/evaluation
# and any failing input in build-fuzz/artifacts/; prints the number of
# inputs tried. Exits non-zero when an input crashes, hangs or breaks an
# invariant of the evaluator.
set -euo pipefail

seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
corpus=$build/corpus/evaluation
artifacts=$build/artifacts
log=$build/evaluation_fuzz.log

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTENARIKA_FUZZ=ON -DTENARIKA_SDL=OFF -DTENARIKA_TESTS=OFF >/dev/null
cmake --build "$build" --target evaluation_fuzz -j "$jobs" >/dev/null

mkdir -p "$corpus" "$artifacts"
seeds=("1+2*3" "(1+2)*(3+4)" "8/(3-8/3)" "+5-2" "-(1+2)" "(((1+2)))" "1/(2-2)" "999*999*999*999"
  "1 + 2" "2*-3" "(+5)" "((((1))))" "1+a" "9223372036854775807+1")
for i in "${!seeds[@]}"; do
  printf '%s' "${seeds[$i]}" >"$corpus/seed-$i"
done

echo "fuzz: evaluation_fuzz for $seconds s with $jobs workers; log in $log"
status=0
"$build/fuzz/evaluation_fuzz" "$corpus" -fork="$jobs" -max_total_time="$seconds" -timeout=10 \
  -ignore_timeouts=0 -ignore_ooms=0 -max_len=4096 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?

# In fork mode the parent's progress lines start with the total number of executions: "#N: cov: ...".
runs=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#')
echo "fuzz: ${runs:-0} inputs tried"
if [ "$status" -ne 0 ]; then
  echo "fuzz: failed (exit status $status); the failing input is in $artifacts" >&2
  grep -E '^==[0-9]+==ERROR|invariant broken|^SUMMARY|Test unit written' "$log" | head -n 20 >&2 || true
fi
exit "$status"
