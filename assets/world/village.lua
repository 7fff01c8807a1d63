-- Heart Village: the named spots that other content looks up, and everything that stands there.

local plan = require "world/plan"

local village = { spots = {}, things = {}, wanderers = {}, water = plan.water, sea = plan.sea, stream = plan.stream_nodes,
    edge = plan.edge, regions = plan.regions }

local function sin(degrees) return math.sin(math.rad(degrees)) end
local function cos(degrees) return math.cos(math.rad(degrees)) end
local function heading(x, z, to) return math.deg(math.atan(to[1] - x, to[2] - z)) end

local seed = 11
local function random(low, high)
    seed = (seed * 48271) % 2147483647
    return low + (high - low) * seed / 2147483647
end
local function pick(list) return list[math.floor(random(1, #list + 1))] end

-- Spots and things stand on the ground unless they have a `y`.
local function spot(name, x, z, yaw, t)
    t = t or {}
    village.spots[name] = { x = x, z = z, yaw = yaw, y = t.y, size = t.size }
end

local function spot_beside(name, building, right, forward, turn, t)
    local x, z = plan.beside(building, right, forward)
    spot(name, x, z, building[4] + turn, t)
end

local function area_spot(name, area, y)
    spot(name, area[1], area[2], 0, { y = y, size = { area.width or 2 * area.radius, area.depth or 2 * area.radius } })
end

-- What keeps other things clear, in squares of `NEAR` metres. Nothing further off than that can matter to the
-- clearances asked for, which are all much smaller.
local NEAR = 6
local taken = {}
local function square_at(x, z) return math.floor(x / NEAR), math.floor(z / NEAR) end
local function square_key(column, row) return column * 1000 + row end -- the island is far narrower than 1000 squares

-- `t` may give name, y, scale, shadows, small (no shadow, and not drawn from afar), group, clip, and the radius kept `clear`.
local function put(model, x, z, yaw, t)
    t = t or {}
    local thing = { model = "village/" .. model, x = x, z = z, yaw = yaw, name = t.name, y = t.y, scale = t.scale,
        small = t.small, shadows = t.shadows, group = t.group, clip = t.clip, fades = t.fades }
    village.things[#village.things + 1] = thing
    if t.clear ~= 0 then
        local key = square_key(square_at(x, z))
        taken[key] = taken[key] or {}
        table.insert(taken[key], { x, z, radius = t.clear or 1 })
    end
end

local function put_building(name, building, group)
    put(building[1], building[2], building[3], building[4], { name = name, group = group or "Buildings", clear = 0, clip = building.clip })
end

local function put_beside(model, building, right, forward, turn, t)
    local x, z = plan.beside(building, right, forward)
    put(model, x, z, building[4] + (turn or 0), t)
end

-- A `corner` model stands where the fence turns.
local function fence(model, points, corner)
    for i = 2, #points do
        local a, b = points[i - 1], points[i]
        if corner and i > 2 then put(corner, a[1], a[2], 0, { group = "Fences", clear = 0 }) end
        local length = plan.to_point(a, b[1], b[2])
        local count = math.max(1, math.floor(length / 2 + .5))
        for j = 1, count do
            local t = (j - .5) / count
            put(model, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, heading(a[1], a[2], b) + 90,
                { scale = { length / count / 2, 1, 1 }, group = "Fences", clear = 0 })
        end
    end
end

local FLOWERS = { "flowers_white", "flowers_pink", "flowers_blue", "tulips", "lavender" }

local GROUPS = { reeds = "Shore", lily_pads = "Shore" }

local function plant(model, x, z, y)
    put(model, x, z, random(0, 360), { small = true, scale = random(.9, 1.25), y = y, group = GROUPS[model] or "Flowers", clear = 0 })
end

local function flower_bed(model, from, to)
    local count = math.floor(plan.to_point(from, to[1], to[2]) / .9)
    for i = 0, count do plant(model, from[1] + (to[1] - from[1]) * i / count, from[2] + (to[2] - from[2]) * i / count) end
end

local function tree(kind, x, z, scale, group)
    put("tree_" .. kind, x, z, random(0, 360), { scale = scale or random(.9, 1.25), group = group or "Trees", clear = 1.4 })
    if kind == "blossom" and not group then
        put("fallen_petals", x, z, random(0, 360), { small = true, group = "Flowers", clear = 0 })
    end
end

local benches = 0
local function bench(x, z, yaw)
    benches = benches + 1
    put("bench", x, z, yaw, { name = "Bench " .. benches, clear = 1.5 })
    spot("bench." .. benches, x, z, yaw)
end

-- The café and its yard

local cafe, floor = plan.cafe, { y = plan.ground + .05 }
put_building("Cafe", cafe)
spot_beside("cafe", cafe, 0, 0, 0, { y = floor.y, size = { 11.5, 9.5 } })
spot_beside("cafe.upstairs", cafe, 0, 0, 0, { y = floor.y + 3.3, size = { 11.5, 9.5 } })
spot_beside("cafe.hinge", cafe, -.85, 4.88, 0, floor)
spot("cafe.door", 308, -49.94, 180, { y = 48.58 })
area_spot("cafe.yard", plan.yard)

-- Besides the arch, a gate at either end of the front fence lets the yard out onto the lanes to the west and east, and
-- wide ones in either side onto the neighbours' gardens, where the ways from their doors to the bench and to the grass
-- by the arch cross the fence.
local GATE, WIDE_GATE = 1.05, 1.7
local WEST_GATE, EAST_GATE = -56, -54.85
-- The arch stands in an opening wider than itself, so that from the door, setting off anywhere towards the square
-- that shows beyond it, she walks out of the yard rather than into the fence beside it.
local ARCH_OPENING = 3.2 -- metres from the arch's middle to either end of the fence
fence("fence", { { 308 - ARCH_OPENING, -58 }, { 298.5 + GATE, -58 } })
fence("fence", { { 298.5 - GATE, -58 }, { 295, -58 }, { 295, WEST_GATE - WIDE_GATE } }, "fence_corner")
fence("fence", { { 295, WEST_GATE + WIDE_GATE }, { 295, -35 }, { 321, -35 }, { 321, EAST_GATE + WIDE_GATE } }, "fence_corner")
fence("fence", { { 321, EAST_GATE - WIDE_GATE }, { 321, -58 }, { 317.5 + GATE, -58 } }, "fence_corner")
fence("fence", { { 317.5 - GATE, -58 }, { 308 + ARCH_OPENING, -58 } })
-- Each way through has a spot facing out of the yard: the bubble leads her in or out by the nearest.
local gates = 0
local function yard_gate(model, x, z, yaw, out)
    put(model, x, z, yaw)
    gates = gates + 1
    spot("cafe.gate." .. gates, x, z, out)
end
yard_gate("rose_arch", 308, -58, 0, 180)
yard_gate("garden_gate", 298.5, -58, 0, 180)
yard_gate("garden_gate", 317.5, -58, 0, 180)
yard_gate("wide_gate", 295, WEST_GATE, 90, 270)
yard_gate("wide_gate", 321, EAST_GATE, 90, 90)
for i, p in ipairs { { 293.7, WEST_GATE - .1 }, { 292.3, WEST_GATE - .35 }, { 322.3, EAST_GATE - .1 }, { 323.7, EAST_GATE - .4 } } do
    put("stepping_stones", p[1], p[2], i * 70, { small = true, group = "Flowers", clear = 0 })
end
-- The mailbox and the lamps either side of the arch stand out by the lane, leaving room to slide along the fence.
put("mailbox", 310.4, -59.6, 180)
put("menu_board", 305.4, -51.2, 160)
-- The tables stand off the ways from the door to the gates and round the café's sides: one by the flowers along the
-- front fence, clear of the lawn before the door where chairs are put down, the other beside the café's east hedge.
put("parasol_table", 318.4, -50.5, 60, { clear = 2 })
put("parasol_table", 303.6, -55.85, -15, { clear = 2 })
-- Kiva's seat in the yard, in sight through the gate at the front's eastern end, and from the gate in its side.
bench(317.5, -52.8, 225)
tree("blossom", 297.2, -46.5, 1.35)
tree("blossom", 318.2, -45.5, 1.3)
tree("lilac", 298, -38, 1.15)
tree("apple", 318.4, -37.8, 1.05)
flower_bed("tulips", { 300.4, -57.1 }, { 305.4, -57.1 })
flower_bed("tulips", { 310.6, -57.1 }, { 315.6, -57.1 })
-- With its walls cut down to the knee, the café would read as a low platform to step onto: a hedge round it says
-- that the way in is the door, between the potted shrubs that end it there.
fence("box_hedge", { { 305.5, -48.7 }, { 301.7, -48.7 }, { 301.7, -38.1 }, { 314.3, -38.1 }, { 314.3, -48.7 }, { 310.5, -48.7 } })
flower_bed("lavender", { 302.5, -49.45 }, { 304.9, -49.45 })
flower_bed("lavender", { 311.1, -49.45 }, { 313.5, -49.45 })
for _, p in ipairs { { 301.7, -48.7 }, { 314.3, -48.7 }, { 296.3, -51.6 }, { 319.7, -55.6 } } do put("bush_rose", p[1], p[2], p[1] * 9) end

-- The square and its shops

local square = plan.square
local function on_square(angle, radius) return square[1] + radius * sin(angle), square[2] + radius * cos(angle) end

area_spot("square", square)
spot("fountain", square[1], square[2], 0, { size = { 4.8, 4.8 } })
put("fountain", square[1], square[2], 0, { name = "Fountain" })
put("paving", square[1], square[2], 0, { name = "Paving", shadows = false })
for _, angle in ipairs { -41.5, 112, -112 } do
    local x, z = on_square(angle, 8)
    bench(x, z, angle + 180)
end
for _, angle in ipairs { -17, 17, 66, -66, 162, -162 } do
    local x, z = on_square(angle, 9.2)
    put("lamp", x, z, angle)
end
-- Planters stand 0.8 m or more from a bench's end, wide enough to walk through at a slant.
for _, angle in ipairs { -56.5, -26.5, 127, 153, -153, -127, 57 } do
    local x, z = on_square(angle, 8.7)
    put("planter", x, z, angle)
end
put("bunting", 308, -63.8, 0, { clear = 0 })
put("bunting", 308, -87.5, 0, { clear = 0 })
put("bunting", 297.2, -74, 90, { clear = 0 })
put("bunting", 318.8, -74, 90, { clear = 0 })
-- At the corner of the crossroads, where it stands clear of the lamp before it from the square.
put("signpost", 305.8, -62.7, 0)

for _, name in ipairs { "general", "potion", "flower", "oliver", "clothes" } do
    local shop, key = plan.shops[name], "shop." .. name
    local counter = shop.walk_in and -1.2 or .6
    -- A stall is out in the open like the lamps and benches, and fades like them when it comes in the camera's way.
    put_building("Shop " .. name, shop, not shop.walk_in and "Props" or nil)
    spot_beside(key, shop, 0, 0, 0, { size = shop.walk_in and { 6.5, 5.5 } or { 3.2, 2 } })
    spot_beside(key .. ".counter", shop, 0, counter, 0, { y = plan.ground + .8, size = { 2.6, .7 } })
    spot_beside(key .. ".keeper", shop, 0, counter - .8, 0)
    spot_beside(key .. ".customer", shop, 0, counter + 1.1, 180)
    spot_beside(key .. ".front", shop, 0, shop.walk_in and 4.5 or 2.8, 0)
end

-- The plinths stand further from the produce shelves than from each other, well wider apart than she is: the way between
-- them and a shelf is a path, not a notch to be caught in.
for i, place in ipairs { { 1.3, .5 }, { 1.3, 2 }, { -1.3, .5 }, { -1.3, 2 } } do
    spot_beside("shop.general.display." .. i, plan.shops.general, place[1], place[2], 0)
end
-- The mannequins stand along the walls, one in each front corner, one before the rack and one by the pouf, so that from
-- anywhere across the open front the floor lies clear to Zuzu's counter, with no aisle beside them to walk into.
for i, place in ipairs { { 2.6, 2.35, -30 }, { 1.95, .45, -30 }, { -2.6, 2.35, 30 }, { -2.6, .15, 30 } } do
    spot_beside("shop.clothes.display." .. i, plan.shops.clothes, place[1], place[2], place[3])
end
spot("chest", 311.4, -49.95, 180)

-- Homes

for i, home in ipairs(plan.homes) do
    put_building("Home " .. i, home)
    spot_beside("home." .. i, home, 0, 0, 0)
    spot_beside("home." .. i .. ".doorstep", home, home[1] == "home_gable" and -1.1 or 0, 3.9, 0)
    put_beside("mailbox", home, 1.7, 4.8)
    put_beside(i % 2 == 0 and "bush_rose" or "bush_daisy", home, -3.3, 3.3)
    put_beside("bush", home, 3.5, 3.2)
    for _, side in ipairs { -1, 1 } do
        flower_bed(FLOWERS[i % #FLOWERS + 1], { plan.beside(home, side * 2.2, 4.1) }, { plan.beside(home, side * 4, 4.4) })
    end
end
-- The hedges beside the yard leave the way from the neighbours' doors to its side gates open.
fence("hedge", { { 290, -50 }, { 290, -53.6 } })
fence("hedge", { { 326.5, -50 }, { 326.5, -53.4 } })
fence("hedge", { { 265, -81.5 }, { 273, -81.5 } })
fence("hedge", { { 286.6, -70 }, { 286.6, -78 } })
fence("hedge", { { 329.4, -70 }, { 329.4, -78 } })
put("washing_line", 270, -68.5, 15, { clear = 2.5 })
put("washing_line", 339, -50.5, -20, { clear = 2.5 })
put("well", 284, -66.5, 30, { clear = 2 })
spot("well", 284, -64.8, 180)
bench(331, -66, 60)

for _, p in ipairs { { 305, -59.6 }, { 312, -59.6 }, { 296, -63.4 }, { 280.5, -59.3 }, { 275.3, -71 }, { 289, -82.8 }, { 322.5, -59.2 }, { 339.4, -69 }, { 329, -83.6 },
    { 306, -92.2 }, { 310.3, -101.9 }, { 320, -105.4 }, { 342, -77.6 } } do
    put("lamp", p[1], p[2], p[1] * 37)
end

-- The garden

local garden = plan.garden
area_spot("garden", garden)
-- A gate faces the café's way and another the lane along its east side, so that from either the way in is plain.
local GARDEN_GATE, EAST_GARDEN_GATE = { 282, -82 }, { 287, -86 }
fence("fence", { { GARDEN_GATE[1] - GATE, -82 }, { 277, -82 }, { 277, -90 }, { 287, -90 },
    { 287, EAST_GARDEN_GATE[2] - GATE } }, "fence_corner")
fence("fence", { { 287, EAST_GARDEN_GATE[2] + GATE }, { 287, -82 }, { GARDEN_GATE[1] + GATE, -82 } }, "fence_corner")
put("garden_gate", GARDEN_GATE[1], GARDEN_GATE[2], 0)
put("garden_gate", EAST_GARDEN_GATE[1], EAST_GARDEN_GATE[2], 90)
-- Facing out, in the middle of their sides: a bubble to someone inside leads her round to the nearer.
spot("garden.gate.1", GARDEN_GATE[1], GARDEN_GATE[2], 0, { size = { 2 * GATE, 0 } })
spot("garden.gate.2", EAST_GARDEN_GATE[1], EAST_GARDEN_GATE[2], 90, { size = { 2 * GATE, 0 } })
put("furrows", garden[1], garden[2], 0, { shadows = false, clear = 0 })
for x = 280.6, 285, .8 do put("cabbage", x, -88.8, x * 90, { small = true, clear = 0 }) end
put("scarecrow", 286, -89, -35)
for x = 277.5, 286.5, 1 do put("sunflower", x, -90.6 + random(-.15, .15), random(-25, 25), { scale = random(.9, 1.2), clear = 0 }) end
for i = 0, 7 do spot("garden." .. i + 1, 279 + i % 4 * 2, -84.6 - i // 4 * 2.6, 0) end
for _, p in ipairs { { 272, -86 }, { 267.5, -84.5 }, { 270, -90.5 }, { 291.5, -88.5 } } do tree("apple", p[1], p[2]) end

-- The stream, the pond and the meadow

local pond, meadow = plan.pond, plan.meadow
area_spot("pond", pond, plan.water)
spot("pond.shore", 335, -86.5, 110)
spot("pond.jetty", 346, -82.6, 180, { y = plan.ground + .02 })
spot("bridge", plan.bridge[1], plan.bridge[2], 180, { y = plan.ground + .75, size = { 2.5, 8 } })
area_spot("meadow", meadow)
-- A plank or a rail of it left alone would hang in the air, so it fades all together or not at all.
put("bridge", plan.bridge[1], plan.bridge[2], 0, { name = "Bridge", y = plan.ground, clear = 4, fades = "whole" })
put("jetty", 346, -81, 180, { name = "Jetty", y = plan.ground + .01, clear = 2.5 })
bench(351.5, -78.6, 205)
bench(314, -92, 180)
bench(311.5, -110, 260)
plan.windmill.clip = "Turn"
put_building("Windmill", plan.windmill)
spot_beside("windmill", plan.windmill, 0, 4, 0)
put("picnic", 329, -88, 25, { clear = 2, y = plan.ground })
spot("picnic", 329, -88, 25)
for _, p in ipairs { { 288, -112 }, { 289.2, -113.4 }, { 305, -121 } } do put("hay", p[1], p[2], p[1] * 50) end
for _, p in ipairs { { 261.6, -94.2, 2.2 }, { 262.6, -97.4, 1.6 }, { 263.6, -92.2, 1.4 }, { 355.6, -95, 1.7 }, { 354, -97.2, 1.1 }, { 338.5, -82.4, 1 } } do
    put("rock", p[1], p[2], p[1] * 70, { scale = p[3] })
end
for _, angle in ipairs { 35, 70, 95, 140, 175, 200, 315 } do
    local radius = random(5.5, 7.2)
    plant("lily_pads", pond[1] + radius * sin(angle), pond[2] + radius * cos(angle), plan.water)
    for _ = 1, 3 do
        local bank = angle + random(-9, 9)
        plant("reeds", pond[1] + 9.1 * sin(bank), pond[2] + 9.1 * cos(bank))
    end
end
for i, p in ipairs(plan.stream) do
    local side = i % 2 * 2 - 1
    if math.abs(p[1] - plan.bridge[1]) > 3 and p[1] < 335 then
        plant("reeds", p[1], p[2] + side * 1.9)
        if i % 3 == 0 then put("rock", p[1], p[2] - side * 2.1, i * 50, { scale = random(.5, .9) }) end
    end
end

-- Trees, and whatever grows by itself

for _, t in ipairs {
    { "blossom", 298.5, -66, 1.25 }, { "lilac", 291, -65.5 }, { "blossom", 325, -65.5, 1.2 }, { "blossom", 302.5, -90.5, 1.2 },
    { "lilac", 322, -90, 1.15 }, { "blossom", 333.5, -93, 1.1 }, { "green", 283.5, -73 }, { "lilac", 332, -72 },
    { "blossom", 357, -84, 1.4 }, { "lilac", 350, -103, 1.3 }, { "blossom", 339.5, -103, 1.25 }, { "blossom", 314, -114, 1.5 },
    { "green", 291.5, -49 }, { "green", 325, -50 }, { "blossom", 278, -50, 1.2 }, { "lilac", 346, -70, 1.1 },
} do
    tree(table.unpack(t))
end

-- Whether paths, water, buildings and things all keep further than `clear` metres from the point.
local function has_room(x, z, clear)
    if plan.to_building(x, z) <= clear or plan.to_area(plan.garden, x, z) <= clear then return false end
    local column, row = square_at(x, z)
    for near_column = column - 1, column + 1 do
        for near_row = row - 1, row + 1 do
            for _, other in ipairs(taken[square_key(near_column, near_row)] or {}) do
                if plan.to_area(other, x, z) <= clear then return false end
            end
        end
    end
    return plan.to_water(x, z) - .9 > clear and plan.to_path(x, z) > clear
end

local function on_ring(angle, out) return plan.edge.x + out * plan.edge.wide * sin(angle), plan.edge.z + out * plan.edge.deep * cos(angle) end

local function scatter(tries, inner, outer, room, make)
    for _ = 1, tries do
        local x, z = on_ring(random(0, 360), math.sqrt(random(inner ^ 2, outer ^ 2)))
        if has_room(x, z, room) then make(x, z) end
    end
end

local function in_the_open(x, z) return plan.to_area(plan.yard, x, z) < 1.5 or plan.to_area(meadow, x, z) < 0 end

local TREES = { "blossom", "blossom", "blossom", "lilac", "green", "green", "pine" }
scatter(110, .62, .96, 3.6, function(x, z) if not in_the_open(x, z) then tree(pick(TREES), x, z) end end)
scatter(150, 1.05, 1.38, 3.4, function(x, z) tree(pick(TREES), x, z, random(1.15, 1.7), "Outskirts") end)
scatter(190, .2, .98, 1.3, function(x, z)
    if in_the_open(x, z) then return end
    put(pick { "bush", "bush", "bush_rose", "bush_rose", "bush_daisy", "rock" }, x, z, random(0, 360), { scale = random(.8, 1.3), group = "Trees" })
end)
scatter(45, .55, .98, .2, function(x, z) plant("toadstools", x, z) end)
scatter(330, 0, .98, .5, function(x, z)
    local kind = pick(FLOWERS)
    for _ = 1, 3 do
        local px, pz = x + random(-1.4, 1.4), z + random(-1.4, 1.4)
        if has_room(px, pz, .3) then plant(kind, px, pz) end
    end
end)
for _, path in ipairs(plan.paths) do
    for i = 2, #path do
        local a, b = path[i - 1], path[i]
        local across = heading(a[1], a[2], b) + 90
        for _ = 1, math.floor(plan.to_point(a, b[1], b[2]) * .5 + random(0, 1)) do
            local t, out = random(0, 1), pick { -1, 1 } * (path.width / 2 + random(.7, 1.1))
            local x, z = a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t
            local border_x, border_z = x + out * sin(across), z + out * cos(across)
            if has_room(border_x, border_z, .3) then plant(pick(FLOWERS), border_x, border_z) end
            if random(0, 1) < .55 and plan.to_area(square, x, z) > 1 then
                plant("stepping_stones", x + out * .2 * sin(across), z + out * .2 * cos(across))
            end
        end
    end
end
for _ = 1, 90 do
    local angle, radius = random(0, 360), meadow.radius * math.sqrt(random(0, 1))
    local x, z = meadow[1] + radius * sin(angle), meadow[2] + radius * cos(angle)
    if has_room(x, z, .3) then plant(FLOWERS[math.floor(random(1, 4))], x, z) end
end
for _ = 1, 46 do
    local x, z = random(296, 320), random(-56, -49)
    if plan.to_path(x, z) > .5 then plant(FLOWERS[math.floor(random(1, 4))], x, z) end
end

local boundary = {}
for angle = 0, 360, 5 do boundary[#boundary + 1] = { on_ring(angle, 1) } end
fence("rail_fence", boundary)

-- The distance

local function far(model, x, z, scale) put(model, x, z, random(0, 360), { scale = scale, group = "Distance", shadows = false, clear = 0 }) end

for _ = 1, 110 do
    local x, z = on_ring(random(0, 360), random(1.5, 2.7))
    far(pick { "grove_green", "grove_green", "grove_blossom", "grove_pine" }, x, z, random(.8, 1.25))
end
for region, model in ipairs { false, "grove_pine", false, "grove_green", "grove_gold", "grove_dusk" } do
    local centre = plan.regions[region]
    for _ = 1, model and 28 or 0 do
        local angle, radius = random(0, 360), region == 2 and random(100, 125) or random(0, region == 4 and 25 or 60)
        if region == 2 then angle = random(110, 250) end
        far(model, centre[1] + radius * sin(angle), centre[2] + radius * cos(angle), random(1, 1.5))
    end
end
far("far_city", plan.regions[3][1], plan.regions[3][2], 1.15)
far("far_lighthouse", 440, -190, 2)

-- Things that go round and round: `seconds` for one lap of `path`.

local function lap(x, y, z, wide, deep, bob)
    local path = {}
    for angle = 0, 315, 45 do
        path[#path + 1] = { x + wide * sin(angle) * random(.8, 1.1), y + random(-bob, bob), z + deep * cos(angle) * random(.8, 1.1) }
    end
    return path
end

local ducks = lap(pond[1], plan.water, pond[2] - 1, 4.6, 3.8, 0)
for i, scale in ipairs { 1.4, .75, .75, .75 } do
    village.wanderers[i] = { name = "Pond Duck", model = "village/duck", path = ducks, seconds = 70, start = .5 - i * .022, scale = scale }
end
for _, p in ipairs { { 303, -55 }, { 315, -54.5 }, { 299, -110 }, { 296, -114 }, { 283, -86 }, { 330, -87 }, { 297, -87 }, { 287, -58 } } do
    village.wanderers[#village.wanderers + 1] = { model = "village/butterfly", clip = "Flap", small = true,
        path = lap(p[1], plan.ground + 1.3, p[2], 2.5, 2, .4), seconds = random(14, 20) }
end
village.wanderers[#village.wanderers + 1] = { model = "village/balloon", path = lap(309, 84, -70, 105, 105, 4), seconds = 900, start = .9 }

return village
