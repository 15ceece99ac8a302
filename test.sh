#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. --sanitize builds with ASan and UBSan.
set -e
cd "$(dirname "$0")"
source tools/deps.sh
hedgehop_install_deps

dir=build type=Release extra=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize type=RelWithDebInfo extra=(-DHEDGEHOP_SANITIZE=ON -DHEDGEHOP_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
hedgehop_build "$dir" "$type" "${extra[@]}"

export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
cd "$dir"
# Under a virtual X server when there is one; the GL tests also run without X (offscreen driver).
runner=()
if command -v xvfb-run >/dev/null 2>&1; then runner=(xvfb-run -a -s "-screen 0 1280x720x24"); fi
"${runner[@]}" ctest --output-on-failure -j"$(nproc)" --timeout 900
# Once more in one process, in a shuffled order, three times over: no test may lean on another.
echo "One process, shuffled:"
XDG_DATA_HOME="$PWD/test-data" "${runner[@]}" tests/hedgehop_tests --gtest_shuffle --gtest_repeat=3 --gtest_brief=1
