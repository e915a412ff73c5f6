#!/bin/sh
# Builds the Debian package into a temporary folder and checks it against an install of the same
# build: the package holds every installed file and nothing else, and depends on the libraries
# the programs use and on the font.
#   check_package.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$tmp"/package/vimmari_*_*.deb)
case "$(basename "$deb")" in
    vimmari_[0-9]*.[0-9]*.[0-9]*_$(dpkg --print-architecture).deb) ;;
    *) fail "unexpected package name $(basename "$deb")" ;;
esac

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$tmp/root" && find . -type f -o -type l | sed 's|^\./|/|' | sort) >"$tmp/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$tmp/packaged"
if ! diff "$tmp/installed" "$tmp/packaged"; then
    fail "the package's files are not the installed ones"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libopenal1 libopenmpt0 fonts-dejavu-core; do
    echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done
echo "check_package: $(basename "$deb") holds $(wc -l <"$tmp/packaged") files"
