-- The sets Rad (loud and zigzagged), Spooky (friendly frights), Egg, Citrus and Cloud.

local f = require "models/lib/furniture"
local SEAT, TABLE = f.seat_height, f.table_height
local HOT, TEAL, NIGHT = "ff70b0", "48dcd0", "5a4680"
local BOLT = { { .05, .5 }, { -.3, -.08 }, { -.04, -.08 }, { -.14, -.5 }, { .3, .14 }, { .04, .14 }, { .24, .5 } }

f.model "radio_speaker" {
    box { .66, .36, .22, round = .06, on = { 0, 0, 0 }, color = TEAL },
    group { mirror = true, at = { .19, .16, .11 },
        extrude { outline = circle(.11, 12), depth = .03, color = HOT }, f.dot(.07, { at = { 0, 0, .016 }, color = NIGHT }),
        f.ear(.13, TEAL, HOT, { at = { .03, .19, -.11 } }),
    },
    box { .13, .08, .02, at = { 0, .25, .11 }, color = "butter" },
    row(3, { -.045, .12, .115 }, { .045, .12, .115 }, f.dot(.016, { color = "white" })),
    tube { { -.12, .35, 0 }, { -.1, .45, 0 }, { .1, .45, 0 }, { .12, .35, 0 }, r = .016, sides = 5, color = NIGHT },
    part "Radio" {},
}

f.model "rad_cat_throne" {
    box { .9, .1, .8, on = { 0, 0, 0 }, color = NIGHT }, box { .74, .24, .64, on = { 0, .1, 0 }, color = "gold" },
    box { .58, .12, .56, round = .05, at = { 0, SEAT - .05, .04 }, color = HOT },
    extrude { outline = arch(.8, 1), depth = .1, at = { 0, .3, -.33 }, color = "gold" },
    extrude { outline = arch(.62, .84), depth = .12, at = { 0, .36, -.32 }, color = HOT },
    group { mirror = true,
        f.ear(.34, "gold", HOT, { at = { .25, 1.14, -.33 }, rot = { 0, 0, -26 } }),
        limb { { .36, .52, -.28 }, { .36, .52, .26 }, .06, color = "gold" }, cylinder { .04, .2, on = { .36, .32, .24 }, sides = 6, color = "gold" },
        extrude { { .02, .06 }, { .27, .08 }, { .23, -.05 }, { .07, -.06 }, depth = .02, at = { 0, .98, -.25 }, color = NIGHT },
    },
    box { .1, .025, .02, at = { 0, 1.02, -.25 }, color = NIGHT },
    extrude { outline = BOLT, depth = .1, scale = .2, at = { 0, .22, .32 }, color = TEAL },
    f.seat(0, .17),
}

f.model "rad_chair" {
    tube { { .24, .03, -.25 }, { .24, .03, .25 }, { .24, .34, -.22 }, { .24, .34, .25 }, r = .03, sides = 5, mirror = true, color = "butter" },
    box { .54, .09, .52, round = .035, at = { 0, SEAT - .045, 0 }, color = TEAL },
    extrude { outline = star(5, .36, .21), depth = .08, round = .02, at = { 0, .7, -.27 }, rot = { 0, 0, 8 }, color = HOT },
    extrude { outline = BOLT, depth = .35, scale = .3, at = { 0, .71, -.27 }, color = "butter" },
    f.seat(),
}

f.model "rad_wall_bolt" { group { at = { 0, 1.75, .03 },
    extrude { outline = star(10, .48, .36), depth = .04, color = NIGHT },
    torus { .3, .022, rot = { 90, 0, 0 }, at = { 0, 0, .04 }, color = HOT, sides = 16, smooth = 4 },
    extrude { outline = BOLT, depth = .1, scale = .8, at = { 0, 0, .06 }, color = "butter" },
    f.light { 0, 0, .5 },
} }

f.model "rad_carpet" {
    box { 2.1, .012, 1.5, on = { 0, 0, 0 }, color = HOT }, box { 1.8, .016, 1.2, on = { 0, 0, 0 }, color = "white" },
    times(24, function(i)
        local x, z = (i - 1) % 6, (i - 1) // 6
        return (x + z) % 2 == 0 and quad { .3, .3, rot = { -90, 0, 0 }, at = { (x - 2.5) * .3, .019, (z - 1.5) * .3 }, color = NIGHT } or nil
    end),
}

local function bat(size, t)
    return group(with(t, { scale = size,
        ball { .3, .28, .12, color = NIGHT },
        group { mirror = true,
            extrude { { .2, .1 }, { .6, .4 }, { 1, .1 }, { .98, -.25 }, { .78, -.08 }, { .62, -.28 }, { .46, -.1 }, { .2, -.18 }, depth = .07, color = "plum" },
            f.ear(.26, NIGHT, "blossom", { at = { .15, .18, 0 }, rot = { 0, 0, -15 } }),
            f.dot(.05, { at = { .11, .02, .115 }, color = "butter" }),
            extrude { { .02, -.09 }, { .05, -.17 }, { .08, -.09 }, depth = .02, at = { 0, 0, .11 }, color = "white" },
        },
    }))
