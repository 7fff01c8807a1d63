#!/usr/bin/env bash
# The same seed and the same input give the same saved game, byte for byte.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for run in first second; do
    MONKEY_MINUTES=8 "$1/mirelo-play" "$(dirname "$0")/../play/monkey.lua" --device pad --seed 7 --data-dir "$folder/$run"
done
diff -rq "$folder"/{first,second}
