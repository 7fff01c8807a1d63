-- Up in the morning beside the bed, round its foot, and from anywhere in the bedroom, one way held towards the top of the stairs as the
-- screen shows it takes her onto them and down to their foot within a few seconds, whichever way the view looks: the
-- rail, the wall beyond the head and the view swinging as she goes never leave her walking into a wall. Come up the
-- stairs with a way held, she turns into the room at the top, facing into it, and the view looks at her from inside.
-- Keys give the nearest of the eight ways; the stick and the drag are held straight at it, as first seen.

local FLOOR, UPPER = 48.55, 51.85
local BESIDE_THE_BED = { 303.9, UPPER, -44.5 }
local PAST_THE_BEDS_FOOT = { x = 305.2, z = -44.3 }
local TOP, FOOT -- the stairs' ends, found once the world is up
local DOWN_WITHIN = 8 -- seconds, about twelve metres at a walk
local ROOM = { 0, 0, -1 } -- from the stairs' wall into the room

-- The stick, or the keys nearest it, for the way to a place as the view shows it now.
local function stick_towards(place)
    local me, yaw = player(), math.rad(camera().yaw)
    local dx, dz = place.x - me.x, place.z - me.z
    local ahead, right = dx * math.sin(yaw) + dz * math.cos(yaw), dx * math.cos(yaw) - dz * math.sin(yaw)
    local angle = math.atan(right, ahead)
    if device() == "keyboard" then angle = math.floor(angle / (math.pi / 4) + 0.5) * (math.pi / 4) end
    return math.sin(angle), math.cos(angle)
end

local function at_the_foot(me)
    return me.y < FLOOR + 0.05 and me.x > FOOT.x - 0.3
end

-- Holds the one way towards the top of the stairs, or towards `place`, until she is at their foot.
local function hold_towards_the_top(name, strip_name, place)
    local x, y = stick_towards(place or TOP)
    move(x, y)
    if strip_name then strip(strip_name, 8, 12) end
    local down = try_until(function() return at_the_foot(player()) end, DOWN_WITHIN)
    let_go()
    if not down then shot("stuck-" .. name) end
    local me = player()
    expect(down, ("%s: her at the foot of the stairs within %d s, holding (%.2f, %.2f), but at %.2f, %.2f, %.2f m up")
        :format(name, DOWN_WITHIN, x, y, me.x, me.z, me.y - FLOOR))
end

step "slept in the upstairs bed, saved, and continued beside it"
start_from { hour = 22, position = BESIDE_THE_BED }
TOP, FOOT = position "Cafe/Stairs/Head", position "Cafe/Stairs/Foot"
approach "Basic Bed/Sleeper"
press "Grab"
wait_until("offered to get up once it is light", function() return sees_label "Stand up" end, 12)
press "Jump"
wait_until_free()
save_and_quit()
restart()
continue_game()
local woke = player()
expect(not player().sitting and woke.y > UPPER - 0.1, "up beside the bed, on the upper floor")
shot "1-morning-beside-the-bed"

-- The views a player turns to in the bedroom: from over the stairs' foot, from the front of the room, over the bed,
-- from over the landing, and from beyond the front wall.
local VIEWS = { 270, 0, 315, 30, 180 }
for i, yaw in ipairs(VIEWS) do
    step(("from beside the bed, with the view turned to %d degrees"):format(yaw))
    if i > 1 then start_from { hour = 6.5, position = { woke.x, woke.y, woke.z } } end
    turn_camera(yaw)
    wait(0.5)
    -- The bed lies between her and the stairs: first a way held past its foot, as a player goes round it.
    move(stick_towards(PAST_THE_BEDS_FOOT))
    wait_until("past the bed's foot", function() return player().x > PAST_THE_BEDS_FOOT.x - 0.2 end, 3)
    hold_towards_the_top("from the bed, view " .. yaw, yaw == 315 and "2-from-the-bed-down" or nil)
end

