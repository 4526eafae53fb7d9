#!/bin/bash
# Installs a build into temporary prefixes the way `make install` does and
# checks what lands where: the program, its menu entry (valid, naming the
# installed program) and the icon set.
#   install_check.sh BUILD_DIR
set -euo pipefail

build=$1
source "$(dirname "$(readlink -f "$0")")/../lib/common.sh"
require desktop-file-validate

begin_work
keep_install_manifest "$build"

# check_tree ROOT: the installed files below ROOT (prefix, or DESTDIR + prefix).
check_tree() {
    local root=$1
    [ -x "$root/bin/bytesnip" ] || fail "no program in $root/bin"
    for size in 32x32 48x48 64x64 128x128; do
        [ -s "$root/share/icons/hicolor/$size/apps/bytesnip.png" ] || fail "no $size icon"
    done
    [ -s "$root/share/icons/hicolor/scalable/apps/bytesnip.svg" ] || fail "no scalable icon"
    local entry="$root/share/applications/bytesnip.desktop"
    [ -s "$entry" ] || fail "no menu entry"
    desktop-file-validate "$entry" || fail "the menu entry does not validate"
    grep -qx 'Name=Bytesnip' "$entry" || fail "menu entry name"
    grep -qx 'Icon=bytesnip' "$entry" || fail "menu entry icon"
    grep -qx 'Type=Application' "$entry" || fail "menu entry type"
    # "Open with" offers it for any file, and hands it the file's path.
    grep -qx 'MimeType=application/octet-stream;' "$entry" || fail "menu entry file kinds"
}

# A prefix with a blank, a dollar and a percent sign, which the entry's
# Exec value must quote and escape.
prefix="$work/a b\$c%d"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install into $prefix"; }
check_tree "$prefix"
exec_line=$(grep '^Exec=' "$prefix/share/applications/bytesnip.desktop")
[ "$exec_line" = "Exec=\"$work/a b\\\\\$c%%d/bin/bytesnip\" %f" ] || fail "unexpected $exec_line"
# The settings file goes beside the program.
[ -w "$prefix/bin" ] || fail "the program's folder is not writable"

# Staged with DESTDIR: files go below the stage, the entry names the final place.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/bytesnip-check >"$work/stage.log" \
    || { cat "$work/stage.log"; fail "staged install"; }
check_tree "$work/stage/opt/bytesnip-check"
grep -qx 'Exec="/opt/bytesnip-check/bin/bytesnip" %f' "$work/stage/opt/bytesnip-check/share/applications/bytesnip.desktop" \
    || fail "a staged entry must name the final place"
[ ! -e /opt/bytesnip-check ] || fail "a staged install wrote outside the stage"

echo "PASS: program, menu entry and icons installed, entry valid, Exec quoted"
