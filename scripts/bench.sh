#!/usr/bin/env bash
# ./run bench: builds the benchmarks in a Release tree of their own (build-release/, no
# sanitizers), runs each with its standard input from /dev/null (a child such as ffmpeg must not
# eat anything of this script's), goes on after one fails, and ends with one table of every
# benchmark's figures, also written to bench-out/summary.txt. Goals are reported, never enforced;
# the exit status says only whether every benchmark ran.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BENCH_BUILD_DIR:-$ROOT/build-release} BUILD_TYPE=Release QUORVEL_SANITIZE=OFF
OUT=${BENCH_OUT:-$ROOT/bench-out}
ROW_TAG=bench-row  # bench/common/Report.h

"$ROOT/run" configure || exit 1
mapfile -t targets < <(ninja -C "$BUILD_DIR" -t targets all | sed -n 's/^\(bench_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "bench: no benchmarks" >&2
  exit 1
fi
"$ROOT/run" build --target "${targets[@]}" || exit 1

rm -rf "$OUT"
mkdir -p "$OUT"
rows=()
status=0
for t in "${targets[@]}"; do
  exe=$(find "$BUILD_DIR/bench" -type f -name "$t" -perm -u+x | head -n1)
  [ -n "$exe" ] || continue
  log="$OUT/${t#bench_}.txt"
  echo "== $t"
  "$exe" "$@" </dev/null 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  mapfile -t found < <(sed -n "s/^$ROW_TAG\t//p" "$log")
  if [ "$rc" -ne 0 ]; then
    status=1
    rows+=("$t"$'\t'"failed (exit $rc), see $log"$'\t-\t-\t-')
  elif [ ${#found[@]} -eq 0 ]; then
    rows+=("$t"$'\t'"no figure reported"$'\t-\t-\t-')
  fi
  rows+=("${found[@]}")
done

# The demo tour's main-thread turns come from the latest ./run demo's stall record (the tour takes
# some twenty minutes, too long to run again here).
stalls=${DEMO_OUT:-$ROOT/demo-out}/stalls.txt
if [ -s "$stalls" ]; then
  rows+=("$(sed -n '1s/^main-thread turns \([0-9]*\), over 16.7 ms \([0-9]*\) (\([0-9.]*%\)), over 50 ms \([0-9]*\), longest \(.*\)$/main-thread turns over 50 ms in the tour\t\4 (over 16.7 ms: \2 of \1 turns, \3; longest \5)\t-\t-\t0 of ours; < 1 % over 16.7 ms/p' "$stalls")")
else
  rows+=("main-thread turns over 50 ms in the tour"$'\t'"n/a (no $stalls: run ./run demo first)"$'\t-\t-\t0 of ours; < 1 % over 16.7 ms')
fi

{
  printf 'benchmark\tours\tpeer\tratio\tgoal\n'
  printf '%s\n' "${rows[@]}"
} | awk -F'\t' '
  { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } n = NR }
  END {
    for (r = 1; r <= n; r++) {
      line = ""
      for (i = 1; i <= 5; i++) line = line sprintf("%-" width[i] "s", cell[r, i]) (i < 5 ? "  " : "")
      sub(/ +$/, "", line)
      print line
    }
  }' >"$OUT/summary.txt"
echo
echo "== summary (also in $OUT/summary.txt; each ratio reads as the goal beside it)"
cat "$OUT/summary.txt"
exit $status
