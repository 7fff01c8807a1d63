-- Small things that stand on a floor or a table.

local function eyes(y, z, apart, r)
    return ball { r, r * 1.25, r * .6, at = { apart, y, z }, color = "ink", sides = 6, mirror = true }
end

local function cheeks(y, z, apart, r)
    return ball { r, r * .6, r * .4, at = { apart, y, z }, color = "blossom", sides = 6, mirror = true }
end

local function pot(r, h, color)
    return { cylinder { r * .75, h, top = r, on = { 0, 0, 0 }, color = color, sides = 12 },
        torus { r, r * .12, at = { 0, h, 0 }, color = lighter(color, .4), sides = 12 },
        cylinder { r * .95, .01, at = { 0, h + .003, 0 }, color = "8a6552", sides = 12 } }
end

model "lucky_cat" { tris = 1300,
    cylinder { .16, .04, round = .015, on = { 0, 0, 0 }, color = "rose", sides = 12 },
    blob { color = "white", blend = .02, grain = .008,
        ball { .115, .12, .1, at = { 0, .14, 0 } },
        ball { .13, .1, .1, at = { 0, .3, .01 } },
        limb { { .08, .36, 0 }, { .105, .43, 0 }, .04, .012, mirror = true },
        limb { { .1, .19, .03 }, { .17, .3, .06 }, .033, .036 },
        ball { .04, .03, .05, at = { .06, .06, .08 }, mirror = true },
        paint { color = "orange", ball { .075, at = { -.1, .41, 0 } } },
    },
    eyes(.305, .098, .055, .014), cheeks(.275, .085, .085, .018),
    ball { .009, at = { 0, .285, .11 }, color = "rose", sides = 6 },
    torus { .088, .012, at = { 0, .215, .005 }, color = "berry", sides = 10 },
    cylinder { .05, .016, at = { 0, .14, .1 }, rot = { 85, 0, 0 }, color = "gold", sides = 12 },
}

model "fish_globe" { materials = { glass = { color = "d6f3ff" } },
    lathe { { .14, 0 }, { .14, .03 }, { .11, .08 }, { .115, .1 }, color = "lilac" },
    ball { .16, at = { 0, .23, 0 }, color = "a9e0f5" },
    group { at = { .02, .23, .15 }, color = "orange",
        ball { .06, .042, .022, sides = 10 },
        extrude { { -.04, 0 }, { -.11, .04 }, { -.095, 0 }, { -.11, -.04 }, depth = .03, at = { 0, 0, -.008 } },
        ball { .008, at = { .03, .008, .018 }, color = "ink", sides = 6 },
    },
    ring(5, .138, function(i) return ball { .012 + i % 2 * .006, at = { 0, .31, 0 }, color = "white", sides = 6 } end),
}

model "tin_rocket" {
    lathe { { .05, .06 }, { .095, .16 }, { .1, .27 }, { .075, .37 }, smooth = 2, color = "white", sides = 12 },
    lathe { { .078, .37 }, { .045, .44 }, { 0, .49 }, color = "rose", sides = 12 },
    ring(3, .09, extrude { { -.02, .2 }, { .06, .1 }, { .07, 0 }, { .01, .07 }, { -.04, .09 }, depth = .022, rot = -90, color = "rose" }),
    torus { .04, .011, at = { 0, .28, .096 }, rot = { 90, 0, 0 }, color = "gold", sides = 10 },
    ball { .038, .038, .014, at = { 0, .28, .095 }, color = "sky", sides = 10 },
    cone { .04, .06, at = { 0, .035, 0 }, rot = { 180, 0, 0 }, color = "butter", sides = 8 },
}

model "tulip_tub" {
    pot(.17, .2, "sky"),
    map({ { -.08, .42, .02, "rose" }, { .01, .52, -.04, "butter" }, { .09, .4, .04, "lilac" } }, function(t)
        return { tube { { t[1] / 2, .2, t[3] }, { t[1], t[2], t[3] }, r = .009, sides = 4, color = "leaf" },
            group { at = { t[1], t[2], t[3] }, ring(3, .018, ball { .036, .058, .034, at = { 0, .04, 0 }, color = t[4], sides = 7 }) } }
    end),
    ring(3, .1, ball { .03, .09, .01, at = { 0, .27, 0 }, rot = { 25, 0, 0 }, color = "leaf", sides = 6 }),
}

