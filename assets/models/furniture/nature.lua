-- The sets Flower, Succulent, Garden, Lilypad, Mushroom and Water.

local f = require "models/lib/furniture"
local SEAT, TABLE = f.seat_height, f.table_height
local CLAY, SAGE, POND = "e89a7a", "8fd0a0", "8fd8f0"

local function stalk(height)
    return {
        lathe { { .24, 0 }, { .2, .04 }, { .06, .09 }, { .045, height }, sides = 8, color = "leaf" },
        ball { .16, .025, .07, at = { .16, height * .42, 0 }, rot = { 0, 0, 32 }, mirror = true, sides = 6, color = "leaf" },
    }
end

-- Petals that stand round the back of a seat.
local function petals(angles, radius, size, lean, color, y)
    return map(angles, function(angle)
        local s = size * (1 - abs(angle) / 260)
        return group { rot = angle, ball { s * .55, s, .045, at = { 0, y + s * .7, -radius }, rot = { -lean, 0, 0 }, sides = 8, color = color } }
    end)
end

f.model "flower_chair" {
    stalk(.3),
    lathe { { .05, .22 }, { .24, .28 }, { .31, .38 }, sides = 10, color = "rose" },
    ball { .27, .06, .27, at = { 0, SEAT - .05, 0 }, color = "butter" },
    petals({ -88, -44, 0, 44, 88 }, .3, .3, 10, "rose", .34),
    f.seat(0, .07),
}

f.model "flower_table" {
    stalk(TABLE - .04),
    ring(9, .33, ball { .13, .03, .21, at = { 0, TABLE - .035, 0 }, sides = 7, color = "white" }),
    cylinder { .22, .07, round = .025, at = { 0, TABLE - .035, 0 }, color = "butter" },
}

-- Big enough to read as a vase of flowers on the floor as well as on a table.
local VASE_SCALE = 1.5

f.model "flower_vase" {
    group { scale = VASE_SCALE,
        lathe { { .05, 0 }, { .09, .06 }, { .08, .13 }, { .035, .19 }, { .05, .22 }, sides = 8, color = "sky" },
        times(3, function(i)
            local tip = { 0, .32 + i * .03, .07 }
            return group { rot = 120 * i, tube { { 0, .18, 0 }, tip, r = .008, sides = 3, blunt = true, color = "leaf" },
                f.blossom(.075, pick({ "rose", "white", "lilac" }, i), { at = tip, rot = { -45, 0, 0 } }) }
        end),
    },
}

f.model "flower_carpet" {
    f.slab(f.scallops(8, 1.05, .22), .012, .012, "blossom"), f.slab(f.scallops(8, .72, .16), .016, .012, "white"),
    f.slab(circle(.3, 14), .02, .012, "butter"),
}

local function rosette(size, color, t)
    return group(with(t, { scale = size, color = color,
        ring(6, .5, ball { .3, .13, .5, rot = { -25, 0, 0 }, at = { 0, .15, 0 }, sides = 5 }),
        group { rot = 30, ring(3, .2, ball { .25, .13, .4, rot = { -60, 0, 0 }, at = { 0, .4, 0 }, sides = 5 }) },
    }))
end

local function cactus(height, radius)
    return { color = SAGE,
        limb { { 0, 0, 0 }, { 0, height - radius, 0 }, radius, sides = 8 },
        tube { { 0, height * .35, 0 }, { radius * 1.9, height * .38, 0 }, { radius * 2.1, height * .68, 0 }, r = radius * .5, sides = 6 },
        tube { { 0, height * .25, 0 }, { -radius * 1.9, height * .28, 0 }, { -radius * 2.1, height * .5, 0 }, r = radius * .5, sides = 6 },
    }
end

f.model "succulent_chair" {
    f.pot(.28, .33, CLAY),
    ball { .27, .07, .27, at = { 0, SEAT - .06, 0 }, color = "cream" },
    group { at = { 0, .4, -.28 }, scale = { 1, 1, .55 }, group(cactus(.6, .15)) },
    f.blossom(.08, "rose", { at = { .07, .98, -.23 } }),
    f.solid(.62, .95, .66), f.seat(0, .1),
}

-- As big beside her as the shop shows it beside the other plants, and still small enough for a shelf.
local POT_SCALE = 1.6