end

f.model "spooky_chair" {
    tube { { .17, .36, .17 }, { .23, .22, .23 }, { .18, .08, .18 }, { .25, .02, .25 }, r = .028, sides = 5, mirror = "xz", color = NIGHT },
    cylinder { .27, .11, round = .045, at = { 0, SEAT - .055, 0 }, color = "orange" },
    cylinder { .03, .3, on = { 0, SEAT - .08, -.25 }, sides = 5, color = NIGHT },
    bat(.5, { at = { 0, .76, -.26 } }),
    f.solid(.56, .9, .58), f.seat(),
}

f.model "spooky_table" {
    lathe { { .4, 0 }, { .35, .15 }, { .33, .4 }, { .26, .56 }, { .1, .64 }, color = "white", sides = 12 },
    ring(8, .35, ball { .11, .07, .1, at = { 0, .05, 0 }, color = "white", sides = 6 }),
    ball { .06, .14, .06, at = { .35, .53, .03 }, rot = { 0, 0, -25 }, mirror = true, color = "white", sides = 6 },
    f.face(.27, { at = { 0, .34, .33 } }),
    cylinder { .46, .05, round = .02, at = { 0, TABLE - .025, 0 }, sides = 14, color = "plum" },
}

f.model "spooky_pumpkin_lamp" {
    ring(7, .1, ball { .13, .19, .15, at = { 0, .19, 0 }, color = "orange", sides = 8 }),
    group { color = "butter", at = { 0, 0, .243 },
        extrude { { .04, .21 }, { .13, .21 }, { .085, .29 }, depth = .05, at = { 0, 0, -.02 }, mirror = true },
        extrude { { -.11, .16 }, { -.06, .09 }, { .06, .09 }, { .11, .16 }, { .04, .13 }, { 0, .16 }, { -.04, .13 }, depth = .04, at = { 0, 0, -.005 } } },
    group { color = NIGHT, at = { 0, .36, 0 }, rot = { 0, 0, 12 }, cylinder { .22, .02, sides = 10 }, cone { .12, .3, on = { 0, 0, 0 }, sides = 8 } },
    f.light { 0, .5, .3 },
}

f.model "spooky_wall_bats" {
    bat(.42, { at = { -.2, 1.7, .06 }, rot = { 0, 0, 10 } }), bat(.26, { at = { .4, 2.05, .04 }, rot = { 0, 0, -16 } }),
}

local function shell(radius, height, rim)
    local function crack(x, y, z)
        return x, y + (y > rim - .01 and .045 * cos(6 * atan(z, x)) or 0), z
    end
    return lathe { { radius * .45, 0 }, { radius * .85, height * .35 }, { radius, rim }, { radius * .93, rim }, { radius * .8, height * .6 },
        sides = 12, warp = crack, color = "cream" }
end

f.model "egg_chair" {
    shell(.4, SEAT, SEAT - .04),
    ball { .33, .1, .33, at = { 0, SEAT - .09, 0 }, color = "gold" },
    extrude { { -.36, 0 }, { .36, 0 }, { .37, .22 }, { .27, .46 }, { .17, .38 }, { .08, .6 }, { -.05, .47 }, { -.17, .56 }, { -.25, .36 }, { -.37, .3 },
        depth = .06, at = { 0, .34, -.38 }, color = "cream", warp = function(x, y, z) return x, y, z + x * x * 1.3 end },
    f.seat(0, .16),
}

f.model "egg_table" {
    lathe { { .26, 0 }, { .24, .05 }, { .07, .12 }, { .07, .25 }, { .24, .4 }, { .28, .62 }, color = "sky" },
    ring(6, .262, f.dot(.04, { at = { 0, .5, 0 }, color = "white" })),
    f.slab(times(18, function(i) local r = .5 + .05 * sin(60 * i) + .02 * sin(100 * i) return { r * cos(20 * i), r * sin(20 * i) } end), TABLE, .06, "white", .02),
    ball { .17, .05, .17, at = { .14, TABLE, -.1 }, color = "gold" },
    f.solid(.95, TABLE, .95),
}

f.model "egg_chick_lamp" {
    shell(.17, .16, .15),
    ball { .14, .15, .14, at = { 0, .24, 0 }, color = "butter" },
    f.dot(.016, { at = { .055, .28, .125 }, color = "ink", mirror = true }),
    cone { .03, .06, at = { 0, .245, .15 }, rot = { 90, 0, 0 }, sides = 5, color = "orange" },
    group { at = { .02, .47, 0 }, rot = { 180, 0, 14 }, shell(.11, .1, .1) },
    f.light { 0, .5, .1 },
}

f.model "egg_carpet" {
    f.slab(times(24, function(i) local r = .9 + .1 * sin(45 * i) + .05 * cos(75 * i) return { r * cos(15 * i), r * sin(15 * i) } end), .014, .014, "white"),
    f.slab(circle(.36, 16, .12, .08), .022, .01, "gold"),
    group { at = { .12, .024, -.08 }, scale = { 1, .1, 1 }, f.face(.34, { rot = { -90, 0, 0 } }) },
}

