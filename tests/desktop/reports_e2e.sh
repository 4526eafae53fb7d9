#!/bin/bash
# The program's reports as a window manager (openbox, on a virtual X server)
# and the keyboard meet them, with the real program on a session bus of its
# own where the fake notification service answers:
#  1. Ctrl+Return held for two seconds copies once; its report stands, active.
#  2. Ctrl+Return held in the open-file dialog takes the file and copies nothing.
#  3. A long copy that ends while another program is active leaves that
#     program active: the report is shown, transient for the main window,
#     with user time 0, asking for attention. The notification's click then
#     brings the report above the main window, active; answered, no window
#     of the program asks for attention.
#  4. The same end, and the user activates the report itself: once answered,
#     no attention is left either.
#  5. A copy that ends behind, and the user comes back to the main window:
#     the report takes the focus.
#   reports_e2e.sh PROGRAM
# REPORTS_E2E_SHOTS=DIR: screenshots of the screen at each step into DIR.
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
source "$here/../lib/common.sh"
require Xvfb openbox xdotool xprop xev dbus-daemon dbus-send /usr/bin/python3
[ -z "${REPORTS_E2E_SHOTS:-}" ] || require import

begin_work
start_xvfb "$work"
cp "$program" "$work/bytesnip"
# openbox and the program read no configuration of the user's.
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

step=0
shot() {
    [ -n "${REPORTS_E2E_SHOTS:-}" ] || return 0
    step=$((step + 1))
    mkdir -p "$REPORTS_E2E_SHOTS"
    import -window root "$REPORTS_E2E_SHOTS/$(printf %02d "$step")-$1.png"
}

# A window id as xdotool gives it (decimal) from xprop's hexadecimal.
decimal() { printf '%d\n' "$1"; }
active_window() { decimal "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')"; }
# The managed windows, bottom to top.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do decimal "$id"; done
}
states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed 's/.*= //'; }
asks_attention() { states "$1" | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }
# wait_until SECONDS WHAT COMMAND...: fails the test when COMMAND does not hold in time.
wait_until() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what"
        sleep 0.05
    done
}
is_active() { [ "$(active_window)" = "$1" ]; }
# above LOWER UPPER: UPPER lies above LOWER in the stacking order.
above() { stacking | awk -v l="$1" -v u="$2" '$1 == l { seen = 1 } $1 == u && seen { found = 1 } END { exit !found }'; }
gone() { ! xdotool search --all --onlyvisible --pid "$pid" --name "$1" >/dev/null 2>&1; }
# The reports shown: the program's windows of those titles that belong to
# another (the error report is titled as the main window is).
reports_shown() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$pid" \
        --name '^(Succeeded\.|Partial success\.|Error|Problem\.|Byte Snip)$' 2>/dev/null); do
        ! xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' || echo "$w"
    done
}
no_report() { [ -z "$(reports_shown)" ]; }
unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
no_attention() {
    local w
    for w in $(xdotool search --all --pid "$pid" --name . 2>/dev/null); do
        ! asks_attention "$w" || return 1
    done
}

# Another program's window, to take the focus from Bytesnip's; shown
# before the window manager starts, which then takes it over with its start.
xev -name elsewhere >/dev/null 2>&1 &
helpers+=($!)
other=
elsewhere() { other=$(xdotool search --onlyvisible --name '^elsewhere$' 2>/dev/null | head -n 1) && [ -n "$other" ]; }
wait_until 20 "the other X client's window did not come up" elsewhere
openbox --sm-disable >"$work/openbox.log" 2>&1 &
helpers+=($!)
server_up "${helpers[-1]}" "$work/openbox.log" openbox \
    eval 'xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "$(printf "0x%x" "$other")"'

# A session bus of its own, with the fake notification service.
out=$(dbus-daemon --config-file="$here/session.conf" --fork --nopidfile --print-address=1 --print-pid=1 \
    --syslog-only) || fail "no D-Bus session bus could be started"
bus=${out%%$'\n'*}
helpers+=("${out##*$'\n'}")
DBUS_SESSION_BUS_ADDRESS=$bus /usr/bin/python3 -B "$here/fakedesktop.py" "$work/desktop.jsonl" \
    --own org.freedesktop.Notifications >>"$work/out.log" 2>&1 &
helpers+=($!)
server_up "${helpers[-1]}" "$work/out.log" "the fake notification service" \
    eval 'DBUS_SESSION_BUS_ADDRESS=$bus dbus-send --session --print-reply --dest=org.freedesktop.DBus \
          /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:test.bytesnip.FakeDesktop 2>/dev/null |
          grep -q "boolean true"'

# Each copy's end, counted as its destination is closed after writing.
/usr/bin/python3 -B - "$work" "$work/closes" <<'EOF' &
import ctypes, os, struct, sys
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init1(0)
IN_CLOSE_WRITE = 0x8
if fd < 0 or libc.inotify_add_watch(fd, sys.argv[1].encode(), IN_CLOSE_WRITE) < 0:
    sys.exit("no inotify")
with open(sys.argv[2], "a", buffering=1) as out:
    while True:
        data, at = os.read(fd, 65536), 0
        while at < len(data):
            _, _, _, length = struct.unpack_from("iIII", data, at)
            name = data[at + 16:at + 16 + length].rstrip(b"\0").decode("utf-8", "replace")
            if name.endswith(".out"):
                out.write(name + "\n")
            at += 16 + length
EOF
helpers+=($!)
touch "$work/closes"
closes() { grep -c "^$1\$" "$work/closes" || true; }

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=$bus "$work/bytesnip" >>"$work/out.log" 2>&1 &
pid=$!
main=$(wait_for_window '^Byte Snip$' "$pid")

