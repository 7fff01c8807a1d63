-- The ground plan of the island and of Heart Village, which both the terrain and the placements follow.
-- Points are { x, z }; x runs east and z north.

local plan = {
    ground = 48.5,
    water = 47.9,
    sea = -7.68,
    edge = { x = 309, z = -78, wide = 54, deep = 48 },
    square = { 308, -75, radius = 9 },
    pond = { 346, -90, radius = 9 },
    yard = { 308, -46.5, width = 26, depth = 23 },
    garden = { 282, -86, width = 10, depth = 8 },
    meadow = { 299, -112, radius = 10 },
    knoll = { 277, -109 },
    bridge = { 308, -97 },
}

-- In the order of their numbers on the region map, from 0.
plan.regions = {
    { 309, -78, name = "Heart Village" },
    { 320, 130, name = "Vuvevuro Mountains" },
    { 120, -50, name = "Cutie City" },
    { 430, -200, name = "Clover Coast" },
    { 210, -220, name = "Golden Grove" },
    { 120, 120, name = "Witching Woods" },
}

-- Model, x, z, yaw, and the radius that plants keep clear.
plan.cafe = { "cafe", 308, -43.4, 180, 8.4 }
plan.shops = {
    general = { "shop_general", 291, -74, 90, 5.4, walk_in = true },
    clothes = { "shop_clothes", 325, -74, 270, 5.4, walk_in = true },
    potion = { "stall_potion", 317.5, -84, -45, 3.2 },
    flower = { "stall_flower", 299, -84, 45, 3.2 },
    oliver = { "stall_oliver", 316.5, -66, 222, 3.2 },
}
plan.homes = {
    { "home_cottage", 285, -53, 180, 4.8 },
    { "home_toadstool", 272, -57, 135, 4 },
    { "home_farm", 269, -76, 90, 5 },
    { "home_teapot", 332, -53, 180, 4.2 },
    { "home_gable", 345, -59, 225, 4.5 },
    { "home_tower", 326, -110, -60, 3.8 },
}
plan.windmill = { "windmill", 277, -109, 50, 4 }

