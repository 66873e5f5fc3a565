#!/usr/bin/env bash
# Runs the monkey driver over many seeds, a few at a time, and prints a line for each seed and one for the whole.
# Usage: tests/play/monkey_seeds.sh BUILD_FOLDER FIRST LAST [SECONDS] [JOBS] [OUTPUT_FOLDER]
set -u
build=$(realpath "$1")
first=$2 last=$3 seconds=${4:-600} jobs=${5:-3}
output=$(realpath -m "${6:-$build/monkey_seeds}")
here=$(dirname "$(realpath "$0")")
mkdir -p "$output"

run_seed() {
    local seed=$1 start end
    start=$(date +%s.%N)
    cmake -DPLAYTEST="$build/bin/parapet-playtest" -DSEED="$seed" -DSECONDS="$seconds" -DMORE=1 \
          -DDATA="$output/data_$seed" -P "$here/run_monkey.cmake" >"$output/seed_$seed.log" 2>&1
    local result=$?
    end=$(date +%s.%N)
    rm -rf "$output/data_$seed"
    printf 'seed %s %s %.1f s\n' "$seed" "$([ $result = 0 ] && echo passed || echo FAILED)" "$(echo "$end - $start" | bc)"
}
export -f run_seed
export build seconds output here
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run_seed {}' | tee "$output/summary.txt"
echo "$(grep -c passed "$output/summary.txt") passed, $(grep -c FAILED "$output/summary.txt") failed"
