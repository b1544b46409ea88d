#!/usr/bin/env bash
# Builds the whole-number fuzz target with clang and runs it for a bounded number of inputs over a
# scratch copy of fuzz/corpus; exits non-zero on a crash, a sanitizer report or a disagreement.
#   fuzz/run.sh [RUNS] [BUILD_DIR]         RUNS defaults to 200000, BUILD_DIR to build-fuzz/
# Environment: FUZZ_MAX_TIME  stop after this many seconds whatever RUNS says (default 3600)
#              FUZZ_SEED      libFuzzer's seed, to replay a run (default: a random one)
#              FUZZ_MERGE=1   after a clean run, add to fuzz/corpus what the run found that reaches
#                             new features (the only way this script changes the tree)
set -euo pipefail

fuzz_dir="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-200000}"
build_dir="$(realpath -m "${2:-$fuzz_dir/../build-fuzz}")"
max_time="${FUZZ_MAX_TIME:-3600}"
mkdir -p "$build_dir"
log="$build_dir/fuzz.log"
: >"$log"

fail() {
    echo "fuzz: $1 (log: $log)" >&2
    tail -n 40 "$log" >&2
    exit 1
}

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S "$fuzz_dir" -B "$build_dir" "${generator[@]}" >>"$log" 2>&1 ||
    fail "configuring failed"
cmake --build "$build_dir" -j 2 >>"$log" 2>&1 || fail "building failed"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus" "$scratch/artifacts"
cp "$fuzz_dir"/corpus/* "$scratch/corpus/"

options=(-runs="$runs" -max_total_time="$max_time" -max_len=128 -timeout=10
    -dict="$fuzz_dir/whole_number.dict" -print_final_stats=1
    -artifact_prefix="$scratch/artifacts/")
[ -n "${FUZZ_SEED:-}" ] && options+=(-seed="$FUZZ_SEED")

start=$(date +%s)
if ! "$build_dir/whole_number_fuzzer" "${options[@]}" "$scratch/corpus" >>"$log" 2>&1; then
    mkdir -p "$build_dir/artifacts"
    cp "$scratch"/artifacts/* "$build_dir/artifacts/" 2>/dev/null || true
    grep -m1 -E 'DISAGREEMENT|ERROR: |runtime error' "$log" >&2 || true
    fail "the fuzz target failed; the input is kept in $build_dir/artifacts/"
fi
seconds=$(($(date +%s) - start))

stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
executed="$(stat number_of_executed_units)"
last="$(grep -E '^#[0-9]+' "$log" | tail -n 1)"
coverage="$(sed -nE 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/cov \1, features \2, corpus \3/p' <<<"$last")"
if [ "${executed:-0}" -lt "$runs" ]; then
    note=" (stopped by the ${max_time} s limit)"
else
    note=""
fi
echo "fuzz: ${executed} inputs in ${seconds} s${note}, $(stat average_exec_per_sec) exec/s," \
    "${coverage}, seed $(sed -n "s/^INFO: Seed: //p" "$log"); no crash, no disagreement"

if [ "${FUZZ_MERGE:-}" = 1 ]; then
    # Adds to fuzz/corpus only the inputs that reach features it does not; what is there stays.
    before=$(ls "$fuzz_dir/corpus" | wc -l)
    "$build_dir/whole_number_fuzzer" -merge=1 -max_len=128 "$fuzz_dir/corpus" "$scratch/corpus" \
        >>"$log" 2>&1 || fail "merging failed"
    echo "fuzz: corpus merged: $before files before, $(ls "$fuzz_dir/corpus" | wc -l) now," \
        "$(du -sb "$fuzz_dir/corpus" | cut -f1) bytes"
fi
