-- The one terrain: Heart Village on its plateau, and the other five regions around it.

require "models/lib/maths"
local plan = require "world/plan"

local SEA_BED = -18
-- x, z, height and radius.
local PEAKS = {
    { 322, 175, 128, 105 }, { 240, 165, 98, 85 }, { 392, 135, 96, 78 }, { 272, 92, 46, 58 }, { 362, 70, 34, 50 },
    { 445, 40, 44, 60 }, { 160, 140, 48, 75 },
}

local function wild_height(x, z)
    local height = 24 + 13 * noise(x / 90, z / 90) + 4 * noise(x / 33, z / 33, 3.3)
    local rise = 0
    for _, peak in ipairs(PEAKS) do
        local near = 1 - plan.to_point(peak, x, z) / peak[4]
        if near > 0 then
            local spurs = 1 + .45 * (1 - near) * noise(x / 27, z / 27, 7.7)
            rise = max(rise, peak[3] * lerp(near, smoothstep(0, 1, near), .55) * spurs)
        end
    end
    height = height + rise
    local shore = sqrt(((x - 226) / 318) ^ 2 + ((z + 30) / 308) ^ 2) + .06 * noise(x / 70, z / 70, 5.5)
    return lerp(height, SEA_BED, smoothstep(.78, 1, shore))
end

local function village_height(x, z)
    local built = min(plan.to_building(x, z), plan.to_path(x, z), plan.to_water(x, z) - 2,
        plan.to_area(plan.yard, x, z), plan.to_area(plan.garden, x, z))
    local height = plan.ground + smoothstep(.5, 6, built) * (.25 + .5 * noise(x / 11, z / 11))
        + 1.8 * smoothstep(11, 4, plan.to_point(plan.knoll, x, z)) * smoothstep(3, 7, plan.to_line(plan.stream, x, z))
    local pond = plan.to_area(plan.pond, x, z) + .7 * noise(x / 6, z / 6, 2.2)
    return height - max(2.9 * smoothstep(2.4, -5.8, pond), 1.05 * smoothstep(3.2, .6, plan.to_line(plan.stream, x, z)))
end

local function height(x, z)
    local out = plan.outwards(x, z)
    if out > 3.2 then return wild_height(x, z) end
    local plateau = out < 1.3 and lerp(village_height(x, z), plan.ground, smoothstep(1.05, 1.3, out)) or plan.ground
    local hills = smoothstep(1.02, 1.75, out) * max(5 + 15 * noise(x / 38, z / 38, 9.1), 0)
    return lerp(plateau + hills, wild_height(x, z), smoothstep(1.6, 3.2, out))
end

local function region(x, z)
    local nearest, least = 0, math.huge
    for i, centre in ipairs(plan.regions) do
        local distance = plan.to_point(centre, x, z)
        if distance < least then nearest, least = i - 1, distance end
    end
    return nearest
end

-- A share that falls from 1 to 0 across the edge of a shape.
local function inside(distance) return .5 - distance / 1.2 end

local function floor_of(building, width, depth, x, z)
    if building[4] % 180 ~= 0 then width, depth = depth, width end
    return inside(plan.to_area({ building[2], building[3], width = width, depth = depth }, x, z))
end

local function cover(x, z, y, slope)
    if plan.outwards(x, z) < 1.1 then
        local floors = max(floor_of(plan.cafe, 12.4, 10.4, x, z), floor_of(plan.shops.general, 7.4, 6.4, x, z),
            floor_of(plan.shops.clothes, 7.4, 6.4, x, z))
        return {
            { "grass", 1 },
            { "path", max(floors, inside(plan.to_path(x, z) + .25 * noise(x / 2.5, z / 2.5))) },
            { "sand", smoothstep(plan.water + .5, plan.water + .05, y) },
            { "paving", inside(plan.to_area(plan.square, x, z)) },
            { "soil", inside(plan.to_area(plan.garden, x, z) + .7) },
        }
    end
    local wobble = noise(x / 18, z / 18, 1.5)
    return {
        { "grass", 1 },
        { "golden grass", smoothstep(85, 65, plan.to_point(plan.regions[5], x, z) + 25 * wobble) },
        { "rock", smoothstep(70, 82, y + 16 * wobble + slope / 5) },
        { "snow", smoothstep(100, 106, y + 20 * wobble) },
        { "sand", smoothstep(plan.sea + 5, plan.sea + 2, y) },
    }
end

local function layer(name, color) return { name = name, color = rgb(color) } end

return {
    origin = { -99, SEA_BED, -344 },
    size = { 651, 200, 629 },
    height = height,
    height_step = 1,
    -- Blades of grass grow on the third layer, and digging paints the second: src/game/layers.h numbers them.
    layers = {
        layer("rock", "b9b0e0"), layer("path", "path"), layer("grass", "grass"), layer("paving", "ecd5d2"),
        layer("sand", "fbeec9"), layer("soil", "c39a80"), layer("snow", "fdfaff"), layer("golden grass", "ecd982"),
    },
    cover = cover,
    cover_step = .5,
    detailed = { 248, -132, 370, -24 },
    region = region,
    region_step = 3,
}
