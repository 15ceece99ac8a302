#!/usr/bin/env bash
# The novice bot on Easy, one headless process per seed: corners met and taken, game overs and
# how they ended, summed over the seeds.
# Usage: tools/novice-corners.sh [HEDGEHOP_EXE] [SEEDS] [FRAMES]
set -u
exe=${1:-build/hedgehop}
seeds=${2:-20}
frames=${3:-7200}
for seed in $(seq 1 "$seeds"); do
    profile=$(mktemp -d)
    "$exe" --headless --bot novice --difficulty 0 --frames "$frames" --seed "$seed" --profile "$profile" 2>/dev/null
    echo
    rm -rf "$profile"
done | python3 -c '
import collections, json, sys
met = taken = overs = 0
seconds = 0.0
ended = collections.Counter()
for line in sys.stdin:
    if not line.strip():
        continue
    j = json.loads(line)
    met += j["corners"]["met"]
    taken += j["corners"]["taken"]
    overs += j["gameOvers"]
    seconds += j["gameTime"]
    ended.update(j["combat"]["runsEndedBy"])
share = 100.0 * taken / met if met else 0.0
print(f"corners met {met}, taken {taken} ({share:.1f}%); game overs {overs}; "
      f"game time {seconds:.0f} s, {seconds / max(overs, 1):.1f} s per game over; ended by {dict(ended)}")
'
