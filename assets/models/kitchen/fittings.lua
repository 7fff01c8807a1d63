-- The kitchen's furniture, in metres and facing -z, and the things that live on its counter.
local k = require "models/lib/kitchen"
local s = require "models/lib/scenery"

local TOP = .95

local function cabinet(width, depth, doors, color)
    local door = width / doors
    return {
        box { width - .06, TOP - .06, depth - .08, on = { 0, 0, .02 }, color = color },
        s.solid { width, TOP, depth, on = { 0, 0, 0 } },
        box { width, .06, depth, round = .02, on = { 0, TOP - .06, 0 }, color = "f3cfa4" },
        times(doors, function(i)
            return group { at = { (i - .5) * door - width / 2, .46, .06 - depth / 2 },
                box { door - .12, .66, .03, round = .012, color = lighter(color, .45) },
                extrude { outline = heart(.1), depth = .03, at = { 0, .18, -.025 }, color = "rose" },
            }
        end),
    }
end

k.model "counter" { glow = .15, cabinet(3.2, 1.3, 5, "mint") }

local function flat(w, d, x, z, lift, color) return quad { w, d, at = { x, lift, z }, rot = { -90, 0, 0 }, color = color } end

local function gingham(columns, rows, cell, x, z, color)
    return times(columns * rows, function(i)
        local column, line = (i - 1) % columns, (i - 1) // columns
        return flat(cell, cell, x + (column - columns / 2 + .5) * cell, z + (line - rows / 2 + .5) * cell, .012,
            mix("white", color, (column % 2 + line % 2) / 2))
    end)
end

local function preserve(x, y, height, color, lid)
    return group { at = { x, y, 5.6 }, sides = 12,
        cylinder { .62, height, round = .16, on = { 0, 0, 0 }, color = color },
        cylinder { .66, .26, round = .06, on = { 0, height - .04, 0 }, color = lid },
        ball { .36, .3, .06, at = { 0, height * .45, -.6 }, color = "fffcf6" },
    }
end

local function cup(x, y, color)
    return group { at = { x, y, 5.5 }, color = color, sides = 12,
        lathe { { 0, 0 }, { .35, 0 }, { .58, .3 }, { .62, .75 }, { .54, .75 }, { 0, .6 } },
        torus { .22, .06, at = { .68, .42, 0 }, rot = { 90, 0, 0 }, sides = 8 },
    }
end

local teapot = group { at = { -2.6, 0, 5.4 }, color = "butter",
    ball { 1.15, .95, 1, at = { 0, .92, 0 } }, ball { .55, .2, .55, at = { 0, 1.82, 0 }, color = "white" },
    ball { .16, at = { 0, 2.1, 0 }, color = "rose", sides = 8 },
    tube { { -.9, .7, 0, .28 }, { -1.5, 1, 0, .2 }, { -1.8, 1.6, 0, .13 }, smooth = 3, sides = 8 },
    torus { .45, .1, at = { 1.25, 1, 0 }, rot = { 90, 0, 0 }, sides = 12 }, k.face({ 0, .95, -1 }, .9),
}

local crock = group { at = { -13.9, 0, 5.3 },
    cylinder { .8, 1.6, top = .9, round = .1, on = { 0, 0, 0 }, color = "sky" }, k.face({ 0, .85, -.86 }, .7),
    map({ { -14, "honey" }, { 2, "rose" }, { 16, "wood" } }, function(spoon)
        return group { rot = { 0, 0, spoon[1] }, color = spoon[2], sides = 8,
            limb { { 0, .6, 0 }, { 0, 2.4, 0 }, .08 }, ball { .28, .42, .08, at = { 0, 2.7, 0 } } }
    end),
}

local function herb(x, bloom)
    return group { at = { x, 0, 5.3 }, sides = 10,
        cylinder { .55, .9, top = .75, on = { 0, 0, 0 }, color = "peach" },
        ring(5, .42, ball { .45, at = { 0, 1.25, 0 }, color = "leaf", sides = 8 }), ball { .5, at = { 0, 1.7, 0 }, color = "grass" },
        ring(4, .62, ball { .13, at = { 0, 1.68, 0 }, color = bloom, sides = 6 }),
    }
