-- Each villager talked to at their stall or shop, in the square, at the café and inside the clothes shop, come up to
-- from several sides: the talk turns the view until the speaker's face shows past the player's head, clear of walls.

local SETTLE = 1.5 -- seconds: the swing and the step back are over
local SIDES = { 0, 120, 240 } -- degrees round the villager that the player comes up from
local SIDE_METRES = 2.5
local VISITS = {
    { hour = 10.2, people = { "Oliver" } }, -- buying at the café
    { hour = 11, people = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" } },
    { hour = 12.5, people = { "Kiva" } },
    { hour = 20, people = { "Malcolm", "Oliver", "Zuzu", "Kiva" } }, -- in the square
}
local FRIENDS = { Kiva = 10, Malcolm = 10, Oliver = 10, Sorrel = 10, Tansy = 10, Zuzu = 10 }
local IN_THE_CLOTHES_SHOP = { 325, 48.5, -72.5 }

local seen, talks, hidden = 0, 0, {}

local function look_at_talk(name, where)
    greet(name)
    wait(SETTLE)
    local cover = in_the_way(name)
    talks = talks + 1
    if cover then
        hidden[#hidden + 1] = string.format("%s %s behind %s", name, where, cover)
    else
        seen = seen + 1
    end
    shot(name .. "-" .. where)
    converse()
    wait_until("the talk to end", function() return not talking() end, 10)
end

for _, visit in ipairs(VISITS) do
    start_from { hour = visit.hour, friends = FRIENDS }
    for _, name in ipairs(visit.people) do
        for _, side in ipairs(SIDES) do
            step(string.format("%s at %s from %d", name, visit.hour, side))
            local at, turn = find(name), math.rad(side)
            -- A side behind a counter or a wall is come up to as near as she gets.
            pcall(walk_to, { at.x + SIDE_METRES * math.sin(turn), at.y, at.z + SIDE_METRES * math.cos(turn) }, 0.8, 20)
            look_at_talk(name, string.format("%s-%d", visit.hour, side))
        end
    end
end

step "Zuzu from inside her shop"
start_from { hour = 11, friends = FRIENDS, position = IN_THE_CLOTHES_SHOP }
look_at_talk("Zuzu", "in-shop")

print(string.format("faces seen in %d of %d talks", seen, talks))
expect(#hidden == 0, "every speaker's face in view: " .. table.concat(hidden, "; "))
