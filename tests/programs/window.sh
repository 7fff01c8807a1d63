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

# Runs a command twice a second until it succeeds.
until_it_holds() {
    local what=$1
    shift
    for _ in $(seq 240); do
        if "$@"; then return; fi
        kill -0 "$game" 2>/dev/null || { echo "the game ended while waiting until $what" && return 1; }
        sleep 0.5
    done
    echo "timed out waiting until $what"
    return 1
}

press() { for key in "$@"; do xdotool key --delay 80 "$key" sleep 0.4; done; }
focus_window() { xdotool search --onlyvisible --name '^Mirelo$' windowfocus; }
in_the_world() { grep -q 'StartGame() invoked' "$log"; }
# Each start logs twice: once as the world comes in, once as the save is applied.
in_the_world_again() { (($(grep -c 'StartGame() invoked' "$log") >= 4)) || { press Return && false; }; }
continue_game() { in_the_world || { press Return && false; }; }
saved_z() { grep -oP '"position\\":\{[^}]*"z\\":\K-?[0-9]+' "${1:-$save}" | head -n 1; }
saved_further_north() { (($(saved_z) > -65)); }
newest_autosave() { ls -t "$folder"/data/save_[45].dat 2>/dev/null | head -n 1; }
autosaved_further_on() { [[ -n $(newest_autosave) ]] && (($(saved_z "$(newest_autosave)") > $(saved_z))); }

# A small saved game in the lane, looking north.
mkdir "$folder/data"
cat >"$save" <<'SAVE'
{"m_sceneName":"New Terrain Scene","m_list":[{"key":"Player","sceneIndex":-1,"data":"{\"playerName\":\"Pip\",\"position\":{\"x\":308,\"y\":48.6,\"z\":-66},\"saveSlot\":0,\"saveDate\":\"2026-05-09T10:00:00.0000000+00:00\"}"}]}
SAVE

until xdotool getmouselocation >/dev/null; do sleep 0.2; done
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LANG=C "$1/mirelo" --data-dir "$folder/data" >"$log" 2>&1 &
game=$!

until_it_holds "the window shows" focus_window
until_it_holds "the world is loaded" continue_game
sleep 2
xdotool keydown w sleep 3 keyup w sleep 0.5
press Escape
sleep 1
press Down Down Down Down Return
until_it_holds "the walk is saved" saved_further_north
echo "walked from -66 to $(saved_z)"

# Continued, walked on, and the window closed in the middle of play: nothing of the walk is lost.
sleep 2
focus_window
until_it_holds "the world is loaded again" in_the_world_again
sleep 2
xdotool keydown w sleep 2 keyup w sleep 0.5
kill -TERM "$game"
wait "$game"
game=
autosaved_further_on || { echo "closing the window lost the walk from $(saved_z)" && false; }
echo "then walked on to $(saved_z "$(newest_autosave)") and closed the window"
! grep -i error "$log"
