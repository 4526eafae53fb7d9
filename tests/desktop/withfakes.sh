#!/bin/bash
# withfakes.sh COMMAND...: runs COMMAND on a session bus of its own where the
# fake desktop services (fakedesktop.py) offer the job list and the
# notifications and answer every call, then says what they were told. For
# `make bench BENCH_DESKTOP=fakes`: the copies as a desktop with these
# services would hear them. Ends with COMMAND's status.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [ -z "${WITHFAKES_BUS:-}" ]; then WITHFAKES_BUS=1 exec "$here/run.sh" "$0" "$@"; fi
unset WITHFAKES_BUS

log=$(mktemp)
/usr/bin/python3 -B "$here/fakedesktop.py" "$log" --own org.freedesktop.Notifications --own org.kde.JobViewServer &
fake=$!
trap 'kill "$fake" 2>/dev/null || true; rm -f "$log"' EXIT
deadline=$((SECONDS + 20))
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:test.bytesnip.FakeDesktop 2>/dev/null | grep -q 'boolean true'; do
    kill -0 "$fake" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || { echo "withfakes: the fake services did not start" >&2; exit 1; }
    sleep 0.05
done

status=0
"$@" || status=$?
/usr/bin/python3 -B - "$log" <<'PY'
import collections, json, sys
told = collections.Counter(json.loads(line)["member"] for line in open(sys.argv[1], encoding="utf-8") if line.strip())
print("fake desktop services were told: %d taskbar signals, %d job views, %d job updates, %d job ends, %d notifications"
      % (told["Update"], told["requestView"], told["update"], told["terminate"], told["Notify"]))
PY
exit "$status"
