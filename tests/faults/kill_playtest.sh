#!/usr/bin/env bash
# Kills the game at random moments while it buys and wins missions, and checks that each next launch shows the map
# with the saved progress of a moment that the uninterrupted game passed through: never a mixture of two moments, and
# never a fresh save.
#
#   kill_playtest.sh PLAYTEST FOLDER KILLS SEED
#
# FOLDER is emptied and holds the data folders. SEED gives the delays, so a run can be repeated.
set -euo pipefail

playtest=$1
folder=$2
kills=$3
RANDOM=$4
here=$(cd "$(dirname "$0")" && pwd)

# The saved progress of each `state` line on standard input, on a line of its own.
saved_progress() {
    local line
    while read -r line; do
        [[ $line == '{"scene"'* ]] || continue
        echo "$(grep -o '"coins":[0-9-]*' <<<"$line") $(grep -o '"completeLevels":[0-9-]*' <<<"$line")" \
            "$(grep -o '"weapons":\[[^]]*\]' <<<"$line")"
    done
}

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
# Each command is followed by `state`, so that every moment at which the save can change is printed.
awk '!/^#/ && NF { print; print "state" }' "$here/spend_and_win.txt" >observed.txt
"$playtest" --data-dir start "$here/win_first_mission.txt" >/dev/null 2>start.log

cp -r start reference
started=$(milliseconds)
"$playtest" --seed 1 --data-dir reference observed.txt 2>reference.log | saved_progress | sort -u >moments.txt
duration=$(($(milliseconds) - started))
echo "the uninterrupted run takes $duration ms and passes through $(wc -l <moments.txt) saved states"

interrupted=0
for ((kill = 1; kill <= kills; ++kill)); do
    rm -rf run
    cp -r start run
    delay=$(((RANDOM * 32768 + RANDOM) % duration))
    "$playtest" --seed 1 --data-dir run observed.txt >/dev/null 2>run.log &
    game=$!
    sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
    if kill -KILL "$game" 2>/dev/null; then interrupted=$((interrupted + 1)); fi
    { wait "$game"; } 2>/dev/null || true
    if ! found=$("$playtest" --data-dir run "$here/saved_progress.txt" 2>relaunch.log | saved_progress); then
        cat relaunch.log >&2
        echo "kill $kill after $delay ms: the next launch failed" >&2
        exit 1
    fi
    if ! grep -qxF -- "$found" moments.txt; then
        echo "kill $kill after $delay ms: the next launch found $found, which the game never saved" >&2
        exit 1
    fi
    echo "kill $kill after $delay ms: ${found%% \"weapons*}"
done
echo "$interrupted of $kills kills stopped the game before it had finished, and every next launch found a saved state"