end

local dresser = group { at = { -7, 0, 0 },
    times(18 * 7, function(i)
        local column, line = (i - 1) % 18, (i - 1) // 18
        return quad { 1, 1, rot = 180, at = { column - 8.5, line + .5, 6.28 }, color = (column + line) % 2 == 0 and "fffcf6" or "ffdbe6" }
    end),
    box { 18, 7, .16, on = { 0, 0, 6.4 }, color = "cream" },
    box { 18, .22, 1.5, round = .08, on = { 0, 3.7, 5.6 }, color = "honey" },
    box { 18.2, .4, .7, round = .12, on = { 0, 7, 6.1 }, color = "mint" },
    box { .2, .8, .9, on = { 7.5, 2.9, 5.85 }, color = "honey", mirror = true },
}

local SHELF = 3.92

-- They hang on the wall, and sink with it.
local shelves = part "Shelves" {
    dresser,
    preserve(-14, SHELF, 1.4, "mint", "white"), preserve(-12.4, SHELF, 1.8, "peach", "lilac"), preserve(-1, SHELF, 1.5, "f58fa8", "butter"),
    cup(-10, SHELF, "sky"), cup(-8.2, SHELF, "butter"), cup(-6.4, SHELF, "lilac"),
    times(4, function(i)
        return box { .42, 1.7 + i % 2 * .3, 1.2, round = .05, on = { -4.9 + i * .46, SHELF, 5.6 }, color = pick({ "rose", "mint", "lilac", "butter" }, i) }
    end),
}

-- What glows casts no shadow.
k.model "counter_top" { glow = 0,
    group { glow = .15, shelves }, crock, teapot, herb(13.8, "butter"), herb(3.6, "white"),
    preserve(-11.4, 0, 1.9, "f58fa8", "white"), preserve(-9.8, 0, 1.4, "gold", "mint"), preserve(-8.2, 0, 1.7, "b58ce8", "butter"),
    preserve(-6.2, 0, 1.1, "peach", "rose"), cup(0, 0, "blossom"),
    group { material = "decal", glow = .1,
        -- In short lengths: one that reaches behind the camera shows through the cloths.
        times(7, function(i) return times(8, function(j) return flat(3.95, .05, (j - 4.5) * 3.95, i * 1.6 - 6.4, .004, "e0b283") end) end),
        gingham(9, 7, .8, -3.5, -1, "ffb7d0"), gingham(9, 9, .6, -10.5, -.8, "a8dff0"),
        times(7, function(i)
            return group { at = { 1.5 + i * 1.1, .012, -4.9 + i % 2 * .55 + i * .08 }, rot = { -90, -90, 0 }, scale = .45, s.paw "white" }
        end),
    },
}

k.model "book_stand" { glow = .5,
    cylinder { .26, .05, round = .02, on = { 0, 0, 0 }, color = "honey" }, limb { { 0, .05, 0 }, { 0, .8, 0 }, .05, color = "honey" },
    -- As wide round as the board it holds up, so that the board and the book stay clear of her; round, she slides off.
    s.post(.32, .9, { 0, 0, 0 }),
    group { at = { 0, .85, 0 }, rot = { -35, 0, 0 }, box { .62, .03, .44, round = .012, color = "honey" } },
}
k.model "cookbook" { glow = .5, group { at = { 0, .88, 0 }, rot = { -35, 0, 0 },
    box { .6, .02, .42, round = .008, color = "rose" },
    group { mirror = true, box { .27, .04, .37, round = .015, at = { .14, .03, 0 }, rot = { 0, 0, 4 }, color = "fffcf6" } },
    group { at = { -.14, .045, -.01 }, scale = .17, k.cookie "eebb78", k.cookie_face() },
    row(4, vec(.14, .053, -.11), vec(.14, .053, .11), box { .18, .004, .015, color = "lilac" }),
    box { .03, .004, .2, at = { 0, .045, -.17 }, color = "mint" },
} }

