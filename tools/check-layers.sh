#!/usr/bin/env bash
# Reads every include under src/ and fails on one that goes against the layers: engine knows
# nothing above it, game uses engine, content uses engine and game, app uses all. Project
# headers are included by their path from src/, never by a relative one.
# Usage: tools/check-layers.sh [SRC_FOLDER]   (default: the src/ of this checkout)
set -eu
src=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
src=${src%/}
[ -d "$src" ] || { echo "check-layers: no folder $src"; exit 2; }

find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z |
    xargs -0 -r awk -v src="$src" '
function rank(layer) {
    if (layer == "engine") return 0
    if (layer == "game") return 1
    if (layer == "content") return 2
    if (layer == "app") return 3
    return -1
}
FNR == 1 {
    rel = substr(FILENAME, length(src) + 2)
    split(rel, parts, "/")
    own = parts[1]
    if (rank(own) < 0) {
        print rel ": sits outside the layers (src/engine, src/game, src/content, src/app)"
        bad = 1
    }
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]*"/)
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (header ~ /^\.\.?\// || header ~ /\/\.\.?\//) {
        print rel ":" FNR ": includes \"" header "\" by a relative path; include it by its path from src/"
        bad = 1
        next
    }
    split(header, hp, "/")
    if (rank(hp[1]) > rank(own) && rank(own) >= 0) {
        print rel ":" FNR ": " own " may not include \"" header "\": the " hp[1] " layer is above it"
        bad = 1
    }
}
END { exit bad }
' || { echo "check-layers: includes go against the layers (see above)"; exit 1; }
echo "check-layers: every include under $src keeps to the layers"
