#!/bin/bash
# The accessibility check (atspi_check.py) on an X server and a D-Bus
# session of its own.
#   run.sh PROGRAM [--dump]
set -euo pipefail

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

source "$here/../lib/common.sh"
require Xvfb
require_atspi

begin_work
start_xvfb "$work"

# The session bus starts the accessibility bus on the first request for it;
# both end with the check.
dump=()
[ "${2:-}" = --dump ] && dump=(--dump)
own_session_bus /usr/bin/python3 -B "$here/atspi_check.py" "${dump[@]}" "$program" "$work"
