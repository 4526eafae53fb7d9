#!/bin/bash
# A long copy as the desktop sees it, with the real program on a virtual X
# server: it copies a slowly fed FIFO for over five seconds while another X
# client has the focus, on a session bus of its own where the fake desktop
# services (fakedesktop.py) answer. Their log must hold the taskbar entry's
# progress, the job view's calls and one notification with the report's
# text, and the notification's default action must give the window the
# focus again. Then the same copy with no session bus (one named that is not
# there, and none named, where none may be launched), with a bus but no
# services, and with services that never answer: the same report ("Succeeded."
# and no other window), the same destination bytes, and a close as quick as
# with no bus (measured). Last, a bus that never answers (a socket that takes
# connections and says nothing; a bus daemon stopped while the program
# starts): the program says so once and runs without it, its window within
# 2 s, the same report and bytes, and a close within 2 s.
#   desktop_e2e.sh PROGRAM
# DESKTOP_E2E_MONITOR=FILE: dbus-monitor records the first copy's bus traffic in FILE.
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
source "$here/../lib/common.sh"
require Xvfb xdotool xev dbus-daemon dbus-send /usr/bin/python3
[ -z "${DESKTOP_E2E_MONITOR:-}" ] || require dbus-monitor

begin_work
start_xvfb "$work"
cp "$program" "$work/bytesnip"

# 60 pieces of 4096 bytes, a tenth of a second apart: over six seconds.
pieces=60
size=$((pieces * 4096))
head -c "$size" /dev/urandom >"$work/payload.bin"
# How much longer than with no bus a close after the copy may take, whatever
# the bus does: a wait for a reply would take 5 s, the program's own limit.
close_margin_ms=2000

# Another program's window, to take the focus from Bytesnip's.
xev -name elsewhere >/dev/null 2>&1 &
helpers+=($!)
deadline=$((SECONDS + 20))
until other=$(xdotool search --onlyvisible --name '^elsewhere$' 2>/dev/null | head -n 1) && [ -n "$other" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the other X client's window did not come up"
    sleep 0.05
done

# start_bus: a session bus with the tests' configuration (nothing started on
# demand); sets $bus to its address.
start_bus() {
    local out
    out=$(dbus-daemon --config-file="$here/session.conf" --fork --nopidfile --print-address=1 --print-pid=1 \
        --syslog-only) || fail "no D-Bus session bus could be started"
    bus=${out%%$'\n'*}
    helpers+=("${out##*$'\n'}")
}

# on_bus COMMAND...: runs COMMAND on $bus.
on_bus() { DBUS_SESSION_BUS_ADDRESS=$bus "$@"; }

# start_fakes LOG OPTION...: the fake services on $bus, ready once their control name is taken.
start_fakes() {
    local log=$1
    shift
    on_bus /usr/bin/python3 -B "$here/fakedesktop.py" "$log" "$@" >>"$work/out.log" 2>&1 &
    helpers+=($!)
    server_up "${helpers[-1]}" "$work/out.log" "the fake desktop services" \
        eval 'on_bus dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
              org.freedesktop.DBus.NameHasOwner string:test.bytesnip.FakeDesktop 2>/dev/null | grep -q "boolean true"'
}

# copy_through_window NAME ADDRESS: starts the program on the bus at ADDRESS
# (none named when "unset", with a home of its own in $work/NAME.home),
# copies the payload through a FIFO fed over six seconds while the other
# window has the focus, notes the titles of the program's windows in
# $work/NAME.report and dismisses the report. Sets pid and main.
copy_through_window() {
    local name=$1 address=$2 fifo="$work/$1.fifo" runtime="$work/$1.runtime" box
    mkfifo "$fifo"
    # No bus socket where a desktop session keeps one.
    mkdir -m 700 "$runtime"
    local started=$EPOCHREALTIME
    if [ "$address" = unset ]; then
        mkdir -p "$work/$name.home"
        env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/$name.home" XDG_RUNTIME_DIR="$runtime" "$work/bytesnip" \
            >>"$work/out.log" 2>&1 &
    else
        XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=$address "$work/bytesnip" >>"$work/out.log" 2>&1 &
    fi
    pid=$!
    main=$(wait_for_window '^Byte Snip$' "$pid")
    awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d\n", (b - a) * 1000 }' >"$work/$name.shown"
    xdotool windowfocus --sync "$main"
    xdotool type --delay 5 "$fifo"
    xdotool key Tab
    xdotool type --delay 5 "$work/$name.out"
    xdotool key Tab
    xdotool type --delay 5 0
    xdotool key Tab
    xdotool type --delay 5 "$size"
    click_client "$main" 296 196   # OK
    xdotool windowfocus --sync "$other"
    (for ((i = 0; i < pieces; i++)); do
        dd if="$work/payload.bin" bs=4096 skip="$i" count=1 status=none
        sleep 0.1
    done) >"$fifo" &
    helpers+=($!)
    box=$(wait_for_window '^Succeeded\.$' "$pid" 40)
    # The program's windows by their titles: the main window and the report, no other.
    xdotool search --all --onlyvisible --pid "$pid" --name . getwindowname %@ 2>/dev/null | sort -u >"$work/$name.report"
    xdotool windowfocus --sync "$box" key Return
    cmp -s "$work/payload.bin" "$work/$name.out" || fail "$name: the destination does not hold the FIFO's bytes"
}

# close_program NAME: Cancel, and the milliseconds until the program has ended, into $work/NAME.close.
close_program() {
    local start=$EPOCHREALTIME ms
    click_client "$main" 208 196   # Cancel
    wait_for_exit "$pid" "Cancel after the copy ($1)"
    pid=
    ms=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }')
    echo "$ms" >"$work/$1.close"
}

