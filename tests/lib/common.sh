# Sourced by the tests that drive the real program from outside.

# The program follows the desktop's language; these tests read its English.
export LANGUAGE= LC_ALL=C.UTF-8

# begin_work: a temporary folder $work for the test, removed when the test
# ends, together with the program ($pid), any further copies of it ($others),
# the processes that help the test ($helpers: a compositor, a pipe's reader)
# and the X server ($xvfb) if they still run. Also a `fail MESSAGE` that ends
# the test with the tail of the program's output ($work/out.log).
begin_work() {
    work=$(mktemp -d)
    pid=
    others=()
    helpers=()
    xvfb=
    manifest=
    trap end_work EXIT
}
end_work() {
    local p
    # A stopped copy takes its end only once it goes on.
    for p in $pid "${others[@]}"; do
        kill -CONT "$p" 2>/dev/null || true
        kill "$p" 2>/dev/null || true
    done
    [ ${#helpers[@]} -gt 0 ] && kill "${helpers[@]}" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    if [ -n "$manifest" ]; then
        if [ -e "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    fi
    rm -rf "$work"
}
# Also from inside $(...), where stdout is the caller's value.
fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/out.log" ] && tail -n 40 "$work/out.log" >&2
    exit 1
}

# keep_install_manifest BUILD: every install rewrites the build's list of
# installed files; the user's list comes back when the test ends.
keep_install_manifest() {
    manifest="$1/install_manifest.txt"
    [ -e "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
    return 0
}

# require TOOL...: fails the test when a tool is missing (make test installs them).
require() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (make test installs it)"; exit 1; }
    done
}

# own_session_bus COMMAND...: runs COMMAND in a D-Bus session bus of its own,
# which ends with it. The program (Qt's D-Bus and accessibility code) would
# otherwise use the machine's session bus or, with none and dbus-x11
# installed, autolaunch one that writes ~/.dbus and outlives the test. The bus,
# what it starts (the accessibility bus, dconf) and COMMAND get a private
# runtime folder (XDG_RUNTIME_DIR), removed after, so they write nothing in
# ~/.cache. Returns COMMAND's status. Started as a job (`own_session_bus
# PROGRAM ... &`), COMMAND takes over the job's process, so that $! is the
# program's own id (for xdotool, wait_for_exit and end_work).
own_session_bus() {
    require dbus-daemon
    local runtime bus address daemon status=0
    runtime=$(mktemp -d)
    # --fork returns once the bus listens; it prints its address, then its process id.
    bus=$(XDG_RUNTIME_DIR=$runtime dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) \
        || { rm -rf "$runtime"; fail "no D-Bus session bus could be started"; }
    address=${bus%%$'\n'*}
    daemon=${bus##*$'\n'}
    if [ "$BASHPID" = "$$" ]; then
        XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=$address "$@" || status=$?
        kill "$daemon" 2>/dev/null || true
        rm -rf "$runtime"
        return "$status"
    fi
    local job=$BASHPID
    (
        while kill -0 "$job" 2>/dev/null; do sleep 0.1; done
        kill "$daemon" 2>/dev/null
        rm -rf "$runtime"
    ) </dev/null >/dev/null 2>&1 &
    XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=$address exec "$@"
}

# on_bus_of PID COMMAND...: runs COMMAND on the session bus (and with the
# runtime folder) that own_session_bus gave the program PID, as a screen
# reader of that program would.
on_bus_of() {
    local environment=/proc/$1/environ
    shift
    DBUS_SESSION_BUS_ADDRESS=$(tr '\0' '\n' <"$environment" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p') \
        XDG_RUNTIME_DIR=$(tr '\0' '\n' <"$environment" | sed -n 's/^XDG_RUNTIME_DIR=//p') "$@"
}

# require_atspi: what reads the windows as a screen reader does: the
# accessibility bus, and pyatspi in Debian's own Python (python3-pyatspi).
require_atspi() {
    require /usr/libexec/at-spi-bus-launcher
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is missing (make test installs python3-pyatspi)"; exit 1; }
}

# server_up PROCESS LOG NAME CONDITION...: waits up to 20 seconds for the
# server PROCESS to be ready, as CONDITION (a command) tells; fails the test,
# with the server's LOG, when it ends first or time runs out.
server_up() {
    local process=$1 log=$2 name=$3 deadline=$((SECONDS + 20))
    shift 3
    until "$@"; do
        kill -0 "$process" 2>/dev/null || { cat "$log" >&2; echo "FAIL: $name did not start" >&2; exit 1; }
        [ "$SECONDS" -lt "$deadline" ] || { cat "$log" >&2; echo "FAIL: $name was not ready in 20 seconds" >&2; exit 1; }
        sleep 0.05
    done
}

# start_xvfb WORK: starts Xvfb on the first free display (the server picks the
# number itself, so two runs at once cannot race for one), sets $xvfb to its
# process for the caller's cleanup, and exports DISPLAY. Fails the test when
# the server does not come up within 20 seconds. -noreset: by default the
# server resets when its last client leaves, and a program connecting in
# that moment fails to start (xdotool and the accessibility tools come and go).
start_xvfb() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    server_up "$xvfb" "$work/xvfb.log" Xvfb test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset QT_QPA_PLATFORM
}

# start_weston WORK: starts a headless weston with a socket in a private
# folder, adds it to $helpers for the caller's cleanup, and exports
# WAYLAND_DISPLAY as the socket's full path (so that a command with another
# runtime folder still finds it) with no X display. Fails the test when the
# socket does not come up within 20 seconds.
start_weston() {
    local work=$1 runtime="$1/wayland"
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=bytesnip-test --no-config --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    helpers+=($!)
    server_up "${helpers[-1]}" "$work/weston.log" weston test -S "$runtime/bytesnip-test"
    export WAYLAND_DISPLAY="$runtime/bytesnip-test"
    unset DISPLAY QT_QPA_PLATFORM
}

# wait_for_window REGEX PID [SECONDS]: prints the id of the first visible
# window of PID whose title matches, waiting up to SECONDS (default 20). Fails
# the test (through the caller's `fail`) when PID ends first or time runs out.
wait_for_window() {
    local deadline=$((SECONDS + ${3:-20})) id
    while :; do
        id=$(xdotool search --all --onlyvisible --pid "$2" --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$2" 2>/dev/null || fail "the program ended while waiting for a window titled '$1'"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled '$1'"
        sleep 0.05
    done
}

# click_client WINDOW X Y: clicks at a point given in the client coordinates
# of WINDOW (inside its frame and caption bar).
click_client() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    # No --sync: it waits for a move, and the pointer may be there already.
    xdotool mousemove $((X + 3 + $2)) $((Y + 22 + $3)) click 1
}

# wait_for_exit PID WHAT: waits up to 10 seconds for the program to end after
# WHAT (say "Cancel"), and fails the test unless it ended with status 0.
wait_for_exit() {
    local deadline=$((SECONDS + 10)) status=0
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after $2"
        sleep 0.05
    done
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $2"
}
