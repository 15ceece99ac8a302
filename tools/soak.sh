#!/usr/bin/env bash
# The soak: the bot plays headless for twenty minutes of game time at each difficulty, under
# AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer. Any finding, leak, crash or
# broken summary fails it.
#   tools/soak.sh [--minutes M]          build build-sanitize, then soak all four difficulties at once
#   tools/soak.sh --one D EXE [M]        soak difficulty D with the given executable (used by CTest)
set -euo pipefail
cd "$(dirname "$0")/.."

frames_per_minute=3600 # at the headless frame time of 1/60 s
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

soak_one() {
    local difficulty=$1 exe=$2 minutes=${3:-20}
    local work
    work=$(mktemp -d "${TMPDIR:-/tmp}/hedgehop-soak-$difficulty.XXXXXX")
    local frames=$((minutes * frames_per_minute)) status=0
    "$exe" --headless --bot --seed $((100 + difficulty)) --difficulty "$difficulty" --frames "$frames" \
        --profile "$work/profile" >"$work/summary.json" 2>"$work/log.txt" || status=$?
    local findings
    findings=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined|Leak)' \
        "$work/log.txt" || true)
    if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ] || ! grep -q "\"frames\":$frames," "$work/summary.json"; then
        echo "soak difficulty $difficulty: FAILED (exit status $status, $findings sanitizer lines)"
        sed -n '1,80p' "$work/log.txt"
        echo "(kept in $work)"
        return 1
    fi
    local facts
    facts=$(grep -oE '"(runs|restarts|homeVisits|hash)":[^,}]*' "$work/summary.json" | tr '\n' ' ')
    echo "soak difficulty $difficulty: clean after $minutes minutes of game time; $facts"
    rm -rf "$work"
}

if [ "${1:-}" = "--one" ]; then
    soak_one "$2" "$3" "${4:-20}"
    exit
fi

minutes=20
if [ "${1:-}" = "--minutes" ]; then minutes=$2; fi
source tools/deps.sh
hedgehop_install_deps
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEDGEHOP_SANITIZE=ON -DHEDGEHOP_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"${HEDGEHOP_JOBS:-$(nproc)}" --target hedgehop hedgehop_assets

pids=()
for d in 0 1 2 3; do
    soak_one "$d" build-sanitize/hedgehop "$minutes" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] && echo "soak: clean at every difficulty" || echo "soak: FAILED"
exit "$failed"
