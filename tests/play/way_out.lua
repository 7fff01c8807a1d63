-- Just after cooking, sent to buy a chair from Malcolm, a player inside the café finds the way out by the bubble alone:
-- it stands at the door itself, in whichever way the camera looks across the room, not on the wall beside it, and once
-- she is through it leads on. Holding the stick along the front wall at a slant, she slides into the doorway and out.

local FLOOR = 48.55
local DOOR_Z = -48.28 -- the front wall, with the door from x 307.15 to 308.85
local OUT_WITHIN = 5 -- seconds from the cookbook; at a walk it takes about three
local SLIDE_OUT_WITHIN = 4 -- seconds from beside the door
local TIP_SLACK = 12 -- pixels round the door's drawn box that the bubble's tip may stand in
local CHAIR_TO_BUY = { ["Getting Started"] = { state = "active", entries = {
    ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "success", ["6"] = "active" } } }

local function outside(me) return me.z < DOOR_Z - 0.6 end

local function in_box(at, box)
    return at.x > box.left - TIP_SLACK and at.x < box.right + TIP_SLACK and at.y > box.bottom - TIP_SLACK
        and at.y < box.top + TIP_SLACK
end

-- The views a player has by the cookbook: looking across the room with the door on the side wall, as the camera turns
-- there after cooking, from nearer the door's side, facing the door, and with the door behind the lens.
local VIEWS = {
    { name = "across-the-room", yaw = 270, zoom = 9, door_in_view = true },
    { name = "across-from-the-stairs", yaw = 300, zoom = 9, door_in_view = true },
    { name = "across-from-the-front", yaw = 240, zoom = 7, door_in_view = true },
    { name = "facing-the-door", yaw = 180, zoom = 8, door_in_view = true },
    { name = "door-behind", yaw = 0, zoom = 8, door_in_view = false },
}

for _, view in ipairs(VIEWS) do
    step(("from the cookbook, looking %s, Malcolm's bubble stands at the door and following it she is out soon")
        :format(view.name:gsub("-", " ")))
    start_from { hour = 14.5, position = BY_THE_COOKBOOK, quests = CHAIR_TO_BUY }
    turn_camera(view.yaw)
    zoom_camera(view.zoom)
    wait(0.5)
    expect_equal(way_sign "Malcolm", "door", "what the bubble to Malcolm stands at")
    if view.door_in_view then
        local tip, door = on_screen(way_point "Malcolm"), drawn_box "Cafe Door"
        expect(in_box(tip, door), ("the bubble's tip on the door, at %.0f, %.0f, not on the wall beside it (%.0f-%.0f, %.0f-%.0f)")
            :format(tip.x, tip.y, door.left, door.right, door.bottom, door.top))
    end
    shot(view.name)
    local took = follow_the_marks("Malcolm", OUT_WITHIN, view.name, function() return outside(player()) end)
    expect(outside(player()), ("her out of the door within %d s, looking %s, but she stands at %.1f, %.1f")
        :format(OUT_WITHIN, view.name, player().x, player().z))
    print(("out of the café in %.1f s, looking %s"):format(took, view.name))
    -- Through the door, the bubble leads on by the yard's gate.
    wait(0.2)
    expect_equal(way_sign "Malcolm", "gate", "what the bubble stands at once she is out of the door")
    shot(view.name .. "-out")
end

