#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in their own build folder and runs
# each for FUZZ_SECONDS (default 60). Every target of the fuzz tree runs (or only those named:
# ./run fuzz fuzz_live_flv_to_rtp ...), starting from its seeds (fuzz/<folder>/seeds/<target>/)
# and the inputs kept from earlier findings (fuzz/<folder>/regressions/<target>/), with its
# dictionary (fuzz/<folder>/<target>.dict) when there is one. A finding fails the run; its
# input is left in build-fuzz/findings/<target>/ to be fixed and kept as a regression input.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FUZZ_BUILD=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-60}
if [ ! -f "$FUZZ_BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_SANITIZE=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
fi
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(ninja -C "$FUZZ_BUILD" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets" >&2
  exit 1
fi
cmake --build "$FUZZ_BUILD" --target "${targets[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for t in "${targets[@]}"; do
  exe=$(find "$FUZZ_BUILD" -type f -name "$t" -perm -u+x | head -n1)
  corpus="$FUZZ_BUILD/corpus/$t"
  findings="$FUZZ_BUILD/findings/$t"
  mkdir -p "$corpus" "$findings"
  inputs=()
  while IFS= read -r d; do inputs+=("$d"); done < <(find "$ROOT/fuzz" -type d \( -path "*/seeds/$t" -o -path "*/regressions/$t" \))
  options=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -artifact_prefix="$findings/")
  dict=$(find -L "$ROOT/fuzz" -type f -name "$t.dict" | head -n1)
  [ -n "$dict" ] && options+=(-dict="$dict")
  echo "fuzz: $t for ${SECONDS_PER_TARGET}s"
  if ! "$exe" "${options[@]}" "$corpus" "${inputs[@]}"; then
    echo "fuzz: $t found a fault; its input is in $findings/ (fix it, then keep the input in the target's regressions/ folder)" >&2
    status=1
  fi
done
exit $status