# fill SOURCE DESTINATION START END: the four fields, typed as a user would.
fill() {
    local field x y value
    xdotool windowactivate --sync "$main"
    for field in "150 59 $1" "200 83 $2" "110 123 $3" "110 147 $4"; do
        read -r x y value <<<"$field"
        click_client "$main" "$x" "$y"
        xdotool key ctrl+a
        xdotool type --delay 5 "$value"
    done
}
# hold SECONDS: Ctrl+Return held down, as the X server repeats a held key.
hold() {
    xdotool keydown ctrl keydown Return
    sleep "$1"
    xdotool keyup Return keyup ctrl
}
# answer REPORT: Enter, pressed while it is active.
answer() {
    wait_until 10 "the report never became active" is_active "$1"
    xdotool key Return
    wait_until 10 "the report stayed after Enter" unmapped "$1"
}
# copy_behind NAME PIECES: a copy from a FIFO fed PIECES pieces of 2048
# bytes a tenth of a second apart, started with Ctrl+Return, while the other
# program is made active. Sets report to the report's window.
copy_behind() {
    local fifo="$work/$1.fifo"
    mkfifo "$fifo"
    fill "$fifo" "$work/$1.out" 0 $(($2 * 2048))
    xdotool key ctrl+Return
    xdotool windowactivate --sync "$other"
    (for ((i = 0; i < $2; i++)); do
        dd if="$work/payload.bin" bs=2048 skip="$i" count=1 status=none
        sleep 0.1
    done) >"$fifo" &
    helpers+=($!)
    report=$(wait_for_window '^Succeeded\.$' "$pid" 40)
    # What the window manager makes of it once settled.
    sleep 0.5
    cmp -s <(head -c $(($2 * 2048)) "$work/payload.bin") "$work/$1.out" || fail "$1: the destination is wrong"
}
head -c $((60 * 2048)) /dev/urandom >"$work/payload.bin"
head -c 300000 /dev/urandom >"$work/source.bin"

# 1. Held in the main window: one copy, its report standing and active.
fill "$work/source.bin" "$work/held.out" 0 300000
hold 2
sleep 0.5
shot held
[ "$(closes held.out)" -eq 1 ] || fail "a held Ctrl+Return copied $(closes held.out) times"
reports=$(reports_shown | wc -l)
[ "$reports" -eq 1 ] || fail "a held Ctrl+Return left $reports reports standing"
report=$(reports_shown)
answer "$report"
cmp -s "$work/source.bin" "$work/held.out" || fail "the held copy's destination is wrong"

# 2. Held in the open-file dialog: the dialog takes the name shown, no copy follows.
xdotool windowactivate --sync "$main"
click_client "$main" 310 59   # the browse button
dialog=$(wait_for_window '^select the file' "$pid")
wait_until 10 "the open-file dialog never became active" is_active "$dialog"
hold 1.5
sleep 0.5
gone '^select the file' || fail "the open-file dialog stayed"
[ "$(closes held.out)" -eq 1 ] || fail "Ctrl+Return held in the dialog copied $(($(closes held.out) - 1)) times"
no_report || fail "Ctrl+Return held in the dialog brought a report"

# 3. Behind, then the notification's click.
copy_behind click 60
shot behind
is_active "$other" || fail "the report took the focus from the other program (active: $(active_window))"
xprop -id "$report" WM_TRANSIENT_FOR | grep -q "# 0x$(printf %x "$main")\$" ||
    fail "the report is not transient for the main window: $(xprop -id "$report" WM_TRANSIENT_FOR)"
xprop -id "$report" _NET_WM_USER_TIME | grep -q '= 0$' ||
    fail "the report's user time: $(xprop -id "$report" _NET_WM_USER_TIME)"
asks_attention "$report" || fail "the report asks for no attention: $(states "$report")"
DBUS_SESSION_BUS_ADDRESS=$bus dbus-send --session --print-reply --dest=test.bytesnip.FakeDesktop /control \
    test.bytesnip.FakeDesktop.InvokeAction uint32:1 string:default >/dev/null || fail "the action could not be sent"
wait_until 10 "after the notification's click the report is not active (active: $(active_window))" is_active "$report"
# The window manager's own hand-overs settle.
sleep 1
shot clicked
is_active "$report" || fail "after the click the report lost the focus to $(active_window)"
above "$main" "$report" || fail "after the click the report is not above the main window: $(stacking | tr '\n' ' ')"
answer "$report"
xdotool windowactivate --sync "$other"
sleep 0.3
no_attention || fail "attention is asked for after the report was answered (click)"

# 4. Behind, then the user activates the report itself.
copy_behind direct 60
is_active "$other" || fail "the second report took the focus (active: $(active_window))"
xdotool windowactivate --sync "$report"
answer "$report"
xdotool windowactivate --sync "$other"
sleep 0.3
shot answered
no_attention || fail "attention is asked for after the report was answered (direct)"

# 5. Behind, then the user comes back to the main window: the report takes the focus.
copy_behind back 15
is_active "$other" || fail "the third report took the focus (active: $(active_window))"
xdotool windowactivate --sync "$main"
wait_until 10 "back in the main window, the report did not take the focus (active: $(active_window))" \
    is_active "$report"
above "$main" "$report" || fail "the report is not above the main window: $(stacking | tr '\n' ' ')"
answer "$report"
no_attention || fail "attention is asked for after the report was answered (back)"

click_client "$main" 208 196   # Cancel
wait_for_exit "$pid" "Cancel"
pid=
echo "PASS: held Ctrl+Return copied once and its report stood; held in the dialog it copied nothing;" \
    "reports that came behind another program left it active, transient for the main window with" \
    "user time 0 and asking for attention; the notification's click and a return to the main window" \
    "brought them above it and active; once answered, no window asked for attention"
