#!/bin/bash
# Starts a private copy of the program under Xvfb, copies a piece of a file
# through its window like a user would, opens and closes the About window,
# and closes the program with Cancel.
#   e2e.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"
require Xvfb xdotool xprop xwininfo

begin_work
start_xvfb "$work"

# Waits up to $2 seconds (default 20) for a visible window of the program whose title matches $1; prints its id.
window_named() {
    wait_for_window "$1" "$pid" "${2:-20}"
}

# Waits until no visible window is titled $1.
window_gone() {
    local deadline=$((SECONDS + 10))
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the window '$1' did not go away"
        sleep 0.05
    done
}

# A private copy, so that the settings file lands in the temporary folder.
cp "$program" "$work/bytesnip"
head -c 5000 /dev/urandom >"$work/source.bin"
dest="$work/piece.bin"

# Starts the private copy and waits for its window; sets pid and main.
start_program() {
    own_session_bus "$work/bytesnip" >>"$work/out.log" 2>&1 &
    pid=$!
    main=$(window_named '^Byte Snip$')
    xdotool windowfocus --sync "$main"
}

# Clicks OK and waits for the "Succeeded." report; dismisses it once $1 has checked the copy.
copy_and_check() {
    click_client "$main" 296 196   # OK
    outcome_and_check Succeeded "$1"
}

# Waits for the copy's report titled $1 (without its "."); dismisses it once $2 has checked the copy.
outcome_and_check() {
    local box
    box=$(window_named "^$1\\.\$")
    eval "$2"
    xdotool windowfocus --sync "$box" key Return
    window_gone "^$1\\.\$"
}

# Waits for the error report, a second window titled "Byte Snip"; prints its id.
# $1 says what caused it.
error_report() {
    local deadline=$((SECONDS + 20)) report=
    while [ -z "$report" ]; do
        report=$(xdotool search --onlyvisible --name '^Byte Snip$' 2>/dev/null | grep -vx "$main" | head -n 1 || true)
        kill -0 "$pid" 2>/dev/null || fail "the program died when $1"
        [ "$SECONDS" -lt "$deadline" ] || fail "no error report when $1"
        sleep 0.05
    done
    echo "$report"
}

# Types the four fields, from the source field (which has the focus at start).
fill_fields() {
    xdotool type --delay 5 "$1"
    xdotool key Tab
    xdotool type --delay 5 "$2"
    xdotool key Tab
    xdotool type --delay 5 "$3"
    xdotool key Tab
    xdotool type --delay 5 "$4"
}

# Cancel, and the program ends.
cancel_and_wait() {
    click_client "$main" 208 196   # Cancel
    wait_for_exit "$pid" Cancel
    pid=
}

start_program

# The source field has the focus at start; Tab moves through the fields,
# selecting what is there so typing replaces it. Leaving the source field
# puts its size into the end field, so the end is not typed.
xdotool type --delay 5 "$work/source.bin"
xdotool key Tab
xdotool type --delay 5 "$dest"
xdotool key Tab
xdotool type --delay 5 "100"

copy_and_check 'cmp <(tail -c +101 "$work/source.bin") "$dest" || fail "the destination does not hold bytes 100 to the end"'

# The About window: modal over the main window, centred, its fixed size, and
# a title bar without buttons as the window manager is told (Motif hints:
# functions move and resize only, no close, minimise or maximise). O closes it.
click_client "$main" 19 197    # About
about=$(window_named '^Program information$')
geometry=$(xwininfo -id "$about")
read -r ax ay aw ah < <(awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}' <<<"$geometry")
[ "$aw x $ah" = "352 x 171" ] || fail "the About window is $aw x $ah"
[ "$ax,$ay" = "$(((1024 - 352) / 2)),$(((768 - 171) / 2))" ] || fail "the About window is not centred: $ax,$ay"
props=$(xprop -id "$about")
for want in '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0' \
            'program specified minimum size: 352 by 171' 'program specified maximum size: 352 by 171' \
            "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")" '_NET_WM_STATE_MODAL'; do
    grep -qF "$want" <<<"$props" || fail "the About window lacks: $want"
done
xdotool key o
window_gone '^Program information$'

cancel_and_wait

ini="$work/bytesnip.ini"
grep -qxF "FromName=$work/source.bin" "$ini" && grep -qxF "ToName=$dest" "$ini" \
    || fail "the settings file does not hold both names: $(cat "$ini" 2>&1)"

