#!/usr/bin/env bash
# Checks that the game builds and runs beyond the everyday GCC x86-64 build:
#   1. Clang: the whole project warning-free (-Wall -Wextra -Werror), and every test passes;
#   2. arm64: a cross-build with Debian's arm64 toolchain and multiarch packages, the tests that
#      need no display and start no other program run under qemu-aarch64-static, then a
#      headless bot runs whose hashes must equal the x86-64 ones for the same seeds;
#   3. strict GL ES 3.0: the pixel and screenshot tests with Mesa held to OpenGL ES 3.0 and
#      GLSL ES 3.00.
# Installs the packages it needs (as root). Builds go to build-portability/ (or $HEDGEHOP_PORTABILITY_DIR).
# Usage: tools/check-portability.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${HEDGEHOP_PORTABILITY_DIR:-$root/build-portability}
jobs=${HEDGEHOP_JOBS:-$(nproc)}
# Bot runs whose hashes must match everywhere: the usual first minute, and a long hard run
# that meets game over, restarts and the camera's shake many times.
runs=("--seed 7 --frames 3600" "--seed 3 --difficulty 2 --frames 20000")
mkdir -p "$out"
start=$(date +%s)
step() { echo; echo "== $* ($(($(date +%s) - start)) s)"; }
fail() { echo "check-portability: FAILED: $*"; exit 1; }

# --- What it needs ------------------------------------------------------------------------
source tools/deps.sh
hedgehop_install_deps
arm_packages="libsdl2-dev:arm64 libsdl2-mixer-dev:arm64 libgles-dev:arm64 libegl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64"
# The arm64 half of a Multi-Arch package must match the host's: SDL2_mixer's dependencies reach
# JACK, whose development package differs between jack1 and jack2 installs.
for jack in libjack-dev libjack-jackd2-dev; do
    dpkg-query -W -f='${Status}' "$jack" 2>/dev/null | grep -q "install ok installed" && arm_packages+=" $jack:arm64"
done
HEDGEHOP_PACKAGES="clang g++-aarch64-linux-gnu qemu-user-static $arm_packages"
missing=$(hedgehop_missing_packages)
if [ -n "$missing" ]; then
    [ "$(id -u)" -eq 0 ] || fail "run as root to install: $missing"
    dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
    step "installing $missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >/dev/null
fi

export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
runner=()
if command -v xvfb-run >/dev/null 2>&1; then runner=(xvfb-run -a -s "-screen 0 1280x720x24"); fi

configure_and_build() { # DIR ARGS...
    local dir=$1; shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DHEDGEHOP_BENCH=OFF "$@" >"$dir.configure.log" 2>&1 ||
        { cat "$dir.configure.log"; fail "configuring $dir"; }
    cmake --build "$dir" -j"$jobs" >"$dir.build.log" 2>&1 || { tail -40 "$dir.build.log"; fail "building $dir"; }
    if grep -q "warning:" "$dir.build.log"; then grep -A3 "warning:" "$dir.build.log" | head -40; fail "warnings in $dir"; fi
}

run_hashes() { # the hash of each bot run, space-separated: PROGRAM...
    local profile run hashes=""
    for run in "${runs[@]}"; do
        profile=$(mktemp -d)
        # shellcheck disable=SC2086
        hashes+=" $("$@" --headless --bot $run --profile "$profile" 2>/dev/null |
            sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p')"
        rm -rf "$profile"
    done
    echo "${hashes# }"
}

# Test suites whose source files match a pattern.
suites_matching() {
    grep -rlE "$1" tests --include='*.cpp' | xargs -r grep -hoE '^TEST(_F|_P)?\( *[A-Za-z0-9_]+' |
        sed -E 's/^TEST(_F|_P)?\( *//' | sort -u | tr '\n' ' '
}
gl_suites=$(suites_matching 'OPEN_OFFSCREEN_GL_OR_SKIP|SdlWindow|OffscreenGl|--screenshot')
spawning_suites=$(suites_matching 'HEDGEHOP_[A-Z_]*_EXE|HEDGEHOP_CMAKE_COMMAND|RunCommand\(|popen|exec[lv]')
filter_of() { local f="" s; for s in "$@"; do f+="${f:+:}$s.*"; done; echo "$f"; }

# --- x86-64 with GCC: the reference hash --------------------------------------------------
step "GCC x86-64 build"
configure_and_build "$out/gcc"
x86_hash=$(run_hashes "$out/gcc/hedgehop")
[ "$(wc -w <<<"$x86_hash")" -eq "${#runs[@]}" ] || fail "an x86-64 bot run printed no hash"

# --- 1. Clang -----------------------------------------------------------------------------
step "Clang build, warnings as errors"
configure_and_build "$out/clang" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror
step "Clang: every test"
(cd "$out/clang" && "${runner[@]}" ctest --output-on-failure -j"$jobs" --timeout 900 >"$out/clang.ctest.log" 2>&1) ||
    { grep -E "Failed|\*\*\*" "$out/clang.ctest.log" | head -20; fail "tests under Clang"; }
grep -E "tests passed" "$out/clang.ctest.log" || true
clang_hash=$(run_hashes "$out/clang/hedgehop")

# --- 2. arm64 under qemu ------------------------------------------------------------------
step "arm64 cross-build"
configure_and_build "$out/arm64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
step "arm64: tests without a display or child programs, under qemu"
# shellcheck disable=SC2086
exclude=$(filter_of $gl_suites $spawning_suites)
qemu-aarch64-static "$out/arm64/tests/hedgehop_tests" --gtest_shuffle --gtest_filter="-$exclude" \
    >"$out/arm64.tests.log" 2>&1 || { grep -E "^\[  FAILED|Failure" "$out/arm64.tests.log" | head -20; fail "tests under qemu"; }
grep -E "^\[  PASSED" "$out/arm64.tests.log"
step "arm64: headless bot run under qemu"
arm_hash=$(run_hashes qemu-aarch64-static "$out/arm64/hedgehop")
[ "$(wc -w <<<"$arm_hash")" -eq "${#runs[@]}" ] || fail "an arm64 bot run printed no hash"

# --- 3. GL ES 3.0 held ---------------------------------------------------------------------
step "pixel and screenshot tests with Mesa held to OpenGL ES 3.0"
# shellcheck disable=SC2086
MESA_GLES_VERSION_OVERRIDE=3.0 "${runner[@]}" "$out/gcc/tests/hedgehop_tests" --gtest_filter="$(filter_of $gl_suites)" \
    >"$out/gles30.tests.log" 2>&1 || { grep -E "^\[  FAILED|Failure" "$out/gles30.tests.log" | head -20; fail "tests under GL ES 3.0"; }
if grep -q "^\[  SKIPPED" "$out/gles30.tests.log"; then
    grep "^\[  SKIPPED" "$out/gles30.tests.log"; fail "pixel tests were skipped: no GL ES 3.0 context"
fi
grep -E "^\[  PASSED" "$out/gles30.tests.log"

# --- The runs' hashes ---------------------------------------------------------------------
step "bot run hashes, for: $(printf '[%s] ' "${runs[@]}")"
echo "x86-64 GCC:   $x86_hash"
echo "x86-64 Clang: $clang_hash"
echo "arm64 GCC:    $arm_hash"
[ "$x86_hash" = "$arm_hash" ] || fail "the arm64 run differs from the x86-64 run"
[ "$x86_hash" = "$clang_hash" ] || fail "the Clang run differs from the GCC run"
echo "check-portability: passed in $(($(date +%s) - start)) s"
