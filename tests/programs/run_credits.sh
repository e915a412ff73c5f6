#!/bin/sh
# Runs the credits on a virtual display at fifty times their pace: they open, show their lines
# and end by themselves with status 0. Then from a copy with no pictures beside it: the missing
# picture is reported and the credits still run to their end.
#   run_credits.sh BIN_DIR
set -eu
bin=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# What Qt says of a session without a runtime folder (as under CI) is no complaint of ours.
complaints() { grep -v '^QStandardPaths: ' "$1" || true; }
fail() { echo "run_credits: $*" >&2; exit 1; }
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" timeout 60 "$bin/divizev" --speed 50 2>"$tmp/err" ||
    fail "the credits ended with $?"
[ -z "$(complaints "$tmp/err")" ] || { cat "$tmp/err" >&2; fail "the credits complained"; }

mkdir -p "$tmp/bin"
cp "$bin/divizev" "$tmp/bin/"
xvfb-run -a -s "-screen 0 1024x768x24" timeout 60 "$tmp/bin/divizev" --speed 50 --window \
    2>"$tmp/err" || fail "without pictures the credits ended with $?"
grep -q "^divizev: asset folder missing: " "$tmp/err" || fail "no word of the missing assets"
grep -q "picture missing or unreadable: Loppu.jpg" "$tmp/err" ||
    { cat "$tmp/err" >&2; fail "no word of the missing picture"; }
echo "run_credits: the credits ran to their end"
