#!/usr/bin/env bash
# Runs one UI script headless on a fresh profile, as CTest does for every tests/ui/*.ui.
# Usage: run-script.sh HEDGEHOP_EXE SCRIPT.ui [more flags]
set -u
exe=$1 script=$2
shift 2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$exe" --headless --ui-script "$script" --profile "$profile" "$@" >"$profile/summary.json"
status=$?
[ $status -ne 0 ] && cat "$profile/summary.json"
exit $status