# The next start shows both names: Tab from the remembered source probes it,
# and OK copies into the remembered destination.
start_program
xdotool key Tab Tab
xdotool type --delay 5 "4000"
copy_and_check 'cmp <(tail -c +4001 "$work/source.bin") "$dest" || fail "the second run did not copy bytes 4000 to the end of the remembered source into the remembered destination"'
cancel_and_wait

# A pipe whose reader never reads: the copy fills it and waits, the window
# stays live (About opens and closes), and Cancel ends the copy as a partial
# success and then the program.
mkfifo "$work/stalled"
sleep 600 <>"$work/stalled" >/dev/null 2>&1 &
helpers+=($!)
start_program
fill_fields /dev/zero "$work/stalled" 0 9223372036854775807
click_client "$main" 296 196   # OK
sleep 0.5
click_client "$main" 19 197    # About, while the copy waits
window_named '^Program information$' 10 >/dev/null
xdotool key o
window_gone '^Program information$'
click_client "$main" 208 196   # Cancel
box=$(window_named '^Partial success\.$' 10)
xdotool windowfocus --sync "$box" key Return
wait_for_exit "$pid" "Cancel during a stalled copy"
pid=

# A reader that takes 1000 bytes and leaves: the write fails with the error
# report, and the program lives on.
mkfifo "$work/leaving"
head -c 1000 "$work/leaving" >/dev/null 2>&1 &
helpers+=($!)
start_program
fill_fields /dev/zero "$work/leaving" 0 100000000
click_client "$main" 296 196   # OK
report=$(error_report "the pipe's reader left")
xdotool windowfocus --sync "$report" key Return
cancel_and_wait
grep -qxF "ToName=$work/leaving" "$ini" || fail "the names were not saved after the pipe failed"

# A FIFO source that nobody writes to yet: the copy waits for a writer, as
# any reader of a pipe does, and then copies what it writes.
mkfifo "$work/later"
start_program
fill_fields "$work/later" "$work/from-fifo" 0 5
click_client "$main" 296 196   # OK
sleep 1
[ -z "$(xdotool search --onlyvisible --name '\.$' 2>/dev/null || true)" ] \
    || fail "the copy from a FIFO ended before its writer came"
timeout 10 sh -c 'printf hello >"$1"' sh "$work/later" || fail "the FIFO's writer found no reader"
outcome_and_check Succeeded '[ "$(cat "$work/from-fifo")" = hello ] || fail "the destination does not hold what the FIFO'"'"'s writer wrote"'
cancel_and_wait

# A file-size limit (ulimit -f 4: 4096 bytes) that falls on a chunk boundary
# ends the copy as a partial success with what fitted; a settings file
# larger than the limit cannot be saved, which the close reports, leaving no
# temporary file. The program lives on and saves once the file is small again.
head -c 10000 /dev/urandom >"$work/ten-k.bin"
cp "$ini" "$work/small.ini"
for i in $(seq 150); do echo "; comment $i, kept by every save, that makes the settings file larger"; done >>"$ini"
cp "$ini" "$work/large.ini"
soft=$(ulimit -S -f)
ulimit -S -f 4
start_program
ulimit -S -f "$soft"
fill_fields "$work/ten-k.bin" "$work/limited.bin" 0 10000
click_client "$main" 296 196   # OK
outcome_and_check 'Partial success' '[ "$(stat -c %s "$work/limited.bin")" = 4096 ] && cmp -s -n 4096 "$work/ten-k.bin" "$work/limited.bin" || fail "the destination does not hold the first 4096 bytes"'
click_client "$main" 208 196   # Cancel
report=$(error_report "the save met the file-size limit")
cmp -s "$ini" "$work/large.ini" || fail "the settings file changed though the save failed"
ls -A "$work" | grep -q 'saving' && fail "the failed save left a file behind: $(ls -A "$work")"
xdotool windowfocus --sync "$report" key Return
xdotool search --onlyvisible --name '^Byte Snip$' | grep -qx "$main" || fail "the window closed though the save failed"
cp "$work/small.ini" "$ini"
cancel_and_wait
grep -qxF "ToName=$work/limited.bin" "$ini" || fail "the names were not saved once the settings file fitted"

echo "PASS: copies through the window with the probed end, About window shown and closed, names kept from one run to the next, program closed; a stalled pipe keeps the window live and Cancel ends it; a pipe whose reader leaves is reported"
