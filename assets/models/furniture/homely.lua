-- The sets Basic (honey wood and gingham), Cute (hearts, bows and cat's ears) and Toe Bean (paws).

local f = require "models/lib/furniture"
local SEAT, TABLE = f.seat_height, f.table_height

f.model "basic_chair" {
    f.legs(.38, .36, SEAT - .08, .035, "honey"),
    box { .5, .05, .48, round = .02, at = { 0, SEAT - .08, 0 }, color = "honey" },
    box { .44, .07, .42, round = .03, at = { 0, SEAT - .03, .01 }, color = "mint" },
    row(4, { -.18, 0, -.22 }, { .18, 0, -.22 }, cylinder { .02, .42, on = { 0, SEAT - .06, 0 }, sides = 5, color = "honey" }),
    box { .52, .13, .06, round = .028, at = { 0, .82, -.22 }, color = "honey" },
    f.seat(),
}

f.model "basic_stool" {
    ring(3, .15, cylinder { .025, SEAT - .06, top = .035, on = { 0, 0, 0 }, rot = { -7, 0, 0 }, sides = 6, color = "honey" }),
    torus { .15, .015, at = { 0, .16, 0 }, color = "honey", sides = 9, smooth = 4 },
    cylinder { .22, .05, at = { 0, SEAT - .09, 0 }, color = "honey" },
    cylinder { .23, .08, round = .035, at = { 0, SEAT - .035, 0 }, color = "blossom" },
    f.seat(0, 0),
}

f.model "basic_table" {
    f.legs(.78, .78, TABLE - .05, .05, "honey"),
    box { 1, .06, 1, round = .025, at = { 0, TABLE - .04, 0 }, color = "honey" },
    group { rot = 45, box { .7, .012, .7, at = { 0, TABLE - .008, 0 }, color = "white" },
        times(25, function(i)
            return i % 2 == 1 and quad { .14, .14, rot = { -90, 0, 0 }, color = "blossom",
                at = { ((i - 1) % 5 - 2) * .14, TABLE, ((i - 1) // 5 - 2) * .14 } } or nil
        end) },
}

f.model "basic_bed" {
    box { 1.25, .16, 2, at = { 0, .18, 0 }, color = "honey" },
    extrude { outline = arch(1.2, .95), depth = .07, at = { 0, .1, -.97 }, color = "honey" },
    extrude { outline = heart(.26), depth = .02, at = { 0, .8, -.93 }, color = "blossom" },
    box { 1.2, .4, .06, at = { 0, .33, .98 }, color = "honey" },
    group { mirror = "xz", color = "wood", cylinder { .05, .62, on = { .62, 0, .98 }, sides = 6 }, ball { .07, at = { .62, .65, .98 }, sides = 6 } },
    f.bedding("sky", "butter"),
}

local function books(x, y, colors)
    return times(#colors, function(i)
        return box { .07, .22 + i % 3 * .03, .2, on = { x + (i - 1) * .08, y, .02 }, color = colors[i] }
    end)
end

f.model "basic_shelf" {
    box { .05, 1.15, .36, on = { .5, 0, 0 }, mirror = true, color = "honey" },
    box { 1, 1.1, .02, on = { 0, .02, -.16 }, color = "wood" },
    row(3, { 0, .08, 0 }, { 0, .76, 0 }, box { 1, .04, .34, color = "honey" }),
    box { 1.14, .06, .42, round = .02, at = { 0, 1.15, 0 }, color = "honey" },
    books(-.42, .78, { "rose", "mint", "butter", "lilac", "rose" }), books(.1, .44, { "lilac", "butter", "mint", "rose", "mint" }),
    group { at = { .28, .78, .03 }, f.pot(.08, .1, "white"), ball { .09, at = { 0, .17, 0 }, color = "leaf", sides = 6 } },
    row(2, { -.34, .44, .04 }, { -.14, .44, .04 }, cylinder { .05, .11, top = .07, on = { 0, 0, 0 }, sides = 8, color = "white" }),
    group { mirror = true, box { .4, .24, .28, on = { .23, .1, .02 }, color = "mint" }, f.dot(.03, { at = { .23, .25, .165 }, color = "white" }) },
}

f.model "basic_lamp" {
    cylinder { .17, .05, round = .02, on = { 0, 0, 0 }, color = "honey" },
    -- The pole stands in the foot, not on the middle of its underside, so that it is a piece apart and fades with
    -- the shade when that hides the player.
    cylinder { .022, 1.08, on = { 0, .02, 0 }, sides = 6, color = "honey" },
    cylinder { .27, .32, top = .14, on = { 0, 1.05, 0 }, color = "butter" },
    ring(10, .265, ball { .03, at = { 0, 1.03, 0 }, sides = 4, color = "white" }),
    f.solid(.34, 1.37, .34), f.light { 0, 1.1, 0 },
}

f.model "basic_wall_clock" { group { at = { 0, 1.85, .05 },
    extrude { outline = circle(.3, 18), depth = .1, color = "honey" },
    extrude { outline = circle(.24, 18), depth = .02, at = { 0, 0, .05 }, color = "white" },
    f.ear(.2, "honey", "blossom", { at = { .18, .2, 0 }, rot = { 0, 0, -30 }, mirror = true }),
    times(4, function(i) return f.dot(.02, { at = { .19 * sin(90 * i), .19 * cos(90 * i), .065 }, color = "rose" }) end),
    tube { { -.08, .07, .07 }, { 0, 0, .07 }, { .13, .1, .07 }, r = .014, sides = 4, color = "ink" },
    tube { { 0, -.28, 0 }, { .02, -.45, 0 }, { -.03, -.58, 0 }, { -.13, -.56, 0 }, r = .03, smooth = 2, sides = 5, color = "honey" },
} }

f.model "basic_carpet" { group { scale = { 1.3, 1, 1 },
    times(5, function(i) return f.slab(circle(1.15 - i * .17, 24), .01 + i * .003, .012, pick({ "mint", "white", "blossom", "white", "butter" }, i)) end),
} }

local function bow(size, color, t)
    return group(with(t, { scale = size, color = color, ball { .2, sides = 6 },
        extrude { { 0, 0 }, { .8, -.4 }, { .95, 0 }, { .8, .45 }, depth = .22, mirror = true } }))
end

f.model "cute_chair" {
    f.legs(.32, .32, SEAT - .08, .035, "white"),
    f.slab(f.scallops(8, .3, .035), SEAT - .07, .05, "white"),
    cylinder { .25, .1, round = .045, at = { 0, SEAT - .045, 0 }, color = "blossom" },
    cylinder { .02, .25, on = { .1, SEAT - .08, -.24 }, sides = 5, mirror = true, color = "white" },
    extrude { outline = heart(.56), depth = .09, round = .03, at = { 0, .72, -.25 }, color = "rose" },
    extrude { outline = heart(.3), depth = .11, at = { 0, .73, -.25 }, color = "blossom" },
    f.seat(),
}

f.model "cute_table" {
    lathe { { .26, 0 }, { .24, .04 }, { .06, .1 }, { .04, .25 }, { .08, .35 }, { .04, .45 }, { .06, .6 }, color = "white", sides = 10 },
    cylinder { .52, .14, top = .48, on = { 0, TABLE - .15, 0 }, sides = 16, color = "blossom" },
    f.slab(f.scallops(10, .42, .05), TABLE, .012, "white"),
    ring(4, .52, bow(.1, "rose", { at = { 0, TABLE - .09, 0 } })),
}

f.model "cute_sofa" {
    f.legs(1.3, .5, .12, .05, "white"),
    box { 1.5, .22, .7, round = .07, at = { 0, .21, 0 }, color = "lilac" },
    box { 1.5, .62, .2, round = .09, at = { 0, .57, -.33 }, color = "lilac" },
    group { mirror = true,
        box { .64, .14, .56, round = .06, at = { .33, SEAT - .07, .07 }, color = "white" },
        limb { { .78, .43, -.25 }, { .78, .43, .22 }, .135, color = "lilac", sides = 8 },
        f.ear(.32, "lilac", "blossom", { at = { .52, .84, -.33 }, rot = { 0, 0, -10 } }),
    },
    f.face(.36, { at = { 0, .68, -.228 } }),
    f.solid(1.8, .85, .8, -.04), f.seat(-.34, .18), f.seat(.34, .18),
}

f.model "cute_bed" {
    box { 1.26, .24, 2, at = { 0, .13, 0 }, color = "white" },
    extrude { outline = heart(1.45), depth = .12, round = .04, at = { 0, .68, -.98 }, color = "rose" },
    extrude { outline = heart(1.05), depth = .14, at = { 0, .72, -.97 }, color = "blossom" },
    bow(.24, "rose", { at = { 0, .3, 1.02 } }),
    f.bedding("blossom", "white"),
}

f.model "cute_wall_bunting" { group { at = { 0, 2.35, .04 },
    tube { points = times(7, function(_, t) return { 2 * t - 1, -.22 * sin(180 * t), 0 } end), r = .012, sides = 4, color = "white" },
    times(7, function(i)
        local t = i / 8
        return extrude { { -.11, 0 }, { 0, -.27 }, { .11, 0 }, depth = .015, at = { 2 * t - 1, -.22 * sin(180 * t), 0 },
            rot = { 0, 0, -19 * cos(180 * t) }, color = pick({ "rose", "butter", "mint", "lilac" }, i) }
    end),
    bow(.1, "rose", { at = { 1, 0, 0 }, mirror = true }),
} }

f.model "cute_cat_basket" {
    torus { .36, .09, at = { 0, .09, 0 }, color = "blossom", sides = 14, smooth = 6 },
    cylinder { .35, .04, on = { 0, 0, 0 }, color = "white" },
    f.ear(.2, "blossom", "rose", { at = { .17, .14, -.32 }, rot = { 0, -20, -10 }, mirror = true }),
    bow(.1, "rose", { at = { 0, .11, .45 } }),
    f.zone "Sleep",
}

local FUR = "ffd9b0"

f.model "toe_bean_chair" {
    cylinder { .36, SEAT - .04, round = .12, on = { 0, 0, 0 }, color = FUR },
    extrude { outline = heart(.46), depth = .07, round = .03, rot = { -90, 180, 0 }, at = { 0, SEAT - .03, .02 }, color = "blossom" },
    map({ -62, -21, 21, 62 }, function(angle)
        return group { rot = angle, ball { .135, .25, .12, at = { 0, .52 - abs(angle) / 900, -.32 }, color = FUR, sides = 8 },
            ball { .075, .1, .04, at = { 0, .62 - abs(angle) / 900, -.23 }, color = "blossom", sides = 6 } }
    end),
    f.seat(0, .12),
}

f.model "toe_bean_carpet" {
    f.slab(circle(.72, 20, 0, -.2), .012, .012, "white"),
    map({ { -.62, .3 }, { -.23, .6 }, { .23, .6 }, { .62, .3 } }, function(p) return f.slab(circle(.3, 14, p[1], p[2]), .012, .012, "white") end),
    group { scale = { 1, .08, 1 }, at = { 0, .016, 0 }, f.beans(1.6, "blossom", { rot = { -90, 0, 0 } }) },
}

f.model "toe_bean_cat_tree" {
    box { .8, .1, .6, round = .04, on = { 0, 0, 0 }, color = "lilac" },
    map({ { -.2, 1.1 }, { .22, .6 } }, function(p)
        return group { at = { p[1], 0, 0 },
            cylinder { .065, p[2], on = { 0, 0, 0 }, color = "honey", sides = 8 },
            cylinder { .26, .09, round = .04, on = { 0, p[2], 0 }, color = FUR, sides = 10 },
            group { at = { 0, p[2] + .09, 0 }, f.beans(.36, "blossom", { rot = { -90, 0, 0 } }) },
        }
    end),
    cylinder { .006, .3, on = { -.38, .8, .1 }, sides = 3, color = "white" }, ball { .055, at = { -.38, .78, .1 }, color = "rose", sides = 6 },
    f.zone("HindLegs", .65),
    -- The cushions one stands on are narrower than they look, so that none overhangs the other and catches a cat's head.
    f.solid(.8, .1, .6), f.perch(.22, .69, .36), f.perch(-.2, 1.19, .36),
}

-- Oliver as a kitten, goggles and all.
f.model "toe_bean_oliver_plush" {
    ball { .15, .16, .13, at = { 0, .15, 0 }, color = "5fbfb0", sides = 8 },
    ball { .18, .15, .15, at = { 0, .4, .01 }, color = "orange" },
    f.face(.17, { at = { 0, .385, .15 } }),
    group { mirror = true,
        f.ear(.13, "orange", "blossom", { at = { .11, .49, 0 }, rot = { 0, 0, -24 } }),
        cylinder { .045, .04, at = { .05, .5, .11 }, rot = { 50, 0, 0 }, color = "cocoa", sides = 8 },
        ball { .065, .075, .08, at = { .12, .075, .13 }, color = "orange", sides = 6 },
        f.dot(.032, { at = { .12, .07, .208 }, color = "blossom" }),
        ball { .045, .08, .045, at = { .155, .2, .04 }, rot = { 0, 0, 25 }, color = "orange", sides = 5 },
    },
    bow(.06, "berry", { at = { 0, .26, .12 } }),
}