model "cactus_cat" { tris = 900,
    pot(.13, .14, "peach"),
    blob { color = "8fd49a", blend = .02,
        ball { .115, .125, .1, at = { 0, .25, 0 } },
        limb { { .06, .33, 0 }, { .085, .41, 0 }, .038, .012, mirror = true },
    },
    eyes(.27, .09, .045, .013), cheeks(.24, .08, .072, .016),
    group { at = { -.07, .37, .045 }, rot = { 60, 0, 20 },
        ring(5, .022, ball { .016, color = "rose", sides = 5 }), ball { .014, at = { 0, .008, 0 }, color = "butter", sides = 5 } },
}

model "lemon_sapling" { tris = 1100,
    pot(.18, .24, "white"),
    tube { { 0, .24, 0 }, { .02, .45, 0 }, { 0, .62, 0 }, r = .022, sides = 5, color = "wood" },
    blob { color = "leaf", blend = .04, ball { .2, at = { 0, .76, 0 } }, ring(4, .13, ball { .13, at = { 0, .68, 0 } }) },
    ring(6, .225, function(i) return ball { .04, .052, .04, at = { 0, .66 + i % 2 * .12, 0 }, color = "butter", sides = 6 } end),
}

model "sunflower_can" {
    cylinder { .13, .22, top = .11, round = .015, on = { 0, 0, 0 }, color = "mint", sides = 12 },
    tube { { .1, .06, 0 }, { .25, .22, 0 }, r = { .03, .018 }, sides = 6, color = "mint" },
    cylinder { .02, .04, top = .045, at = { .26, .235, 0 }, rot = { 0, 0, -42 }, color = "white", sides = 8 },
    torus { .075, .014, at = { -.13, .12, 0 }, rot = { 90, 0, 0 }, color = "white", sides = 10 },
    tube { { 0, .2, 0 }, { 0, .46, 0 }, r = .012, sides = 4, color = "leaf" },
    ball { .06, .012, .03, at = { .055, .31, 0 }, rot = { 40, 0, 25 }, color = "leaf", sides = 6 },
    group { at = { 0, .5, .02 }, rot = { 70, 0, 0 },
        ring(10, .085, ball { .026, .01, .046, color = "butter", sides = 5 }), ball { .06, .025, .06, color = "a9765a", sides = 8 } },
}

model "frog_dish" { tris = 1100,
    lathe { { .16, 0 }, { .24, .07 }, { .22, .075 }, { .2, .05 }, color = "white" },
    cylinder { .21, .01, at = { 0, .055, 0 }, color = "9edcf2" },
    cylinder { .13, .012, at = { 0, .066, 0 }, color = "6fbf8a" },
    blob { color = "a9e08c", blend = .015, grain = .008,
        ball { .09, .07, .075, at = { 0, .135, 0 } },
        ball { .032, at = { .048, .2, .02 }, mirror = true },
        ball { .035, .025, .05, at = { .08, .09, .02 }, mirror = true },
        paint { color = "cream", ball { .06, .045, .05, at = { 0, .1, .06 } } },
    },
    eyes(.205, .048, .048, .011), cheeks(.155, .058, .058, .014),
    group { at = { -.15, .075, .07 }, ring(5, .022, ball { .016, .022, .016, color = "blossom", sides = 5 }) },
}

-- A lamp, told from the mushroom chair at a glance: a small glowing cap with its bulb showing beneath, on a slim stem
-- and a round foot.
model "mushroom_light" { tris = 1000,
    lathe { { .1, 0 }, { .1, .022 }, { .075, .04 }, { .032, .06 }, { .024, .27 }, sides = 12, color = "cream", glow = .3 },
    blob { color = "rose", glow = .55, ball { .15, .13, .15, at = { 0, .29, 0 } }, cut(below(.28)),
        paint { color = "white", ring(6, .115, ball { .028, at = { 0, .375, 0 } }), ball { .032, at = { 0, .42, 0 } } } },
    ball { .065, .055, .065, at = { 0, .265, 0 }, color = "cream", glow = 1, sides = 10 },
    eyes(.305, .146, .04, .011), cheeks(.29, .134, .07, .013),
    part "Light" { at = { 0, .3, 0 } },
}

