-- Round the village's homes, with the view turned to look past her at a home, so that the camera rises over its walls
-- into the roof: it keeps out of the roof, which never comes between it and her nor fills the picture.

local GROUND = 48.5
local WATCHED_FRAMES = 30
local GLIMPSE = 6 -- frames that the edge of a roof may take to pass before her as the view tilts
local HOMES = 6
local SIDES = { { 0, 1 }, { 1, 0 }, { 0, -1 }, { -1, 0 } } -- out from the home's front, right, back and left
local AWAY = 1.3 -- metres out from the walls, which are about as far from the middle as the home is wide

start_from { hour = 13, day = 2, position = { 290.7, GROUND, -56 } }

-- Where she stands by that side of the home: whichever of its walls stands nearer, that far out from it.
local function beside(home, side)
    local box = drawn_bounds(home.path)
    local half = math.max(box.max.x - box.min.x, box.max.z - box.min.z) / 2
    local yaw = math.rad(home.yaw)
    local right, forward = side[1] * (half * 0.75 + AWAY), side[2] * (half * 0.75 + AWAY)
    return { home.x + right * math.cos(yaw) + forward * math.sin(yaw), GROUND,
        home.z - right * math.sin(yaw) + forward * math.cos(yaw) }
end

for number = 1, HOMES do
    local home = find("Home " .. number)
    for index, side in ipairs(SIDES) do
        local spot = beside(home, side)
        step(("by home %d, side %d, looking past her at it"):format(number, index))
        if pcall(walk_to, spot, 0.5, 20) then
            look_towards { 2 * player().x - home.x, GROUND, 2 * player().z - home.z }
            zoom_camera(10)
            for _, pitch in ipairs { 25, 35, 45 } do
                pcall(tilt_camera, pitch)
                local hidden = 0
                for _ = 1, WATCHED_FRAMES do
                    frames(1)
                    local hiding = in_the_way()
                    hidden = hiding and hiding:find("Home " .. number, 1, true) and hidden + 1 or 0
                    expect(hidden <= GLIMPSE,
                        ("home %d's roof not to hide her, at a pitch of %d, but %s does"):format(number, pitch, tostring(hiding)))
                end
            end
            shot(("home_%d_side_%d"):format(number, index))
            pcall(tilt_camera, 14)
        end
    end
end
