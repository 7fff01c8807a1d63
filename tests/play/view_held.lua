-- With the automatic camera off, as a new game has it, the view indoors turns only when the player turns it: walking
-- about the café's kitchen and round the bedroom, whichever way she turned it first, the camera keeps her heading and
-- keeps her in the picture.

local UPPER = 51.85
local HELD_DEGREES = 2
local WALKS = {
    { "in the kitchen, left then on", BY_THE_COOKBOOK, { { -1, 0, 0.9 }, { 0, 1, 0.4 } } },
    { "in the kitchen, right", BY_THE_COOKBOOK, { { 1, 0, 1 } } },
    { "from the kitchen back to the stairs", BY_THE_COOKBOOK, { { -1, -1, 1.2 } } },
    { "round the bedroom", { 304.4, UPPER + 0.05, -41.3 }, { { 1, 0, 2.8 } } },
}

local function turned_from(yaw) return math.abs((camera().yaw - yaw + 540) % 360 - 180) end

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
        start_from { hour = 10, position = walk[2] }
        turn_camera(yaw)
        wait(1)
        expect_view_held(where, walk[3])
        if yaw == 60 then shot(walk[1]:gsub("[ ,]+", "-")) end
    end
end
