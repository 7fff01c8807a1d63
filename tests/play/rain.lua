-- Rain reads as fine streaks at every zoom, none passing the lens as a blot, and none falls under a roof or an awning,
-- the café's and the shops' included while their roofs are cut away for the view.

local CLOUD = "Terrain/Weather/Village Cloud"
local NEAREST_METRES = 2.5 -- of a drop drawn at least half as opaque as it is made
local WIDEST_PIXELS = 9
-- Under the café's roof: both storeys and the roof over them, a little inside its walls.
local CAFE = { min = { 302.5, 48.6, -47.9 }, max = { 313.5, 58, -38.9 } }
-- In the Boutique, a little inside its walls, from its floor to the top of its roof.
local BOUTIQUE = { min = { 322.5, 48.6, -76.5 }, max = { 327.5, 54.5, -71.5 } }
-- Under the middle of the awnings of Oliver's stall, from the ground to their hems.
local STALL = { min = { 316, 48.4, -66.5 }, max = { 317, 51, -65.5 } }

-- Over a second, what the picture shows of the rain: the nearest drop, the widest, the most under the roof and the most
-- seen against it.
local function watch_rain(under)
    local seen, nearest, widest, inside, against = 0, math.huge, 0, 0, 0
    for _ = 1, FRAMES_PER_SECOND do
        local rain = particles_seen(CLOUD, under)
        seen = math.max(seen, rain.seen)
        nearest = math.min(nearest, rain.nearest)
        widest = math.max(widest, rain.widest)
        inside = math.max(inside, rain.inside)
        against = math.max(against, rain.against)
        frames(1)
    end
    return { seen = seen, nearest = nearest, widest = widest, inside = inside, against = against }
end

-- Zoomed and tilted so, a moment later, what the picture shows of the rain over a second.
local function watch_rain_at(view, under)
    zoom_camera(view.zoom)
    tilt_camera(view.tilt)
    wait(1)
    return watch_rain(under)
end

step "rain in the open, from near and far"
start_from { hour = 9, position = { 308, 48.58, -64 }, records = every_potion() }
take_potion "Rain"
wait_until("the shower over her", function() return find(CLOUD).scale >= 1 end, 4)
wait(1.5)
for _, view in ipairs { { zoom = 1.5, tilt = 5 }, { zoom = 3, tilt = 15 }, { zoom = 6, tilt = 30 }, { zoom = 10, tilt = 45 } } do
    zoom_camera(view.zoom)
    tilt_camera(view.tilt)
    wait(0.5)
    local rain = watch_rain()
    local at = ("zoomed to %.1f m"):format(view.zoom)
    expect(rain.seen > 20, ("rain seen %s, %d drops"):format(at, rain.seen))
    expect(rain.nearest > NEAREST_METRES, ("no drop by the lens %s: one %.2f m off"):format(at, rain.nearest))
    expect(rain.widest < WIDEST_PIXELS, ("fine streaks %s: one %.1f pixels wide"):format(at, rain.widest))
    shot(("rain-zoomed-%d"):format(math.floor(view.zoom)))
end

step "from the square, the rain before the café falls as anywhere, with no dry patch towards it"
face { 308, 48.6, -45 }
local before_the_cafe = watch_rain_at({ zoom = 6, tilt = 20 }, CAFE)
expect(before_the_cafe.against > 5, ("rain drawn before the café from the square, %d drops"):format(before_the_cafe.against))
shot "rain-before-the-cafe"

step "none under the café's roof, nor drawn over its room, cut away as she stands at its door"
walk_to({ 308, 48.58, -50.6 }, 0.3, 20)
face { 308, 48.6, -45 }
for _, view in ipairs { { zoom = 6, tilt = 20 }, { zoom = 9, tilt = 40 } } do
    local rain = watch_rain_at(view, CAFE)
    expect(rain.seen > 20, ("rain seen before the café, %d drops"):format(rain.seen))
    expect_equal(rain.inside, 0, ("drops in the café, seen zoomed to %d m"):format(view.zoom))
    -- Outside, but drawn over the room with its front cut away, a drop would seem to fall on its floor.
    expect_equal(rain.against, 0, ("drops drawn over the café's room, seen zoomed to %d m"):format(view.zoom))
    shot(("rain-at-the-cafe-door-%d"):format(view.zoom))
end

step "none under a stall's awning"
walk_to({ 313.5, 48.5, -68.5 }, 0.4, 30)
face { 316.5, 48.5, -66 }
local rain = watch_rain_at({ zoom = 7, tilt = 30 }, STALL)
expect(rain.seen > 20, ("rain seen by the stall, %d drops"):format(rain.seen))
expect_equal(rain.inside, 0, "drops under the stall's awning")
shot "rain-by-olivers-stall"

step "none drawn over the Boutique's room, cut away as she stands inside, seen from out past its open front"
walk_to("Walk-in clothes", 1, 30)
walk_to({ 323.2, 48.6, -74 }, 0.3, 20)
zoom_camera(10)
wait(1)
local in_the_shop = watch_rain(BOUTIQUE)
expect(in_the_shop.seen > 20, ("rain seen around the Boutique, %d drops"):format(in_the_shop.seen))
expect_equal(in_the_shop.inside, 0, "drops in the Boutique")
expect_equal(in_the_shop.against, 0, "drops drawn over the Boutique's room")
shot "rain-in-the-boutique"
