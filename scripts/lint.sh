#!/usr/bin/env bash
# ./run lint: the code's format (.clang-format) and the tidy checks that catch real faults here
# (.clang-tidy), on what changed since scripts/lint-base: the commit that laid the whole tree out
# in the format, whose sources tidy had checked as they changed.
#   ./run lint            both checks on the changes since the base
#   ./run lint --format   the format only (fast; needs no build tree)
#   ./run lint --fix      rewrite the changed lines into the format
# LINT_BASE names another base (a commit); LINT_REPO checks another checkout (the lint's own tests).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
REPO=${LINT_REPO:-$ROOT}
cd "$REPO"
base=${LINT_BASE:-$(cat "$ROOT/scripts/lint-base")}
mode=${1:-all}

find_tool() {
  local name
  for name in "$@"; do command -v "$name" >/dev/null 2>&1 && { echo "$name"; return 0; }; done
  echo "lint: none of $* found (./run setup installs them)" >&2
  return 1
}
CLANG_FORMAT=$(find_tool clang-format clang-format-14)

# The C++ sources a change added or modified since the base, committed or not; fuzz corpora and
# build trees are not code of ours.
changed_sources() {
  { git diff --name-only --diff-filter=AM "$base" -- '*.cpp' '*.h' '*.hpp' '*.cc'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.cc'
  } | grep -v -e '/corpus/' -e '/seeds/' -e '/regressions/' -e '^build' | sort -u
}

untracked_sources() {
  git ls-files --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.cc' | grep -v -e '/corpus/' -e '^build' || true
}

format_check() {
  # Only the lines the change touched: clang-format's git mode formats a diff's lines; a file git
  # does not track yet is new, so all of it is the change.
  local out status=0 tracked
  tracked=$(changed_sources | grep -vxF -f <(untracked_sources; echo /dev/null) || true)
  if [ -n "$tracked" ]; then
    out=$(git -c core.pager=cat clang-format --binary "$CLANG_FORMAT" --diff "$base" -- $tracked 2>&1 || true)
    if [ -n "$out" ] && ! grep -q -e '^no modified files to format' -e '^clang-format did not modify any files' <<<"$out"; then
      echo "$out"
      status=1
    fi
  fi
  local f
  while read -r f; do
    [ -n "$f" ] || continue
    "$CLANG_FORMAT" --dry-run --Werror "$f" 2>&1 | head -n 20 || status=1
    "$CLANG_FORMAT" --dry-run --Werror "$f" >/dev/null 2>&1 || status=1
  done < <(untracked_sources)
  if [ "$status" -ne 0 ]; then
    echo "lint: the lines above are not in the code's format; ./run lint --fix rewrites them" >&2
    return 1
  fi
  echo "lint: format clean ($(changed_sources | wc -l) files changed since ${base:0:8})"
}

tidy_check() {
  local tidy tree=${LINT_BUILD_DIR:-$ROOT/build-lint}
  tidy=$(find_tool clang-tidy clang-tidy-14)
  # One translation unit a source file (no unity batches, no precompiled header), configured only:
  # clang-tidy needs each file's own command, not a build.
  if [ ! -f "$tree/compile_commands.json" ]; then
    mkdir -p "$tree"
    cmake -S "$REPO" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=OFF -DQUORVEL_UNITY=OFF \
      -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$tree/configure.log" 2>&1 ||
      { cat "$tree/configure.log" >&2; return 1; }
  fi
  mapfile -t units < <(changed_sources | grep -E '\.(cpp|cc)$' |
    while read -r f; do grep -q "\"file\": \"$REPO/$f\"" "$tree/compile_commands.json" && echo "$f"; done)
  if [ ${#units[@]} -eq 0 ]; then echo "lint: tidy clean (no translation unit changed)"; return 0; fi
  local log status=0
  log=$(mktemp)
  printf '%s\n' "${units[@]}" |
    xargs -P "${LINT_JOBS:-$(nproc)}" -n 4 "$tidy" -p "$tree" --quiet --warnings-as-errors='*' >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -E 'error:|warning:' -A3 "$log" | head -n 200
    echo "lint: clang-tidy found faults (above)" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  echo "lint: tidy clean (${#units[@]} translation units)"
}

case "$mode" in
  all) format_check; tidy_check ;;
  --format) format_check ;;
  --tidy) tidy_check ;;
  --fix)
    # clang-format's git mode refuses files with unstaged changes, so its patch is applied here.
    tracked=$(changed_sources | grep -vxF -f <(untracked_sources; echo /dev/null) || true)
    if [ -n "$tracked" ]; then
      patch=$(git -c core.pager=cat clang-format --binary "$CLANG_FORMAT" --diff "$base" -- $tracked 2>/dev/null || true)
      grep -q '^diff --git' <<<"$patch" && git apply --whitespace=nowarn <<<"$patch"
    fi
    untracked_sources | while read -r f; do [ -n "$f" ] && "$CLANG_FORMAT" -i "$f"; done
    ;;
  *) echo "usage: ./run lint [--format | --tidy | --fix]" >&2; exit 2 ;;
esac
