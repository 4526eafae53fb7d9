#!/bin/bash
# run.sh TEST...: runs the desktop job's test on a session bus of its own,
# which ends with it. No service starts on demand there (session.conf), so
# only the fakes answer whatever the machine has installed, and the bus
# daemon's own log goes to the system log, not onto the test's output.
set -euo pipefail
if [ -n "${DESKTOP_TEST_BUS_DAEMON:-}" ]; then exec dbus-daemon --syslog-only "$@"; fi
command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (make test installs dbus-daemon)"; exit 1; }
here=$(dirname "$(readlink -f "$0")")
DESKTOP_TEST_BUS_DAEMON=1 exec dbus-run-session --config-file="$here/session.conf" --dbus-daemon="$here/run.sh" \
    -- env -u DESKTOP_TEST_BUS_DAEMON "$@"
