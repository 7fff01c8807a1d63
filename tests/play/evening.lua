-- The evening of the first day, out in the square: the village gathers there after the shops shut, goes home at nine,
-- and from then the bed's bubble leads her home and up to bed.

local GROUND = 48.58
local FLOOR = 48.55
local BY_THE_FOUNTAIN = { 309.6, GROUND, -80 }
local SQUARE = "Fountain"
local SQUARE_METRES = 9 -- from the fountain to the paving's edge, where the benches and lamps stand
local BEDTIME = 21 -- the last customer has been and the village goes home
local EMPTIED_BY = BEDTIME + 0.5 -- time enough to walk off the paving
local NEIGHBOURS = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
local QUEST = "Getting Started"

local function in_the_square()
    local there = {}
    for _, name in ipairs(NEIGHBOURS) do
        local someone = find(name)
        if someone and someone.active and flat_distance(someone, SQUARE) < SQUARE_METRES then there[#there + 1] = name end
    end
    return there
end

step "the village in the square after the shops shut"
-- She has met them all: a neighbour not yet met keeps no plan, and stands at her post through the night.
start_from { hour = 20.4, position = BY_THE_FOUNTAIN,
    friends = { Kiva = 20, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 },
    quests = { [QUEST] = { state = "active", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
        ["4"] = "success", ["5"] = "success", ["6"] = "success", ["7"] = "active", ["8"] = "success" } } } }
wait_for_text("once the village goes home", 3)
-- Each starts at her shop, and walks over.
wait_until("neighbours out in the square", function() return #in_the_square() >= 2 end, 25)
expect(clock().hour < BEDTIME, "neighbours out in the square before nine")
expect(not pointed_to "Basic Bed", "no bubble to bed while the village is out")
shot "square-before-nine"

step "at nine the bed's bubble leads home, and the village goes"
wait_until("nine", function() return clock().hour >= BEDTIME end, 40)
wait_until("a bubble to lead the way to the bed", function() return pointed_to "Basic Bed" end, 2)
expect(way_point "Basic Bed", "from the square, the bed's bubble on the way, at the yard's gate")
expect_bubbles_clear_of_hud()
shot "nine-in-the-square"
strip("going-home", 6, 40)
wait_until("the square empties", function() return #in_the_square() == 0 end, (EMPTIED_BY - BEDTIME) * 3600 / 50)
expect(clock().hour < EMPTIED_BY, "the square empty within half an hour of nine")
for _, name in ipairs(NEIGHBOURS) do
    if name ~= "Sorrel" then
        wait_until(name .. " on the way home", function() return actor_field(name, "CurrentLocation") ~= "Village Square" end, 1)
    end
end
-- Sorrel, who brews all night, keeps her stall, beside the square rather than on it.
expect_equal(actor_field("Sorrel", "CurrentLocation"), "Potion Stall", "where Sorrel spends the night")
shot "square-empty"

-- At a gate or the door she walks on through; at the foot of the stairs, up them.
local function go_by(at)
    local her = player()
    walk_to({ at.x, her.y, at.z }, 0.6, 30)
    if flat_distance(at, "Cafe/Stairs/Foot") < 1 then return walk_to("Cafe/Stairs/Head", 0.5, 30) end
    local along = math.atan(at.z - her.z, at.x - her.x)
    walk_to({ at.x + 1.5 * math.cos(along), her.y, at.z + 1.5 * math.sin(along) }, 0.4, 10)
end

step "she follows the bubble home and up to bed"
local day = clock().day
wait_until("the bubble leads her up to the bed", function()
    local way = way_point "Basic Bed"
    if way then go_by(way) end
    return not way_point "Basic Bed" and player().y > FLOOR + 2
end, 90)
shot "upstairs"
approach "Basic Bed/Sleeper"
use "Basic Bed/Sleeper"
wait_until("morning", function() return clock().day == day + 1 end, 5)
wait_until("the list done", function() return quest_state(QUEST) == "success" end, 5)
