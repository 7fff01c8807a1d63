-- Hats are rigid, for people and animals alike. The origin is the middle of the brim, on a head of radius .24.
local garment = require "models/lib/human/garment"

local function hat(name, color)
    return function(shapes)
        model(name) { tris = 1100, materials = { Cloth = { color = color, outline = 2 / 3 } }, shapes }
    end
end

local function dyed(shapes)
    local function uv(x, y, z) return table.unpack(garment.over_ball(vec(x, y + .12, z), .27)) end
    return group { material = "Cloth", color = "white", uv = uv, shapes }
end

local function turned(outline) return lathe(with(outline, { sides = 20 })) end

local function ribbon(color, radius, y) return cylinder { radius, .045, top = radius - .014, at = { 0, y, 0 }, color = color, sides = 20 } end

local function flower(color, size)
    return group { ring(5, size * .6, ball { size * .42, size * .2, size * .55, color = color, sides = 6 }),
        ball { size * .3, at = { 0, size * .15, 0 }, color = "butter", sides = 6 } }
end

hat("sun_hat", "honey") {
    dyed(turned { { 0, 0 }, { .25, 0 }, { .4, -.03 }, { .395, -.01 }, { .24, .03 }, { .21, .12 }, { .12, .165 }, { 0, .175 } }),
    ribbon("fff8ee", .246, .052),
    group { at = { .17, .075, .175 }, rot = { 60, 45, 0 }, flower("blossom", .06) },
}
hat("beret", "berry") {
    dyed(turned { { 0, -.02 }, { .235, -.02 }, { .3, .04 }, { .28, .11 }, { .15, .16 }, { .016, .17 }, { .014, .21 }, { 0, .215 } }),
}
hat("chef_hat", "fff8ee") {
    dyed { cylinder { .24, .16, top = .215, on = { 0, -.02, 0 }, sides = 20 },
        ring(6, .14, ball { .13, at = { 0, .21, 0 }, sides = 9 }), ball { .15, at = { 0, .25, 0 }, sides = 9 } },
    ribbon("blossom", .247, .01),
}
hat("witch_hat", "plum") {
    dyed(turned { { 0, 0 }, { .24, 0 }, { .42, -.025 }, { .41, -.005 }, { .235, .035 }, { .16, .18 }, { .06, .34 }, { 0, .46 } }),
    ribbon("butter", .238, .056),
    extrude { outline = star(5, .05, .025), depth = .02, at = { 0, .47, 0 }, color = "butter" },
}
hat("bobble_hat", "mint") {
    dyed(turned { { 0, 0 }, { .24, 0 }, { .225, .08 }, { .17, .16 }, { .08, .205 }, { 0, .215 } }),
    torus { .232, .036, at = { 0, -.005, 0 }, color = "fff8ee", sides = 18 },
    ball { .06, at = { 0, .255, 0 }, color = "fff8ee", sides = 10 },
}
hat("cat_ears", "peach") {
    group { mirror = true, at = { .165, .125, .05 }, rot = { 8, 0, -30 },
        dyed(cone { .1, .2, scale = { 1, 1, .5 }, sides = 12 }),
        cone { .055, .11, scale = { 1, 1, .4 }, at = { 0, 0, .022 }, color = "blossom", sides = 10 } },
}
hat("lily_crown", "f3d9ff") {
    torus { .222, .014, at = { 0, .035, 0 }, color = "leaf", sides = 18 },
    ring(7, .228, group { at = { 0, .045, 0 }, rot = { 55, 0, 0 },
        dyed(ring(5, .038, ball { .022, .012, .038, sides = 5 })), ball { .018, at = { 0, .01, 0 }, color = "butter", sides = 5 } }),
}
hat("sundae_hat", "blossom") {
    dyed { turned { { 0, 0 }, { .235, 0 }, { .22, .1 }, { .15, .19 }, { 0, .23 } }, ring(10, .215, ball { .06, .045, .06, sides = 6 }) },
    group { color = "ff9fbf", ball { .165, .075, .165, at = { 0, .185, 0 }, sides = 10 },
        ring(7, .165, function(i) return ball { .04, .04 + i % 2 * .018, .03, at = { 0, .15, 0 }, sides = 6 } end) },
    ring(11, .228, function(i)
        return box { .035, .012, .014, at = { 0, .065 + i % 2 * .025, 0 }, rot = { 0, 0, 50 * i }, color = pick({ "butter", "mint", "sky" }, i) }
    end),
    ball { .085, .055, .085, at = { 0, .255, 0 }, color = "fff8ee", sides = 10 },
    ball { .042, at = { 0, .33, 0 }, color = "berry", sides = 8 },
    cylinder { .02, .22, at = { .13, .27, -.04 }, rot = { 0, 0, -28 }, color = "honey", sides = 8 },
}
