#!/bin/bash
# Builds the Debian package of a build folder and checks it: the file list,
# the menu entry and the AppStream metainfo as extracted, lintian, and the
# extracted program on a virtual X server, once as root and once as an
# unprivileged user whose names must go to the per-user settings store.
#   package_check.sh BUILD_DIR
# Exits 77 (skipped) when the packaging tools are missing.
set -euo pipefail

build=$(readlink -f "$1")

missing=
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate Xvfb xdotool setpriv dbus-run-session; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "SKIP: packaging tools missing:$missing (make test installs dpkg-dev, lintian, appstream, desktop-file-utils, xvfb, xdotool, dbus-daemon)"
    exit 77
fi
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"
in_own_session_bus "$@"

work=$(mktemp -d)
# Every install rewrites the build's list of installed files; keep the user's.
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
pid=
xvfb=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    if [ -e "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/out.log" ] && tail -n 20 "$work/out.log" >&2
    exit 1
}

# The package, into a folder of its own.
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/deb/bytesnip_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -s "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}
echo "Package: $(basename "$deb")"

# The control fields.
depends=$(dpkg-deb -f "$deb" Depends)
for want in fonts-liberation2 qt6-wayland libqt6widgets6 libc6; do
    grep -qE "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = bytesnip ] || fail "package name"

# The file list: exactly these files, nothing else.
root="$work/root"
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . -type f | sort) >"$work/files"
cat >"$work/expected" <<'EOF'
./usr/bin/bytesnip
./usr/share/applications/bytesnip.desktop
./usr/share/doc/bytesnip/changelog.gz
./usr/share/doc/bytesnip/copyright
./usr/share/icons/hicolor/128x128/apps/bytesnip.png
./usr/share/icons/hicolor/32x32/apps/bytesnip.png
./usr/share/icons/hicolor/48x48/apps/bytesnip.png
./usr/share/icons/hicolor/64x64/apps/bytesnip.png
./usr/share/icons/hicolor/scalable/apps/bytesnip.svg
./usr/share/man/man1/bytesnip.1.gz
./usr/share/metainfo/test.bytesnip.Bytesnip.metainfo.xml
EOF
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the expected list"

program="$root/usr/bin/bytesnip"
entry="$root/usr/share/applications/bytesnip.desktop"
# Stripped: no symbol table left, and no debugging sections.
if readelf -S "$program" | grep -qE '\.symtab|\.debug_'; then fail "the program is not stripped"; fi
desktop-file-validate "$entry" || fail "the menu entry does not validate"
grep -qx 'Exec="/usr/bin/bytesnip" %f' "$entry" || fail "the menu entry does not start /usr/bin/bytesnip: $(grep ^Exec= "$entry")"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo does not validate"
grep -q '<launchable type="desktop-id">bytesnip.desktop</launchable>' "$root"/usr/share/metainfo/*.metainfo.xml \
    || fail "the metainfo does not name the menu entry"
zcat "$root/usr/share/man/man1/bytesnip.1.gz" | grep -q 'XDG_CONFIG_HOME' || fail "the manual page does not say where settings live"

# lintian: no errors and no warnings. (lintian says it should not run as root;
# what it reports is the same.)
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
grep -v 'running with root privileges' "$work/lintian.log" || true

# The extracted program on a server of our own.
start_xvfb "$work"

# run_once HOME [COMMAND PREFIX...]: starts the program as told, types a source
# name into the focused source field, closes the window with Alt+F4 (which
# saves the names) and waits for the program to end.
source_name="$work/some source.bin"
run_once() {
    local home=$1
    shift
    mkdir -p "$home"
    [ -d "$home/runtime" ] || { mkdir "$home/runtime"; chmod 700 "$home/runtime"; }
    "$@" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" "$program" \
        >>"$work/out.log" 2>&1 &
    pid=$!
    local main
    main=$(wait_for_window '^Byte Snip$' "$pid")
    xdotool windowfocus --sync "$main"
    xdotool type --delay 5 "$source_name"
    xdotool key alt+F4
    deadline=$((SECONDS + 10))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after Alt+F4 (a settings report may be up)"
        sleep 0.05
    done
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# As root, as the package would run for the system's administrator.
run_once "$work/root-home"
echo "The extracted program's window came up and closed"
rm -f "$root/usr/bin/bytesnip.ini"

# As nobody: /usr/bin is not the user's to write, so the names go to the
# per-user store below XDG_CONFIG_HOME.
chmod 755 "$work"
user_home="$work/user-home"
mkdir -p "$user_home/runtime"
chmod 700 "$user_home/runtime"
chown -R 65534:65534 "$user_home"
run_once "$user_home" setpriv --reuid=65534 --regid=65534 --clear-groups
store="$user_home/config/bytesnip/bytesnip.ini"
[ -f "$store" ] || fail "no per-user settings file $store"
grep -qxF "FromName=$source_name" "$store" || fail "the per-user settings file lacks the source name: $(cat "$store")"
[ ! -e "$root/usr/bin/bytesnip.ini" ] || fail "an unprivileged run wrote beside the program"

# Started as a file manager's "Open With" starts it: the entry's Exec with %f
# replaced by a file's path (the extracted program standing in for
# /usr/bin/bytesnip). The window opens with that file as source, which its
# close saves.
opened="$work/opened by a file manager.bin"
head -c 1234 /dev/urandom >"$opened"
exec_value=$(sed -n 's/^Exec=//p' "$entry")
eval "set -- ${exec_value//%f/\"\$opened\"}"
[ "$#" -eq 2 ] && [ "$1" = /usr/bin/bytesnip ] && [ "$2" = "$opened" ] || fail "Exec expands to: $*"
shift
env HOME="$work/root-home" XDG_CONFIG_HOME="$work/root-home/config" XDG_RUNTIME_DIR="$work/root-home/runtime" \
    "$program" "$@" >>"$work/out.log" 2>&1 &
pid=$!
main=$(wait_for_window '^Byte Snip$' "$pid")
xdotool windowfocus --sync "$main" key alt+F4
wait_for_exit "$pid" Alt+F4
pid=
grep -qxF "FromName=$opened" "$root/usr/bin/bytesnip.ini" \
    || fail "the program started from the entry did not show the file: $(cat "$root/usr/bin/bytesnip.ini")"

echo "PASS: package built, files as expected, entry and metainfo valid, lintian clean, window up, per-user settings store used, opens a file as the entry starts it"
