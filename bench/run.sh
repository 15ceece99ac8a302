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
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit="$commit with local changes"
table=$(mktemp)
trap 'rm -f "$table"' EXIT
bench=(build/bench/hedgehop_bench --table "$table" --commit "$commit" "$@")
# The window and render figures need a display: a private Xvfb unless one is already there.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${bench[@]}"
else
    "${bench[@]}"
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
