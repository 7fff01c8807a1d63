-- The player as a cat, on the human skeleton. The body is a model of its own because it is inflated to the player's build.
local rig = require "models/lib/human/rig"

local FUR, STRIPE, BIB = "ffb877", "ef9455", "fff6e8"
local HEAD = vec(0, 1.19, 0)

local function stripes(list) return paint { color = STRIPE, table.unpack(list) } end

model "cat_body" { skeleton = rig.bones, tris = 2600,
    blob { color = FUR, blend = .035, grain = .012, joint = .07,
        ball { .195, .21, .17, at = { 0, .61, .008 }, bone = "Hips" },
        limb { { 0, .76, 0 }, { 0, .9, 0 }, .15, .11, bones = { "Spine", "Chest" } },
        limb { { 0, .94, 0 }, { 0, 1.03, 0 }, .07, bone = "Neck" },
        group { mirror = true, blend = .015,
            limb { rig.along_arm(.01), rig.along_arm(.18), .052, .047, bone = "UpperArmR" },
            limb { rig.along_arm(.18), rig.along_arm(.34), .047, .047, bone = "ForearmR" },
            ball { .058, at = rig.along_arm(.385), bone = "HandR" },
            limb { { .09, .54, 0 }, { .088, .335, 0 }, .1, .072, bone = "ThighR" },
            limb { { .088, .335, 0 }, { .085, .1, 0 }, .072, .062, bone = "ShinR" },
            ball { .072, .056, .1, at = { .088, .054, .035 }, bone = "FootR" },
        },
        paint { color = BIB, ball { .125, .22, .13, at = { 0, .68, .12 } }, below(.16), ball { .085, at = rig.along_arm(.4), mirror = true } },
        stripes(times(3, function(i) return ball { .13, .022, .12, at = { 0, .62 + .085 * i, -.14 } } end)),
    },
    blob { color = FUR, blend = .02, grain = .012, tris = 400, joint = .08,
        limb { { 0, .62, -.11 }, { 0, .6, -.27 }, .034, .038, bone = "Tail" },
        tube { { 0, .6, -.27 }, { 0, .65, -.38 }, { 0, .78, -.43 }, { 0, .89, -.39 }, r = { .038, .054 }, smooth = 3, bone = "TailTip" },
        paint { color = BIB, above(.85) },
        stripes { box { .2, .03, .3, at = { 0, .78, -.42 } }, box { .2, .03, .3, at = { 0, .7, -.42 }, rot = { -20, 0, 0 } } },
    },
}

-- An eye shuts by flattening to a line; its glints sink out of sight.
local function eye(side, blink)
    local at = vec(.105 * side, 1.18, .196)
    local function shut(sink) return { [blink] = function(x, y) return 0, (at[2] - .01 - y) * .86, -sink end } end
    return { ball { .034, .045, .02, at = at, rot = { 0, 24 * side, 0 }, color = "ink", sides = 12, shapes = shut(0) },
        ball { .012, .014, .008, at = at + vec(.011, .017, .016 - .004 * side), color = "white", sides = 8, shapes = shut(.03) } }
end

model "cat_head" { skeleton = rig.bones, shapes = rig.shapes, tris = 2600,
    group { bone = "Head",
        blob { color = FUR, blend = .04, grain = .011,
            ball { .25, .215, .215, at = HEAD },
            ball { .11, .085, .11, at = { .165, 1.11, .03 }, mirror = true },
            group { mirror = true, scale = { 1, 1, .55 }, limb { { .14, 1.33, 0 }, { .215, 1.5, 0 }, .1, .02 } },
            ball { .07, .045, .04, at = { 0, 1.105, .185 } },
            paint { color = BIB, ball { .15, .1, .14, at = { 0, 1.05, .16 } } },
            paint { color = "blossom", limb { { .165, 1.385, .06 }, { .205, 1.47, .025 }, .048, .016, mirror = true },
                ball { .036, .022, .06, at = { .18, 1.125, .15 }, mirror = true } },
            stripes(times(3, function(i) return ball { .015, .09, .2, at = { .052 * (i - 2), 1.39, .08 } } end)),
        },
        group { material = "decal", eye(1, "BlinkR"), eye(-1, "BlinkL"),
            ball { .02, .013, .012, at = { 0, 1.138, .227 }, color = "rose", sides = 8 },
            tube { { 0, 1.128, .231 }, { .006, 1.105, .233 }, { .024, 1.098, .229 }, { .04, 1.11, .224 }, r = .004, smooth = 2, sides = 5,
                color = "cocoa", mirror = true },
            times(2, function(i)
                return limb { { .21, 1.085 + .025 * i, .125 }, { .34, 1.04 + .06 * i, .13 }, .0045, .003, sides = 5, color = "white", mirror = true }
            end),
        },
    },
    torus { .085, .017, at = { 0, .975, 0 }, color = "berry", bone = "Neck" },
    ball { .03, at = { 0, .945, .115 }, color = "gold", bone = "Chest", sides = 10 },
}
