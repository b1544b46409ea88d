#!/usr/bin/env bash
# Runs a scripted session of the caller under valgrind's memcheck and fails when memory that the
# project's own code allocated is lost. Qt and the system libraries keep some allocations for the
# life of the process; those are not ours and are only summed up.
# usage: leak_check.sh PATH_TO_SESSION_TEST [STEPS]
set -euo pipefail
session_test=$1
steps=${2:-300}
if ! command -v valgrind >/dev/null; then
    echo "SKIPPED: valgrind is not installed" >&2
    exit 77
fi

log=$(mktemp)
trap 'rm -f "$log" "$log.out"' EXIT
if ! QT_QPA_PLATFORM=offscreen ZANTIE_SESSION_STEPS=$steps \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --num-callers=30 --log-file="$log" "$session_test" >"$log.out" 2>&1; then
    cat "$log.out" >&2
    echo "FAILED: the session itself failed under valgrind" >&2
    exit 1
fi

grep -E 'definitely lost:|indirectly lost:|possibly lost:|still reachable:' "$log" | sed 's/^==[0-9]*== */  /'

# A loss record is ours when the first frame past the allocator lies in our binary, which has
# debug information (file:line); the system's libraries show as "(in /usr/lib/...)".
ours=$(awk '
    /are (definitely|indirectly) lost in loss record/ { in_record = 1; decided = 0; header = $0; next }
    in_record && /(at|by) 0x[0-9A-Fa-f]+:/ {
        if (decided) next
        if ($0 ~ /(malloc|calloc|realloc|memalign|aligned_alloc|operator new|strdup)/) next
        decided = 1
        if ($0 !~ /\(in \//) { print header; print $0 }
        next
    }
    /^==[0-9]+== *$/ { in_record = 0 }
' "$log")
if [ -n "$ours" ]; then
    echo "FAILED: memory allocated by the project's code was lost:" >&2
    printf '%s\n' "$ours" | sed 's/^==[0-9]*== */  /' >&2
    exit 1
fi
echo "PASSED: nothing lost from the project's own code ($steps session steps)"
