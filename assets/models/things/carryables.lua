-- Loose things about the village. Each has its origin in its middle.

local function face(y, z, spread)
    return {
        ball { .016, .022, .01, at = { spread, y, z }, color = "ink", mirror = true, sides = 6 },
        ball { .024, .014, .008, at = { spread * 1.6, y - .04, z - .018 }, rot = 28, color = "rose", mirror = true, sides = 6 },
        tube { { -.022, y - .03, z + .012 }, { 0, y - .045, z + .014 }, { .022, y - .03, z + .012 }, r = .006, sides = 4, color = "ink" },
    }
end

model "beach_ball" {
    times(6, function(i)
        return surface { function(u, v)
            local ring, turn = .25 * sin(180 * v), 60 * (i + u)
            return ring * sin(turn), -.25 * cos(180 * v), ring * cos(turn)
        end, 4, 14, crease = 80, color = pick({ "rose", "white", "mint", "white", "butter", "white" }, i) }
    end),
    ball { .06, .015, .06, at = { 0, .243, 0 }, color = "lilac", sides = 10, mirror = "y" },
}

model "pumpkin" { tris = 700,
    blob { color = "ffb273", blend = .015, ring(7, .115, ball { .125, .18, .125 }) },
    tube { { 0, .13, 0 }, { .005, .22, 0 }, { .045, .26, 0 }, r = { .036, .022 }, smooth = 2, blunt = true, color = "7cbf7a" },
    ball { .075, .012, .045, at = { -.08, .19, .02 }, rot = { 0, 20, -15 }, color = "9ed98c", sides = 8 },
    face(.02, .228, .06),
}

model "watering_can" { color = "mint", sides = 14,
    lathe { { .19, -.16 }, { .2, -.13 }, { .185, .12 }, { .15, .16 }, { .11, .16 }, { .11, .12 } },
    cylinder { .112, .005, at = { 0, .135, 0 }, color = "a5e0f2" },
    cylinder { .202, .05, at = { 0, -.06, 0 }, color = "white" },
    tube { { 0, -.08, .16 }, { 0, .02, .29 }, { 0, .13, .37 }, r = { .045, .028 }, smooth = 2, sides = 8 },
    cylinder { .03, .06, top = .07, at = { 0, .15, .39 }, rot = { 50, 0, 0 }, color = "butter", sides = 10 },
    tube { { 0, .11, -.16 }, { 0, .14, -.27 }, { 0, 0, -.32 }, { 0, -.1, -.18 }, r = .022, smooth = 3, color = "butter" },
    extrude { outline = heart(.11), depth = .02, at = { .186, .04, 0 }, rot = 90, color = "rose", mirror = true },
}

model "petal_basket" { sides = 14,
    lathe { { .16, -.14 }, { .21, -.04 }, { .23, .1 }, { .2, .1 }, color = "honey" },
    map({ { .192, -.08 }, { .218, 0 } }, function(hoop) return torus { hoop[1], .012, at = { 0, hoop[2], 0 }, color = "wood" } end),
    torus { .225, .026, at = { 0, .1, 0 }, color = "cream" },
    ball { .2, .07, .2, at = { 0, .1, 0 }, color = "blossom" },
    ring(7, .11, function(i)
        return ball { .05, .02, .04, at = { 0, .16, 0 }, rot = { 20, 30, 0 }, sides = 6, color = pick({ "white", "rose", "lilac" }, i) }
    end),
}

model "rubber_duck" { tris = 450,
    blob { color = "butter", blend = .02,
        ball { .075, .055, .095, at = { 0, -.035, 0 } },
        ball { .056, at = { 0, .045, .04 } },
        limb { { 0, -.02, -.06 }, { 0, .02, -.11 }, .035, .012 },
        ball { .02, .03, .05, at = { .068, -.025, -.005 }, mirror = true, blend = .005 },
    },
    ball { .03, .012, .028, at = { 0, .032, .098 }, color = "ff9f6e", sides = 8 },
    ball { .008, .011, .006, at = { .03, .06, .085 }, color = "ink", mirror = true, sides = 6 },
}

model "hand_bell" { sides = 12,
    lathe { { .085, -.11 }, { .075, -.09 }, { .055, -.04 }, { .048, 0 }, { .02, .025 }, smooth = 2, color = "gold" },
    limb { { 0, .02, 0 }, { 0, .1, 0 }, .013, .02, color = "rose" },
    ball { .02, at = { 0, -.11, 0 }, color = "wood", sides = 6 },
    cone { .022, .045, at = { .026, .028, .012 }, rot = { 0, 0, 90 }, color = "mint", mirror = true, sides = 6 },
}

model "compass" { sides = 16,
    lathe { { .1, -.035 }, { .12, -.02 }, { .12, .035 }, { .1, .035 }, { .1, .02 }, color = "gold" },
    cylinder { .1, .01, at = { 0, .02, 0 }, color = "cream" },
    ring(8, .085, ball { .007, at = { 0, .026, 0 }, color = "lilac", sides = 5 }),
    torus { .025, .007, at = { 0, 0, -.14 }, color = "gold", sides = 10 },
}

-- It points along +z.
model "compass_needle" { sides = 4,
    limb { { 0, 0, 0 }, { 0, 0, .08 }, .016, .003, color = "rose" },
    limb { { 0, 0, 0 }, { 0, 0, -.08 }, .016, .003, color = "mint" },
    ball { .018, color = "gold", sides = 8 },
}
