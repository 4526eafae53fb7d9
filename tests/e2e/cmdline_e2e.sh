#!/bin/bash
# The real program's command line. With no display at all: --help and
# --version print and end with 0; an unknown option or a second FILE prints
# the error and the usage to standard error and ends with 2 (a window could not
# even be tried: Qt would abort). On Xvfb: started with a FILE (a relative name,
# a name that is no UTF-8), the window shows the full path in the source field
# and the size in the end field, as a screen reader reads them, keeps the
# remembered destination, and OK copies the whole file; started with a missing
# file, the probe's report comes up over the window, and a close during it
# saves the names and ends the program as any close does.
#   cmdline_e2e.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
script=$(readlink -f "$0")
here=$(dirname "$script")
source "$here/../lib/common.sh"
require Xvfb xdotool
require_atspi

begin_work

# ---- no display ------------------------------------------------------------------

# Runs the program with no display of any kind; sets status, output in out and err.
without_display() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

usage="Usage: bytesnip [options] [FILE]"
for help in --help -h; do
    without_display "$help"
    [ "$status" -eq 0 ] || fail "$help ended with $status: $(cat "$work/err")"
    [ "$(head -n 1 "$work/out")" = "$usage" ] || fail "$help printed: $(cat "$work/out")"
    grep -q -- '-v, --version' "$work/out" || fail "$help does not name --version: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "$help wrote errors: $(cat "$work/err")"
done
for version in --version -v; do
    without_display "$version"
    [ "$status" -eq 0 ] || fail "$version ended with $status: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "bytesnip $(sed -n 's/^project(bytesnip VERSION \([0-9.]*\) .*/\1/p' "$here/../../CMakeLists.txt")" ] \
        || fail "$version printed: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "$version wrote errors: $(cat "$work/err")"
done

# usage_error MESSAGE ARGUMENTS...
usage_error() {
    local message=$1
    shift
    without_display "$@"
    [ "$status" -eq 2 ] || fail "'$*' ended with $status: $(cat "$work/err")"
    [ "$(head -n 1 "$work/err")" = "$message" ] || fail "'$*' said: $(cat "$work/err")"
    [ "$(sed -n 2p "$work/err")" = "$usage" ] || fail "'$*' gave no usage: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "'$*' wrote to standard output: $(cat "$work/out")"
}
usage_error "bytesnip: Unknown option 'bogus'." --bogus
usage_error "bytesnip: Only one FILE may be given." one.bin two.bin

# Help that cannot be written is no success.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "--help into a full disk ended with $status"

# ---- a FILE on Xvfb ----------------------------------------------------------------

start_xvfb "$work"
mkdir "$work/bin" "$work/files"
# A private copy, so that the settings file lands in the temporary folder.
cp "$program" "$work/bin/bytesnip"
ini="$work/bin/bytesnip.ini"
dest="$work/piece.bin"
head -c 5000 /dev/urandom >"$work/files/source.bin"
latin1="caf"$'\xe9'".bin"
head -c 3000 /dev/urandom >"$work/files/$latin1"

# start_with ARGUMENTS...: starts the private copy in the files' folder with a
# remembered source and destination; sets pid and main.
start_with() {
    printf '[Setup]\nFromName=%s\nToName=%s\n' "$work/old.bin" "$dest" >"$ini"
    # The screen readers' bus starts on the program's own session bus.
    (cd "$work/files" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 own_session_bus "$work/bin/bytesnip" "$@") \
        >>"$work/out.log" 2>&1 &
    pid=$!
    main=$(wait_for_window '^Byte Snip$' "$pid")
}

# expect_fields SOURCE END: waits up to 10 s for the source, start, end and
# destination fields to read so.
expect_fields() {
    local want deadline=$((SECONDS + 10)) got
    want=$(printf 'Copy file:=%s\nfrom byte:=0\nto:=%s\nto:=%s' "$1" "$2" "$dest")
    while :; do
        got=$(on_bus_of "$pid" /usr/bin/python3 "$here/window_fields.py" "$pid") || fail "the fields cannot be read"
        [ "$got" = "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the fields read:"$'\n'"$got"$'\n'"not:"$'\n'"$want"
        sleep 0.2
    done
}

# OK, then the "Succeeded." report is dismissed, and Cancel ends the program.
copy_and_close() {
    xdotool windowfocus --sync "$main"
    click_client "$main" 296 196   # OK
    local box
    box=$(wait_for_window '^Succeeded\.$' "$pid" 10)
    xdotool windowfocus --sync "$box" key Return
    click_client "$main" 208 196   # Cancel
    wait_for_exit "$pid" Cancel
    pid=
}

start_with source.bin
expect_fields "$work/files/source.bin" 5000
copy_and_close
cmp "$work/files/source.bin" "$dest" || fail "OK did not copy the whole file named on the command line"
grep -qxF "FromName=$work/files/source.bin" "$ini" && grep -qxF "ToName=$dest" "$ini" \
    || fail "the close did not save the names: $(cat "$ini")"

# A screen reader gets the name's text, which has no way to carry the byte.
rm -f "$dest"
start_with -- "$latin1"
expect_fields "$work/files/caf?.bin" 3000
copy_and_close
cmp "$work/files/$latin1" "$dest" || fail "OK did not copy the whole file named with a byte that is no UTF-8"

# The report of a missing file is up over the window; Cancel in the window
# during it saves the names and ends the program.
start_with missing.bin
report=$(wait_for_window '^Problem\.$' "$pid" 10)
[ "$report" != "$main" ] || fail "no report of its own"
click_client "$main" 208 196   # Cancel
wait_for_exit "$pid" "Cancel during the report"
pid=
grep -qxF "FromName=$work/files/missing.bin" "$ini" || fail "the close during the report did not save: $(cat "$ini")"

echo "PASS: --help, --version and usage errors with no display; a FILE fills the source field and the end field, OK copies it, a missing one is reported over the window and a close during the report ends the program"
