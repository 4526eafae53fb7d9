#!/bin/bash
# The accessibility check (atspi_check.py) on an X server and a D-Bus
# session of its own.
#   run.sh PROGRAM [--dump]
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

source "$here/../lib/common.sh"
in_own_session_bus "$@"
require Xvfb /usr/libexec/at-spi-bus-launcher
require_pyatspi

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

# The session bus starts the accessibility bus on the first request for it;
# the session ends with the test, taking both buses with it.
dump=()
[ "${2:-}" = --dump ] && dump=(--dump)
/usr/bin/python3 -B "$here/atspi_check.py" "${dump[@]}" "$program" "$work"
