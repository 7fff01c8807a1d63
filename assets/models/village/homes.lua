-- The six homes. Each has its door on the +z side, about 2.6 m from its middle.

local s = require "models/lib/scenery"

local LODS = { .35 }

local function walls(w, h, d, color)
    return {
        s.block { w, h, d, on = { 0, 0, 0 }, color = color },
        box { w + .16, 1, d + .16, at = { 0, 0, 0 }, color = "stone" },
        box { .24, h, .24, on = { w / 2 - .06, 0, d / 2 - .06 }, color = "white", mirror = "xz" },
    }
end

local function around_wall(radius, yaw, shapes) return group { rot = yaw, group { shapes, at = { 0, 0, radius } } } end

-- A stone step before a door at (x, z), walked up without a jump.
local function doorstep(x, z) return s.block { 1.5, .16, .55, on = { x, 0, z + .27 }, color = "stone" } end

local function porch(z, color, wall)
    return group { at = { 0, 0, z },
        extrude { outline = arch(1.7, 2.45), depth = 1.4, at = { 0, 0, -.7 }, color = wall },
        s.door(color, {}),
        s.solid { 1.7, 2.4, 1.4, on = { 0, 0, -.7 } },
        doorstep(0, 0),
    }
end

s.model "home_cottage" { lods = LODS,
    walls(6.6, 2.9, 5, "fff3c9"),
    group { at = { 0, 2.9, 0 }, s.roof(6.6, 5, 2.2, "6fc4c0", "fff3c9"), s.roof_shade(6.6, 5, 2.2), s.chimney({ -2, 1, -.7 }, 1.9),
        s.porthole(.35, { at = { 3.3, .8, 0 }, rot = 90, mirror = true }) },
    s.door("rose", { at = { 0, 0, 2.5 } }), doorstep(0, 2.5),
    s.window { 1, 1.1, at = { 2.15, 1.1, 2.5 }, curtain = "blossom", flowers = "white", mirror = true },
    s.window { 1.1, 1.1, at = { 3.3, 1.1, 0 }, rot = 90, shutters = "mint", mirror = true },
    s.window { 1.1, 1.1, at = { 1.5, 1.1, -2.5 }, rot = 180, mirror = true },
}

s.model "home_gable" { lods = LODS,
    walls(5.4, 3.4, 5.2, "dcecff"),
    group { at = { 0, 3.4, 0 }, group { rot = 90, s.roof(5.2, 5.4, 3.2, "9a86dc", "dcecff"), s.roof_shade(5.2, 5.4, 3.2) }, s.chimney({ 1.5, .9, -1 }, 2.2) },
    s.door("butter", { at = { -1.1, 0, 2.6 } }), doorstep(-1.1, 2.6),
    s.awning(2, .8, { "lilac", "white" }, { at = { -1.1, 2.9, 2.6 } }),
    s.window { 1.2, 1.2, at = { 1.35, 1.1, 2.6 }, curtain = "white", flowers = "wood" },
    s.window { .9, 1.3, at = { 0, 3.7, 2.6 }, arched = true, shutters = "blossom", flowers = "white" },
    s.window { 1.1, 1.2, at = { 2.7, 1.2, 0 }, rot = 90, shutters = "lilac", mirror = true },
    s.window { 1.1, 1.2, at = { 0, 1.2, -2.6 }, rot = 180 },
}

s.model "home_toadstool" { lods = LODS,
    lathe { { 2.3, -.4 }, { 2.5, 1.2 }, { 2.2, 2.8 }, { 1.9, 3.6 }, smooth = 2, sides = 18, color = "cream" },
    s.post(2.45, 5),
    group { sides = 22,
        lathe { { 1.8, 3.45 }, { 3.5, 3.15 }, { 3.8, 3.5 }, { 3.2, 4.8 }, { 1.8, 5.8 }, { 0, 6.1 }, smooth = 2, color = "f0788a", crease = 80 },
        paint { color = "white",
            ring(7, 3.35, ball { .55, at = { 0, 4.4, 0 } }),
            group { rot = 30, ring(4, 1.8, ball { .65, at = { 0, 5.75, 0 } }) },
        },
    },
    tube { { 1.6, 5.4, -1 }, { 1.9, 6.2, -1 }, { 1.8, 6.9, -1 }, r = .22, blunt = true, color = "stone" },
    cone { .42, .4, on = { 1.8, 6.9, -1 }, color = "mint", sides = 8 },
    porch(2.6, "mint", "cream"),
    map({ -52, 52, 125, -125 }, function(yaw) return around_wall(2.43, yaw, s.porthole(.42, { at = { 0, 1.6, 0 }, color = "wood" })) end),
}

