#!/bin/sh
# Runs the intro as a player would, on a virtual display at a hundred times its pace, from a copy
# of the program whose game beside it only notes how it was started: the whole show to its
# closing picture, a key, then the game started from the same folder with the game folder given.
# Then once more without a game beside it: the key reports the missing program and nothing
# crashes.
#   run_intro.sh BIN_DIR
set -eu
bin=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# What Qt says of a session without a runtime folder (as under CI) is no complaint of ours.
complaints() { grep -v '^QStandardPaths: ' "$1" || true; }
fail() { echo "run_intro: $*" >&2; exit 1; }

mkdir -p "$tmp/bin"
cp "$bin/vidadu" "$tmp/bin/"
ln -s "$bin/../share" "$tmp/share"
ln -s "$bin/../lib" "$tmp/lib"
cat >"$tmp/bin/vimmari" <<'GAME'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/../started"
GAME
chmod +x "$tmp/bin/vimmari"

# Waits until the file holds the text (at most a minute), then presses space; gives the intro's
# exit status.
cat >"$tmp/play.sh" <<'PLAY'
#!/bin/sh
tmp=$1
shift
"$tmp/bin/vidadu" "$@" >"$tmp/trace" 2>"$tmp/err" &
pid=$!
i=0
until grep -q "Paina välilyöntiä" "$tmp/trace" 2>/dev/null; do
    sleep 0.1
    i=$((i + 1))
    if [ $i -gt 600 ]; then
        kill $pid
        exit 3
    fi
done
sleep 0.5
xdotool key space
wait $pid
PLAY
chmod +x "$tmp/play.sh"

export ALSOFT_DRIVERS=null
unset QT_QPA_PLATFORM
status=0
xvfb-run -a -s "-screen 0 1024x768x24" "$tmp/play.sh" "$tmp" --speed 100 --trace \
    --game-folder "$tmp/peli kansio" || status=$?
[ "$status" -eq 0 ] || { cat "$tmp/err" >&2; fail "the intro ended with $status"; }
[ "$(wc -l <"$tmp/trace")" -eq 67 ] || fail "$(wc -l <"$tmp/trace") slide ticks, not 67"
head -n 1 "$tmp/trace" | grep -q "Täydellinen kokemus" || fail "the show did not open with slide 1"
tail -n 1 "$tmp/trace" | grep -q "anim/loppu.jpg" || fail "the show did not close on loppu.jpg"
[ -f "$tmp/started" ] || fail "the game was not started"
printf '%s\n' "--game-folder" "$tmp/peli kansio" | cmp -s - "$tmp/started" ||
    fail "the game was started with: $(cat "$tmp/started")"
[ -z "$(complaints "$tmp/err")" ] || { cat "$tmp/err" >&2; fail "the intro complained"; }

# No game beside the intro: the key says so on standard error, and the intro ends.
rm "$tmp/bin/vimmari" "$tmp/started"
status=0
xvfb-run -a -s "-screen 0 1024x768x24" "$tmp/play.sh" "$tmp" --speed 100 --trace || status=$?
[ "$status" -eq 1 ] || fail "without the game the intro ended with $status"
grep -q "^vidadu: program missing: $tmp/bin/vimmari\$" "$tmp/err" ||
    { cat "$tmp/err" >&2; fail "the missing game was not reported"; }
echo "run_intro: 67 slide ticks, the key started the game"
