-- Furniture is one mesh whose colours are texels of the palette, so that the player can change them.
-- Pieces stand on the origin and face +z; wall pieces hang in front of the plane z = 0.

local palette_picture = require "images/lib/palette"
local scenery = require "models/lib/scenery"

local furniture = { seat_height = .42, table_height = .68, mattress_height = .44 }

local pointers = {}

local function pointer_to(color)
    local x, y = palette_picture.nearest(table.unpack(rgb(color)))
    local key = y * palette_picture.width + x
    pointers[key] = pointers[key] or function() return (x + .5) / palette_picture.width, (y + .5) / palette_picture.height end
    return pointers[key]
end

local function point_into_palette(shape)
    if shape.color then shape.uv, shape.color = pointer_to(shape.color), nil end
    for key, child in next, shape do
        if type(key) == "number" and type(child) == "table" then point_into_palette(child) end
    end
    return shape
end

function furniture.model(name)
    return function(t)
        model(name) { tris = 800, lods = { .3, .1 }, materials = { Furniture = { texture = "palette" } },
            group { material = "Furniture", point_into_palette(t) } }
    end
end

-- Markers. Without a `solid`, a piece fills the box around it.

function furniture.solid(width, height, depth, z)
    return part "Solid" { at = { 0, height / 2, z or 0 }, scale = { width, height, depth } }
end

-- Where the hips go: within a quarter metre of the front, so that the knees pass it and the shins hang clear.
function furniture.seat(x, z) return part "Seat" { at = { x or 0, furniture.seat_height, z or .03 } } end
function furniture.sleeper() return part "Sleeper" { at = { 0, furniture.mattress_height + .04, .05 } } end
function furniture.light(at) return part "Light" { at = at } end
-- Where an animal comes to play one of its states.
function furniture.zone(state, z) return part("Zone " .. state) { at = { 0, 0, z or 0 } } end
-- The top of a round platform, `across` wide, that small animals leap onto from the floor in front of it.
function furniture.perch(x, height, across) return part "Perch" { at = { x, height, 0 }, scale = { across, 1, across } } end

-- Shapes

function furniture.legs(width, depth, height, radius, color)
    return cylinder { radius * .7, height, top = radius, on = { width / 2, 0, depth / 2 }, mirror = "xz", sides = 6, color = color }
end

-- An outline laid flat, its top at height `y`; the outline's up is the back. A thin one has no edge to draw a line on.
function furniture.slab(outline, y, thickness, color, round)
    if thickness < .015 then return scenery.decal(outline, { at = { 0, y, 0 }, rot = { -90, 0, 0 }, color = color }) end
    return extrude { outline = outline, depth = thickness, round = round, at = { 0, y - thickness / 2, 0 },
        rot = { -90, 0, 0 }, color = color }
end

function furniture.scallops(count, radius, depth)
    return times(count * 4, function(i)
        local angle, r = 90 * i / count, radius - depth * (1 - sqrt(abs(sin(45 * i))))
        return { r * sin(angle), r * cos(angle) }
    end)
end

function furniture.dot(radius, t)
    return extrude(with({ outline = circle(radius, 8), depth = .012 }, t))
end

-- Two eyes, cheeks and a smile on an upright surface.
function furniture.face(size, t)
    return group(with(t, { scale = size,
        furniture.dot(.09, { at = { .36, .05, 0 }, scale = { 1, 1.25, 6 }, color = "ink", mirror = true }),
        furniture.dot(.1, { at = { .6, -.15, -.02 }, scale = { 1.2, .7, 6 }, color = "rose", mirror = true }),
        tube { { -.13, -.08, .02 }, { -.06, -.16, .02 }, { .06, -.16, .02 }, { .13, -.08, .02 }, r = .03, sides = 3, blunt = true, color = "ink" },
    }))
end

-- A paw's pads, upright.
function furniture.beans(size, color, t)
    return group(with(t, { scale = size, color = color,
        extrude { outline = heart(.62), depth = .08, rot = { 0, 0, 180 }, at = { 0, -.16, 0 } },
        furniture.dot(.12, { at = { .14, .33, 0 }, scale = { 1, 1.3, 7 }, mirror = true }),
        furniture.dot(.11, { at = { .4, .12, 0 }, scale = { 1, 1.3, 7 }, rot = { 0, 0, -25 }, mirror = true }),
    }))
end

function furniture.ear(size, color, inner, t)
    return group(with(t, { scale = size,
        extrude { { -.5, 0 }, { .5, 0 }, { .1, .9 }, { -.1, .9 }, depth = .35, color = color },
        extrude { { -.26, .15 }, { .26, .15 }, { 0, .68 }, depth = .06, at = { 0, 0, .17 }, color = inner },
    }))
end

-- A box that stops her besides the piece's solid, and comes and goes with it.
function furniture.guard(width, height, depth, z)
    return part "Guard" { at = { 0, height / 2, z or 0 }, scale = { width, height, depth } }
end

-- Higher than her highest jump: stood on the bedding, she keeps clear of the boards and posts at its ends.
local BED_GUARD_HEIGHT, BED_GUARD_DEPTH = 1.2, .12

-- A mattress with its pillow at the back, and a blanket.
function furniture.bedding(blanket, trim)
    local top = furniture.mattress_height
    return {
        box { 1.12, .2, 1.9, round = .06, at = { 0, top - .1, 0 }, color = "white" },
        ball { .36, .085, .2, at = { 0, top + .03, -.68 }, color = "white", sides = 8 },
        box { 1.2, .22, 1.25, round = .07, at = { 0, top - .075, .35 }, color = blanket },
        box { 1.22, .1, .2, round = .04, at = { 0, top, -.25 }, color = trim },
        furniture.solid(1.25, top + .03, 2), furniture.sleeper(),
        furniture.guard(1.25, BED_GUARD_HEIGHT, BED_GUARD_DEPTH, 1 - BED_GUARD_DEPTH / 2),
        furniture.guard(1.25, BED_GUARD_HEIGHT, BED_GUARD_DEPTH, BED_GUARD_DEPTH / 2 - 1),
    }
end

function furniture.pot(radius, height, color, rim)
    return {
        cylinder { radius * .72, height, top = radius, on = { 0, 0, 0 }, color = color, sides = 10 },
        cylinder { radius * 1.1, height * .2, on = { 0, height * .85, 0 }, color = rim or color, sides = 10 },
        cylinder { radius * .9, .01, on = { 0, height * 1.05, 0 }, color = "cocoa", sides = 8 },
    }
end

function furniture.blossom(radius, color, t)
    return group(with(t, {
        extrude { outline = furniture.scallops(5, radius, radius * .45), depth = radius * .2, color = color },
        furniture.dot(radius * .3, { at = { 0, 0, radius * .12 }, color = "butter" }),
    }))
end

return furniture
