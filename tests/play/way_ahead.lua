-- Walking at the lens on the follow camera, the view holds its heading, and the picture still shows the way ahead of
-- her: the ground a few steps on lies inside it, with her too, rather than only the metre between her and the lens.

local AHEAD_METRES = 4
local HELD_DEGREES = 2
local MOSTLY = 0.85 -- of the frames of her walk
local SQUARE = { 300.5, 48.6, -72 }

-- Where a point of the world falls in the picture: before the lens and inside the screen's edges.
local function in_the_picture(point)
    local at, screen = on_screen(point), screen_box "HUD"
    return at.ahead > 0 and at.x >= screen.left and at.x <= screen.right and at.y >= screen.bottom and at.y <= screen.top
end

local function yaw_off(a, b) return math.abs((a - b + 540) % 360 - 180) end

for _, yaw in ipairs { 45, 135, 225, 315 } do
    step(("walking at the lens on the square, the view turned to %d degrees, shows the way ahead"):format(yaw))
    start_from { hour = 13, position = SQUARE }
    turn_camera(yaw)
    wait(1)
    local held = camera().yaw
    move(0, -1)
    -- Into her stride, and the view leant out as far as it goes.
    wait(1.5)
    local seen, walked = 0, 0
    for frame = 1, 1.5 * FRAMES_PER_SECOND do
        frames(1)
        local me = player()
        expect(yaw_off(camera().yaw, held) < HELD_DEGREES, "the view's heading held as she walks at the lens")
        expect(camera().frames_player, "her in the picture as she walks at the lens")
        if me.speed > 1 then
            walked = walked + 1
            local way = math.rad(held + 180)
            local ahead = { me.x + AHEAD_METRES * math.sin(way), me.y, me.z + AHEAD_METRES * math.cos(way) }
            if in_the_picture(ahead) then seen = seen + 1 end
        end
        if frame == 45 and yaw == 135 then shot "walking-at-the-lens" end
    end
    let_go()
    expect(walked > FRAMES_PER_SECOND, "her walking on, not stopped by something in her way")
    -- A post or a wall behind the lens may hold it in for a few frames as it backs past.
    expect(seen >= MOSTLY * walked, ("the ground %d m ahead of her in the picture on %d of %d frames of walking")
        :format(AHEAD_METRES, seen, walked))
    wait(1.5)
    expect(yaw_off(camera().yaw, held) < HELD_DEGREES, "the view's heading held once she stops")
    if yaw == 135 then shot "stopped-after-walking-at-the-lens" end
end
