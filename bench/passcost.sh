#!/bin/sh
# Where the instructions of one copy pass go, counted by callgrind (the counts
# repeat from run to run, unlike timings). Two copies through the window of
# different sizes; the difference divided by the difference in passes is the
# cost of one more pass, free of what a copy costs once (opening the files,
# the at most 101 repaints of the bar).
#   passcost.sh BENCH_PROGRAM [SMALL_MIB LARGE_MIB]
set -eu

bench=$1
small=${2:-8}
large=${3:-24}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v valgrind >/dev/null || { echo "passcost: valgrind is missing (make bench installs it)" >&2; exit 1; }

# Inclusive instructions of every function called inside the copy.
profile() {
    valgrind --tool=callgrind --toggle-collect='ByteCopy::run()' --callgrind-out-file="$work/$1.out" \
        "$bench" --copy-only --size-mib "$1" --dir "$work" >"$work/$1.log" 2>&1 ||
        { cat "$work/$1.log" >&2; exit 1; }
    callgrind_annotate --inclusive=yes --threshold=100 "$work/$1.out" >"$work/$1.txt"
}

# The groups, each the inclusive cost of its functions. A call through the
# host interface may show as a thunk, whose cost holds its target's: each
# function counts once, at the larger of the two.
groups() {
    awk '
        /^ *[0-9,]+ / {
            n = $1; gsub(",", "", n)
            f = $0; sub(/^[^:]*:/, "", f); sub(/ \[[^]]*\]$/, "", f); sub(/^non-virtual thunk to /, "", f)
            if (!(f in cost) || n > cost[f]) cost[f] = n
        }
        END {
            for (f in cost) {
                n = cost[f]
                if (f == "ByteCopy::run()") total += n
                else if (f ~ /^RawFile::(readBlock|writeBlock)\(/) sys += n
                else if (f ~ /^TForm1::CopyView::field(Text|Number)[[(]/ || f ~ /^StrToInt\(/) conv += n
                else if (f ~ /^(TForm1::CopyView::setBar|ByteCopy::percentage)\(/) bar += n
                else if (f ~ /^TForm1::CopyView::pumpEvents\(/) pump += n
            }
            printf "%.0f %.0f %.0f %.0f %.0f\n", total, sys, conv, bar, pump
        }
    ' "$1"
}

profile "$small"
profile "$large"
a=$(groups "$work/$small.txt")
b=$(groups "$work/$large.txt")
start=1000
passes() { echo $(( ($1 * 1048576 - start + 2047) / 2048 )); }

echo "$a" "$b" "$(passes "$small")" "$(passes "$large")" | awk '{
    dp = $12 - $11
    t = ($6 - $1) / dp; s = ($7 - $2) / dp; c = ($8 - $3) / dp; b = ($9 - $4) / dp; p = ($10 - $5) / dp
    printf "Instructions per copy pass (callgrind, %d more passes of 2048 bytes):\n", dp
    printf "  %-50s %7.0f\n", "read + write, user side (RawFile, libc)", s
    printf "  %-50s %7.0f\n", "start and end read and converted, 4 times", c
    printf "  %-50s %7.0f\n", "bar: percentage and setBar", b
    printf "  %-50s %7.0f\n", "event pump (TForm1::CopyView::pumpEvents)", p
    printf "  %-50s %7.0f\n", "other (the pass loop itself)", t - s - c - b - p
    printf "  %-50s %7.0f\n", "whole pass", t
    printf "Once per copy (opening, up to 101 repaints of the bar, report): %.0f\n", $1 - $11 * t
}'
