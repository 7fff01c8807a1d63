-- What the village sounds like through a day: the quiet hours, the night's music, and steps in the rain.

local YARD = { 308, 48.58, -52 }
local POND = { 335, 49, -86.5 }
-- Between two tunes, or two phrases of one, the music may rest no longer than a breath.
local BREATH = 0.4
-- Wherever she stands, the tune stays clear over the birds, the crickets and the water.
local MUSIC_OVER_AMBIENCE = 10

local function expect_music(tune)
    wait(2.5)
    for _, other in ipairs { "village", "village_night", "cafe", "cafe_night" } do
        local heard = hearing(other .. "_1") or hearing(other .. "_2") or hearing(other .. "_3")
        expect_equal(heard, other == tune, "whether " .. other .. " plays")
    end
end

local function expect_no_hush(where)
    local hush = weigh_mix().music_hush
    expect(hush < BREATH, string.format("no hush in the music %s, not %.2f s", where, hush))
end

local function expect_clear_music(where)
    weigh_mix()
    local heard = weigh_mix(8)
    expect(heard.music > heard.ambience + MUSIC_OVER_AMBIENCE,
        string.format("the music (%.1f dB) well over the ambience (%.1f dB) %s", heard.music, heard.ambience, where))
    expect(heard.music_hush < BREATH, "no hush in the music " .. where)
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
expect_clear_music "in the village by day"

step "steps are wet in the rain, and dry indoors"
take_potion "Rain"
expect_sound("step_human_wet", function() walk_to { 308, 48.5, -55 } end)
walk_to { 308, 48.55, -46 }
local wet = sounds_started "step_human_wet"
weigh_mix()
expect_sound("step_human_wood", function() walk_to { 308, 48.55, -44 } end)
expect_equal(sounds_started "step_human_wet", wet, "the wet steps")
expect_music "cafe"
expect_no_hush "on the way into the café"
expect_clear_music "in the café"

step "night has tunes of its own"
start_from { position = YARD, hour = 17.9 }
expect_music(nil)
wait_for_hour(18)
weigh_mix()
expect_music "village_night"
expect_no_hush "as the night's tune begins"
expect(hearing "crickets" and not hearing "birds", "crickets in place of the birds")
walk_to { 308, 48.55, -46 }
expect_music "cafe_night"
expect_no_hush "on the way into the café at night"
expect_clear_music "in the café at night"

step "the tune stays clear by the water, by day and by night"
for _, hour in ipairs { 10, 22 } do
    start_from { position = POND, hour = hour }
    expect_clear_music("by the pond at " .. hour)
end

step "and dawn brings back the day's"
start_from { position = YARD, hour = 4.9 }
expect_music "village_night"
wait_for_hour(5)
expect_music(nil)
wait_for_hour(6)
expect_music "village"
expect(hearing "birds" and not hearing "crickets", "birds in place of the crickets")

step "the title's tune plays on while the village loads"
save_and_quit()
weigh_mix()
continue_game()
expect_no_hush "between the title's tune and the village's"