-- A new player in a far corner of the room, the view as she came in with the door behind the lens, sets off towards
-- the door without touching the camera: the view leans that way, and the door is on the picture before she is half way.
local DOOR_MIDDLE = { 308, FLOOR + 1, DOOR_Z }
local DOOR_SHOWS_WITHIN = 2 -- seconds of walking
local DOOR_SHOWN_SHARE = 0.5 -- of its drawn rectangle, inside the picture
-- Seen from inside, the front wall and its door cast only their shadows, so the doorway is measured by where the door
-- stands rather than by what it draws.
local function door_rectangle()
    local bounds = drawn_bounds "Cafe Door"
    local box = { left = math.huge, bottom = math.huge, right = -math.huge, top = -math.huge }
    for _, x in ipairs { bounds.min.x, bounds.max.x } do
        for _, y in ipairs { bounds.min.y, bounds.max.y } do
            for _, z in ipairs { bounds.min.z, bounds.max.z } do
                local pixel = on_screen { x, y, z }
                box.left, box.right = math.min(box.left, pixel.x), math.max(box.right, pixel.x)
                box.bottom, box.top = math.min(box.bottom, pixel.y), math.max(box.top, pixel.y)
            end
        end
    end
    return box
end
local function share_of_door_on_picture()
    if on_screen(DOOR_MIDDLE).ahead <= 0 then return 0 end
    local box, screen = door_rectangle(), screen_box "HUD"
    local wide = math.max(0, math.min(box.right, screen.right) - math.max(box.left, screen.left))
    local high = math.max(0, math.min(box.top, screen.top) - math.max(box.bottom, screen.bottom))
    return wide * high / ((box.right - box.left) * (box.top - box.bottom))
end
for _, corner in ipairs {
    { "by-the-stairs", { 310.8, -39.6 } },
    { "behind-the-counter", { 312.7, -43.5 } },
    { "back-left-corner", { 303.4, -40.6 } },
    { "back-right-corner", { 312.2, -39.3 } },
} do
    local where, at = corner[1], corner[2]
    step(("from %s, walking towards the door with the camera untouched, the door comes on the picture")
        :format(where:gsub("-", " ")))
    start_from { hour = 10, position = { at[1], FLOOR + 0.05, at[2] } }
    turn_camera(0)
    wait(0.6)
    shot("corner-" .. where)
    local yaw = camera().yaw
    steer_to(DOOR_MIDDLE)
    wait_until(("the door on the picture, walking to it from %s"):format(where:gsub("-", " ")),
        function() return share_of_door_on_picture() >= DOOR_SHOWN_SHARE end, DOOR_SHOWS_WITHIN)
    shot("corner-" .. where .. "-door-seen")
    let_go()
    expect_near(camera().yaw, yaw, 1, "the view's heading, which only she turns, " .. where:gsub("-", " "))
end

-- Holding two keys, or the stick between them, along the front wall at a slant towards the door, she slides along the
-- wall into the doorway rather than stop at its jamb.
step "holding the stick along the front wall at a slant, from either side, she slides into the doorway and out"
for _, pass in ipairs {
    { "from the counter's end, up and left", { 310.5, -47.6 }, 270, { -0.7071, 0.7071 } },
    { "from the counter's end, looking over the stairs", { 310.5, -47.6 }, 300, { -0.7071, 0.7071 } },
    { "from behind the counter, up and left", { 312.5, -46 }, 270, { -0.7071, 0.7071 } },
    { "from the lemon tree's side, up and right", { 304.5, -47.6 }, 90, { 0.7071, 0.7071 } },
    { "from by the table in the corner, up and right", { 304, -46 }, 90, { 0.7071, 0.7071 } },
} do
    local where, from, yaw, stick = pass[1], pass[2], pass[3], pass[4]
    start_from { hour = 10, position = { from[1], FLOOR + 0.05, from[2] } }
    turn_camera(yaw)
    wait(0.2)
    move(stick[1], stick[2])
    wait_until("her out of the door " .. where, function() return outside(player()) end, SLIDE_OUT_WITHIN)
    let_go()
end

step "a strip of frames as she walks out at the bubble on the door"
start_from { hour = 14.5, position = { 308.6, FLOOR + 0.05, -45.8 }, quests = CHAIR_TO_BUY }
turn_camera(270)
zoom_camera(9)
wait(0.3)
steer_to(way_point "Malcolm")
strip("out-at-the-door", 8, 12)
let_go()

