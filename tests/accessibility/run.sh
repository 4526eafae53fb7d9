#!/bin/bash
# The accessibility check (atspi_check.py) on an X server and a D-Bus
# session of its own.
#   run.sh PROGRAM [--dump]
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (make test installs xvfb, dbus-bin, at-spi2-core)"; exit 1; }
done
# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is missing (make test installs python3-pyatspi)"; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$(readlink -f "$0")")/../lib/xvfb.sh"
start_xvfb "$work"

# The session bus starts the accessibility bus on the first request for it;
# the session ends with the check, taking both buses with it.
if [ "${2:-}" = --dump ]; then
    dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" --dump "$program" "$work"
else
    dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program" "$work"
fi
