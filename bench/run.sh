#!/usr/bin/env bash
# Builds Release into build/, runs every benchmark, prints one table of figures beside their goals
# and keeps the same table in docs/performance.md. Extra arguments go to the benchmark binary
# (e.g. --benchmark_filter=Render). Benchmarks report; a missed goal is no failure.
set -e
cd "$(dirname "$0")/.."
source tools/deps.sh
hedgehop_install_deps

jobs=${HEDGEHOP_JOBS:-$(nproc)}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHEDGEHOP_BENCH=ON >/dev/null
cmake --build build -j"$jobs" --target hedgehop hedgehop_bench hedgehop_assets

export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
# Each rendered scene three times over, the median run reported, unless the caller chose.
export HEDGEHOP_SCENE_BENCH_RUNS=${HEDGEHOP_SCENE_BENCH_RUNS:-3}
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
# The figures' own file is rewritten by every run, so a change there alone is not a local change.
git diff --quiet HEAD -- . ':!docs/performance.md' 2>/dev/null || commit="$commit with local changes"
table=$(mktemp)
trap 'rm -f "$table"' EXIT
bench=(build/bench/hedgehop_bench --table "$table" --commit "$commit" "$@")
# The window and render figures need a display: a private Xvfb unless one is already there.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${bench[@]}"
else
    "${bench[@]}"
fi

# The peer: when Neverball is installed (apt-get install neverball), its title scene, which plays
# a level of its own, at the same size and thread count with vsync off, counted by a preloaded
# swap counter; Hedgehop's busy-run rate is given as a ratio to it, both from this one run, since
# absolute figures move with the machine's load.
peer=$(command -v neverball || true)
[ -z "$peer" ] && [ -x /usr/games/neverball ] && peer=/usr/games/neverball
if [ -n "$peer" ]; then
    peerhome=$(mktemp -d)
    mkdir -p "$peerhome/.neverball"
    printf 'fullscreen 0\nwidth 1280\nheight 720\nvsync 0\n' >"$peerhome/.neverball/neverballrc"
    run_peer=(env HOME="$peerhome" LD_PRELOAD="$PWD/build/bench/libhedgehop_swap_counter.so" "$peer")
    if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        run_peer=(xvfb-run -a -s "-screen 0 1280x720x24" "${run_peer[@]}")
    fi
    peerfps=$(timeout 60 "${run_peer[@]}" 2>&1 | sed -n 's/^swap-counter: .*: \([0-9.]*\) fps$/\1/p' | tail -1)
    rm -rf "$peerhome"
    ours=$(awk -F'|' '/^\| Busy game scene at 1280x720/ { gsub(/[^0-9.]/, "", $3); print $3 }' "$table")
    if [ -n "$peerfps" ] && [ -n "$ours" ]; then
        ratio=$(awk -v a="$ours" -v b="$peerfps" 'BEGIN { if (b > 0) printf "%.1f", a / b }')
        row1="| Peer: Neverball's title scene at 1280x720, 2 llvmpipe threads, vsync off | $peerfps fps | | - |"
        row2="| Busy game scene's frame rate as a multiple of the peer's, same run | ${ratio}x | | - |"
    else
        row1="| Peer: Neverball's title scene at 1280x720, 2 llvmpipe threads | failed to measure | | - |"
        row2=""
    fi
    # The peer's rows go right under the table's last row.
    awk -v row1="$row1" -v row2="$row2" '{ line[++n] = $0; if ($0 ~ /^\|/) last = n }
        END { for (i = 1; i <= n; ++i) { print line[i]; if (i == last) { print row1; if (row2 != "") print row2 } } }' \
        "$table" >"$table.peer" && mv "$table.peer" "$table"
    echo "Peer: $peerfps fps; Hedgehop busy run: $ours fps"
fi

# Replace the figures in docs/performance.md, keeping the text around them.
doc=docs/performance.md
begin='<!-- figures: written by bench/run.sh -->'
end='<!-- end of figures -->'
mkdir -p docs
if [ ! -f "$doc" ] || ! grep -qF "$begin" "$doc"; then
    printf '# Performance\n\n%s\n%s\n' "$begin" "$end" >"$doc"
fi
awk -v begin="$begin" -v end="$end" -v table="$table" '
    $0 == begin { print; while ((getline line < table) > 0) print line; skip = 1; next }
    $0 == end { skip = 0 }
    !skip { print }
' "$doc" >"$doc.new" && mv "$doc.new" "$doc"
echo "Figures written to $doc"
