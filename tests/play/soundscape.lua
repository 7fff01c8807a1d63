-- What the village sounds like through a day: the quiet hours, the night's music, and steps in the rain.

local YARD = { 308, 48.58, -52 }

local function expect_music(tune)
    wait(2.5)
    for _, other in ipairs { "village", "village_night", "cafe", "cafe_night" } do
        local heard = hearing(other .. "_1") or hearing(other .. "_2") or hearing(other .. "_3")
        expect_equal(heard, other == tune, "whether " .. other .. " plays")
    end
end

local function wait_for_hour(hour)
    wait_until(hour .. " o'clock", function() return math.floor(clock().hour) == hour end, 80)
end

step "the music rests before dusk, but the birds sing on"
start_from { position = YARD, hour = 16.9, records = bag_records { "Day Potion", "Rain Potion" } }
expect_music "village"
wait_for_hour(17)
expect_music(nil)
expect(hearing "birds", "birdsong")

step "it comes back when the clock is turned to morning"
take_potion "Day"
expect_music "village"

step "steps are wet in the rain, and dry indoors"
take_potion "Rain"
expect_sound("step_human_wet", function() walk_to { 308, 48.5, -55 } end)
walk_to { 308, 48.55, -46 }
local wet = sounds_started "step_human_wet"
expect_sound("step_human_wood", function() walk_to { 308, 48.55, -44 } end)
expect_equal(sounds_started "step_human_wet", wet, "the wet steps")
expect_music "cafe"

step "night has tunes of its own"
start_from { position = YARD, hour = 17.9 }
expect_music(nil)
wait_for_hour(18)
expect_music "village_night"
expect(hearing "crickets" and not hearing "birds", "crickets in place of the birds")
walk_to { 308, 48.55, -46 }
expect_music "cafe_night"

step "and dawn brings back the day's"
start_from { position = YARD, hour = 4.9 }
expect_music "village_night"
wait_for_hour(5)
expect_music(nil)
wait_for_hour(6)
expect_music "village"
expect(hearing "birds" and not hearing "crickets", "birds in place of the crickets")