f.model "succulent_pot" {
    group { scale = POT_SCALE,
        f.pot(.12, .15, "white"), f.face(.09, { at = { 0, .075, .103 } }), rosette(.17, "mint", { at = { 0, .16, 0 } }),
    },
}

f.model "succulent_cactus" {
    f.pot(.24, .32, CLAY), group { at = { 0, .32, 0 }, group(cactus(.95, .15)) },
    f.face(.13, { at = { 0, 1, .145 } }), f.blossom(.1, "blossom", { at = { .07, 1.26, .04 }, rot = { -40, 20, 0 } }),
    f.solid(.52, 1.25, .52),
}

f.model "succulent_wall_shelf" { group { at = { 0, 1.45, .12 },
    box { .9, .04, .24, color = "honey" },
    tube { { -.42, 0, 0 }, { 0, .55, -.1 }, { .42, 0, 0 }, r = .01, sides = 3, color = "white" },
    group { at = { -.2, .02, 0 }, f.pot(.09, .11, CLAY), rosette(.12, "lilac", { at = { 0, .12, 0 } }) },
    group { at = { .17, .02, 0 }, f.pot(.09, .12, "white"), ball { .075, .11, .075, at = { 0, .19, 0 }, sides = 6, color = SAGE } },
} }

f.model "garden_bench" {
    row(3, { 0, SEAT - .025, -.14 }, { 0, SEAT - .025, .18 }, box { 1.45, .05, .14, color = "mint" }),
    row(7, { -.57, 0, -.25 }, { .57, 0, -.25 }, function(_, t)
        return extrude { outline = arch(.14, .4 + .14 * sin(180 * t), 4), depth = .035, at = { 0, SEAT, 0 }, color = "mint" }
    end),
    box { 1.4, .06, .03, at = { 0, .6, -.28 }, color = "white" },
    group { mirror = true, color = "white",
        tube { { .72, 0, .24 }, { .72, .52, .24 }, { .72, .62, .12 }, { .72, .62, -.26 }, { .72, 0, -.28 }, r = .035, sides = 5, blunt = true },
        box { .05, .05, .5, at = { .7, SEAT - .07, 0 } } },
    f.blossom(.08, "blossom", { at = { 0, .82, -.22 } }),
    f.seat(-.35, .08), f.seat(.35, .08),
}

f.model "garden_chair" {
    f.legs(.36, .34, SEAT - .04, .022, "white"),
    cylinder { .26, .06, round = .025, at = { 0, SEAT - .03, 0 }, color = "mint" },
    tube { { -.2, .38, -.18 }, { -.24, .7, -.24 }, { 0, .92, -.26 }, { .24, .7, -.24 }, { .2, .38, -.18 }, r = .022, smooth = 3, sides = 5, color = "white" },
    tube { { 0, .4, -.22 }, { 0, .9, -.26 }, r = .012, sides = 4, color = "leaf" },
    ball { .08, .035, .012, at = { .07, .56, -.235 }, rot = { 0, 0, 30 }, mirror = true, sides = 6, color = "leaf" },
    f.blossom(.11, "blossom", { at = { 0, .73, -.23 } }),
    f.seat(),
}

f.model "garden_parasol_table" {
    cylinder { .25, .06, round = .025, on = { 0, 0, 0 }, color = "white" },
    cylinder { .028, 2.3, on = { 0, 0, 0 }, sides = 6, color = "white" },
    cylinder { .52, .05, round = .02, at = { 0, TABLE - .025, 0 }, sides = 14, color = "mint" },
    ring(10, 0, function(i)
        local rim = { { 0, 2.3, 0 }, { -.34, 1.92, 1.04 }, { .34, 1.92, 1.04 }, { .2, 1.8, 1.06 }, { -.2, 1.8, 1.06 } }
        local faces = { { 1, 2, 3 }, { 2, 5, 4, 3 } }
        return group { color = pick({ "blossom", "white" }, i),
            mesh { positions = rim, triangles = faces },
            mesh { positions = rim, triangles = { { 3, 2, 1 }, { 3, 4, 5, 2 } }, at = { 0, -.01, 0 } } }
    end),
    ball { .06, at = { 0, 2.33, 0 }, sides = 6, color = "rose" },
    f.solid(1, TABLE, 1),
}

