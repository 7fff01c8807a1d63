-- What recipes are cooked with. A part named after an ingredient appears when that ingredient is added.
local k = require "models/lib/kitchen"

local function liquid(shapes) return part "Liquid" { group { color = "white", shapes } } end

-- Jars have their origins in their middles.
local function jar(name, band, neck, emblem)
    k.model(name) {
        lathe { { 0, -.38 }, { .27, -.38 }, { .3, -.3 }, { .3, .1 }, { neck, .28 }, { neck, .38 }, color = "d8f0ff55", material = "glass", sides = 14 },
        torus { neck, .035, at = { 0, .38, 0 }, color = band, sides = 14 },
        cylinder { .305, .2, at = { 0, -.14, 0 }, color = band, sides = 14 },
        group { mirror = "z", group { at = { 0, -.14, -.305 }, emblem } },
        liquid(lathe { { 0, -.35 }, { .27, -.35 }, { .27, .1 }, { neck - .03, .26 }, { 0, .26 }, sides = 12 }),
    }
end

jar("milk_bottle", "sky", .17, extrude { outline = heart(.15), depth = .02, color = "white" })
jar("flour_jar", "honey", .27, extrude { outline = star(6, .085, .045), depth = .02, color = "white" })
jar("sugar_jar", "blossom", .27, box { .11, .11, .02, rot = { 0, 0, 20 }, color = "white" })
jar("tea_jar", "lilac", .2, ball { .05, .09, .02, rot = { 0, 0, 30 }, color = "grass", sides = 8 })
jar("sauce_jar", "leaf", .22, ball { .08, .07, .02, color = "f56f5c", sides = 8 })
jar("coffee_jar", "c98a5c", .22, group { rot = { 0, 0, 25 }, ball { .07, .1, .02, color = "6b4438", sides = 8 },
    box { .016, .14, .012, at = { 0, 0, -.02 }, color = "d9a77e" } })

local function yolk(x, z)
    return part "Egg" { at = { x, .56, z }, ball { .3, .03, .27, color = "white" }, ball { .14, .09, .14, at = { 0, .02, 0 }, color = "ffc94a" } }
end

local bowl = {
    lathe { { 0, 0 }, { .5, 0 }, { .52, .06 }, { .8, .26 }, { .95, .68 }, { .88, .68 }, { .73, .3 }, { .45, .14 }, { 0, .12 }, sides = 24, color = "mint" },
    torus { .915, .055, at = { 0, .68, 0 }, color = "white", sides = 24 },
    group { at = { 0, .42, -.865 }, rot = { -18, 0, 0 }, k.face({ 0, 0, 0 }, .55) },
}

k.model "practice_bowl" { bowl }
k.model "bowl" {
    bowl,
    liquid(lathe { { 0, .14 }, { .44, .16 }, { .71, .31 }, { .81, .55 }, { 0, .56 }, sides = 24 }),
    yolk(-.35, .15), yolk(.3, .3),
    part "Butter" { at = { .1, .6, -.3 }, box { .4, .2, .28, round = .06, rot = { 0, 25, 8 }, color = "butter" } },
}

local function on_tray(shape) return times(4, function(i) return group { at = { i % 2 * .82 - .41, .16, i > 2 and .33 or -.4 }, scale = .68, shape } end) end

k.model "tray" {
    box { 1.8, .08, 1.6, round = .03, on = { 0, 0, 0 }, color = "steel" },
    box { 1.6, .02, 1.42, on = { 0, .08, 0 }, color = "fffcf6" },
    torus { .22, .045, at = { .92, .06, 0 }, color = "rose", mirror = true, sides = 10 },
    liquid(on_tray(k.cookie "white")), on_tray(k.cookie_face()),
}

local function scatter(name, turn, count, radius, shape)
    return part(name) { at = { 0, .22, 0 }, rot = turn, ring(count, radius, shape) }
end
local shreds = ball { .27, .035, .22, color = "ffdf7a", sides = 8 }
local slice = group { at = { 0, .04, 0 }, cylinder { .15, .04, color = "f56f5c", sides = 10 }, cylinder { .09, .05, color = "ffa58c", sides = 6 } }