s.model "home_teapot" { lods = LODS,
    group { sides = 22,
        lathe { { 2, -.3 }, { 2.65, 1 }, { 2.7, 2.3 }, { 2.2, 3.6 }, { 1.5, 4.2 }, smooth = 2, color = "a9e2d6" },
        paint { color = "white", box { 8, .3, 8, at = { 0, 3.35, 0 } }, below(.35) },
    },
    s.post(2.65, 5.4),
    lathe { { 1.75, 4.1 }, { 1.8, 4.3 }, { 1.2, 4.85 }, { .25, 5.15 }, sides = 18, color = "blossom", crease = 60 },
    ball { .42, at = { 0, 5.45, 0 }, color = "butter" },
    tube { { 2.2, 1.7, 0, .7 }, { 3.3, 2.3, 0, .48 }, { 3.7, 3.5, 0, .33 }, { 4.3, 4.1, 0, .28 }, smooth = 3, sides = 10, color = "a9e2d6" },
    -- The spout stands out over her head beside the home: solid, so that the camera comes in before it rather than
    -- look at her through it.
    s.solid { 1.3, 1.1, 1.1, at = { 2.75, 2, 0 }, rot = { 0, 0, 29 } },
    s.solid { 2.1, .7, .7, at = { 3.8, 3.2, 0 }, rot = { 0, 0, 61 } },
    torus { 1.05, .24, at = { -2.9, 2.5, 0 }, rot = { 90, 0, 0 }, sides = 16, color = "blossom" },
    porch(2.8, "rose", "white"),
    map({ -47, 47, 140, -140 }, function(yaw)
        return around_wall(2.7, yaw, s.window { .8, 1.1, at = { 0, 1.3, 0 }, arched = true, flowers = abs(yaw) < 90 and "blossom" })
    end),
}

s.model "home_tower" { lods = LODS,
    cylinder { 2.35, 5.4, on = { 0, -.4, 0 }, top = 2.2, sides = 18, color = "ffe0d0" },
    cylinder { 2.45, 1, sides = 18, color = "stone" },
    cylinder { 2.36, .18, at = { 0, 2.85, 0 }, sides = 18, color = "white" },
    s.post(2.4, 6),
    times(5, function(i)
        local r = 2.95 - (i - 1) * .58
        return cylinder { r, i == 5 and 1.2 or .8, top = i == 5 and 0 or r - .72, on = { 0, 4.8 + (i - 1) * .7, 0 }, sides = 18,
            color = pick({ "7fb2ea", "95c2f2" }, i) }
    end),
    extrude { outline = star(5, .4, .2), at = { 0, 9.05, 0 }, color = "gold" },
    porch(2.6, "sky", "ffe0d0"),
    map({ -55, 55, 180 }, function(yaw) return around_wall(2.3, yaw, s.window { .8, 1.1, at = { 0, 1.2, 0 }, arched = true }) end),
    map({ 0, 100, -100 }, function(yaw)
        return around_wall(2.24, yaw, s.window { .8, 1, at = { 0, 3.5, 0 }, arched = true, flowers = "wood" })
    end),
}

s.model "home_farm" { lods = LODS,
    walls(7, 2.8, 5, "ffd9de"),
    group { at = { 0, 2.8, 0 }, s.roof(7, 5, 2.4, "f2b866", "ffd9de"), s.roof_shade(7, 5, 2.4), s.chimney({ 2.3, 1.2, -.5 }, 1.8, "stone"),
        group { at = { -1.4, .5, 1.3 },
            box { 1.5, 1.2, 1.8, on = { 0, 0, 0 }, color = "cream" },
            group { at = { 0, 1.2, -.1 }, rot = 90, scale = .5, s.roof(4, 3, 1.3, "f2b866", "cream") },
            s.porthole(.32, { at = { 0, .8, .9 } }),
        },
    },
    s.door("leaf", { at = { 0, 0, 2.5 } }), doorstep(0, 2.5),
    s.window { 1, 1.1, at = { 2.3, 1.1, 2.5 }, curtain = "butter", flowers = "wood", mirror = true },
    s.window { 1.1, 1.1, at = { 3.5, 1.1, 0 }, rot = 90, shutters = "white", mirror = true },
    s.window { 1.1, 1.1, at = { 0, 1.1, -2.5 }, rot = 180 },
    s.barrel { 4.05, 0, 1.7 },
}

s.model "windmill" { lods = LODS,
    clips = { clip "Turn" { length = 16, fps = 2, loop = true, pose = function(_, p, phase) p.Sails.rot = { 0, 0, 360 * phase } end } },
    cylinder { 2.5, 8, top = 1.6, on = { 0, -1, 0 }, color = "cream", sides = 14 },
    cylinder { 2.55, 1.6, top = 2.4, at = { 0, -.2, 0 }, color = "stone", sides = 14 },
    s.post(2.4, 8),
    lathe { { 2.1, 6.8 }, { 1.8, 8 }, { .9, 8.9 }, { 0, 9.3 }, sides = 14, color = "rose" },
    porch(2.6, "lilac", "cream"),
    s.porthole(.35, { at = { 0, 4, 1.9 }, color = "wood" }),
    limb { { 0, 7.4, 1.5 }, { 0, 7.4, 2.6 }, .2, color = "wood" },
    part "Sails" { at = { 0, 7.4, 2.65 },
        ball { .36, color = "butter" },
        times(4, function(i)
            return group { rot = { 0, 0, 90 * i + 20 },
                box { .14, 4.4, .14, on = { 0, 0, 0 }, color = "wood" },
                row(4, { .55, 1.4, 0 }, { .55, 3.95, 0 }, function(j) return box { 1, .85, .05, color = pick({ "white", "blossom" }, j) } end),
            }
        end),
    },
}
