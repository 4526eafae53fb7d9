#!/bin/bash
# The program on a headless weston of its own, checked by wayland_check.py in
# a D-Bus session of its own.
#   run.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

source "$here/../lib/common.sh"
in_own_session_bus "$@"
require weston /usr/libexec/at-spi-bus-launcher
require_pyatspi
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit)
[ -n "$plugin" ] || { echo "FAIL: Qt's Wayland platform plugin is missing (make test installs qt6-wayland)"; exit 1; }

work=$(mktemp -d)
weston=
cleanup() {
    [ -n "$weston" ] && kill "$weston" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The compositor's socket lives in XDG_RUNTIME_DIR, which must be private.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="bytesnip-test-$$"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston=$!
deadline=$((SECONDS + 20))
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    kill -0 "$weston" 2>/dev/null || { cat "$work/weston.log" >&2; echo "FAIL: weston did not start"; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: weston made no socket"; exit 1; }
    sleep 0.05
done
unset DISPLAY QT_QPA_PLATFORM

mkdir "$work/check"
/usr/bin/python3 -B "$here/wayland_check.py" "$program" "$work/check"