k.model "pizza_board" {
    cylinder { 1.15, .1, round = .03, on = { 0, 0, 0 }, color = "wood", sides = 24 },
    part "Dough" { at = { 0, .1, 0 }, ball { .5, .38, .5, at = { 0, .33, 0 }, color = "fbe9c8" }, k.face({ 0, .38, -.49 }, .5) },
    part "Crust" { at = { 0, .1, 0 }, group { material = "Crust", k.crust "white" } },
    liquid(lathe { { 0, .192 }, { .1, .192 }, { .84, .215 }, { 0, .216 }, sides = 20 }),
    scatter("Cheese", 0, 4, .48, shreds), scatter("Cheese", 45, 4, .36, shreds), scatter("Tomato", 20, 5, .5, slice),
}

k.model "pot" {
    lathe { { 0, 0 }, { .78, 0 }, { .88, .1 }, { .88, .5 }, { .8, .5 }, { .78, .1 }, { 0, .08 }, sides = 24, color = "rose" },
    torus { .85, .055, at = { 0, .5, 0 }, color = "white", sides = 24 },
    torus { .18, .05, at = { .98, .38, 0 }, color = "white", mirror = true, sides = 10 },
    k.face({ 0, .27, -.885 }, .5),
    liquid(cylinder { .76, .32, on = { 0, .1, 0 }, sides = 24 }),
}

k.model "teacup" {
    cylinder { 1, .07, round = .03, on = { 0, 0, 0 }, color = "white", sides = 20 },
    lathe { { 0, .07 }, { .42, .07 }, { .7, .25 }, { .8, .6 }, { .73, .6 }, { .64, .29 }, { .4, .15 }, { 0, .15 }, sides = 20, color = "butter" },
    torus { .765, .045, at = { 0, .6, 0 }, color = "white", sides = 20 },
    torus { .17, .05, at = { .9, .38, 0 }, rot = { 90, 0, 0 }, color = "white", sides = 10 },
    group { at = { 0, .37, -.745 }, rot = { -16, 0, 0 }, k.face({ 0, 0, 0 }, .48) },
    liquid(lathe { { 0, .16 }, { .39, .16 }, { .63, .3 }, { .69, .52 }, { 0, .52 }, sides = 20 }),
}

k.model "hob" {
    cylinder { 1.05, .2, round = .06, on = { 0, 0, 0 }, color = "cream", sides = 24 },
    torus { .7, .06, at = { 0, .24, 0 }, color = "plum", sides = 16 },
    part "Flames" { at = { 0, .2, 0 }, group { glow = 1, ring(12, .93, cone { .09, .34, on = { 0, 0, 0 }, color = "orange", sides = 6 }) } },
}

k.model "bellows" {
    part "Bag" { ball { .42, .22, .34, on = { 0, .05, 0 }, color = "lilac" }, ball { .48, .05, .38, at = { 0, .46, 0 }, rot = { 0, 0, 10 }, color = "honey" } },
    ball { .48, .05, .38, at = { 0, .05, 0 }, color = "honey" },
    limb { { -.35, .16, 0 }, { -1, .14, 0 }, .1, .05, color = "gold" },
}

k.model "tart" {
    k.tart_case(),
    liquid(lathe { { 0, .13 }, { 1.27, .13 }, { 1.39, .38 }, { 0, .38 }, sides = 20 }),
    times(3, function(i) return part "Strawberry" { at = { .3 * sin(i * 120), .64, .3 * cos(i * 120) }, k.strawberry { rot = { 195, i * 120, 0 }, scale = 1.2 } } end),
}
k.model "dollop" { k.dollop {} }

k.model "pogo" {
    limb { { 0, .45, .3 }, { 0, 1.3, .3 }, .05, color = "white" },
    limb { { -.32, 1.3, .3 }, { .32, 1.3, .3 }, .055, color = "rose" },
    cylinder { .4, .08, round = .03, on = { 0, .44, .05 }, color = "blossom" },
    part "Spring" {
        times(3, function(i) return torus { .17, .035, at = { 0, .18 + i * .07, 0 }, color = "steel", sides = 10 } end),
        cone { .18, .24, at = { 0, .12, 0 }, rot = { 180, 0, 0 }, color = "gold", sides = 8 },
    },
}

