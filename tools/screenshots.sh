#!/usr/bin/env bash
# Takes the README's screenshots of the game in a real X window: the new-game screen, the car shop
# of a new career, the hub with the bought car in the status panel, the league table, the parts
# shop, the sponsors with the fuel tank, the saved games, an issue of the magazine, the strip
# with its red lamps and the result panel, the long race under way and its result. Runs the built
# game under xvfb-run; needs xvfb, xauth, imagemagick and xdotool (installed here when missing).
#   tools/screenshots.sh [OUTPUT_FOLDER]     (default: docs/)
# VIMMARI_BUILD names another build folder than build/.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
out="${1:-docs}"
mkdir -p "$out"

need=()
for p in xvfb xauth imagemagick xdotool; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ "${#need[@]}" -ne 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${need[@]}"
fi

build="${VIMMARI_BUILD:-build}"
[ -x "$build/bin/vimmari" ] || ./setup build

if [ -z "${SCREENSHOT_INNER:-}" ]; then
    # Start again inside a virtual X server of 1280 × 960 (the game's 4:3 surface exactly).
    SCREENSHOT_INNER=1 exec xvfb-run -a -s "-screen 0 1280x960x24" "$0" "$out"
fi

game_folder="$(mktemp -d)"
trap 'rm -rf "$game_folder"' EXIT
ALSOFT_DRIVERS=null "$build/bin/vimmari" --game-folder "$game_folder" &
game=$!

# Pixels of a point given in twips of the 12000 × 9000 surface, which fills the screen.
px() { echo $(( $1 * 1280 / 12000 )) $(( $2 * 960 / 9000 )); }

sleep 2
import -window root "$out/alku.png"

# "Aloittelija" (6000 mk, enough for a car that gathers speed on stock tyres), "Vidadu peli", then
# wait out the loading sequence; the car shop with the mouse over a car.
xdotool mousemove $(px 5200 3310) click 1
sleep 0.3
xdotool mousemove $(px 4600 7900) click 1
sleep 2
xdotool mousemove $(px 1325 1294) click 1
sleep 1
xdotool mousemove $(px "${SHOP_CAR_X:-2000}" "${SHOP_CAR_Y:-2930}")
sleep 0.5
import -window root "$out/kauppa.png"

# Buy that car ("Kaupat tehty..." answered with Enter), leave the shop, open the status panel.
xdotool click 1
sleep 1
xdotool key Return
sleep 0.5
xdotool mousemove $(px 9900 8125) click 1
sleep 1
xdotool mousemove $(px 1325 4190) click 1
sleep 1
xdotool mousemove $(px 1325 4190)
sleep 0.5
import -window root "$out/hub.png"

# The league table.
xdotool mousemove $(px 1325 4763) click 1
sleep 1
import -window root "$out/taulukko.png"

# The parts shop, the sponsors with the fuel tank, and the saved games.
xdotool mousemove $(px 1325 1875) click 1
sleep 1
import -window root "$out/tekniikka.png"
xdotool mousemove $(px 1325 3610) click 1
sleep 1
import -window root "$out/spon.png"
xdotool mousemove $(px 1325 712) click 1
sleep 1
import -window root "$out/tilanteet.png"

# An issue of the magazine with its classified ads and the player's own ads open.
xdotool mousemove $(px 1325 5930) click 1
sleep 1
xdotool mousemove $(px 4100 8500) click 1
sleep 0.3
xdotool mousemove $(px 6550 8500) click 1
sleep 0.5
import -window root "$out/lehti.png"
xdotool mousemove $(px 10750 8500) click 1
sleep 0.5

# The quarter-mile race, the last button of the menu. The throttle is held while the lamps turn
# red (every 20 ticks of 11 ms); Space from tick 65 on launches, before the green at 80. Mid-run
# the strip is taken, then the result panel once the cars are past the line; Return presses the
# focused "Sulje".
xdotool mousemove $(px 1325 7668) click 1
xdotool mousemove $(px 11900 8900)
xdotool keydown Up
sleep 0.8
xdotool keyup Up key space
sleep 0.45
import -window root "$out/tie.png"
sleep 3
import -window root "$out/tulos.png"
xdotool key Return
sleep 0.5

# The long race, the button above it: four lamp steps of 710 ms, Space at green, a touch of
# steering to the right; mid-run the road, then the result after the thousand has run out (a
# stock car at 11 ms a tick takes about fifteen seconds).
xdotool mousemove $(px 1325 7096) click 1
xdotool mousemove $(px 11900 8900)
sleep 2.95
xdotool key space
for _ in 1 2 3 4; do
    xdotool key Right
    sleep 0.15
done
sleep 2
import -window root "$out/pitka.png"
sleep 16
import -window root "$out/pitka-tulos.png"
xdotool key Return
sleep 0.5

kill "$game"
wait "$game" 2>/dev/null || true
echo "screenshots: $out/alku.png $out/kauppa.png $out/hub.png $out/taulukko.png" \
    "$out/tekniikka.png $out/spon.png $out/tilanteet.png $out/lehti.png $out/tie.png" \
    "$out/tulos.png" \
    "$out/pitka.png $out/pitka-tulos.png"
