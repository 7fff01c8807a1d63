-- Pieces that the village's buildings and props share. Things for walls face +z from the plane z = 0.

local scenery = {}

scenery.materials = {
    Window = { night_glow = "ffd98c" },
    ["Night Sky"] = { night_glow = "4a55a8" },
    Leaves = { wind = .012, outline = 2 / 3 },
    Petals = { wind = .09, outline = 0 },
    Flat = { outline = 0 },
}
-- Rooms shine a little by themselves: they would otherwise lie in the roof's shade all day.
scenery.indoors = .6
scenery.petals = { "blossom", "white", "butter", "lilac", "rose", "sky" }

-- Markers that the game turns into a box collider, an upright round one, and a light that shines at night.
function scenery.solid(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Solid" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] }, mirror = t.mirror }
end

-- A box collider that the camera passes, for a rack or a mirror in a room: it sees through the thing instead of being
-- pushed up against the player.
function scenery.fitting(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Fitting" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] } }
end

-- A box collider that stops only big animals: one ridden stops with its wool clear of a fence that she walks right up to.
function scenery.mount_stop(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Mount Stop" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] } }
end

-- A box collider that stops her, what she rides and what she throws, but not the townsfolk, nor the camera: the keeper's
-- side of a counter, which the keeper walks into and a shopper keeps out of.
function scenery.keeper_side(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Keeper Side" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] } }
end

function scenery.post(radius, height, on)
    return part "Post" { at = vec(on or {}) + { 0, height / 2, 0 }, scale = { 2 * radius, height, 2 * radius } }
end

-- Unseen: the ground that people and animals keep off, as wide as the thing is drawn at its widest, for a lamp's foot
-- or a planter's rim that stands out past the slim solid that stops her. Their middles keep a body's width further off.
local FOOTPRINT_SINK = .3 -- metres below the thing's foot, for ground that falls away under one side
function scenery.footprint(width, depth, height, on)
    return part "Footprint" { at = vec(on or {}) + { 0, (height - FOOTPRINT_SINK) / 2, 0 },
        scale = { width, height + FOOTPRINT_SINK, depth } }
end

function scenery.light(at) return part "Light" { at = at } end

-- Unseen: what a roof or an awning covers, where no rain falls, down to the ground beneath.
function scenery.shelter(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Shelter" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] } }
end

-- A box that stops only the camera, for what hangs or stands out above the ground, such as a canopy. Shades are made a
-- little larger than the thing, so that the camera stops with it out of the lens.
local SHADE_MARGIN = .05
function scenery.shade(t)
    local at = t.at or vec(t.on or {}) + { 0, t[2] / 2, 0 }
    return part "Shade" { at = at, rot = t.rot, scale = { t[1], t[2], t[3] } }
end

-- One round something, from `bottom` to `top` high: four crossed boxes, whose corners stand out by a twelfth at most.
function scenery.round_shade(radius, bottom, top, on)
    local long, tall = 2 * (radius + SHADE_MARGIN), top - bottom + 2 * SHADE_MARGIN
    local wide = long * sin(22.5) / cos(22.5)
    return times(4, function(i)
        return scenery.shade { long, tall, wide, on = vec(on or {}) + { 0, bottom - SHADE_MARGIN, 0 }, rot = 45 * i }
    end)
end

-- A box that is its own collider.
function scenery.block(t) return { box(t), scenery.solid(t) } end

-- A box set against a wall, without the face that the wall hides; `bottom = false` leaves out its underside too.
function scenery.ledge(t)
    local x, y, z = t[1] / 2, t[2] / 2, t[3] / 2
    local positions = {}
    for i = 0, 7 do positions[i + 1] = { i % 2 == 0 and -x or x, i % 4 < 2 and -y or y, i < 4 and -z or z } end
    local faces = { { 5, 6, 8, 7 }, { 7, 8, 4, 3 }, { 1, 5, 7, 3 }, { 2, 4, 8, 6 } }
    if t.bottom ~= false then faces[#faces + 1] = { 1, 2, 6, 5 } end
    local settings = { positions = positions, triangles = faces, crease = 60 }
    for key, value in pairs(t) do
        if type(key) == "string" and key ~= "bottom" and key ~= "on" then settings[key] = value end
    end
    if t.on then settings.at = vec(t.on) + { 0, y, 0 } end
    return mesh(settings)
end

-- A short round face `depth` thick that faces +z, open at the back unless `back`: a frame set in a wall needs none.
function scenery.disc(radius, depth, t)
    local sides, half = t.sides or 12, depth / 2
    local positions, faces, front = {}, {}, {}
    for i = 1, sides do
        local angle = 360 * (i - .5) / sides
        positions[2 * i - 1] = { radius * cos(angle), radius * sin(angle), half }
        positions[2 * i] = { radius * cos(angle), radius * sin(angle), -half }
        local j = i % sides + 1
        faces[i] = { 2 * i, 2 * j, 2 * j - 1, 2 * i - 1 }
        front[i] = 2 * i - 1
    end
    faces[#faces + 1] = front
    if t.back then
        local back = {}
        for i = sides, 1, -1 do back[#back + 1] = 2 * i end
        faces[#faces + 1] = back
    end
    local settings = { positions = positions, triangles = faces, crease = 60 }
    for key, value in pairs(t) do
        if type(key) == "string" and key ~= "sides" and key ~= "back" then settings[key] = value end
    end
    return mesh(settings)
end

-- A flat shape seen from the front only.
function scenery.decal(outline, t)
    local face, area = {}, 0
    for i, p in ipairs(outline) do
        local q = outline[i % #outline + 1]
        area = area + p[1] * q[2] - q[1] * p[2]
    end
    for i = 1, #outline do face[i] = area > 0 and i or #outline + 1 - i end
    return mesh(with(t or {}, { positions = outline, triangles = { face } }))
end

-- The same, lit as if it lay flat on the ground: small plants then stay bright from every side.
function scenery.sunny(outline, t)
    return scenery.decal(outline, with(t, { normals = map(outline, function() return { 0, 1, .15 } end) }))
end

function scenery.petal_outline(radius)
    local outline = {}
    for petal = 0, 4 do
        for _, p in ipairs { { -36, .5 }, { -18, 1 }, { 18, 1 } } do
            outline[#outline + 1] = { radius * p[2] * sin(72 * petal + p[1]), radius * p[2] * cos(72 * petal + p[1]) }
        end
    end
    return outline
end

local decal = scenery.decal

-- A heart of ten points, for small ones: at a few pixels across it reads as well as the full outline.
function scenery.little_heart(width)
    local half = { { 0, -.48 }, { .3, -.2 }, { .5, .13 }, { .4, .39 }, { .18, .44 }, { 0, .25 } }
    for i = #half - 1, 2, -1 do half[#half + 1] = { -half[i][1], half[i][2] } end
    return map(half, function(p) return { p[1] * width, p[2] * width } end)
end

-- A bloom that faces +z.
function scenery.bloom(radius, color, t)
    return group(with(t or {}, {
        decal(scenery.petal_outline(radius), { color = color }),
        decal(circle(radius * .33, 5), { color = color == "butter" and "orange" or "butter", at = { 0, 0, radius * .12 } }),
    }))
end

-- The same in ten triangles, pointed, for the many small ones in boxes and pots.
function scenery.floret(radius, color, t)
    return group(with(t or {}, {
        decal(star(5, radius * 1.05, radius * .5), { color = color }),
        decal(circle(radius * .36, 4), { color = color == "butter" and "orange" or "butter", at = { 0, 0, radius * .12 } }),
    }))
end

function scenery.flower_box(width, color)
    local count = floor(width / .4)
    return group {
        scenery.ledge { width, .22, .26, at = { 0, 0, .15 }, color = color or "wood" },
        ball { width * .56, .13, .14, at = { 0, .13, .15 }, color = "leaf", sides = 5 },
        group { lod = 0, row(count, { .16 - width / 2, .24, .27 }, { width / 2 - .16, .24, .27 }, function(i)
            return scenery.floret(.11, pick(scenery.petals, i * 2 + count), { rot = { -25, 0, i * 20 }, at = { 0, i % 2 * .05, 0 } })
        end) },
    }
end

-- Placed by the middle of its sill. Takes width, height, at, trim, arched, curtain, shutters, flowers, pane (its
-- material), and through: the thickness of a wall whose far face shows the same frame and sill, or frame = false for
-- that face.
-- How far a window through a wall stands proud of the wall's inner face, in metres: flush, short of the wallpaper's
-- own flicker; and how far its sill stands out of the outer face.
scenery.window_inside_proud = .02
local SILL_OUT = .16
function scenery.window(t)
    local w, h, trim = t[1], t[2], t.trim or "white"
    local function outline(grow)
        if t.arched then return arch(w + 2 * grow, h + grow, 6) end
        return { { -w / 2 - grow, 0 }, { w / 2 + grow, 0 }, { w / 2 + grow, h + grow }, { -w / 2 - grow, h + grow } }
    end
    local through = t.through or 0
    -- Through a wall, frame and sill stand out of its outer face only: inside they end just proud of the wall, which
    -- has its own pane there.
    local inside = through > 0 and through + scenery.window_inside_proud or .06
    return group { at = t.at, rot = t.rot, mirror = t.mirror, color = trim,
        t.frame ~= false and extrude { outline = outline(.09), depth = .06 + inside, at = { 0, 0, (.06 - inside) / 2 } },
        decal(outline(0), { at = { 0, 0, .065 }, color = "a8d8f5", material = t.pane or "Window" }),
        t.frame ~= false and box { w + .32, .09, through > 0 and SILL_OUT + inside or .24, at = { 0, 0, through > 0 and (SILL_OUT - inside) / 2 or .04 } },
        quad { .055, h, on = { 0, 0, .08 } },
        quad { w, .055, at = { 0, h * .55, .08 } },
        decal({ { w * .1, h * .1 }, { w * .2, h * .1 }, { w * .42, h * .42 }, { w * .32, h * .42 } },
            { at = { 0, 0, .07 }, color = "e4f5ff", material = t.pane or "Window", lod = 0 }),
        t.curtain and decal({ { w / 2, h * .2 }, { w / 2, h }, { w * .08, h }, { w * .2, h * .68 }, { w * .4, h * .45 } },
            { at = { 0, 0, .074 }, color = t.curtain, mirror = true, lod = 0 }),
        t.shutters and group { mirror = true, at = { w * .7 + .12, 0, .02 },
            scenery.ledge { w * .4, h, .07, on = { 0, .04, 0 }, color = t.shutters },
            decal(scenery.little_heart(w * .18), { at = { 0, h * .65, .04 }, lod = 0 }),
        },
        t.flowers and group { scenery.flower_box(w + .2, t.flowers), at = { 0, -.2, 0 } },
    }
end

function scenery.porthole(radius, t)
    return group(with(t, {
        scenery.disc(radius + .08, .16, {}),
        decal(circle(radius, 12), { at = { 0, 0, .085 }, color = "a8d8f5", material = "Window" }),
        quad { .045, 2 * radius, at = { 0, 0, .095 } },
        quad { 2 * radius, .045, at = { 0, 0, .095 } },
        color = t.color or "white",
    }))
end

function scenery.lantern(at)
    return group { at = at, color = "plum", sides = 6,
        cylinder { .09, .24, top = .13, color = "fff3c9", material = "Window" },
        cone { .2, .16, on = { 0, .12, 0 } },
        cylinder { .05, .05, top = .11, at = { 0, -.145, 0 } },
        scenery.light { 0, 0, 0 },
    }
end

-- A closed door with its step and lantern.
function scenery.door(color, t)
    return group(with(t, {
        extrude { outline = arch(1.36, 2.2), depth = .2, color = "white" },
        extrude { outline = arch(1.1, 2.07), depth = .26, color = color },
        decal(heart(.36), { at = { 0, 1.55, .135 }, color = "a8d8f5", material = "Window" }),
        row(3, { -.28, .65, .133 }, { .28, .65, .133 }, quad { .02, 1.1, color = darker(color), lod = 0 }),
        ball { .06, at = { -.4, .95, .17 }, color = "gold", sides = 6 },
        cylinder { .95, .12, at = { 0, .01, .1 }, color = "stone" },
        -- Apart from the wall, so that the lantern clears away when the camera comes by it.
        part "Fittings" { box { .05, .05, .4, at = { 1, 2.1, .1 }, color = "plum" }, scenery.lantern { 1, 1.86, .3 } },
    }))
end

local function scalloped(width, height, count, dip)
    local points, step = { { width / 2, 0 }, { -width / 2, 0 } }, width / count
    for i = 0, count - 1 do
        for _, p in ipairs { { 0, 0 }, { .22, 1 }, { .78, 1 } } do
            points[#points + 1] = { (i + p[1]) * step - width / 2, -height - dip * p[2] }
        end
    end
    points[#points + 1] = { width / 2, -height }
    return points
end

local EAVE = .45

-- The pitch, and the length and width of either slope, eaves and all.
local function roof_slope(w, d, rise)
    return atan(rise, d / 2), sqrt(rise ^ 2 + d * d / 4) + EAVE, w + 2 * EAVE
end

-- A tiled roof over walls `w` by `d`, with its ridge along x. It stands on y = 0. `tile` scales the tiles: a big roof
-- can take bigger ones.
function scenery.roof(w, d, rise, color, wall, tile)
    local pitch, slope, width = roof_slope(w, d, rise)
    tile = tile or 1
    local rows = floor(slope / (.85 * tile) + .5)
    return group {
        -- The gables: the roof and the walls hide the rest of the space between them.
        decal({ { -d / 2, 0 }, { d / 2, 0 }, { 0, rise } }, { at = { w / 2, 0, 0 }, rot = 90, color = wall, mirror = true }),
        group { at = { 0, rise + .06, 0 }, rot = { pitch, 0, 0 }, mirror = "z",
            box { width - .04, .14, slope, at = { 0, 0, slope / 2 }, color = color },
            box { .14, .3, slope + .08, at = { width / 2, 0, slope / 2 }, color = "white", mirror = true },
            times(rows, function(i)
                local tiles = { at = { 0, .06, (i - 1) * slope / rows }, rot = { -96, 0, 0 }, crease = 60, lod = 0,
                    color = i % 2 == 0 and lighter(color, .16) or color }
                local outline = scalloped(width - .1, slope / rows, floor(width / (.9 * tile)) + i % 2, .17 * tile)
                -- Each row lies on the one below, so only its top is seen; the eave's row is seen from beneath too.
                -- The tiles darken towards their lower edge, where the row beneath would be in their shade.
                local base, depth = tiles.color, slope / rows + .17
                local shades = map(outline, function(p) return mix(base, darker(base, .22), -p[2] / depth) end)
                if i < rows then
                    return group { at = tiles.at, rot = tiles.rot, lod = 0, decal(outline, { at = { 0, 0, .03 }, colors = shades }) }
                end
                return extrude(with(tiles, { outline = outline, depth = .06 }))
            end),
        },
        limb { { -width / 2, rise + .16, 0 }, { width / 2, rise + .16, 0 }, .17, color = lighter(color, .35) },
        scenery.shelter { width, rise + .3, d + 2 * EAVE * cos(pitch), on = { 0, 0, 0 } },
    }
end

-- Boxes that stop only the camera, along the two slopes of `scenery.roof`, for a roof that never opens: rising over the
-- wall behind her, the camera went up into the tiles and saw nothing else.
function scenery.roof_shade(w, d, rise)
    local pitch, slope, width = roof_slope(w, d, rise)
    return group { at = { 0, rise + .06, 0 }, rot = { pitch, 0, 0 }, mirror = "z",
        scenery.shade { width, .3, slope, at = { 0, -.08, slope / 2 } },
    }
end

-- Hangs from y = 0 and reaches out along z. Each stripe is its top, lip and underside; only the two ends are closed.
function scenery.awning(width, reach, colors, t)
    local count = floor(width / .5 / 2) * 2 + 1
    local stripe, drop = width / count, reach * .42
    local x, tongue = stripe / 2, stripe * .45
    local section = { { 0, 0 }, { reach * .6, -drop * .4 }, { reach, -drop }, { reach, -drop - .05 }, { reach * .58, -drop * .4 - .06 }, { 0, -.06 } }
    local hem = { { x, 0 }, { -x, 0 }, { -x, -tongue * .5 }, { -x * .5, -tongue }, { x * .5, -tongue }, { x, -tongue * .5 } }
    local function at(side, p) return { side, p[2], p[1] } end
    local sheet = { positions = {}, triangles = {} }
    for k = 1, #section - 1 do
        local n = #sheet.positions
        for _, p in ipairs { at(-x, section[k]), at(-x, section[k + 1]), at(x, section[k + 1]), at(x, section[k]) } do
            sheet.positions[#sheet.positions + 1] = p
        end
        sheet.triangles[#sheet.triangles + 1] = { n + 1, n + 2, n + 3, n + 4 }
    end
    local function cap(side, color)
        local faces = times(#section, function(i) return side > 0 and i or #section + 1 - i end)
        return mesh { positions = map(section, function(p) return at(side * width / 2, p) end), triangles = { faces }, color = color }
    end
    return group(with(t, { row(count, { x - width / 2, 0, 0 }, { width / 2 - x, 0, 0 }, function(i)
        return group { color = pick(colors, i),
            mesh(with(sheet, { crease = 48 })),
            decal(hem, { at = { 0, -drop, reach + .015 } }),
        }
    end),
        cap(-1, pick(colors, 1)), cap(1, pick(colors, count)),
        scenery.shade { width + 2 * SHADE_MARGIN, drop + tongue + 2 * SHADE_MARGIN, reach + SHADE_MARGIN,
            at = { 0, -(drop + tongue) / 2, (reach + SHADE_MARGIN) / 2 } },
        scenery.shelter { width, drop + tongue, reach, at = { 0, -(drop + tongue) / 2, reach / 2 } },
    }))
end

function scenery.chimney(on, height, color)
    return group { at = on,
        box { .7, height, .7, on = { 0, 0, 0 }, color = color or "peach" },
        box { .9, .22, .9, on = { 0, height, 0 }, round = .05, color = "white" },
        cylinder { .2, .3, on = { 0, height + .2, 0 }, color = "wood", sides = 8 },
        part "Smoke" { at = { 0, height + .5, 0 } },
    }
end

-- A round board to hang an emblem on. Hung flat on a wall (`on_wall`), it leaves out its back; hung free, it shows
-- the emblem on both faces, so that it reads from either way one comes.
function scenery.sign(radius, color, emblem, t)
    local settings = with(t)
    settings.on_wall = nil
    local function face()
        return group {
            decal(circle(radius * .85, 16), { at = { 0, 0, .065 }, color = "cream" }),
            group { emblem, at = { 0, 0, .09 }, scale = radius },
        }
    end
    return group(with(settings, {
        scenery.disc(radius, .12, { color = color, sides = 16, back = not t.on_wall }),
        face(),
        not t.on_wall and group { rot = { 0, 180, 0 }, face() } or nil,
    }))
end

function scenery.paw(color)
    return group { color = color,
        decal(circle(.33, 10), { at = { 0, -.2, 0 }, scale = { 1.15, .9, 1 } }),
        decal(circle(.13, 8), { at = { .17, .36, 0 }, mirror = true }),
        decal(circle(.12, 8), { at = { .45, .14, 0 }, mirror = true }),
    }
end

function scenery.pot(on, color, size)
    return group { at = on, scale = size,
        lathe { { .14, 0 }, { .2, .26 }, { .23, .27 }, { .23, .33 }, color = "e8a188", sides = 8 },
        ball { .26, .22, .26, at = { 0, .46, 0 }, color = "leaf", sides = 6 },
        group { lod = 0, ring(4, .2, scenery.floret(.09, color, { at = { 0, .6, 0 }, rot = { -45, 0, 0 } })) },
    }
end

function scenery.crate(on, fruit, yaw)
    return group { at = on, rot = yaw,
        scenery.block { .62, .3, .46, on = { 0, 0, 0 }, color = "honey" },
        quad { .5, .04, at = { 0, .15, .232 }, color = "wood", lod = 0 },
        times(6, function(i)
            return ball { .1, at = { (i % 3 - 1) * .18, .33, i > 3 and .1 or -.1 }, color = fruit, sides = 5, crease = 90, lod = 0 }
        end),
    }
end

function scenery.barrel(on)
    return group { at = on, sides = 10,
        lathe { { .28, 0 }, { .36, .28 }, { .36, .52 }, { .28, .8 }, color = "wood" },
        row(2, { 0, .2, 0 }, { 0, .6, 0 }, cylinder { .355, .06, color = "stone" }),
        scenery.post(.35, .8),
    }
end

-- A model with the village's materials.
function scenery.model(name)
    return function(t) model(name)(with({ materials = scenery.materials }, t)) end
end

return scenery
