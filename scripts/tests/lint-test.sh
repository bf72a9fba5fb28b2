#!/usr/bin/env bash
# The lint's format check on a scratch repository: a change in the code's format passes, a
# misformatted line fails it and names the file, and --fix brings the change to the format.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
git config user.email lint@test.invalid
git config user.name lint-test
cp "$ROOT/.clang-format" .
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
echo "lint format check: 1 passed, 0 failed"