k.model "mixer" {
    box { 2, .06, 2.9, round = .03, on = { 0, 0, .45 }, color = "white" },
    limb { { 0, .3, 1.5 }, { 0, 2.2, 1.35 }, .5, .4, color = "lilac" },
    limb { { 0, 2.45, -.25 }, { 0, 2.45, 1.3 }, .68, .55, color = "lilac", sides = 18 },
    k.ears({ .36, 2.95, -.3 }, .55, "lilac"), k.face({ 0, 2.45, -.92 }, .75),
    cylinder { .24, .3, on = { 0, 1.6, 0 }, color = "steel" },
    cylinder { .2, .16, at = { .62, 2.45, .7 }, rot = { 0, 0, 90 }, color = "butter", mirror = true },
}
k.model "whisk" { group { color = "white", sides = 5,
    limb { { 0, 1.7, 0 }, { .18, 1.25, 0 }, .06, color = "rose" },
    group { at = { .18, 0, 0 }, ring(6, 0, tube { { 0, 1.3, 0 }, { 0, .85, .26 }, { 0, .5, .28 }, { 0, .3, 0 }, r = .028, smooth = 3 }) },
} }

-- The conveyor's top is the origin.
k.model "oven" {
    box { 9.4, .3, 2.1, round = .14, at = { 0, -.16, 0 }, color = "8f7aa8" },
    -- The game carries them along with the pan, a slat's spacing at most either way.
    part "Slats" { row(16, vec(-4.3, -.005, 0), vec(4.3, -.005, 0), box { .07, .01, 1.8, color = "b9a6d0" }) },
    row(9, vec(-4.4, -.3, 0), vec(4.4, -.3, 0), function(i)
        return cylinder { .3, 2.2, rot = { 90, 0, 0 }, color = pick({ "butter", "mint" }, i), sides = 10 }
    end),
    extrude { { -.35, .35 }, { 0, .35 }, { 0, .6 }, { .55, 0 }, { 0, -.6 }, { 0, -.35 }, { -.35, -.35 }, depth = .02, at = { -3.5, .01, 0 }, rot = { 90, 0, 0 }, color = "butter" },
    group { color = "blossom",
        box { 2.7, 1.4, 2.7, round = .45, on = { 0, 1, 0 } },
        box { 2.5, 1.9, .25, round = .1, on = { 0, -.6, 1.2 } },
        box { .26, 1.9, .26, round = .1, on = { 1.1, -.6, -1.18 }, mirror = true },
    },
    k.ears({ .85, 2.3, -.7 }, .85, "blossom"), k.face({ 0, 1.72, -1.36 }, 1.3),
    cylinder { .28, .8, on = { 0, 2.3, .6 }, color = "white" },
    group { glow = 1, box { 2, 1, .05, on = { 0, 0, 1.05 }, color = "ffb070" },
        row(4, vec(-.7, .93, 0), vec(.7, .93, 0), cylinder { .07, 2.2, rot = { 90, 0, 0 }, color = "ff7a50", sides = 6 }) },
}

-- About its axle, which runs along z.
k.model "wheel" { group { rot = { 90, 0, 0 },
    torus { 1.15, .06, at = { 0, .55, 0 }, color = "mint", sides = 24 }, torus { 1.15, .06, at = { 0, -.55, 0 }, color = "mint", sides = 24 },
    ring(18, 1.15, function(i) return cylinder { .04, 1.1, color = pick({ "white", "butter", "blossom" }, i), sides = 5 } end),
    ring(6, .58, box { .07, .05, 1.1, at = { 0, .55, 0 }, color = "white" }),
    cylinder { .2, .14, at = { 0, .55, 0 }, color = "rose" },
} }
k.model "wheel_stand" {
    limb { { .8, -1.1, .75 }, { 0, 0, .72 }, .08, color = "lilac", mirror = true },
    tube { { 0, 0, .75 }, { .1, -.7, 1.2 }, { .3, -1.06, 1.8 }, { .2, -.9, 2.4 }, r = .05, smooth = 4, color = "plum", sides = 6 },
}