# check_log NAME LOG EXPECTATIONS: the fakes' log of one copy against what it
# should hold (see desktoplog.py).
check_log() {
    /usr/bin/python3 -B - "$2" "$3" "$size" "$1" <<'EOF' || fail "$1: the desktop services were told the wrong things"
import json, sys

log, want, size, name = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
seen = [json.loads(line) for line in open(log, encoding="utf-8") if line.strip()]
def of(member): return [s for s in seen if s["member"] == member]
problems = []
def need(ok, what):
    if not ok: problems.append(what)

updates = of("Update")
need(2 <= len(updates) <= 101, "%d taskbar signals" % len(updates))
shown = -1
for u in updates:
    need(u["kind"] == "signal" and u["args"][0] == "application://bytesnip.desktop", "a taskbar signal for another entry")
    p = u["args"][1]
    if p["progress-visible"]:
        need(p["progress"] > shown, "taskbar progress %s after %s" % (p["progress"], shown))
        shown = p["progress"]
need(updates and not updates[-1]["args"][1]["progress-visible"], "the last taskbar signal shows the bar")

requests, terminates, notes = of("requestView"), of("terminate"), of("Notify")
views = [s for s in seen if s["interface"] == "org.kde.JobViewV3"]
if want == "answering":
    need(len(requests) == 1, "%d job views asked for" % len(requests))
    if requests:
        need(requests[0]["args"][:2] == ["bytesnip", 0], "job view asked for as %s" % requests[0]["args"][:2])
        need(requests[0]["args"][2]["title"] == "Copying %s.fifo" % name, "job title %r" % requests[0]["args"][2]["title"])
        need(requests[0]["args"][2]["totalBytes"] == size, "job total %r" % requests[0]["args"][2]["totalBytes"])
    percents = [v["args"][0]["percent"] for v in views if v["member"] == "update" and "percent" in v["args"][0]]
    need(percents and percents[-1] == 100, "the job's last percent is %s" % percents[-1:])
    need(len(terminates) == 1 and terminates[0]["args"][:2] == [0, ""], "the job ended as %s" % [t["args"] for t in terminates])
    need(views and views[-1]["member"] == "terminate", "the job view heard something after its end")
elif want == "no services":
    need(not requests and not views, "a job view without a job list")
else:  # silent: asked once, never answered, so never updated
    need(len(requests) == 1 and not views, "%d job views asked for, %d calls to one" % (len(requests), len(views)))

need(len(notes) == 1, "%d notifications" % len(notes))
if notes:
    a = notes[0]["args"]
    need(a[0] == "Bytesnip" and a[2] == "bytesnip", "notification from %r with icon %r" % (a[0], a[2]))
    need(a[3] == "Succeeded." and a[4] == "%d bytes have been written." % size, "notification %r: %r" % (a[3], a[4]))
    need("default" in a[5][::2], "no default action in %s" % a[5])
    need(a[6] == {"desktop-entry": "bytesnip", "category": "transfer.complete"}, "notification hints %s" % a[6])
for p in problems: print("  " + p, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
}

# 1. Bus and answering services: the whole conversation, then the action.
start_bus
start_fakes "$work/answering.jsonl" --own org.freedesktop.Notifications --own org.kde.JobViewServer
if [ -n "${DESKTOP_E2E_MONITOR:-}" ]; then
    on_bus dbus-monitor --session >"$DESKTOP_E2E_MONITOR" 2>&1 &
    helpers+=($!)
fi
copy_through_window answering "$bus"
check_log answering "$work/answering.jsonl" answering
# The notification's default action, with the focus elsewhere, gives it back.
xdotool windowfocus --sync "$other"
on_bus dbus-send --session --print-reply --dest=test.bytesnip.FakeDesktop /control \
    test.bytesnip.FakeDesktop.InvokeAction uint32:1 string:default >/dev/null || fail "the action could not be sent"
deadline=$((SECONDS + 10))
until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the notification's default action did not bring the window back (focus on $(xdotool getwindowfocus 2>&1), the window $main; signals: $(grep -c ActionInvoked "$work/answering.jsonl"))"
    sleep 0.05
done
close_program answering

# 2. No session bus: its address leads nowhere.
copy_through_window nobus "unix:path=$work/no-bus-here"
close_program nobus
# None named at all, and none in the runtime folder: the D-Bus library would
# have dbus-launch start one for the first part of Qt to ask (its
# accessibility bridge), which outlives the program. dbus-launch notes the
# bus it started in ~/.dbus/session-bus.
copy_through_window unset unset
close_program unset
if [ -e "$work/unset.home/.dbus/session-bus" ]; then
    fail "with no session bus named, one was launched: $(cat "$work"/unset.home/.dbus/session-bus/* 2>/dev/null)"
fi

# 3. A bus where nobody offers the services.
start_bus
start_fakes "$work/noservices.jsonl"
copy_through_window noservices "$bus"
close_program noservices
check_log noservices "$work/noservices.jsonl" "no services"

# 4. Services that take every call and never answer.
start_bus
start_fakes "$work/silent.jsonl" --own org.freedesktop.Notifications --own org.kde.JobViewServer \
    --notifications silent --jobs silent
copy_through_window silent "$bus"
close_program silent
check_log silent "$work/silent.jsonl" silent

# Until here every bus answered or was not there: nothing was set aside.
set_aside="the session bus did not answer"
! grep -q "$set_aside" "$work/out.log" || fail "a bus that answers, or none, was said not to answer"

# 5. A bus that takes the connection and never says a word.
/usr/bin/python3 -c '
import socket, sys
bus = socket.socket(socket.AF_UNIX)
bus.bind(sys.argv[1])
bus.listen(16)
held = []
while True:
    held.append(bus.accept()[0])
' "$work/mute-bus" >>"$work/out.log" 2>&1 &
helpers+=($!)
deadline=$((SECONDS + 10))
until [ -S "$work/mute-bus" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the mute bus did not come up"
    sleep 0.05
done
copy_through_window mute "unix:path=$work/mute-bus"
close_program mute

# 6. A bus daemon stopped while the program starts, going on a few seconds
# into the copy.
start_bus
daemon=${helpers[-1]}
others+=("$daemon")
kill -STOP "$daemon"
(sleep 3 && kill -CONT "$daemon") &
helpers+=($!)
copy_through_window stopped "$bus"
close_program stopped
kill -CONT "$daemon" 2>/dev/null || true
[ "$(grep -c "$set_aside" "$work/out.log")" = 2 ] ||
    fail "the set-aside bus was told $(grep -c "$set_aside" "$work/out.log") times in two starts without it"
# Within 2 s, or, where the machine is slow to start a program, within a
# second of a start with no bus.
for name in mute stopped; do
    for what in shown close; do
        limit=$(($(cat "$work/nobus.$what") + 1000))
        [ "$limit" -ge 2000 ] || limit=2000
        [ "$(cat "$work/$name.$what")" -le "$limit" ] ||
            fail "with a $name bus the window's $what took $(cat "$work/$name.$what") ms (no bus: $(cat "$work/nobus.$what") ms)"
    done
done

for name in nobus unset noservices silent mute stopped; do
    cmp -s "$work/answering.report" "$work/$name.report" ||
        fail "the report with $name differs: $(cat "$work/$name.report") against $(cat "$work/answering.report")"
done
for name in answering noservices silent; do
    [ "$(cat "$work/$name.close")" -le $(($(cat "$work/nobus.close") + close_margin_ms)) ] ||
        fail "the close with $name took $(cat "$work/$name.close") ms, with no bus $(cat "$work/nobus.close") ms"
done
[ "$(cat "$work/answering.report")" = $'Byte Snip\nSucceeded.' ] || fail "the program showed: $(cat "$work/answering.report")"
echo "PASS: a copy of $size bytes over six seconds told the taskbar, the job list and one notification, whose action" \
    "brought the window back; the same report and bytes with no bus, no services and silent services;" \
    "close after the copy: answering $(cat "$work/answering.close") ms, no bus $(cat "$work/nobus.close") ms," \
    "no services $(cat "$work/noservices.close") ms, silent $(cat "$work/silent.close") ms;" \
    "a bus that never answers set aside: window after $(cat "$work/mute.shown") ms (no bus $(cat "$work/nobus.shown") ms)," \
    "a stopped bus daemon $(cat "$work/stopped.shown") ms; close $(cat "$work/mute.close") and $(cat "$work/stopped.close") ms"