f.model "garden_planter" {
    box { 1.2, .3, .45, on = { 0, .03, 0 }, color = "honey" }, f.legs(1.18, .43, .38, .05, "white"),
    ball { .56, .14, .2, at = { 0, .35, 0 }, color = "leaf", sides = 8 },
    row(6, { -.45, .52, .05 }, { .45, .52, .05 }, function(i)
        return f.blossom(.11, pick({ "rose", "white", "lilac" }, i), { at = { 0, i % 2 * .07 - .03, i % 2 * -.12 + .05 }, rot = { -40, 0, 20 * i } })
    end),
}

local function pad(radius, y, thickness, color)
    local outline = times(15, function(_, t) return { radius * sin(16 + 328 * t), -radius * cos(16 + 328 * t) } end)
    outline[#outline + 1] = { 0, -radius * .35 }
    return f.slab(outline, y, thickness, color)
end

local function lotus(size, t)
    return group(with(t, { scale = size,
        ring(6, .5, ball { .3, .12, .55, rot = { -40, 0, 0 }, at = { 0, .3, 0 }, sides = 5, color = "blossom" }),
        ball { .3, at = { 0, .3, 0 }, sides = 6, color = "butter" } }))
end

f.model "lilypad_chair" {
    cylinder { .3, .03, on = { 0, 0, 0 }, color = POND }, cylinder { .05, .36, on = { 0, 0, 0 }, sides = 6, color = "leaf" },
    pad(.33, SEAT, .06, SAGE),
    petals({ -60, -20, 20, 60 }, .31, .25, 20, "white", .38), petals({ -40, 0, 40 }, .26, .29, 8, "blossom", .38),
    f.seat(0, .06),
}

f.model "lilypad_table" {
    cylinder { .36, .03, on = { 0, 0, 0 }, color = POND },
    tube { { 0, 0, 0 }, { .07, .2, 0 }, { -.05, .45, 0 }, { 0, .63, 0 }, r = .045, smooth = 2, blunt = true, color = "leaf" },
    pad(.55, TABLE, .05, SAGE), lotus(.13, { at = { -.3, TABLE, -.25 } }),
    f.solid(1, TABLE, 1),
}

f.model "lilypad_carpet" {
    group { scale = { 1.2, 1, 1 }, f.slab(circle(1, 22), .01, .01, POND) },
    group { at = { -.35, 0, .1 }, rot = 30, pad(.55, .018, .01, SAGE) }, group { at = { .6, 0, -.25 }, rot = 200, pad(.36, .018, .01, "leaf") },
    group { at = { .5, .014, .45 }, scale = { 1, .2, 1 }, f.blossom(.2, "blossom", { rot = { -90, 0, 0 } }) },
}

f.model "lilypad_lamp" { pad(.24, .03, .03, SAGE), lotus(.24, { at = { 0, .02, 0 } }), f.light { 0, .45, 0 } }

local function toadstool(radius, top, dome, color, stem)
    local base = top - dome
    return {
        lathe { { stem * 1.25, 0 }, { stem * 1.2, base * .4 }, { stem * .85, base + .02 }, sides = 10, color = "cream" },
        lathe { { radius * .9, base }, { radius, base + dome * .25 }, { radius * .85, base + dome * .75 }, { radius * .55, top }, sides = 12, color = color },
        ring(6, radius * .915, function(i)
            return f.dot(dome * (.2 + i % 2 * .05), { at = { 0, base + dome * .5, 0 }, scale = { 1.3, 1, 2.5 },
                rot = { -atan(radius * .15, dome * .5), 0, 0 }, color = "white" })
        end),
    }
end

-- A seat, told from the night light at a glance: a stout stem under a broad, low cap that is flat on top.
local STOOL_RADIUS, STOOL_CAP = .32, .1

f.model "mushroom_chair" {
    lathe { { .23, 0 }, { .21, .04 }, { .17, .16 }, { .165, SEAT - STOOL_CAP + .02 }, sides = 12, color = "cream" },
    lathe { { STOOL_RADIUS * .85, SEAT - STOOL_CAP }, { STOOL_RADIUS, SEAT - STOOL_CAP * .55 }, { STOOL_RADIUS * .97, SEAT - STOOL_CAP * .15 },
        { STOOL_RADIUS * .8, SEAT }, { 0, SEAT }, sides = 16, color = "berry" },
    ring(7, STOOL_RADIUS * .96, function(i)
        return f.dot(.032 + i % 2 * .008, { at = { 0, SEAT - STOOL_CAP * .5, 0 }, scale = { 1.4, 1, 1.5 }, color = "white" })
    end),
    ring(5, STOOL_RADIUS * .55, f.dot(.04, { at = { 0, SEAT, 0 }, rot = { -90, 0, 0 }, scale = { 1.2, 1, .5 }, color = "white" })),
    f.face(.13, { at = { 0, .15, .172 } }), f.seat(0, .1),
}

f.model "mushroom_table" {
    toadstool(.56, TABLE, .2, "wood", .15),
    group { at = { .26, 0, .16 }, scale = .4, toadstool(.28, .5, .2, "berry", .1) },
}

f.model "mushroom_lamp" {
    toadstool(.3, 1, .26, "lilac", .06), group { at = { .17, 0, .1 }, rot = { 0, 0, -12 }, toadstool(.16, .5, .15, "mint", .04) },
    f.light { 0, .7, .2 },
}

f.model "mushroom_cat_house" {
    toadstool(.58, .95, .38, "berry", .33),
    extrude { outline = arch(.36, .42), depth = .1, at = { 0, 0, .37 }, color = "cocoa" },
    group { at = { 0, 0, .62 }, f.slab(circle(.24, 10), .02, .02, "leaf") },
    f.solid(.85, .95, .85), f.zone("Sleep", .85),
}

f.model "water_shell_chair" {
    cylinder { .3, .2, top = .2, on = { 0, 0, 0 }, sides = 10, color = POND },
    lathe { { .1, .18 }, { .3, .25 }, { .37, .36 }, sides = 10, color = "ffd8e4" },
    ball { .3, .07, .3, at = { 0, SEAT - .06, 0 }, color = "white" },
    map({ -60, -30, 0, 30, 60 }, function(angle)
        return group { at = { 0, .38, -.3 }, rot = { -10, 0, angle }, scale = { 1, 1, .4 },
            limb { { 0, 0, 0 }, { 0, .44 - abs(angle) / 700, 0 }, .04, .125, sides = 6, color = angle % 60 == 0 and "ffd8e4" or "lilac" } }
    end),
    f.solid(.74, .9, .74), f.seat(0, .14),
}

local function fish(size, color, t)
    return group(with(t, { scale = size, color = color,
        ball { .5, .36, .2, sides = 8 }, extrude { { -.35, 0 }, { -.85, .35 }, { -.75, 0 }, { -.85, -.35 }, depth = .1 },
        f.dot(.06, { at = { .25, .06, 0 }, scale = { 1, 1, 30 }, color = "ink" }) }))
end

f.model "water_fish_tank" {
    f.legs(.8, .3, .12, .04, "white"), box { .96, .4, .44, round = .03, on = { 0, .1, 0 }, color = "white" },
    f.dot(.03, { at = { .08, .32, .22 }, mirror = true, color = "gold" }),
    box { .88, .5, .36, on = { 0, .5, 0 }, color = POND }, box { .9, .07, .38, on = { 0, .5, 0 }, color = "path" },
    box { .94, .05, .42, on = { 0, 1, 0 }, color = "white" },
    fish(.16, "orange", { at = { -.12, .82, .18 } }), fish(.11, "rose", { at = { .18, .7, .18 }, rot = 180 }),
    map({ -.36, .35 }, function(x) return tube { { x, .55, .18 }, { x + .03, .66, .18 }, { x - .02, .76, .18 }, { x + .02, .86, .18 }, r = .02, sides = 4, color = "leaf" } end),
    f.zone("Sit", .7),
}

f.model "water_fountain" {
    lathe { { .7, 0 }, { .76, .26 }, { .72, .32 }, { .62, .32 }, { .6, .2 }, sides = 14, color = "stone" },
    cylinder { .62, .02, at = { 0, .25, 0 }, sides = 14, color = POND },
    lathe { { .14, .2 }, { .09, .5 }, { .32, .64 }, { .33, .7 }, sides = 10, color = "stone" },
    cylinder { .28, .02, at = { 0, .7, 0 }, sides = 10, color = POND },
    fish(.32, "orange", { at = { 0, .94, 0 }, rot = { 0, 0, 80 } }),
    part "Spray" { at = { .03, 1.1, 0 } },
}

f.model "water_wall_ring" { group { at = { 0, 1.75, .08 }, rot = { 90, 0, 0 },
    times(8, function(i) return torus { .26, .08, arc = 45, rot = 45 * i, sides = 16, smooth = 6, color = pick({ "white", "rose" }, i) } end),
} }