-- A wide cup on a saucer, to pour art onto; its top is the foam's.
local MUG_TOP = .6
k.model "latte_mug" {
    cylinder { 1.15, .07, round = .03, on = { 0, 0, 0 }, color = "white", sides = 28 },
    torus { 1.1, .035, at = { 0, .07, 0 }, color = "ffd3e0", sides = 28 },
    lathe { { 0, .07 }, { .46, .07 }, { .76, .26 }, { .9, MUG_TOP }, { .83, MUG_TOP }, { .7, .3 }, { .44, .16 }, { 0, .16 }, sides = 28, color = "mint" },
    torus { .865, .04, at = { 0, MUG_TOP, 0 }, color = "white", sides = 28 },
    torus { .18, .055, at = { .96, .38, 0 }, rot = { 90, 0, 0 }, color = "mint", sides = 10 },
    -- On the lip, outside the drink.
    part "Ears" { k.ears({ .49, .55, -.76 }, .34, "mint", -33) },
    group { at = { 0, .34, -.8 }, rot = { -22, 0, 0 }, k.face({ 0, 0, 0 }, .44) },
    liquid(lathe { { 0, .17 }, { .43, .17 }, { .69, .33 }, { .81, MUG_TOP - .06 }, { 0, MUG_TOP - .06 }, sides = 28 }),
}

-- A little steel pitcher, its spout along -z; the origin is its base.
k.model "milk_jug" {
    lathe { { 0, 0 }, { .3, 0 }, { .36, .1 }, { .34, .42 }, { .27, .62 }, { .29, .7 }, { 0, .7 }, sides = 16, color = "steel" },
    cylinder { .25, .02, on = { 0, .695, 0 }, color = "white", sides = 16 },
    tube { { 0, .56, -.2 }, { 0, .66, -.34 }, { 0, .7, -.45 }, r = { .1, .05 }, smooth = 2, sides = 8, color = "steel" },
    tube { { 0, .55, .3 }, { 0, .5, .48 }, { 0, .25, .47 }, { 0, .18, .32 }, r = .045, smooth = 3, sides = 6, color = "rose" },
    torus { .355, .03, at = { 0, .12, 0 }, color = "ffd3e0", sides = 16 },
    group { at = { 0, .36, -.345 }, k.face({ 0, 0, 0 }, .3) },
}

-- The table the cup stands on while art is poured: a doily and some beans on a checked cloth.
k.model "latte_table" { glow = .3,
    box { 30, .1, 30, on = { 0, -.12, 0 }, color = "fff0dc" },
    times(100, function(i)
        local column, line = (i - 1) % 10, (i - 1) // 10
        return (column + line) % 2 == 0 and box { 3, .01, 3, at = { column * 3 - 13.5, -.015, line * 3 - 13.5 }, color = "ffd3e0" }
    end),
    cylinder { 1.65, .01, on = { 0, -.01, 0 }, color = "white", sides = 32 },
    ring(24, 1.62, cylinder { .14, .01, on = { 0, -.01, 0 }, color = "white", sides = 8 }),
    ring(12, 1.3, cylinder { .05, .012, on = { 0, -.005, 0 }, color = "f1e8fd", sides = 6 }),
    group { at = { -1.9, 0, -.9 }, ball { .11, .06, .15, at = { 0, .05, 0 }, color = "8a5a44", sides = 8 } },
    group { at = { -2.2, 0, -.4 }, rot = { 0, 50, 0 }, ball { .11, .06, .15, at = { 0, .05, 0 }, color = "6b4438", sides = 8 } },
    group { at = { 2.1, 0, -1.2 }, rot = { 0, -30, 0 }, ball { .11, .06, .15, at = { 0, .05, 0 }, color = "8a5a44", sides = 8 } },
    box { .32, .3, .32, round = .04, at = { 2.3, .14, -.4 }, rot = { 0, 20, 0 }, color = "white" },
}
