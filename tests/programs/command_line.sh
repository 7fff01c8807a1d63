#!/usr/bin/env bash
# The game explains itself, and says in one line when it cannot start.
set -euo pipefail
game=$1/mirelo

"$game" --help | grep -- --data-dir
"$game" --version | grep '^Mirelo [0-9]'

refuses() {
    local reason=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then return 1; fi
    echo "$said"
    [[ $said == "mirelo: "*"$reason"* && $said != *$'\n'* ]]
}

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
refuses "OpenGL ES 3.1" env SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
refuses "cannot keep saved games" env SDL_VIDEODRIVER=offscreen "$game" --data-dir /dev/null/saves
