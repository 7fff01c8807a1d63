-- Grown back after cooking, she sees the café as she did before: the view turned and tilted as she left it, whether she
-- cooked from the book or practised, with the follow camera or the automatic one, so that the door is where it was.
-- A dish that went into the display case is the one thing that turns it: only as far as shows the case, with the dish
-- in it, and her.

local TURNED_DEGREES = 3
local TILTED_DEGREES = 2
local COOKED = { Food = { unlocked = { true, true, true }, made = { true, true, true } } }
local CASE = "Display Case"
local ZOOM = 4 -- metres

local function turned(from, to) return math.abs((to - from + 540) % 360 - 180) end

local function practise_and_stop()
    use "Practice Start"
    wait_for_text "Egg 0/2"
    press "Pause"
    wait(0.3)
    choose "Stop cooking"
    wait_until("the player grows back", function() return not player().tiny end, 4)
end

-- The whole of what it draws, inside the picture.
local function pictured_whole(thing)
    local box, screen = drawn_box(thing), screen_box "HUD"
    return box.left >= screen.left and box.right <= screen.right and box.bottom >= screen.bottom
        and box.top <= screen.top
end

local function drawn_over(a, b)
    local one, other = drawn_box(a), drawn_box(b)
    return one.left < other.right and other.left < one.right and one.bottom < other.top and other.bottom < one.top
end

-- What stands in the case beside its own parts: the dishes on its plates.
local function dishes_in_case(parts)
    local dishes = {}
    for _, part in ipairs(children(CASE)) do
        if not parts[part.name] then dishes[#dishes + 1] = part end
    end
    return dishes
end

-- How she cooks, the view she leaves, whether the automatic camera is on, and what becomes of the view: "kept" as she
-- left it, "tilted" alone to show the case, or "turned" to it, which stood behind the camera.
local VISITS = {
    { "from the book, the view turned along the kitchen", cook_and_skip, 30, 30, false, "turned" },
    { "from the book, the view looking down on the counter", cook_and_skip, 200, 55, false, "tilted" },
    { "from the book, with the automatic camera", cook_and_skip, 300, 40, true, "turned" },
    { "from the book, the view turned away from the case, with the automatic camera", cook_and_skip, 0, 35, true,
        "turned" },
    { "from practice", practise_and_stop, 120, 35, false, "kept" },
    { "from practice, with the automatic camera", practise_and_stop, 250, 45, true, "kept" },
}

for number, visit in ipairs(VISITS) do
    local where, cook, yaw, pitch, automatic, becomes = table.unpack(visit)
    step(where)
    start_from { hour = 10, position = BY_THE_COOKBOOK, records = COOKED }
    -- the choice is kept in the settings, from one visit to the next
    if automatic ~= camera().automatic then choose_automatic_camera(automatic) end
    -- Practice is offered to her turned to the counter: she steps up to it before the view is set.
    if cook == practise_and_stop then approach "Practice Start" end
    turn_camera(yaw)
    tilt_camera(pitch)
    -- as far out as she comes back at, with a dish to see
    local dish = cook == cook_and_skip
    if dish then zoom_camera(ZOOM) end
    wait(1)
    local before, parts = camera(), {}
    for _, part in ipairs(children(CASE)) do parts[part.name] = true end
    shot(number .. "-before")
    cook()
    wait(1)
    local after = camera()
    expect(not player().tiny and not cooking().playing, "back to full size " .. where)
    local yaw_kept = turned(before.yaw, after.yaw) <= TURNED_DEGREES
    local pitch_kept = math.abs(after.pitch - before.pitch) <= TILTED_DEGREES
    expect(yaw_kept == (becomes ~= "turned"), ("the view %s %s: turned to %.1f degrees then, %.1f now"):format(becomes,
        where, before.yaw, after.yaw))
    if becomes == "kept" then
        expect(pitch_kept, ("the view tilted as before %s: %.1f degrees then, %.1f now"):format(where, before.pitch,
            after.pitch))
    end
    if dish then
        local dishes = dishes_in_case(parts)
        expect_equal(#dishes, 1, "the dish in the case " .. where)
        expect(pictured_whole(dishes[1]), "the dish in the picture " .. where)
        expect(pictured_whole(CASE), "the whole case in the picture " .. where)
        expect(not drawn_over("Player", dishes[1]), "her not standing before the dish " .. where)
        expect(not in_the_way(), "nothing to hide her " .. where)
    end
    expect(after.frames_player, "the player in the picture " .. where)
    shot(number .. "-after")
end
