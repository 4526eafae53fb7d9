#!/bin/bash
# Builds the Debian package of a build folder and checks it: the file list,
# the menu entry and the AppStream metainfo as extracted, and lintian. Then,
# as root, installs it and runs /usr/bin/bytesnip on a virtual X server as
# root and as an unprivileged user, each with a home of their own: each
# user's names go to their own ~/.config/bytesnip/bytesnip.ini, nothing is
# written under /usr, neither user sees the other's names, and `dpkg -r`
# leaves nothing behind.
#   package_check.sh BUILD_DIR
# Exits 77 (skipped) when the packaging tools are missing, and after the
# checks of the package file when it may not install it (not root, or a
# bytesnip package already installed on this machine, which it leaves alone).
set -euo pipefail

build=$(readlink -f "$1")

missing=
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate Xvfb xdotool setpriv dbus-daemon flock; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "SKIP: packaging tools missing:$missing (make test installs dpkg-dev, lintian, appstream, desktop-file-utils, xvfb, xdotool, dbus-daemon)"
    exit 77
fi
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"

begin_work
keep_install_manifest "$build"
installed=
cleanup() {
    [ -n "$installed" ] && dpkg_waiting -r bytesnip >/dev/null 2>&1 || true
    end_work
}
trap cleanup EXIT

# dpkg ARGS..., waiting while another package tool (an apt-get of a build
# beside this one) holds dpkg's lock.
dpkg_waiting() {
    local deadline=$((SECONDS + 180))
    until dpkg "$@" >"$work/dpkg.log" 2>&1; do
        if ! grep -qi 'lock' "$work/dpkg.log" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$work/dpkg.log" >&2
            return 1
        fi
        sleep 2
    done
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
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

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
grep -q "<release version=\"$(dpkg-deb -f "$deb" Version)\"" "$root"/usr/share/metainfo/*.metainfo.xml \
    || fail "the metainfo has no release entry for version $(dpkg-deb -f "$deb" Version)"
zcat "$root/usr/share/man/man1/bytesnip.1.gz" | grep -q 'XDG_CONFIG_HOME' || fail "the manual page does not say where settings live"

# lintian: no errors and no warnings. (lintian says it should not run as root;
# what it reports is the same.)
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
grep -v 'running with root privileges' "$work/lintian.log" || true

# Installing is root's, and a bytesnip that the machine already has is not the test's.
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root; the package file passed its checks"; exit 77; }
# One package check at a time on this machine, whichever build it comes from.
exec 8>/run/lock/bytesnip-package-check.lock
flock -w 240 8 || fail "another package check held the machine's lock for 4 minutes"
if dpkg-query -W -f='${Status}' bytesnip 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: a bytesnip package is installed on this machine; the package file passed its checks"
    exit 77
fi

# What the system holds of Bytesnip: before the install, while installed
# (that and the package's files), and after the removal (as before).
system_files() { find /usr /opt /etc -path '*bytesnip*' ! -type d 2>/dev/null | sort; }
system_files >"$work/system.before"
installed=yes
dpkg_waiting -i "$deb" || fail "dpkg -i"
program=/usr/bin/bytesnip
system_files >"$work/system.installed"
(cat "$work/system.before"; sed 's/^\.//' "$work/files") | sort | diff -u - "$work/system.installed" \
    || fail "the installed files differ from the package's"

start_xvfb "$work"

# run_as HOME TEXT [COMMAND PREFIX...]: starts the installed program with
# HOME as its home (and no XDG_CONFIG_HOME, so ~/.config), types TEXT into the
# focused source field, closes the window with Alt+F4 (which saves the names)
# and waits for the program to end. The bus is root's own for this run, so a
# program started as another user is refused by it and runs with none.
run_as() {
    local home=$1 text=$2 main
    shift 2
    own_session_bus "$@" env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$program" "${args[@]}" \
        >>"$work/out.log" 2>&1 &
    pid=$!
    main=$(wait_for_window '^Byte Snip$' "$pid")
    xdotool windowfocus --sync "$main"
    [ -z "$text" ] || xdotool type --delay 5 "$text"
    xdotool key alt+F4
    wait_for_exit "$pid" "Alt+F4 (a settings report may be up)"
    pid=
}
args=()

# expect_names HOME FROM OWNER: the user's own settings file holds FROM as the
# source name and belongs to OWNER.
expect_names() {
    local store=$1/.config/bytesnip/bytesnip.ini
    [ -f "$store" ] || fail "no settings file $store"
    grep -qxF "FromName=$2" "$store" || fail "$store holds: $(cat -A "$store")"
    [ "$(stat -c %u "$store")" = "$3" ] || fail "$store belongs to user $(stat -c %u "$store"), not $3"
}

# Two users, each with a home of their own that only they may enter.
chmod 755 "$work"
root_home="$work/root-home"
user_home="$work/user-home"
for home in "$root_home" "$user_home"; do mkdir -p "$home/runtime"; chmod 700 "$home" "$home/runtime"; done
chown -R 65534:65534 "$user_home"
as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
root_name="$work/root's source.bin"
user_name="$work/user's source.bin"

# Root names a source and closes: the names go to root's own store, not
# beside the program, although root may write /usr/bin.
run_as "$root_home" "$root_name"
expect_names "$root_home" "$root_name" 0
# The user's first window shows nothing of root's: closed untouched, it saves an empty source.
run_as "$user_home" "" "${as_user[@]}"
expect_names "$user_home" "" 65534
run_as "$user_home" "$user_name" "${as_user[@]}"
expect_names "$user_home" "$user_name" 65534
# Root's next window shows root's name, not the user's.
run_as "$root_home" ""
expect_names "$root_home" "$root_name" 0

# Started as a file manager's "Open With" starts it: the entry's Exec with %f
# replaced by a file's path. The window opens with that file as source,
# which its close saves.
opened="$work/opened by a file manager.bin"
head -c 1234 /dev/urandom >"$opened"
exec_value=$(sed -n 's/^Exec=//p' /usr/share/applications/bytesnip.desktop)
eval "set -- ${exec_value//%f/\"\$opened\"}"
[ "$#" -eq 2 ] && [ "$1" = "$program" ] && [ "$2" = "$opened" ] || fail "Exec expands to: $*"
args=("$2")
run_as "$root_home" ""
args=()
expect_names "$root_home" "$opened" 0
echo "The installed program's window came up and closed, as root and as a user"

system_files | diff -u "$work/system.installed" - || fail "the runs wrote under /usr, /opt or /etc"

# Removed, the package leaves nothing behind.
dpkg_waiting -r bytesnip || fail "dpkg -r"
installed=
status=$(dpkg-query -W -f='${Status}' bytesnip 2>/dev/null || true)
case "$status" in "" | *" not-installed") ;; *) fail "dpkg still lists bytesnip as: $status" ;; esac
system_files | diff -u "$work/system.before" - || fail "dpkg -r left files behind"
left=$(find /var/lib/dpkg/info -name 'bytesnip*')
[ -z "$left" ] || fail "dpkg -r left: $left"

echo "PASS: package built, files as expected, entry and metainfo valid, lintian clean; installed, each user's names in their own ~/.config, none under /usr, neither user sees the other's, opens a file as the entry starts it, removed without a trace"
