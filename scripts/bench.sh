#!/usr/bin/env bash
# Builds and runs every benchmark executable (bench_*) of the build folder's bench tree.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
"$ROOT/run" build  # setup and configure when needed
status=0
while IFS= read -r exe; do
  echo "== $(basename "$exe")"
  "$exe" "$@" || status=1
done < <(find "$BUILD_DIR/bench" -type f -name 'bench_*' -perm -u+x | sort)
exit $status
