-- Grown back after cooking, she sees the café as she did before: the view turned and tilted as she left it, whether she
-- cooked from the book or practised, with the follow camera or the automatic one, so that the door is where it was.

local TURNED_DEGREES = 3
local TILTED_DEGREES = 2
local COOKED = { Food = { unlocked = { true, true, true }, made = { true, true, true } } }

local function turned(from, to) return math.abs((to - from + 540) % 360 - 180) end

local function cook_and_skip()
    open_cookbook()
    start_recipe "Cookie Pour"
    press "Pause"
    wait_until("the cooking menu shows", function() return sees "Skip recipe" end, 1)
    choose "Skip recipe"
    wait_until("skipping asks first", function() return sees "serve the dish as it is now" end, 1)
    choose "Yes"
    wait_for_results()
    close_results()
end

local function practise_and_stop()
    use "Practice Start"
    wait_for_text "Egg 0/2"
    press "Pause"
    wait(0.3)
    choose "Stop cooking"
    wait_until("the player grows back", function() return not player().tiny end, 4)
end

local VISITS = {
    { "from the book, the view turned along the kitchen", cook_and_skip, 30, 30 },
    { "from the book, the view looking down on the counter", cook_and_skip, 200, 55 },
    { "from the book, with the automatic camera", cook_and_skip, 300, 40, true },
    { "from practice", practise_and_stop, 120, 35 },
    { "from practice, with the automatic camera", practise_and_stop, 250, 45, true },
}

for number, visit in ipairs(VISITS) do
    local where, cook, yaw, pitch, automatic = table.unpack(visit)
    step(where)
    start_from { hour = 10, position = BY_THE_COOKBOOK, records = COOKED }
    if automatic then choose_automatic_camera(true) end
    turn_camera(yaw)
    tilt_camera(pitch)
    wait(1)
    local before = camera()
    shot(number .. "-before")
    cook()
    wait(1)
    local after = camera()
    expect(not player().tiny and not cooking().playing, "back to full size " .. where)
    expect(turned(before.yaw, after.yaw) <= TURNED_DEGREES,
        ("the view turned as before %s: %.1f degrees then, %.1f now"):format(where, before.yaw, after.yaw))
    expect(math.abs(after.pitch - before.pitch) <= TILTED_DEGREES,
        ("the view tilted as before %s: %.1f degrees then, %.1f now"):format(where, before.pitch, after.pitch))
    expect(after.frames_player, "the player in the picture " .. where)
    shot(number .. "-after")
end
