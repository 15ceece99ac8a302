#!/usr/bin/env bash
# Runs one UI script headless on a fresh profile, as CTest does for every tests/ui/*.ui.
# Usage: run-script.sh HEDGEHOP_EXE SCRIPT.ui [more flags]
# Comment lines "# profile-set NAME VALUE" are written into the profile before the game starts
# and "# profile-expect NAME VALUE" are checked in it after the game has ended, both through
# hedgehop-prefs beside the game.
set -u
exe=$1 script=$2
shift 2
prefs="$(dirname "$exe")/hedgehop-prefs"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
while read -r mark command name value _; do
    [ "$mark" = "#" ] && [ "$command" = "profile-set" ] || continue
    "$prefs" set "$profile" "$name" "$value" >/dev/null || exit 1
done <"$script"
"$exe" --headless --ui-script "$script" --profile "$profile" "$@" >"$profile/summary.json"
status=$?
[ $status -ne 0 ] && cat "$profile/summary.json"
while read -r mark command name value _; do
    [ "$mark" = "#" ] && [ "$command" = "profile-expect" ] || continue
    got=$("$prefs" get "$profile" "$name" 2>&1)
    if [ "$got" != "$value" ]; then
        echo "profile: $name is \"$got\", expected \"$value\"" >&2
        status=1
    fi
done <"$script"
exit $status
