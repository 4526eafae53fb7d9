#!/bin/sh
# Where the instructions of one copy pass go, counted by callgrind (the counts
# repeat from run to run, unlike timings). Two copies through the window of
# different sizes; the difference divided by the difference in passes is the
# cost of one more pass, free of what a copy costs once (opening the files,
# the report). The window's event steps run by time (the pacer's ticks and
# the bar's changes), not by passes, and valgrind slows the passes down many times over, so the steps
# are counted apart: the event loop's own cost per step under callgrind, with
# the events it delivers (the bar's at most 101 repaints) apart, and the
# number of steps per pass in the same copy at full speed.
#   passcost.sh BENCH_PROGRAM [SMALL_MIB LARGE_MIB]
set -eu

bench=$1
small=${2:-8}
large=${3:-24}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Offscreen whatever platform the timed rounds use: no X server needed, and
# the same counts on every machine.
export BENCH_PLATFORM=offscreen

command -v valgrind >/dev/null || { echo "passcost: valgrind is missing (make bench installs it)" >&2; exit 1; }

# The event steps that the copy in log $1 made.
steps() { sed -n 's/.*event steps \([0-9]*\).*/\1/p' "$1"; }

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
                else if (f ~ /^CopyView::fieldText[[(]/ || f ~ /^parseInteger\(/) conv += n
                else if (f ~ /^(CopyView::setBar|ByteCopy::percentage)\(/) bar += n
                else if (f ~ /^std::chrono::.*steady_clock::now\(/) clock += n
                else if (f ~ /^CopyView::pumpEvents\(/) pump += n
                else if (f ~ /^QCoreApplicationPrivate::sendPostedEvents\(/) posted += n
            }
            printf "%.0f %.0f %.0f %.0f %.0f %.0f %.0f\n", total, sys, conv, bar, clock, pump, posted
        }
    ' "$1"
}

profile "$small"
profile "$large"
"$bench" --copy-only --size-mib "$large" --dir "$work" >"$work/native.log" 2>&1 || { cat "$work/native.log" >&2; exit 1; }
a=$(groups "$work/$small.txt")
b=$(groups "$work/$large.txt")
start=1000
passes() { echo $(( ($1 * 1048576 - start + 2047) / 2048 )); }

echo "$a" "$b" "$(passes "$small")" "$(passes "$large")" \
    "$(steps "$work/$large.log")" "$(steps "$work/native.log")" | awk '{
    # $1-$7 small copy, $8-$14 large: total, sys, conv, bar, clock, pump, posted
    dp = $16 - $15
    s = ($9 - $2) / dp; c = ($10 - $3) / dp; b = ($11 - $4) / dp; k = ($12 - $5) / dp
    own = (($8 - $13) - ($1 - $6)) / dp
    step = ($13 - $14) / $17
    share = step * $18 / $16
    printf "Instructions per copy pass (callgrind, %d more passes of 2048 bytes):\n", dp
    printf "  %-58s %7.0f\n", "read + write, user side (RawFile, libc)", s
    printf "  %-58s %7.0f\n", "start and end fields read and converted (at steps)", c
    printf "  %-58s %7.0f\n", "bar: percentage and setBar (at steps)", b
    printf "  %-58s %7.0f\n", "clock (steady_clock::now)", k
    printf "  %-58s %7.0f\n", "other (the pass loop itself)", own - s - c - b - k
    printf "  %-58s %7.0f\n", "whole pass, event steps apart", own
    printf "Event step (CopyView::pumpEvents), the events it delivers apart: %.0f instructions\n", step
    printf "  %d steps under callgrind; at full speed %d steps in %d passes, one in %.0f\n", $17, $18, $16, $16 / $18
    printf "  %-58s %7.0f\n", "event steps per pass at full speed", share
    printf "  %-58s %7.0f\n", "whole pass at full speed", own + share
    printf "Events delivered in the steps of one copy (the bar'"'"'s repaints): %.0f\n", $14
    printf "Once per copy besides (opening, report): %.0f\n", ($1 - $6) - $15 * own
}'
