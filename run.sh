#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/setup.sh"
cmake --build "$root/build" --target mirelo
exec "$root/build/bin/mirelo" "$@"
