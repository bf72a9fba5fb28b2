#!/usr/bin/env bash
# The lint on a scratch repository: a change in the code's format passes, a misformatted line
# fails it and names the file, and --fix brings the change to the format; a fault the tidy checks
# name in a changed source fails it too, and the mended source passes.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
git config user.email lint@test.invalid
git config user.name lint-test
cp "$ROOT/.clang-format" "$ROOT/.clang-tidy" .
# An older file in its own layout: the check leaves lines the change did not touch alone.
printf 'int  legacy( int a ){return a;}\n' >old.cpp
git add -A && git commit -qm base
base=$(git rev-parse HEAD)
run_lint() { LINT_REPO="$work" LINT_BASE="$base" bash "$ROOT/scripts/lint.sh" "$@"; }

printf 'int twice(int a) { return 2 * a; }\n' >new.cpp
run_lint --format >/dev/null || { echo "FAIL: a file in the format was refused"; exit 1; }

printf 'int  thrice( int a ){\nreturn 3*a;}\n' >>new.cpp
if out=$(run_lint --format 2>&1); then echo "FAIL: a misformatted line passed"; exit 1; fi
grep -q 'new.cpp' <<<"$out" || { echo "FAIL: the report does not name the file: $out"; exit 1; }
grep -q 'legacy' <<<"$out" && { echo "FAIL: an untouched older line was reported"; exit 1; }

# A line added to a file git tracks, committed or not, is checked the same way.
printf 'int  more( int a ){return a;}\n' >>old.cpp
if run_lint --format >/dev/null 2>&1; then echo "FAIL: a misformatted line in a tracked file passed"; exit 1; fi

run_lint --fix >/dev/null
run_lint --format >/dev/null || { echo "FAIL: --fix left the change misformatted"; exit 1; }
grep -q '^int  legacy( int a ){return a;}$' old.cpp || { echo "FAIL: --fix rewrote an untouched line"; exit 1; }
grep -q '^int more(int a) { return a; }$' old.cpp || { echo "FAIL: --fix left the tracked file's new line"; exit 1; }

# The tidy checks on a source changed since a later base, compiled by the command its tree names.
git add -A && git commit -qm formatted
base=$(git rev-parse HEAD)
mkdir tree
printf '[{"directory": "%s", "file": "%s/round.cpp", "command": "clang++ -std=c++20 -c %s/round.cpp"}]\n' \
  "$work" "$work" "$work" >tree/compile_commands.json
printf 'int rounded(double x) { return static_cast<int>(x + 0.5); }\n' >round.cpp
if out=$(LINT_BUILD_DIR="$work/tree" run_lint --tidy 2>&1); then echo "FAIL: a tidy fault passed"; exit 1; fi
grep -q 'round.cpp.*bugprone-incorrect-roundings' <<<"$out" || { echo "FAIL: the report does not name the fault: $out"; exit 1; }
printf '#include <cmath>\nlong rounded(double x) { return std::lround(x); }\n' >round.cpp
LINT_BUILD_DIR="$work/tree" run_lint --tidy >/dev/null 2>&1 || { echo "FAIL: the mended source was refused"; exit 1; }
echo "lint checks: 2 passed, 0 failed"
