-- Sent to bed before the night with another quest under way: at the foot of the stairs the bed's bubble leads up them
-- once it is bedtime, and come up to the landing at any hour, it points at the bed, not back down after the other.

local FLOOR = 48.55
local QUEST = "Getting Started"
local BED = "Basic Bed"
local AT_SEVEN = 19 -- evening, before the village goes home
local BEDTIME = 21

local function sent_to_bed(hour)
    start_from { hour = hour, position = { 306.5, FLOOR, -47.5 },
        friends = { Kiva = 20, Malcolm = 5 },
        quests = {
            [QUEST] = { state = "active", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
                ["4"] = "success", ["5"] = "success", ["6"] = "success", ["7"] = "active", ["8"] = "success" } },
            ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } },
        } }
    wait_for_text("sleep in your bed upstairs", 3)
end

local function up_the_stairs()
    walk_to("Cafe/Stairs/Foot", 0.6, 30)
    walk_to("Cafe/Stairs/Head", 0.5, 30)
    wait_until("on the landing", function() return player().y > FLOOR + 2 end, 5)
    wait(0.5)
end

local function expect_bubble_on_the_bed(where)
    step(where)
    wait_until("the bed's bubble", function() return pointed_to(BED) end, 3)
    expect(not way_point(BED), "it points at the bed itself, not at a way to it")
    -- Over the bed, or at the screen's edge the way to it where the view looks across the landing.
    expect(bubble_box(BED), "its bubble drawn on the screen")
end

step "at seven, from the landing"
sent_to_bed(AT_SEVEN)
expect(not pointed_to(BED), "downstairs before the night, nothing sends her up to bed yet")
up_the_stairs()
expect_bubble_on_the_bed "at seven, come up the stairs"
shot "landing-at-seven"
approach(BED .. "/Sleeper")
expect(sees "Save & Sleep", "the bed offered where the bubble led")
shot "bed-offered"

step "at bedtime, from downstairs"
sent_to_bed(BEDTIME + 0.1)
wait_until("the bed's bubble at the stairs", function() return way_point(BED) end, 3)
expect_equal(way_sign(BED), "stairs", "from downstairs it leads up the stairs")
shot "bedtime-downstairs"
up_the_stairs()
expect_bubble_on_the_bed "at bedtime, come up the stairs"
shot "landing-at-bedtime"
