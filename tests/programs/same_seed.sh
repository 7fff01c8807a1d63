#!/usr/bin/env bash
# The same seed and the same input give the same saved game, byte for byte.
# Both runs, each in two parts, go side by side: four games at once.
set -euo pipefail
folder=$(mktemp -d)
# A failed game leaves the others nothing to be compared with.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

games=()
for run in first second; do
    for part in 1 2; do
        MONKEY_MINUTES=8 MONKEY_PART=$part/2 "$1/mirelo-play" "$(dirname "$0")/../play/monkey.lua" --device pad --seed 7 \
            --data-dir "$folder/$run/$part" >"$folder/$run-$part.log" 2>&1 &
        games+=("$run-$part:$!")
    done
done
for game in "${games[@]}"; do
    wait "${game#*:}" || { echo "--- ${game%%:*} failed:" && cat "$folder/${game%%:*}.log" && exit 1; }
done
diff -rq "$folder"/{first,second}