local function rounded(points)
    for _ = 1, 2 do
        local finer = { points[1], width = points.width }
        for i = 2, #points do
            local a, b = points[i - 1], points[i]
            for _, t in ipairs { .25, .75 } do finer[#finer + 1] = { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t } end
        end
        finer[#finer + 1] = points[#points]
        points = finer
    end
    local box = { math.huge, math.huge, -math.huge, -math.huge }
    for _, p in ipairs(points) do
        box = { math.min(box[1], p[1]), math.min(box[2], p[2]), math.max(box[3], p[1]), math.max(box[4], p[2]) }
    end
    points.box = box
    return points
end

plan.stream_nodes = { { 264, -95 }, { 275, -97.5 }, { 287, -99 }, { 298, -96.5 }, { 308, -97 }, { 318, -97.5 }, { 328, -99 }, { 338, -95 } }
plan.stream = rounded(plan.stream_nodes)

plan.paths = {
    rounded { { 308, -49 }, { 308, -58 }, { 308, -67 }, width = 2.9 },
    rounded { { 308, -61 }, { 296, -61.5 }, { 285, -60 }, { 278, -63 }, { 277, -72 }, { 279, -80 }, { 290, -81 }, { 300, -79 }, width = 2.5 },
    rounded { { 308, -61 }, { 320, -61 }, { 332, -60 }, { 338, -66 }, { 336, -76 }, { 331, -82 }, { 322, -80.5 }, { 316, -79 }, width = 2.5 },
    rounded { { 308, -83 }, { 308, -93 }, width = 2.8 },
    rounded { { 308, -101 }, { 309, -105 }, { 316, -106 }, { 323, -108.5 }, width = 2.2 },
    rounded { { 308, -102.5 }, { 298, -102.5 }, { 288, -104.5 }, { 283, -104.5 }, { 279.5, -107 }, width = 1.7 },
    rounded { { 298.5, -56.5 }, { 298.5, -61.4 }, width = 1.7 },
    rounded { { 317.5, -56.5 }, { 317.5, -61 }, width = 1.7 },
    rounded { { 285, -60 }, { 285, -56 }, width = 1.7 },
    rounded { { 278, -63 }, { 274, -59 }, width = 1.7 },
    rounded { { 278, -76 }, { 272, -76 }, width = 1.7 },
    rounded { { 332, -60 }, { 332, -56 }, width = 1.7 },
    rounded { { 337, -64.5 }, { 341, -63.5 }, { 343.6, -60.5 }, width = 1.7 },
    rounded { { 336, -75 }, { 342, -75.5 }, { 346, -77 }, { 346, -80 }, width = 1.8 },
    rounded { { 282, -81 }, { 282, -83 }, width = 1.6 },
    rounded { { 294, -74 }, { 300, -74 }, width = 5 },
    rounded { { 316, -74 }, { 322, -74 }, width = 5 },
}

local FAR = 8 -- lines further off than this are not measured exactly

-- The village asks these many thousand times as it is laid out, so they are written for speed.
local sqrt = math.sqrt

function plan.to_point(p, x, z)
    local dx, dz = x - p[1], z - p[2]
    return sqrt(dx * dx + dz * dz)
end

function plan.to_line(line, x, z)
    local box, nearest = line.box, FAR * FAR
    if x < box[1] - FAR or z < box[2] - FAR or x > box[3] + FAR or z > box[4] + FAR then return FAR end
    local a = line[1]
    for i = 2, #line do
        local b = line[i]
        local ax, az = a[1], a[2]
        local dx, dz, px, pz = b[1] - ax, b[2] - az, x - ax, z - az
        local t = (px * dx + pz * dz) / (dx * dx + dz * dz)
        t = t < 0 and 0 or t > 1 and 1 or t
        local ex, ez = px - dx * t, pz - dz * t
        local squared = ex * ex + ez * ez
        if squared < nearest then nearest = squared end
        a = b
    end
    return sqrt(nearest)
end

-- These are negative inside.

function plan.to_area(area, x, z)
    if area.radius then return plan.to_point(area, x, z) - area.radius end
    return math.max(math.abs(x - area[1]) - area.width / 2, math.abs(z - area[2]) - area.depth / 2)
end

function plan.to_path(x, z)
    local nearest, paths = plan.to_area(plan.square, x, z) - .8, plan.paths
    for i = 1, #paths do
        local path = paths[i]
        local distance = plan.to_line(path, x, z) - path.width / 2
        if distance < nearest then nearest = distance end
    end
    return nearest
end

function plan.to_water(x, z) return math.min(plan.to_area(plan.pond, x, z), plan.to_line(plan.stream, x, z) - 1.8) end

local buildings = { plan.cafe, plan.windmill, table.unpack(plan.homes) }
for _, shop in pairs(plan.shops) do buildings[#buildings + 1] = shop end

function plan.to_building(x, z)
    local nearest = math.huge
    for i = 1, #buildings do
        local b = buildings[i]
        local dx, dz = x - b[2], z - b[3]
        local distance = sqrt(dx * dx + dz * dz) - b[5]
        if distance < nearest then nearest = distance end
    end
    return nearest
end

-- 0 in the middle of the village and 1 on its edge.
function plan.outwards(x, z) return math.sqrt(((x - plan.edge.x) / plan.edge.wide) ^ 2 + ((z - plan.edge.z) / plan.edge.deep) ^ 2) end

-- A point given in a building's own space, in which its door faces +z.
function plan.beside(building, right, forward)
    local sin, cos = math.sin(math.rad(building[4])), math.cos(math.rad(building[4]))
    return building[2] + right * cos + forward * sin, building[3] - right * sin + forward * cos
end

return plan
