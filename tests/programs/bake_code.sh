#!/usr/bin/env bash
# A kind's fingerprint changes with any code that it reaches, and with nothing else.
set -euo pipefail
script=$(dirname "$0")/../../cmake/bake_code.cmake
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/tools/bake/pots" "$root/src/engine/core"
printf '#include "pots/glaze.h"\n#include <vector>\nconst AddKind kPots({"pots"});\n' >"$root/tools/bake/pots.cpp"
printf '#pragma once\nvoid Glaze();\n' >"$root/tools/bake/pots/glaze.h"
printf '#include "glaze.h"\nvoid Glaze() {}\n' >"$root/tools/bake/pots/glaze.cpp"
printf '#include "engine/core/files.h"\nconst AddKind kLids({"lids"});\n' >"$root/tools/bake/lids.cpp"
printf '#pragma once\n' >"$root/src/engine/core/files.h"
printf 'int Unrelated();\n' >"$root/tools/bake/helpers.cpp"

fingerprint() {
    cmake -DROOT="$root" -DOUT="$root/code.h" -P "$script"
    grep -oP "\"tools/bake/$1.cpp\", \"\K[0-9a-f]+" "$root/code.h"
}
pots=$(fingerprint pots)
lids=$(fingerprint lids)
[[ -n $pots && -n $lids && $(grep -c '"tools/bake/' "$root/code.h") == 2 ]]

# Unchanged code leaves the header as it was, so that nothing is rebuilt.
touch -d '2001-01-01' "$root/code.h"
echo '// a note' >>"$root/tools/bake/helpers.cpp"
[[ $(fingerprint pots) == "$pots" && $(fingerprint lids) == "$lids" ]]
[[ $(stat -c %Y "$root/code.h") == $(date -d '2001-01-01' +%s) ]]

# The .cpp beside an included header counts.
echo 'void Glaze2() {}' >>"$root/tools/bake/pots/glaze.cpp"
[[ $(fingerprint pots) != "$pots" && $(fingerprint lids) == "$lids" ]]

# So does a header of the engine, found through the include folders.
echo '// shared' >>"$root/src/engine/core/files.h"
[[ $(fingerprint lids) != "$lids" ]]
echo "pots $pots, lids $lids: each changed only with its own code"