-- Teleported home, she turns round on the mat and sets off at the fountain that shows through the arch, or a little
-- to either side of it as a view turned by hand lands: she walks out of the yard, not into its fence.
local GROUND = 48.55
local YARD_FRONT = -58 -- the fence's line, with the arch in its middle
local FOUNTAIN = { 308, GROUND, -75 }
local LEAVE_WITHIN = 6 -- seconds; at a walk the arch is about four away
local function out_of_the_yard(me) return me.z < YARD_FRONT - 0.6 end
for _, off in ipairs { 0, -15, 15 } do
    step(("teleported to the mat, she sets off %s and leaves the yard"):format(
        off == 0 and "at the fountain" or ("%d° beside the fountain"):format(off)))
    start_from { hour = 10, position = { 300, GROUND + 0.05, -70 }, records = every_potion() }
    take_potion "Teleport to Cafe"
    wait(0.5)
    local me = player()
    local ahead = math.deg(math.atan(FOUNTAIN[1] - me.x, FOUNTAIN[3] - me.z)) + off
    turn_camera(ahead)
    wait(0.3)
    move(0, 1)
    wait_until("her out of the yard", function() return out_of_the_yard(player()) end, LEAVE_WITHIN)
    let_go()
    if off ~= 0 then shot(("out-of-the-yard-%d"):format(off)) end
end

-- Holding the way to the yard as the screen shows it, from anywhere in the room she meets the front wall or the hedge
-- before it and is led along it to the door and through, however far aside of the door she set off; and so coming in.
local HOLD_OUT_WITHIN = 4 -- seconds; the farthest corner is about three away
local function inside(me) return me.z > DOOR_Z + 0.5 end
for _, pass in ipairs {
    { "out, from the table by the window", { 303, -47.2 }, outside, -1 },
    { "out, from beside the lemon tree", { 305, -46 }, outside, -1 },
    { "out, from the middle of the room", { 308, -41 }, outside, -1 },
    { "out, from before the display case", { 310.5, -44 }, outside, -1 },
    { "out, from the corner by the counter", { 313, -47.2 }, outside, -1 },
    { "in, from the path", { 308, -55 }, inside, 1 },
    { "in, from the lavender on the left", { 303, -51 }, inside, 1 },
    { "in, from the lawn on the left", { 304, -53 }, inside, 1 },
    { "in, from the lawn on the right", { 312, -53 }, inside, 1 },
    { "in, from the lavender on the right", { 313.5, -51 }, inside, 1 },
} do
    local what, from, there, up = pass[1], pass[2], pass[3], pass[4]
    step("holding the way " .. what)
    start_from { hour = 10, position = { from[1], FLOOR + 0.05, from[2] } }
    if up > 0 then turn_camera(0) end
    wait(0.4)
    move(0, up)
    wait_until("her " .. what, function() return there(player()) end, HOLD_OUT_WITHIN)
    let_go()
end

step "a strip of frames as she holds towards the yard from the corner by the window"
start_from { hour = 10, position = { 303, FLOOR + 0.05, -47.2 } }
wait(0.4)
move(0, -1)
strip("held-out-from-the-corner", 8, 10)
let_go()

-- Pushed at one of the yard's side hedges a step from its end, she is led round the end, as at a fence's.
step "pushed straight at a side hedge a step from its end, she goes round it"
for _, pass in ipairs {
    { "the west hedge's end by the café", { 291.2, -50.6 }, -1, function(me) return me.x < 289.4 end },
    { "the east hedge's end by the lane", { 325.6, -52.8 }, 1, function(me) return me.x > 327.2 end },
} do
    local what, from, east, round = pass[1], pass[2], pass[3], pass[4]
    start_from { hour = 10, position = { from[1], FLOOR + 0.05, from[2] } }
    wait(0.4)
    local yaw = math.rad(camera().yaw)
    -- The stick that heads her straight along x, with the camera as it stands.
    move(east * math.cos(yaw), east * math.sin(yaw))
    wait_until("her round " .. what, function() return round(player()) end, 3)
    let_go()
end
