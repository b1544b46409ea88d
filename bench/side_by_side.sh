# Sourced by the CPU benchmarks: runs SESSION (a script that prints a draw's CPU time in ms a
# line) twice at once, as SESSION CALLER SIDE DRAWS for each of two sides, and sets median_SIDE
# for each (a side's name is a shell word, such as on or orca).
# usage: compare_sides SESSION CALLER DRAWS SIDE_A SIDE_B
compare_sides() {
    local session=$1 caller=$2 draws=$3 side status=0 results
    shift 3
    results=$(mktemp -d)
    for side in "$@"; do
        bash "$session" "$caller" "$side" "$draws" >"$results/$side" 2>"$results/$side.log" &
    done
    wait -n || status=$?
    wait -n || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$results"/*.log >&2
        rm -rf "$results"
        exit "$status"
    fi
    for side in "$@"; do
        printf -v "median_$side" '%s' "$(sort -n "$results/$side" |
            awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
    done
    rm -rf "$results"
}
