-- Toys that are held have their origin in the hand, and point up.

-- As big as a kitten's head, and inked as boldly as what she carries, so that it still reads thrown a few metres off.
model "yarn_ball" { materials = { Wool = { outline = .7 } }, material = "Wool", group { scale = 1.35,
    ball { .056, color = "ff9dbd" },
    group { color = "ffc4d8", times(3, function(i)
        return group { rot = { 55 * i, 70 * i, 20 }, times(3, function(k)
            return torus { k == 2 and .056 or .052, .007, at = { 0, .018 * (k - 2), 0 }, sides = 12, smooth = 4 }
        end) }
    end) },
    tube { { .03, -.045, .02 }, { .07, -.05, .03 }, { .085, -.03, 0 }, { .11, -.045, -.01 }, r = .006, smooth = 2, sides = 4, color = "blossom" },
} }

model "squeaky_bone" { tris = 500,
    blob { color = "sky", blend = .012, grain = .005,
        limb { { -.08, 0, 0 }, { .08, 0, 0 }, .022 }, ball { .03, at = { .09, .021, 0 }, mirror = "xy" },
        paint(box { .05, .2, .2, color = "white" }) },
}

local rod = {
    limb { { 0, -.06, 0 }, { 0, .1, 0 }, .017, color = "rose" },
    limb { { 0, .1, 0 }, { 0, .75, 0 }, .009, .006, color = "honey" },
    ball { .016, at = { 0, .75, 0 }, color = "mint", sides = 7 },
}
local feather = {
    ball { .028, at = { 0, .02, 0 }, color = "gold", sides = 8 },
    map({ "blossom", "mint", "butter" }, function(color, i)
        return group { rot = 120 * i, ball { .03, .075, .009, at = { 0, -.055, .028 }, rot = { -24, 0, 0 }, color = color, sides = 8 } }
    end),
}
model "wand_rod" { rod }
model "feather" { feather }
model "feather_wand" {
    group { rod, rot = { 0, 0, 38 }, scale = { 1.4, .75, 1.4 } },
    tube { { -.346, .443, 0 }, { -.39, .38, 0 }, { -.38, .27, 0 }, r = .005, smooth = 3, color = "cream" },
    group { feather, at = { -.38, .22, 0 }, scale = 1.6 },
}

model "laser_pointer" {
    cylinder { .022, .15, round = .008, at = { 0, .02, 0 }, color = "lilac" },
    cylinder { .026, .025, round = .006, at = { 0, .09, 0 }, color = "cream" },
    ball { .014, at = { 0, .102, 0 }, color = "ff5f8a", glow = 1, sides = 8 },
    extrude { outline = heart(.028), depth = .012, at = { 0, .045, .021 }, color = "rose" },
}
model "laser_spot" { ball { .05, color = "ff4f7e", glow = 1 } }

model "catnip" {
    limb { { 0, -.04, 0 }, { 0, .26, 0 }, .007, color = "leaf" },
    times(3, function(i)
        return group { at = { 0, .04 + .055 * i, 0 }, rot = 90 * i,
            ball { .045, .007, .026, at = { .042, .012, 0 }, rot = { 0, 0, 25 }, sides = 8, color = "grass", mirror = true } }
    end),
    times(4, function(i) return ball { .03 - .005 * i, at = { 0, .23 + .028 * i, 0 }, sides = 7, color = i % 2 == 0 and "lilac" or "b493ea" } end),
}

model "remote_mouse" {
    blob { color = "dcd6ec", tris = 300, blend = .05, ball { .075, .065, .095, at = { 0, .085, -.015 } }, ball { .025, at = { 0, .07, .11 } } },
    ball { .014, at = { 0, .072, .136 }, color = "rose", sides = 7 },
    group { mirror = true,
        ball { .04, .04, .01, at = { .052, .158, .035 }, rot = 15, color = "dcd6ec" },
        ball { .027, .027, .008, at = { .053, .158, .042 }, rot = 15, color = "blossom" },
        ball { .011, at = { .034, .102, .082 }, color = "ink", sides = 7 },
        cylinder { .034, .022, round = .006, at = { .068, .034, -.045 }, rot = { 0, 0, 90 }, color = "butter", sides = 10 },
        cylinder { .024, .018, round = .005, at = { .05, .024, .05 }, rot = { 0, 0, 90 }, color = "butter", sides = 10 } },
    tube { { 0, .08, -.1 }, { 0, .1, -.16 }, { 0, .18, -.17 }, { 0, .25, -.2 }, r = .006, smooth = 3, sides = 5, color = "blossom" },
    ball { .016, at = { 0, .25, -.2 }, color = "berry", glow = .6, sides = 7 },
}

