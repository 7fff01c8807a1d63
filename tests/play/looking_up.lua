-- Looking up at her from low down, zoomed right out, round the pond's banks and on the flat, with either camera: the
-- lens stays up off the ground and out of the water with her in the picture, and the view turns back down at once.

local GROUND, POND = 48.5, { 346, 47.9, -90 }
local CLEARANCE = 0.3 -- metres: lower, the picture is grass, or the inside of the bank
local FACE = 1.3 -- metres over her feet
local BANKS = { 60, 150, 240, 330 } -- degrees round the pond, from north

start_from { hour = 13, day = 2, position = { 337, GROUND, -84 } }

local function look_up_from(where, whole)
    zoom_camera(10)
    axis("Camera Vertical", 1)
    local lowest = math.huge
    for _ = 1, 2 * FRAMES_PER_SECOND do
        frames(1)
        lowest = math.min(lowest, camera().above_ground)
    end
    axis("Camera Vertical", 0)
    local view = camera()
    expect(lowest > CLEARANCE, ("the lens to keep above the ground %s, but it came %.2f m over it"):format(where, lowest))
    -- The automatic camera keeps her face in the picture, and lets her feet go below it as it looks up.
    if whole then
        expect(view.frames_player, "her in the picture, looking up at her " .. where)
    else
        local me, screen = player(), screen_box "HUD"
        local face = on_screen { me.x, me.y + FACE, me.z }
        expect(face.ahead > 0 and face.x > screen.left and face.x < screen.right and face.y > screen.bottom
            and face.y < screen.top, "her face in the picture, looking up at her " .. where)
    end
    expect(view.clear, "nothing between the lens and her " .. where .. ", but " .. tostring(view.wall))
    shot("looking_up_" .. where:gsub("[^%w]+", "_"))
    local pitch = view.pitch
    axis("Camera Vertical", -1)
    wait(0.3)
    axis("Camera Vertical", 0)
    expect(camera().pitch > pitch + 2, "the view to turn back down at once " .. where)
    tilt_camera(14)
end

step "looking up on the flat"
walk_to { 337, GROUND, -78 }
look_up_from("on the flat", true)

local function round_the_pond(which)
    for _, angle in ipairs(BANKS) do
        local a = math.rad(angle)
        local bank = { POND[1] + 10.5 * math.sin(a), GROUND, POND[3] + 10.5 * math.cos(a) }
        step(("looking up from the pond's bank at %d degrees, with the %s camera"):format(angle, which))
        walk_to(bank, 0.5)
        look_towards(POND)
        look_up_from(("by the pond at %d degrees, with the %s camera"):format(angle, which), which == "follow")
    end
end

round_the_pond "follow"
choose_automatic_camera(true)
round_the_pond "automatic"
