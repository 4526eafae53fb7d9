#!/bin/bash
# The settings file of the real program in a folder whose name is not UTF-8:
# a first run saves its names beside the program (and nowhere else), a second
# run shows them again and saves them back.
#   settings_e2e.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"
in_own_session_bus "$@"
require Xvfb xdotool

work=$(mktemp -d)
pid=
xvfb=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/out.log" ] && tail -n 40 "$work/out.log" >&2
    exit 1
}

start_xvfb "$work"

# "café" in Latin-1: one byte that is no UTF-8.
folder="$work/caf"$'\xe9'
ini="$folder/bytesnip.ini"
mkdir "$folder" "$work/cwd" "$work/home" "$work/config"
cp "$program" "$folder/bytesnip"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"

# Starts the copy from an unrelated current folder, waits for its window, and
# closes it with Cancel after running $1 (FormClose saves the names).
run_and_cancel() {
    (cd "$work/cwd" && exec "$folder/bytesnip") >>"$work/out.log" 2>&1 &
    pid=$!
    local main
    main=$(wait_for_window '^Byte Snip$' "$pid")
    xdotool windowfocus --sync "$main"
    eval "$1"
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --sync $((X + 3 + 208)) $((Y + 22 + 196)) click 1   # Cancel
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
echo "PASS: settings beside a program in a folder named with non-UTF-8 bytes"