-- A slice of fruit, upright.
local function slice(radius, thickness, rind, flesh, t)
    return group(with(t, {
        extrude { outline = circle(radius, 16), depth = thickness, color = rind },
        extrude { outline = circle(radius * .88, 16), depth = thickness + .006, color = "white" },
        times(8, function(i)
            return extrude { { 0, .1 }, { .25, .74 }, { 0, .81 }, { -.25, .74 }, depth = thickness + .014, scale = { radius, radius, 1 },
                rot = { 0, 0, 45 * i }, color = flesh }
        end),
    }))
end

local function leaf(size, t) return ball(with({ size, size * .15, size * .45, color = "leaf", sides = 6 }, t)) end

f.model "citrus_chair" {
    f.legs(.3, .3, SEAT - .08, .03, "leaf"),
    slice(.28, .09, "orange", "ffbd70", { rot = { -90, 0, 0 }, at = { 0, SEAT - .05, 0 } }),
    slice(.27, .07, "orange", "ffbd70", { at = { 0, .66, -.27 } }),
    leaf(.11, { at = { .1, .96, -.27 }, rot = { 90, 0, 0 } }),
    f.seat(),
}

f.model "citrus_table" {
    cylinder { .24, .05, round = .02, on = { 0, 0, 0 }, color = "leaf" },
    times(6, function(i) return cylinder { .05, .1, on = { 0, (i - 1) * .1, 0 }, sides = 8, color = pick({ "white", "rose" }, i) } end),
    slice(.52, .08, "gold", "butter", { rot = { -90, 0, 0 }, at = { 0, TABLE - .047, 0 } }),
}

f.model "citrus_tree" {
    f.pot(.22, .32, "white", "sky"),
    cylinder { .035, .6, on = { 0, .3, 0 }, sides = 6, color = "wood" },
    blob { color = "leaf", blend = .05, tris = 300, ball { .32, at = { 0, 1.1, 0 } }, ring(4, .2, ball { .2, at = { 0, 1, 0 } }) },
    ring(7, 0, function(i) return ball { .055, .065, .055, at = { 0, .95 + i % 3 * .14, .39 - i % 3 * .045 }, sides = 6, color = "butter" } end),
    f.solid(.48, 1.35, .48),
}

local function puffs(tris, list, t)
    return blob(with(t or {}, { color = "white", blend = .03, tris = tris,
        map(list, function(p) return ball { p[4], at = { p[1], p[2], p[3] }, mirror = p[1] ~= 0 } end) }))
end

local function rainbow(radius, band, t, steps)
    steps = steps or 10
    return group(with(t, { times(4, function(i)
        local r = radius - (i - 1) * band
        local points = times(steps + 1, function(_, s) return { r * cos(180 * s), r * sin(180 * s) } end)
        for step = steps, 0, -1 do points[#points + 1] = { (r - band) * cos(180 * step / steps), (r - band) * sin(180 * step / steps) } end
        return extrude { outline = points, depth = .07, color = pick({ "blossom", "butter", "mint", "lilac" }, i) }
    end) }))
end

f.model "cloud_chair" {
    puffs(560, { { 0, .18, .1, .22 }, { .24, .17, .12, .17 }, { .32, .38, 0, .16 }, { .2, .22, -.2, .22 }, { .2, .56, -.28, .17 }, { 0, .68, -.32, .19 }, { 0, .4, -.3, .2 } }),
    cylinder { .22, .09, round = .04, at = { 0, SEAT - .04, .04 }, color = "sky" },
    extrude { outline = star(5, .1, .055), depth = .05, at = { .24, .76, -.22 }, rot = { 0, 0, -15 }, color = "butter" },
    f.seat(0, .08),
}

f.model "cloud_bed" {
    puffs(356, { { .55, .16, .85, .22 }, { 0, .16, .92, .22 }, { .58, .14, .42, .19 }, { .58, .16, 0, .22 }, { .58, .14, -.42, .19 }, { .58, .25, -.88, .28 } }),
    rainbow(.68, .11, { at = { 0, .48, -.98 } }, 7),
    f.bedding("lilac", "butter"),
}

f.model "cloud_wall_rainbow" {
    rainbow(.48, .075, { at = { 0, 1.6, .04 } }),
    puffs(260, { { .36, 1.6, .08, .13 }, { .5, 1.57, .08, .09 }, { .22, 1.57, .08, .09 } }, { scale = { 1, 1, .7 } }),
}

f.model "cloud_moon_lamp" {
    puffs(260, { { 0, .1, 0, .13 }, { .14, .08, 0, .09 } }),
    extrude { { .1, .2 }, { -.06, .19 }, { -.18, .08 }, { -.19, -.07 }, { -.08, -.19 }, { .08, -.19 }, { .19, -.09 }, { .05, -.08 }, { -.04, 0 }, { -.01, .12 },
        depth = .09, round = .03, at = { 0, .38, 0 }, color = "butter" },
    extrude { outline = star(5, .06, .03), depth = .03, at = { .12, .48, 0 }, color = "blossom" },
    f.light { 0, .5, .15 },
}
