#!/usr/bin/env bash
# Installs the game, moves the installation, and plays it from another folder in a real window that has been resized:
# through the title to the map, and on into the aquarium.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work"

# Repeats a command until it succeeds. CTest's time limit ends a wait that never does.
await() {
    until "$@"; do
        kill -0 $(jobs -p) || { echo "the game or its display has gone"; exit 1; }
        sleep 0.5
    done
}

cmake --install "$build" --prefix "$work/first" >/dev/null
mv first moved
test -f moved/share/applications/velmoranth.desktop -a -f moved/share/icons/hicolor/256x256/apps/velmoranth.png

Xvfb -displayfd 3 -screen 0 1000x600x24 -fbdir . 3>display 2>/dev/null &
await test -s display
export DISPLAY=":$(cat display)"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy moved/bin/velmoranth --data-dir save 2>errors &
game=$!

# The 1024 x 768 game is now shown 800 x 600, between two bars 100 wide.
await xdotool search --onlyvisible --name '^Velmoranth$' windowmove 0 0 windowsize 1000 600
on_screen() { echo $((100 + $1 * 800 / 1024)) $(($2 * 600 / 768)); }
click() { xdotool mousemove $(on_screen "$1" "$2") click 1; }

# The screen's pixels are the end of Xvfb's file, four bytes each, blue first.
is_gold() {
    local x y blue green red
    read -r x y < <(on_screen "$1" "$2")
    read -r blue green red < <(od -An -tu1 -N3 -j $(($(stat -c %s Xvfb_screen0) - 4 * ((600 - y) * 1000 - x))) Xvfb_screen0)
    ((red > 230 && green > 140 && blue < 130))
}

# The start button ignores clicks until it has faded in; the map is there when its settings button is.
reach_map() { is_gold 48 76 || { click 660 400 && false; }; }
enter_aquarium() { grep -qs '"qingli_first": false' save/progress.json || { click 512 400 && false; }; }
await reach_map
await enter_aquarium

kill -TERM $game
wait $game
! grep . errors
