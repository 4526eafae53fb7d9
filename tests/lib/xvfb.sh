# Sourced by the tests that need a real X server.
#
# start_xvfb WORK: starts Xvfb on the first free display (the server picks the
# number itself, so two runs at once cannot race for one), sets $xvfb to its
# process for the caller's cleanup, and exports DISPLAY. Fails the test when
# the server does not come up within 20 seconds. -noreset: by default the
# server resets when its last client leaves, and a program connecting in
# that moment fails to start (xdotool and the accessibility tools come and go).
start_xvfb() {
    local work=$1 deadline
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    deadline=$((SECONDS + 20))
    until [ -s "$work/display" ]; do
        kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: Xvfb gave no display" >&2; exit 1; }
        sleep 0.05
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset QT_QPA_PLATFORM
}
