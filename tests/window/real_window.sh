#!/bin/bash
# The game in a real X window on a virtual display, driven by real mouse events: a click on the map's battle button
# starts a battle, the window is resized while it runs, and a close message ends the game, which must exit with 0 and
# leave a data folder that the next launch reads without complaint.
#
#   real_window.sh <parapet> <close_window> <parapet-playtest> <work folder>
#
# Exits 77, which the test takes as skipped, when Xvfb or xdotool is missing.
set -u
program=$1 closer=$2 playtest=$3 folder=$4

for tool in Xvfb xdotool; do
    if ! command -v $tool >/dev/null; then
        echo "$tool is missing"
        exit 77
    fi
done

data=$folder/data
log=$folder/parapet.log
rm -rf "$folder"
mkdir -p "$data"

xvfb= game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    echo "--- what the game printed:"
    cat "$log" 2>/dev/null
    exit 1
}

# Xvfb picks a free display itself and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1600x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
[ -s "$folder/display" ] || fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
export DISPLAY=:$(head -n 1 "$folder/display")

SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" >"$log" 2>&1 &
game=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Parapet$' | head -n 1)
[ -n "$window" ] || fail "no window named Parapet appeared"

# Pixels: the window's size, and the centre of the battle button. The map's canvas scales its 1080-unit width to the
# window's, keeps the banner's strip at the bottom free, and has the button's centre 360 units above that strip.
size() { xdotool getwindowgeometry --shell "$window" | sed -n "s/^$1=//p"; }
width=$(size WIDTH) height=$(size HEIGHT)
read -r x y < <(awk -v w="$width" -v h="$height" 'BEGIN {
    density = sprintf("%.0f", w / 360)
    banner = h <= 400 * density ? 32 : h <= 720 * density ? 64 : h <= 896 * density ? 72 : 96
    printf "%d %d\n", w / 2, h - (banner * density + 360 * w / 1080)
}')
echo "window $window is ${width}x${height}; the battle button is at $x,$y"

# The map takes a moment to open; a click before it is there does nothing.
started=
for _ in $(seq 40); do
    kill -0 "$game" 2>/dev/null || fail "the game ended before a battle started"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1
    if grep -q "StartLevel:1" "$log"; then
        started=yes
        break
    fi
done
[ -n "$started" ] || fail "no battle started"
echo "a battle started"

xdotool windowsize "$window" 720 1280
sleep 3
kill -0 "$game" 2>/dev/null || fail "the game ended after the resize"
[ "$(size WIDTH)x$(size HEIGHT)" = 720x1280 ] || fail "the window is $(size WIDTH)x$(size HEIGHT), not 720x1280"
echo "resized to 720x1280"

"$closer" "$window" || fail "the close message was not sent"
for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not end within 20 seconds of the close"
wait "$game"
status=$?
game=
[ "$status" = 0 ] || fail "the game exited with $status"
grep -q "^exception: " "$log" && fail "the game logged an exception"
echo "closed with 0"

# A consistent data folder: no half-written temporary file, nothing moved aside as unreadable, and a next launch
# that opens the map again without an error.
leftover=$(find "$data" -name '.*.??????' -o -name 'BackupSave.dat' -o -name '*.unreadable')
[ -z "$leftover" ] || fail "the data folder holds $leftover"
[ -e "$data/preferences.json" ] || fail "no preferences were kept"
next=$folder/next_launch.log
printf 'until BattleButton 10\nexpect "Mission"\n' | "$playtest" --data-dir "$data" - >"$next" 2>&1 ||
    fail "the next launch did not open the map: $(cat "$next")"
grep -q "^error: " "$next" && fail "the next launch logged an error: $(grep "^error: " "$next")"
echo "the next launch opens the map"
