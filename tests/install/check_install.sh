#!/bin/sh
# Installs the build into a temporary DESTDIR and checks the tree a desktop needs: the three
# programs, the sound module and every asset found beside them, the menu entry, the icon, the
# metadata and the manual pages; then starts the installed game from there.
#   check_install.sh BUILD_DIR APP_ID SOUND_MODULE_CHECK
set -eu
# Sound without an audio device; pictures without a display.
export ALSOFT_DRIVERS=null QT_QPA_PLATFORM=offscreen
build=$1
id=$2
sound_check=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root="$tmp/root"
prefix=/usr
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >/dev/null
p="$root$prefix"
# What Qt says of a session without a runtime folder (as under CI), and what its offscreen
# platform says when the credits' tool window is raised on show, are no complaints of ours.
complaints() { grep -v -e '^QStandardPaths: ' -e '^This plugin does not support raise()$' "$1" || true; }
fail() { echo "check_install: $*" >&2; exit 1; }

for program in vimmari vidadu divizev; do
    [ -x "$p/bin/$program" ] || fail "bin/$program missing"
    [ -f "$p/share/man/man6/$program.6" ] || fail "manual page $program.6 missing"
done
# No build folder is named in the installed texts.
if grep -rl "$(cd "$build" && pwd)" "$p/share/applications" "$p/share/metainfo" \
    "$p/share/man" >/dev/null 2>&1; then
    fail "the build folder is named in the installed files"
fi
# Every asset of the build, byte for byte.
diff -r "$build/share/vimmari" "$p/share/vimmari" || fail "the installed assets differ"
"$sound_check" "$p/bin" || fail "the installed sound module does not load"

desktop="$p/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "$desktop is not valid"
grep -qx "Exec=$prefix/bin/vidadu" "$desktop" || fail "the menu entry does not start the intro"
grep -qx "Exec=$prefix/bin/vimmari" "$desktop" || fail "no way to start without the intro"
appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata is not valid"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$p/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no icon of $size"
done
[ -f "$p/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# The tree runs from wherever it is put: moved away from its prefix, the installed programs still
# find everything beside them.
mv "$p" "$tmp/anywhere"
p="$tmp/anywhere"
"$sound_check" "$p/bin" >/dev/null || fail "the moved sound module does not load"
# The installed game starts, offscreen, and misses nothing on its way to the first screen.
QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null "$p/bin/vimmari" --startup-time --window \
    --game-folder "$tmp/game" >"$tmp/out" 2>"$tmp/err" || fail "the installed game did not start"
if [ -n "$(complaints "$tmp/err")" ]; then
    cat "$tmp/err" >&2
    fail "the installed game complained"
fi
for program in vidadu divizev; do
    QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null "$p/bin/$program" --startup-time --window \
        >"$tmp/out" 2>"$tmp/err" || fail "the installed $program did not start"
    if [ -n "$(complaints "$tmp/err")" ]; then
        cat "$tmp/err" >&2
        fail "the installed $program complained"
    fi
done
echo "check_install: the installed tree is whole"