-- Along the rail, beside the landing, by the wall beyond the head and in the room's middle.
local SPOTS = {
    { name = "by the rail's far end", at = { 307.5, UPPER, -41.6 } },
    { name = "beside the landing", at = { 303.4, UPPER, -42.2 } },
    { name = "in the middle of the room", at = { 307, UPPER, -43.2 } },
    { name = "by the rail near the newel", at = { 305, UPPER, -41.3 } },
    { name = "by the front wall, clear of the bed", at = { 308.5, UPPER, -46.6 } },
}
for _, spot in ipairs(SPOTS) do
    step(("%s, one way held towards the top of the stairs takes her down them from every view"):format(spot.name))
    for _, yaw in ipairs { 270, 300, 330, 0, 30 } do
        start_from { hour = 6.5, position = spot.at }
        turn_camera(yaw)
        wait(0.5)
        local strip_name = spot.name == "by the rail's far end" and yaw == 270 and "3-along-the-rail-and-down" or nil
        hold_towards_the_top(("%s, view %d"):format(spot.name, yaw), strip_name)
    end
end

-- Walked along the rail past the opening, or stood by the bed's head, the wall beyond the stairs' head stopped her
-- where a push into it meant down: from the whole width between the landing and the bed, it takes her down.
step "along the rail past the opening, or by the bed's head, a push straight into the wall beyond the head takes her down"
for _, spot in ipairs {
    { name = "along the rail", at = { 307.2, UPPER, -42.0 } },
    { name = "by the bed's head", at = { 303.6, UPPER, -42.5 } },
} do
    for _, yaw in ipairs { 270, 0, 300 } do
        start_from { hour = 10.5, position = spot.at }
        turn_camera(yaw)
        wait(0.5)
        local me = player()
        hold_towards_the_top(("%s into the end wall, view %d"):format(spot.name, yaw), nil, { x = me.x - 5, z = me.z })
    end
end

-- Beside the landing or by the bed's head, a short walk towards the bed, brushing the wall beyond the stairs, is no
-- push into that wall meaning down.
step "beside the landing or by the bed's head, a walk along the wall beyond the head towards the bed keeps her upstairs"
for _, case in ipairs { { 303.2, -41.0, 270 }, { 303.2, -41.0, 330 }, { 303.6, -42.5, 300 }, { 303.6, -42.5, 270 } } do
    local yaw = case[3]
    start_from { hour = 6.9, position = { case[1], UPPER, case[2] } }
    turn_camera(yaw)
    wait(0.5)
    local me = player()
    move(stick_towards { x = me.x - 1, z = me.z - 1.7 })
    wait(3)
    let_go()
    wait(0.5)
    me = player()
    expect(me.y > UPPER - 0.05, ("with the view at %d, her still upstairs, but %.2f m down at %.2f, %.2f")
        :format(yaw, UPPER - me.y, me.x, me.z))
end

step "come up the stairs with one way held, she turns into the room at the top, the view held on her through the cut walls"
for _, yaw in ipairs { 270, 0, 90, 240 } do
    start_from { hour = 10, position = { FOOT.x + 1, FLOOR, FOOT.z } }
    turn_camera(yaw)
    wait(0.5)
    local heading = camera().yaw
    move(stick_towards(TOP))
    wait_until("the top of the stairs", function() return player().y > UPPER - 0.05 end, 8)
    wait(1)
    let_go()
    wait(1)
    local me, view = player(), camera()
    local facing = { math.sin(math.rad(me.yaw)), math.cos(math.rad(me.yaw)) }
    expect(facing[1] * ROOM[1] + facing[2] * ROOM[3] > 0.7,
        ("with the view at %d, her facing into the room, not %.0f degrees"):format(yaw, me.yaw))
    expect(me.z < TOP.z - 1, ("with the view at %d, her off the landing and in the room, but at %.2f"):format(yaw, me.z))
    -- Only the player turns the follow camera: from beyond the walls the room is seen through their cut.
    local turned = math.abs((view.yaw - heading + 540) % 360 - 180)
    expect(turned < 2, ("with the view at %d, the view held, but it turned %.1f degrees"):format(yaw, turned))
    expect(view.frames_player, ("with the view at %d, her in the picture"):format(yaw))
    shot("4-up-with-the-view-at-" .. yaw)
end
