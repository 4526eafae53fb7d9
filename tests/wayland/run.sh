#!/bin/bash
# The program on a headless weston of its own, checked by wayland_check.py in
# a D-Bus session of its own.
#   run.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

source "$here/../lib/common.sh"
require weston
require_atspi
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit)
[ -n "$plugin" ] || fail "Qt's Wayland platform plugin is missing (make test installs qt6-wayland)"

begin_work
start_weston "$work"

mkdir "$work/check"
own_session_bus /usr/bin/python3 -B "$here/wayland_check.py" "$program" "$work/check"
