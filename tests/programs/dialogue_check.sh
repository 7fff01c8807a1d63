#!/usr/bin/env bash
# A conversation or a quest that names what does not exist fails the bake, with its file and line.
set -euo pipefail
assets=$(dirname "$0")/../../assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Starting from what is already baked, only the conversations are done again.
cp -r "$assets" "$work/source"
cp -r "$1/../assets" "$work/out"
bake() { "$1/mirelo-bake" --source "$work/source" --out "$work/out" 2>&1; }
bake "$1"

cat > "$work/source/dialogue/bad.talk" <<'TALK'
== Bad
Nobody: Hello, {Unheard()}.
do StartQuest("Nope"); GiveRecipe("Mud Pie"); GiveItemToPlayer("Moonbeam")
if Actor.Kiva.CurrentLocation == "Moon"
    goto Nowhere
TALK
cat > "$work/source/dialogue/bad.lua" <<'LUA'
return { quests = { { title = "Bad Errand", entries = { "one" }, giver = { to = "Nobody", when = "Unheard()" } } } }
LUA
if said=$(bake "$1"); then exit 1; fi
grep 'bad.lua.*giver.*actor "Nobody"' <<< "$said"
grep 'bad.lua.*giver.*function "Unheard"' <<< "$said"
for fault in '2 .*actor "Nobody"' '2 .*function "Unheard"' '3 .*quest "Nope"' '3 .*recipe "Mud Pie"' \
    '3 .*item "Moonbeam"' '4 .*place "Moon"' '5 .*conversation "Nowhere"'; do
    grep "bad.talk:$fault" <<< "$said"
done