model "ghost_candle" { tris = 900,
    lathe { { .1, 0 }, { .16, .035 }, { .14, .035 }, { .1, .02 }, color = "plum", sides = 12 },
    blob { color = "white", blend = .025,
        limb { { 0, .1, 0 }, { 0, .22, 0 }, .095, .085 }, ring(6, .085, ball { .035, at = { 0, .05, 0 } }),
        limb { { .07, .16, .03 }, { .125, .13, .05 }, .024, mirror = true } },
    eyes(.22, .078, .035, .013), cheeks(.19, .07, .058, .014),
    lathe { { 0, .305 }, { .03, .345 }, { 0, .42 }, smooth = 3, color = "butter", glow = 1, sides = 8 },
    part "Light" { at = { 0, .36, 0 } },
}

model "egg_clock" {
    lathe { { 0, .02 }, { .12, .07 }, { .145, .17 }, { .1, .31 }, { 0, .38 }, smooth = 3, scale = { 1, 1, .7 }, color = "white", sides = 12 },
    ball { .09, .09, .03, at = { 0, .17, .088 }, color = "butter", sides = 12 },
    tube { { 0, .23, .116 }, { 0, .17, .122 }, { .04, .15, .118 }, r = .006, sides = 4, color = "ink" },
    ball { .05, .035, .05, at = { .095, .345, 0 }, rot = { 0, 0, -40 }, color = "gold", sides = 8, mirror = true },
    ball { .035, .022, .05, at = { .06, .022, .02 }, color = "orange", sides = 6, mirror = true },
}

local function yarn(at, color, tilt)
    return group { at = at, rot = { tilt, 0, tilt }, ball { .095, color = color, sides = 8 },
        map({ -.04, 0, .04 }, function(y) return torus { .092 - y * y * 5, .008, at = { 0, y, 0 }, color = lighter(color, .45), sides = 8 } end) }
end

model "yarn_basket" {
    cylinder { .17, .18, top = .22, on = { 0, 0, 0 }, color = "honey", sides = 12 },
    torus { .22, .024, at = { 0, .18, 0 }, color = "wood", sides = 12 },
    yarn({ -.09, .22, .04 }, "rose", 30), yarn({ .09, .22, .05 }, "mint", -40), yarn({ 0, .27, -.08 }, "lilac", 60),
    group { at = { 0, .075, .19 }, color = "white", ball { .032, .024, .01, sides = 6 },
        row(3, { -.034, .04, .008 }, { .034, .04, .008 }, ball { .012, .014, .01, sides = 5 }) },
}

model "book_stack" {
    map({ { "sky", 8, .36 }, { "rose", -10, .32 }, { "mint", 16, .28 } }, function(book, i)
        return group { at = { 0, (i - .5) * .07, 0 }, rot = book[2],
            box { book[3] - .02, .05, .23, at = { .005, 0, 0 }, color = "white" },
            box { book[3], .012, .25, at = { 0, .029, 0 }, color = book[1] }, box { book[3], .012, .25, at = { 0, -.029, 0 }, color = book[1] },
            box { .016, .06, .25, at = { -book[3] / 2, 0, 0 }, color = book[1] } }
    end),
    lathe { { .04, .21 }, { .07, .25 }, { .075, .3 }, { .065, .3 }, { .062, .285 }, color = "butter", sides = 10 },
    cylinder { .064, .004, at = { 0, .289, 0 }, color = "wood", sides = 10 },
    torus { .026, .008, at = { .085, .265, 0 }, rot = { 90, 0, 0 }, color = "butter", sides = 8 },
}

model "hat_boxes" {
    map({ { .22, 0, .2, "sky" }, { .16, .21, .16, "blossom" } }, function(b)
        return { cylinder { b[1], b[3], on = { 0, b[2], 0 }, color = b[4], sides = 14 },
            cylinder { b[1] + .012, .05, on = { 0, b[2] + b[3] - .04, 0 }, color = "white", sides = 14 } }
    end),
    row(3, { -.05, .075, .212 }, { .05, .075, .212 }, function(i) return ball { .036, .026 + (i + 1) % 2 * .016, .012, color = "white", sides = 7 } end),
    ball { .055, .032, .025, at = { .05, .415, 0 }, rot = { 0, 0, 25 }, color = "rose", sides = 7, mirror = true },
    ball { .022, at = { 0, .4, 0 }, color = "berry", sides = 6 },
}
