-- A day in Heart Village: a walk past its sights, with pictures by day, at dusk, at night and in the morning.

local GROUND = 48.5

-- Where to stand, and which way and how steeply to look.
local SIGHTS = {
    cafe = { 308, -56, yaw = 0, pitch = -2, zoom = 9 },
    square = { 309.6, -78.8, yaw = 8, pitch = 4, zoom = 5.2 },
    shop = { 292.5, -74, yaw = 270, pitch = 22, zoom = 7 },
    homes = { 289, -60.5, yaw = 285, pitch = 8, zoom = 6 },
    bridge = { 308, -97, yaw = 235, pitch = 12, zoom = 8 },
    pond = { 346, -81.5, yaw = 160, pitch = 14, zoom = 6 },
    meadow = { 299, -108, yaw = 160, pitch = 14, zoom = 5 },
}

local function go_to(name)
    local sight = SIGHTS[name]
    walk_to({ sight[1], GROUND, sight[2] }, 0.4, 60)
    turn_camera(sight.yaw)
    tilt_camera(sight.pitch)
    zoom_camera(sight.zoom)
end

local function tour(time, names)
    for _, name in ipairs(names) do
        step(time .. ": " .. name)
        go_to(name)
        shot(time .. "-" .. name)
    end
end

local function come_back_at(hour, name)
    start_from { hour = hour, position = { SIGHTS[name][1], GROUND + 0.2, SIGHTS[name][2] } }
end

new_game()
tour("day", { "cafe", "homes", "shop", "square", "bridge" })
expect(player().y > GROUND + 0.5, "the bridge to carry the player over the stream")

step "the sails turn and the ducks swim"
local duck = find "Pond Duck"
local before = { duck.x, duck.y, duck.z }
strip("windmill", 4, 30)
expect(distance(before, "Pond Duck") > 0.3, "the duck to have moved")

step "the stairs lead to the upper storey"
walk_to({ 310, GROUND, -39.4 }, 0.3, 60)
steer_to { 290, GROUND, -39.4 }
wait_until("the player is upstairs", function() return player().y > GROUND + 3.2 end, 8)
steer_to { 320, GROUND, -39.4 }
local held = camera().yaw
wait_until("the player is downstairs", function() return player().y < GROUND + 0.2 end, 8)

-- Holding the stick on down the stairs and off them onto the café's floor, and standing there once she lets go, the view
-- stays where she turned it, with her in it.
step "off the stairs, the view turns only when she turns it"
local function expect_view_held(what)
    local turned = math.abs((camera().yaw - held + 540) % 360 - 180)
    expect(turned < 1, ("the view not to turn %s, but it turned %.1f degrees"):format(what, turned))
    expect(camera().frames_player, "the player in the picture " .. what)
end
for _ = 1, FRAMES_PER_SECOND do
    frames(1)
    expect_view_held "under the held stick"
end
let_go()
strip("still-off-the-stairs", 6, 12)
for _ = 1, 3 * FRAMES_PER_SECOND do
    frames(1)
    expect_view_held "as she stands"
end

come_back_at(17.5, "pond")
tour("dusk", { "pond", "square" })

come_back_at(20.5, "square")
tour("night", { "square", "cafe" })

come_back_at(8.5, "cafe")
tour("morning", { "cafe", "square" })

step "at the finest qualities a soft lawn grows under the tufts"
choose_quality "Beautiful"
go_to "meadow"
shot "beautiful-meadow"

step "the fastest quality keeps the tufts round the player"
choose_quality "Fastest"
shot "fastest-meadow"
go_to "square"
shot "fastest-square"
choose_quality "Good"

step "other sizes of window"
for _, size in ipairs { { 1024, 768 }, { 1680, 720 }, { 1280, 720 } } do
    resize(size[1], size[2])
    frames(2)
    shot("size-" .. size[1])
end
