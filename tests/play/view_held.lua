-- With the automatic camera off, as a new game has it, the view turns only when the player turns it: walking about
-- the café's kitchen, in at its door from the yard, round the bedroom and down the stairs, whichever way she turned it
-- first, the camera keeps her heading, comes in closer where a wall is behind her, and keeps her in the picture.

local FLOOR, UPPER = 48.55, 51.85
local HELD_DEGREES = 2
local FOOT_OF_STAIRS, UP_THE_STAIRS = { 309.6, FLOOR + 0.05, -39.4 }, { 290, FLOOR, -39.4 }
local WALKS = {
    { "in the kitchen, left then on", BY_THE_COOKBOOK, { { -1, 0, 0.9 }, { 0, 1, 0.4 } } },
    { "in the kitchen, right", BY_THE_COOKBOOK, { { 1, 0, 1 } } },
    { "from the kitchen back to the stairs", BY_THE_COOKBOOK, { { -1, -1, 1.2 } } },
    { "from the yard in at the door", { 308, FLOOR + 0.03, -52 }, { { 0, 1, 4 } } },
    { "round the bedroom", { 304.4, UPPER + 0.05, -41.3 }, { { 1, 0, 2.8 } } },
    { "down the stairs", "upstairs", { { -1, 0, 3 } } },
}

local function turned_from(yaw) return math.abs((camera().yaw - yaw + 540) % 360 - 180) end

local function go_upstairs()
    start_from { hour = 10, position = FOOT_OF_STAIRS }
    wait_until("her upstairs", function()
        steer_to(UP_THE_STAIRS)
        return player().y > FLOOR + 3.2
    end, 8)
    let_go()
end

-- Drives her by the stick alone and watches the view, and a second more once she lets go.
local function expect_view_held(where, moves)
    local yaw = camera().yaw
    local function check()
        frames(1)
        local turned = turned_from(yaw)
        expect(turned < HELD_DEGREES, ("the view not to turn by itself %s, but it turned %.1f degrees"):format(where, turned))
        expect(camera().frames_player, "the player in the picture " .. where)
    end
    for _, m in ipairs(moves) do
        move(m[1], m[2])
        for _ = 1, m[3] * FRAMES_PER_SECOND do check() end
    end
    let_go()
    for _ = 1, FRAMES_PER_SECOND do check() end
end

start_from { hour = 10, position = BY_THE_COOKBOOK }
choose_automatic_camera(false)
for _, yaw in ipairs { 0, 60, 150, 240, 330 } do
    for _, walk in ipairs(WALKS) do
        local where = ("%s, the view turned to %d degrees"):format(walk[1], yaw)
        step(where)
        if walk[2] == "upstairs" then go_upstairs() else start_from { hour = 10, position = walk[2] } end
        turn_camera(yaw)
        wait(1)
        if yaw == 60 and walk[2] == "upstairs" then strip("down-the-stairs", 6, 20) end
        expect_view_held(where, walk[3])
        if yaw == 60 then shot(walk[1]:gsub("[ ,]+", "-")) end
    end
end

-- Up the stairs with the lens beyond the café's walls, the view is still hers: it holds as she climbs and once she is
-- up, rather than come round into the room.
step "up the stairs with the view from beyond the walls, the view holds"
start_from { hour = 10, position = { 310.2, FLOOR + 0.05, -39.35 } }
turn_camera(90)
wait(1)
local yaw = camera().yaw
move(0, -1)
local widest = 0
wait_until("the top of the stairs", function()
    widest = math.max(widest, turned_from(yaw))
    return player().y > UPPER - 0.05
end, 8)
for _ = 1, FRAMES_PER_SECOND do
    frames(1)
    widest = math.max(widest, turned_from(yaw))
end
let_go()
for _ = 1, 1.5 * FRAMES_PER_SECOND do
    frames(1)
    widest = math.max(widest, turned_from(yaw))
end
shot "up-the-stairs-from-beyond-the-walls"
expect(widest < HELD_DEGREES, ("the view not to turn by itself up the stairs, but it turned %.1f degrees"):format(widest))

-- Along the café's front with the view turned out from it, the lens backs onto the hedge and the wall behind: the view
-- turned off them as she walked on, and the stick's way changed under her thumb. It holds while she walks.
local FRONT_Z = -49.4
for _, yaw in ipairs { 140, 160 } do
    local where = ("walking along the café's front with the view turned to %d degrees"):format(yaw)
    step(where)
    start_from { hour = 15, position = { 308.5, FLOOR + 0.05, FRONT_Z } }
    turn_camera(yaw)
    wait(1)
    local held = camera().yaw
    local stop = now() + 2
    while now() < stop do
        steer_to { 302.5, FLOOR, FRONT_Z }
        frames(1)
        expect(turned_from(held) < HELD_DEGREES,
            ("the view not to turn by itself %s, but it turned %.1f degrees"):format(where, turned_from(held)))
    end
    let_go()
    if yaw == 160 then shot "along-the-cafe-front" end
end
