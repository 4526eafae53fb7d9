#!/bin/bash
# The settings file of the real program in a folder whose name is not UTF-8:
# a first run saves its names beside the program (and nowhere else), a second
# run shows them again and saves them back; a file whose lines end in a lone
# CR is read and written back in place; a name that is not UTF-8 is stored as
# its bytes and comes back whole; two copies closing at the same moment
# both close, and the file holds one copy's names.
#   settings_e2e.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"
require Xvfb xdotool

begin_work
start_xvfb "$work"

# "café" in Latin-1: one byte that is no UTF-8.
folder="$work/caf"$'\xe9'
ini="$folder/bytesnip.ini"
mkdir "$folder" "$work/cwd" "$work/home" "$work/config"
cp "$program" "$folder/bytesnip"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"

# Starts the copy (with arguments ARGS...) from an unrelated current folder and
# waits for its window; sets pid and main, and gives the window the focus.
start_program() {
    (cd "$work/cwd" && own_session_bus "$folder/bytesnip" "$@") >>"$work/out.log" 2>&1 &
    pid=$!
    main=$(wait_for_window '^Byte Snip$' "$pid")
    xdotool windowfocus --sync "$main"
}

# Clicks Cancel in window $1 (saveNames saves the names).
click_cancel() {
    click_client "$1" 208 196
}

# Starts the copy (with arguments $2...), runs $1 in its window, and closes it with Cancel.
run_and_cancel() {
    start_program "${@:2}"
    eval "$1"
    click_cancel "$main"
    wait_for_exit "$pid" Cancel
    pid=
}

nothing_elsewhere() {
    [ -z "$(ls -A "$work/cwd")" ] || fail "files in the current folder: $(ls -A "$work/cwd")"
    [ -z "$(ls -A "$work/config")" ] || fail "files in the per-user folder: $(ls -A "$work/config")"
    [ -z "$(ls -A "$work/home")" ] || fail "files in the home folder: $(ls -A "$work/home")"
    [ "$(ls -A "$folder" | sort | tr '\n' ' ')" = "bytesnip bytesnip.ini " ] \
        || fail "beside the program: $(ls -A "$folder")"
}

# First run: no settings file; the typed source name is saved beside the program.
run_and_cancel 'xdotool type --delay 5 "/tmp/from-e2e.bin"'
[ -f "$ini" ] || fail "no settings file beside the program"
expected=$'[Setup]\nFromName=/tmp/from-e2e.bin\nToName=\n'
[ "$(cat "$ini"; echo x)" = "$expected"x ] || fail "settings file holds: $(cat -A "$ini")"
nothing_elsewhere

# Second run: the name comes back from that file and is saved back, with a
# line of the user's own kept.
printf '; mine\n' >>"$ini"
before=$(stat -c %i "$ini")
run_and_cancel ':'
[ "$(cat "$ini"; echo x)" = "$expected; mine"$'\n'x ] || fail "settings file holds: $(cat -A "$ini")"
[ "$(stat -c %i "$ini")" != "$before" ] || fail "the second run did not save"
nothing_elsewhere

# Lines that end in a lone CR (old Mac editors): the start shows both names,
# and the close writes them back in place, every other byte kept.
mac=$'[Setup]\rFromName=/mac/a\rToName=/mac/b\r; mine\r'
printf '%s' "$mac" >"$ini"
before=$(stat -c %i "$ini")
run_and_cancel ':'
[ "$(cat "$ini"; echo x)" = "$mac"x ] || fail "a file with lone-CR line ends holds after a close: $(cat -A "$ini")"
[ "$(stat -c %i "$ini")" != "$before" ] || fail "the run on a file with lone-CR line ends did not save"
nothing_elsewhere

# A Latin-1 name from an old disk, opened from the command line: the close
# stores its bytes, and the next start shows it whole, so that its close
# stores the same bytes again.
latin1="$work/caf"$'\xe9'".bin"
printf '0123456789' >"$latin1"
rm "$ini"
run_and_cancel ':' "$latin1"
expected="[Setup]"$'\n'"FromName=$latin1"$'\n'"ToName="$'\n'
[ "$(cat "$ini"; echo x)" = "$expected"x ] || fail "after a Latin-1 name the settings file holds: $(cat -A "$ini")"
before=$(stat -c %i "$ini")
run_and_cancel ':'
[ "$(cat "$ini"; echo x)" = "$expected"x ] || fail "the Latin-1 name did not come back whole: $(cat -A "$ini")"
[ "$(stat -c %i "$ini")" != "$before" ] || fail "the run after the Latin-1 name did not save"
nothing_elsewhere

# Two copies started from one folder, each with names of its own typed in,
# close at the same moment: both close, and the file holds the two names of
# one of them (the one that closed last) with the user's line kept. Both are
# stopped while Cancel is clicked in each and then go on together, so their
# saves overlap as at a session's end.
touch "$work/a.bin" "$work/b.bin"
rounds=8
for round in $(seq "$rounds"); do
    printf '[Setup]\nFromName=%s\nToName=\n; mine\n' "$work/a.bin" >"$ini"
    mains=()
    for name in a b; do
        start_program
        others+=("$pid")
        mains+=("$main")
        pid=
        # Side by side, so that each Cancel is seen.
        xdotool windowmove --sync "$main" $(( ${#mains[@]} == 1 ? 40 : 560 )) 200
        xdotool windowfocus --sync "$main" key ctrl+a
        xdotool type --delay 2 "$work/$name.bin"
        xdotool key Tab
        xdotool type --delay 2 "$work/$name.out"
    done
    kill -STOP "${others[@]}"
    click_cancel "${mains[0]}"
    click_cancel "${mains[1]}"
    kill -CONT "${others[@]}"
    for p in "${others[@]}"; do
        wait_for_exit "$p" "Cancel with another copy closing at the same moment (round $round of $rounds)"
    done
    others=()
    held=$(cat "$ini"; echo x)
    [ "$held" = $'[Setup]\nFromName='"$work/a.bin"$'\nToName='"$work/a.out"$'\n; mine\n'x ] \
        || [ "$held" = $'[Setup]\nFromName='"$work/b.bin"$'\nToName='"$work/b.out"$'\n; mine\n'x ] \
        || fail "after two copies closed together (round $round) the settings file holds: $(cat -A "$ini")"
    nothing_elsewhere
done

echo "PASS: settings beside a program in a folder named with non-UTF-8 bytes; lone-CR line ends kept; a Latin-1 name kept as its bytes; two copies closing together both close"