model "balloon" {
    blob { color = "blossom", tris = 600, blend = .03,
        ball { .22, .19, .19, at = { 0, .25, 0 } }, limb { { 0, .14, 0 }, { 0, .03, 0 }, .06, .012 },
        limb { { .12, .36, 0 }, { .17, .47, 0 }, .07, .02, scale = { 1, 1, .6 }, blend = .015, mirror = true } },
    cone { .025, .035, on = { 0, -.005, 0 }, color = "rose", sides = 7 },
    group { mirror = "xz", color = "ink",
        ball { .02, .027, .008, at = { .08, .255, .176 }, rot = 20, sides = 8 },
        tube { { 0, .222, .189 }, { .014, .203, .186 }, { .034, .214, .186 }, r = .004, smooth = 2, sides = 4 },
        ball { .026, .014, .005, at = { .125, .205, .15 }, rot = { 12, 34, 0 }, color = "rose", sides = 8 } },
}

model "parade_bell" {
    limb { { 0, .03, 0 }, { 0, -.06, 0 }, .016, .011, color = "wood" },
    lathe { { .078, -.175 }, { .058, -.15 }, { .046, -.095 }, { .02, -.062 }, smooth = 2, color = "gold" },
    ball { .02, at = { 0, -.18, 0 }, color = "cocoa", sides = 7 },
    limb { { .006, -.055, 0 }, { .042, -.045, 0 }, .008, .022, scale = { 1, 1, .6 }, color = "rose", mirror = true },
}

model "bouncy_ball" { ball { .22, sides = 18, color = "mint" },
    paint(box { 1, .13, 1, color = "cream" }),
    ring(4, .216, extrude { outline = star(5, .055, .027), depth = .014, color = "rose" }),
}

model "bottle_cap" {
    extrude { outline = star(14, .05, .043), depth = .014, rot = { 90, 0, 0 }, color = "steel" },
    cylinder { .04, .012, round = .004, at = { 0, .009, 0 }, color = "berry" },
    extrude { outline = star(5, .026, .012), depth = .004, at = { 0, .016, 0 }, rot = { -90, 0, 0 }, color = "cream" },
}

local HOVER = .56
model "broomstick" { skeleton = { { "Root", { 0, 0, 0 } }, { "Stick", { 0, HOVER, 0 }, parent = "Root" } },
    clips = { clip "Hover" { length = 2.4, loop = true, pose = function(_, p, phase)
        p.Stick.move, p.Stick.rot = { 0, .035 * sin(360 * phase), 0 }, { 2.5 * cos(360 * phase), 0, 0 }
    end } },
    group { bone = "Stick", at = { 0, HOVER, 0 },
        tube { { 0, 0, -.45 }, { 0, 0, 0 }, { 0, .07, .28 }, { 0, .25, .42 }, { 0, .31, .62 }, { 0, .39, .72 }, r = { .036, .028 },
            smooth = 3, sides = 8, color = "wood" },
        ball { .12, .045, .17, at = { 0, .01, -.02 }, color = "lilac" },
        blob { color = "butter", tris = 420, blend = .02, at = { 0, 0, -.42 },
            ring(1, 0, times(6, function(i)
                local x, y = cos(60 * i), sin(60 * i)
                return tube { { .025 * x, .025 * y, 0, .035 }, { .085 * x, .085 * y, -.22, .07 }, { .1 * x, .1 * y + .04, -.5, .015 } }
            end)) },
        torus { .062, .02, at = { 0, 0, -.45 }, rot = { 90, 0, 0 }, color = "rose" },
        limb { { .01, .08, -.45 }, { .085, .11, -.45 }, .014, .042, color = "rose", mirror = true },
        extrude { outline = star(5, .07, .036), depth = .03, round = .008, at = { 0, .45, .75 }, color = "gold", glow = .5 },
    },
    part "Saddle" { at = { 0, HOVER + .04, -.02 }, bone = "Stick" },
    part "Bristles" { at = { 0, HOVER, -.85 }, bone = "Stick" },
}
