#!/usr/bin/env bash
# The real window, on a real X server, with real key events: from the title into the world, a walk, and a save.
set -euo pipefail
# Without -noreset the server restarts whenever its last client leaves (as xdotool does between its polls), and turns
# away whoever is just connecting: the game then finds no display and ends before its window shows.
if [[ ${2:-} != --inside ]]; then
    server_log=$(mktemp)
    status=0
    xvfb-run -a -e "$server_log" -s "-screen 0 1280x720x24 -noreset" bash "$0" "$1" --inside || status=$?
    ((status == 0)) || { echo "--- the X server's log:" && cat "$server_log"; }
    rm -f "$server_log"
    exit "$status"
fi

folder=$(mktemp -d)
log=$folder/log
save=$folder/data/save_0.dat
game=
started=$SECONDS

# On failure: how the game ended, if it did, and everything it wrote.
report() {
    local status=$? ended=0
    if [[ -n $game ]] && ! kill "$game" 2>/dev/null; then
        wait "$game" || ended=$?
        if ((ended > 128)); then
            echo "the game was killed by signal $((ended - 128))"
        else
            echo "the game ended by itself, with status $ended"
        fi
    fi
    if ((status != 0)); then
        echo "--- after $((SECONDS - started)) s on display $DISPLAY; the game's log:"
        cat "$log" || true
    fi
    rm -rf "$folder"
}
trap report EXIT

# Every wait is on something the game shows or writes, never on the clock, so that a loaded machine only makes it
# slower: twice a second, for up to ten minutes.
until_it_holds() {
    local what=$1
    shift
    for _ in $(seq 1200); do
        if "$@"; then return; fi
        kill -0 "$game" 2>/dev/null || { echo "the game ended while waiting until $what" && return 1; }
        sleep 0.5
    done
    echo "timed out waiting until $what"
    return 1
}

logged() { (($(grep -c -- "$1" "$log") >= ${2:-1})); }
focus_window() { xdotool search --onlyvisible --name '^Mirelo$' windowfocus; }
# Each start hands her the controls twice: once as the world comes in, once as the save is applied.
in_play() { logged 'The player has the controls' "$1"; }
# The title keeps the selection on "Continue".
continue_into_play() { in_play "$1" || { xdotool key Return && false; }; }
# How far a walk goes depends on the machine; a metre north is enough.
walk() { xdotool keydown w sleep "$1" keyup w; }
saved_z() { grep -oP '"position\\":\{[^}]*"z\\":\K-?[0-9]+' "${1:-$save}" | head -n 1; }
saved_further_north() { (($(saved_z) > -65)); }

# A small saved game in the lane, looking north.
mkdir "$folder/data"
cat >"$save" <<'SAVE'
{"m_sceneName":"New Terrain Scene","m_list":[{"key":"Player","sceneIndex":-1,"data":"{\"playerName\":\"Pip\",\"position\":{\"x\":308,\"y\":48.6,\"z\":-66},\"saveSlot\":0,\"saveDate\":\"2026-05-09T10:00:00.0000000+00:00\"}"}]}
SAVE

until xdotool getmouselocation >/dev/null; do sleep 0.2; done
# The rules' own log tells when she is free, paused or in the bag. No sound driver, as on a machine without a sound
# card: the game must play on in silence.
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none LANG=C "$1/mirelo" --data-dir "$folder/data" --debug-log \
    >"$log" 2>&1 &
game=$!

until_it_holds "the window shows" focus_window
until_it_holds "she is in play" continue_into_play 2
logged "Playing without sound" || { echo "the game did not say it plays without sound" && false; }
walk 3
xdotool key Escape
until_it_holds "the game is paused" logged 'Paused'
# A click carries its place, so it cannot land before the menu is up, as a key pressed after others might.
xdotool mousemove 640 525 click 1
until_it_holds "the walk is saved" saved_further_north
walked_to=$(saved_z)
echo "walked from -66 to $walked_to"

# Continued, walked on, opened the bag, and the window closed there: nothing of the walk is lost, and it is in her own
# slot, which the title continues.
until_it_holds "the title is back" focus_window
until_it_holds "she is in play again" continue_into_play 4
walk 2
xdotool key Tab
until_it_holds "the bag is open" logged 'The bag is open'
kill -TERM "$game"
wait "$game"
game=
(($(saved_z) > walked_to)) || { echo "closing the window lost the walk from $walked_to" && false; }
echo "then walked on to $(saved_z), opened the bag and closed the window"
! grep -i error "$log"
