-- However far she wanders, a bubble shows the way: home after dark, and to whomever a quest card names.

local GROUND = 48.58
local FAR_SIDE_OF_THE_SQUARE = { 309.6, GROUND, -80 }
local MEADOW = { 299, GROUND, -108 }
local NEIGHBOURS = { "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
local DONE = { state = "success" }
-- Of the screen's height, the band along its edges where a bubble held there stands, moved aside for the controls.
local EDGE_SHARE = 0.2

-- Straight away from the place, so that it lies behind the camera.
local function look_away_from(place)
    local at, from = player(), position(place)
    look_towards { 2 * at.x - from.x, at.y, 2 * at.z - from.z }
    wait(0.5)
end

local function expect_at_the_edge(thing, what)
    local box = bubble_box(thing)
    expect(box, "a bubble drawn to " .. what)
    local screen = screen_box "HUD"
    local band = EDGE_SHARE * (screen.top - screen.bottom)
    local gap = math.min(box.left - screen.left, screen.right - box.right, box.bottom - screen.bottom,
        screen.top - box.top)
    expect(gap < band, ("the bubble to %s held at the screen's edge, but it stands %.0f pixels in"):format(what, gap))
    expect(gap > -band / 2, "the bubble to " .. what .. " on the screen")
end

-- No two bubbles cover each other, wherever their things stand.
local function expect_bubbles_apart()
    local shown = {}
    for _, bubble in ipairs(find_all "Arrow Bubble") do
        if bubble.active then shown[#shown + 1] = bubble end
    end
    for first = 1, #shown do
        for second = first + 1, #shown do
            expect(not overlap(shown[first], shown[second]), "the bubbles pointing the way to stand apart")
        end
    end
end

step "by day, with nothing to do at home, no bubble leads there"
start_from { hour = 10, position = FAR_SIDE_OF_THE_SQUARE, quests = { ["Getting Started"] = DONE } }
wait(1)
expect(not pointed_to "Home Pointer", "no bubble home by day")

step "in the evening, while the village is still out, no bubble leads home yet"
start_from { hour = 19.5, position = FAR_SIDE_OF_THE_SQUARE, quests = { ["Getting Started"] = DONE } }
wait(1)
expect(clock().night, "the evening")
expect(not pointed_to "Home Pointer", "no bubble home before the village goes home")

step "once the village has gone home, from the far side of the square, a bubble leads home"
start_from { hour = 21.5, position = FAR_SIDE_OF_THE_SQUARE, quests = { ["Getting Started"] = DONE } }
wait(1)
expect(clock().night, "the night")
expect(flat_distance(player(), "Cafe Door") > 25, "the café out of reach")
expect(pointed_to "Home Pointer", "a bubble home at night")
look_away_from "Cafe Door"
expect_at_the_edge("Home Pointer", "home, behind her")
expect_bubbles_apart()
shot "home-behind"
look_towards "Cafe Door"
wait(0.5)
expect(bubble_box "Home Pointer", "the bubble home drawn as she looks that way")
expect_bubbles_apart()
shot "home-ahead"

step "she follows it to the door, where it leaves her"
walk_to("Cafe Door/Door Bell", 1, 60)
let_go()
wait(0.5)
expect(not pointed_to "Home Pointer", "no bubble over her on the doorstep")
shot "doorstep"

step "a neighbour named on the card is pointed at from across the village"
start_from { hour = 10, position = MEADOW,
    quests = { ["Getting Started"] = DONE, ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
wait_for_text "Greet"
local named = wait_until("a bubble to a neighbour", function()
    for _, name in ipairs(NEIGHBOURS) do
        if pointed_to(name) and bubble_box(name) then return name end
    end
end, 3)
expect(flat_distance(player(), named) > 20, named .. " across the village")
look_away_from(named)
expect_at_the_edge(named, named .. ", behind her")
expect_bubbles_apart()
shot "neighbour-behind"
look_towards(named)
wait(0.5)
expect(bubble_box(named), "the bubble to " .. named .. " as she looks that way")
shot "neighbour-ahead"
