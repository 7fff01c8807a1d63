-- Asked for the bunny by name, she is led to her from the flower stall and from the square by her bubbles alone: round
-- the garden's fence to a gate, in through it, and to her among the plants, where the bubble over her stays in sight.

local GROUND = 48.5
local NIBBLER = { ["The Nibbler"] = { state = "active", entries = { ["1"] = "active" } } }
local FIND_WITHIN = 60 -- seconds of walking by the bubbles
local BUNNY_REACH = 1.5 -- metres, flat, from her to the bunny to lift her

for _, from in ipairs { { "the flower stall", { 300, GROUND + 0.05, -72 } }, { "the square", { 308, GROUND + 0.05, -72 } } } do
    step("from " .. from[1] .. ", the bubbles lead her to the bunny in the garden")
    start_from { hour = 21.2, position = from[2], friends = { Tansy = 5 }, quests = NIBBLER }
    wait_until("a bubble to lead to the bunny", function() return pointed_to "Clover" end, 3)
    local unmarked = 0 -- looks with no bubble to the bunny: she is small and among the plants, and not found by sight
    follow_the_marks("Clover", FIND_WITHIN, "clover-from-" .. from[1]:gsub(" ", "-"), function()
        if not bubble_box "Clover" then unmarked = unmarked + 1 end
        return flat_distance(player(), "Clover") < BUNNY_REACH
    end)
    expect(unmarked == 0, ("a bubble to the bunny all the way from %s, not missing for %d looks"):format(from[1], unmarked))
    expect(flat_distance(player(), "Clover") < BUNNY_REACH, "her beside the bunny, led from " .. from[1])
end
