#!/bin/sh
# Makes the PNGs from their SVG sources. Run by hand after editing an SVG and
# commit both; the build uses the committed PNGs, so it needs no SVG tools.
#   ./render.sh          remake every PNG
#   ./render.sh --check  say which PNGs no longer match their SVG
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"

out=.
if [ "${1:-}" = --check ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

# render SVG PNG WIDTH HEIGHT
render() {
  mkdir -p "$out/$(dirname "$2")"
  rsvg-convert --width "$3" --height "$4" --output "$out/$2" "$1"
}

render glyphs/ok.svg     glyphs/ok.png     20 20
render glyphs/cancel.svg glyphs/cancel.png 20 20
render glyphs/browse.svg glyphs/browse.png 16 15
render glyphs/about.svg  glyphs/about.png  21 18
render images/banner.svg images/banner.png 88 32

# The desktop icon set; the 32 x 32 one is also the windows' icon.
for s in 32 48 64 128; do
  render icons/hicolor/scalable/apps/bytesnip.svg "icons/hicolor/${s}x$s/apps/bytesnip.png" "$s" "$s"
done

if [ "$out" != . ]; then
  stale=0
  for f in $(cd "$out" && find . -name '*.png' | sort); do
    cmp -s "$out/$f" "$f" || { echo "out of date: ${f#./}"; stale=1; }
  done
  exit $stale
fi