-- Its frame is as high as her head, and her hair and arms reach out past her body on each side: the collider stands out
-- from the glass by as much, so that she stops at the case, even sliding along it side on, rather than with her hair in it.
local CASE_CLEARANCE = .22
k.model "display_case" { glow = .5,
    box { 1.54, .5, .74, on = { 0, 0, 0 }, color = "blossom" },
    s.solid { 1.6 + 2 * CASE_CLEARANCE, 1.25, .8 + 2 * CASE_CLEARANCE, on = { 0, 0, 0 } },
    row(7, vec(-.66, .48, -.372), vec(.66, .48, -.372), ball { .11, .11, .012, color = "white", sides = 12 }),
    box { 1.6, .05, .8, round = .02, on = { 0, .5, 0 }, color = "fffcf6" },
    box { 1.5, .025, .36, on = { 0, .82, .18 }, color = "fffcf6" },
    box { .04, .68, .04, on = { .77, .55, .37 }, color = "white", mirror = true },
    limb { { .77, .55, -.37 }, { .77, 1.21, -.05 }, .02, color = "white", mirror = true },
    tube { { -.77, 1.22, -.05 }, { .77, 1.22, -.05 }, { .77, 1.22, .37 }, { -.77, 1.22, .37 }, r = .022, closed = true, sides = 6, color = "rose" },
    k.ears({ .5, 1.22, .37 }, .2, "rose"),
    quad { 1.52, .73, at = { 0, .88, -.21 }, rot = { -26, 180, 0 }, color = "d8f0ff30", material = "glass" },
    times(6, function(i)
        return part "Plate" { at = { ((i - 1) % 3 - 1) * .48, i <= 3 and .85 or .555, i <= 3 and .18 or -.14 },
            cylinder { .17, .008, color = "ffe3ee", sides = 14 } }
    end),
}

k.model "sales_counter" { glow = .5,
    cabinet(1.4, .8, 2, "lilac"),
    group { at = { .35, TOP, .05 }, rot = 180,
        box { .4, .12, .34, round = .03, on = { 0, 0, 0 }, color = "mint" },
        box { .36, .2, .14, round = .04, on = { 0, .1, .09 }, color = "mint" },
        times(6, function(i) return ball { .028, at = { (i % 3 - 1) * .09, .125, i > 3 and -.04 or -.11 }, color = "white", sides = 6 } end),
        group { rot = 180, k.ears({ .11, .28, -.09 }, .11, "mint"), k.face({ 0, .2, -.165 }, .24) },
    },
    group { at = { -.4, TOP, -.15 }, color = "gold", sides = 10, ball { .06, .05, .06, at = { 0, .015, 0 } }, ball { .015, at = { 0, .075, 0 } } },
}

-- A doily on a spotted wall, behind the dish of the results.
local function disc(radius, at, color) return s.decal(circle(radius, 40), { at = at, color = color }) end

k.model "backdrop" { glow = 0, group { rot = 180,
    quad { 8, 3, at = { 0, 0, -.02 }, color = "e6d8fa" },
    times(195, function(i)
        local column, line = (i - 1) % 15, (i - 1) // 15
        return s.decal(heart(.05), { at = { column * .2 - 1.9 + line % 2 * .1, line * .15 - .9, -.015 }, color = "f1e8fd" })
    end),
    times(20, function(i) return disc(.062, { .36 * sin(i * 18), .36 * cos(i * 18), -.01 }, "white") end),
    disc(.37, { 0, 0, -.008 }, "white"), disc(.33, { 0, 0, 0 }, "ffe9f0"),
} }

-- Under a plate of the true size.
k.model "dish_shadow" { s.decal(circle(.128, 40), { at = { 0, -.012, 0 }, rot = { -90, 0, 0 }, color = "e3bfe0" }) }
