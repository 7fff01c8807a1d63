-- What the shops show their wares on, and the storage chest.

local s = require "models/lib/scenery"

model "plinth" {
    box { .95, .16, .95, round = .04, on = { 0, 0, 0 }, color = "white", glow = .3 },
    box { .85, .06, .85, round = .025, on = { 0, .14, 0 }, color = "mint", glow = .3 },
    s.solid { .9, 1, .9, on = { 0, 0, 0 } },
}

model "round_plinth" {
    cylinder { .42, .16, round = .04, on = { 0, 0, 0 }, color = "white", glow = .3 },
    cylinder { .37, .06, round = .025, on = { 0, .14, 0 }, color = "lilac", glow = .3 },
    -- As wide as the drum and as tall as the mannequin that stands on it, crown and all.
    s.post(.42, 1.62),
}

model "stand" {
    lathe { { .1, 0 }, { .04, .02 }, { .04, .035 }, { .17, .05 }, color = "gold" },
    cylinder { .165, .024, round = .01, at = { 0, .058, 0 }, color = "plum" },
}

-- Across the open front of a walk-in shop, in the shop's own space.
local function sag(t) return { lerp(-3.1, 3.1, t), 2.95 - .35 * sin(180 * t), 2.9 } end
model "bunting" {
    tube { sag(0), sag(.25), sag(.5), sag(.75), sag(1), smooth = 3, r = .012, sides = 4, color = "white" },
    times(13, function(i)
        return extrude { { -.16, 0 }, { 0, -.3 }, { .16, 0 }, depth = .01, at = sag(i / 14), color = pick({ "rose", "butter", "mint", "lilac" }, i) }
    end),
}

model "chest" {
    box { .96, .42, .58, round = .04, on = { 0, .04, 0 }, color = "honey" },
    box { .84, .02, .46, at = { 0, .455, 0 }, color = "8a6552" },
    group { mirror = true,
        box { .1, .43, .61, round = .015, on = { .3, .035, 0 }, color = "mint" },
        ball { .06, at = { .38, .05, .2 }, color = "wood", sides = 8, mirror = "z" },
    },
    part "Lid" { pivot = { 0, .46, -.29 },
        box { 1, .22, .62, round = .09, on = { 0, .46, 0 }, color = "wood" },
        box { .1, .24, .65, round = .045, on = { .3, .455, 0 }, color = "mint", mirror = true },
        extrude { outline = heart(.2), depth = .05, round = .015, at = { 0, .47, .32 }, color = "rose" },
    },
    s.solid { 1, .7, .6, on = { 0, 0, 0 } },
}
