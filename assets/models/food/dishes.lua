-- Finished dishes at their true size, standing on their origins; recipe cards; and plants to harvest.
local k = require "models/lib/kitchen"
local s = require "models/lib/scenery"

local function plate(color)
    return {
        lathe { { 0, 0 }, { .9, 0 }, { 1.3, .12 }, { 1.28, .16 }, { .88, .07 }, { 0, .07 }, sides = 32, color = color },
        s.decal(circle(.9, 32), { at = { 0, .08, 0 }, rot = { -90, 0, 0 }, color = mix(color, "plum", .22) }),
        ring(16, 1.15, s.decal(circle(.05, 8), { at = { 0, .142, 0 }, rot = { -90, 0, 0 }, color = "white" })),
    }
end

-- Its top is paler than its toasted edge, or iced.
local function cookie(at, rot, top)
    return group { at = at, rot = rot,
        group { at = { 0, -.035, 0 }, scale = { 1.1, 1, 1.1 }, k.cookie "d9924e" }, k.cookie(top or "f6cd8e"), k.cookie_face() }
end

local dishes = {
    cookie = {
        plate "mint", cookie({ -.55, .17, -.35 }, { -8, 20, 0 }, "ffd3e0"), cookie({ .55, .17, -.35 }, { -8, -20, 0 }, "fff6e8"),
        group { scale = 1.25, cookie({ 0, .42, .3 }, { -48, 0, 0 }) }, cookie({ 0, .18, .6 }, 0),
    },
    pizza = {
        plate "sky",
        group { at = { 0, .1, 0 }, scale = 1.1,
            k.crust "e8b070", cylinder { .84, .03, on = { 0, .09, 0 }, color = "ee6a58", sides = 20 },
            ring(7, .45, ball { .3, .04, .3, at = { 0, .13, 0 }, color = "ffdf7a", sides = 8 }), ball { .35, .05, .35, at = { 0, .13, 0 }, color = "ffdf7a" },
            ring(5, .5, cylinder { .15, .04, at = { 0, .18, 0 }, color = "f56f5c", sides = 10 }),
            ring(3, .17, ball { .07, .025, .13, at = { 0, .2, 0 }, color = "leaf", sides = 6 }),
        },
    },
    berry_tart = {
        plate "lilac",
        group { at = { 0, .08, 0 }, scale = .68,
            k.tart_case(), cylinder { 1.4, .26, on = { 0, .12, 0 }, color = "ffe9a0", sides = 20 },
            -- Where the player's icing shows.
            part "Icing" { at = { 0, .385, 0 }, scale = { 2.4, 1, 2.4 } },
            -- Cream round the rim and berries heaped in the middle, clear of the band where icing is drawn.
            ring(8, 1.16, k.dollop { at = { 0, .38, 0 }, scale = .6 }),
            ring(3, .17, k.strawberry { at = { 0, .6, 0 }, rot = { 195, 0, 0 }, scale = .85 }),
        },
    },
    latte = {
        plate "butter",
        group { at = { 0, .07, 0 }, scale = .95,
            lathe { { 0, 0 }, { .42, 0 }, { .72, .22 }, { .86, .8 }, { .79, .8 }, { .66, .26 }, { .4, .1 }, { 0, .1 }, sides = 24, color = "mint" },
            torus { .825, .04, at = { 0, .8, 0 }, color = "white", sides = 24 },
            torus { .2, .06, at = { .94, .48, 0 }, rot = { 90, 0, 0 }, color = "mint", sides = 10 },
            cylinder { .8, .04, on = { 0, .72, 0 }, color = "c98a5c", sides = 24 },
            cylinder { .6, .01, on = { 0, .76, 0 }, color = "fff3e0", sides = 24 },
            s.decal(heart(.5), { at = { 0, .775, .05 }, rot = { -90, 0, 0 }, color = "fffaf0" }),
            -- Where the player's art shows.
            part "Icing" { at = { 0, .785, 0 }, scale = { 1.5, 1, 1.5 } },
        },
    },
}

for name, shapes in pairs(dishes) do
    k.model(name) { group { scale = .1, rot = 180, shapes } }
    if name ~= "cookie" then
        k.model(name .. "_card") {
            box { .34, .42, .015, round = .006, on = { 0, 0, 0 }, color = "fffcf6" },
            box { .34, .05, .02, on = { 0, .37, 0 }, color = name == "pizza" and "mint" or "lilac" },
            row(2, vec(0, .04, .008), vec(0, .08, .008), box { .24, .012, .004, color = "blossom" }),
            group { at = { 0, .235, .008 }, rot = { 90, 0, 0 }, scale = { .09, .05, .09 }, shapes },
        }
    end
end

-- Fruit grows at the markers.
local function fruit(count, radius, height)
    return times(count, function(i)
        local angle = i * 360 / count + 20
        return part "Fruit" { at = { radius * sin(angle), height + i % 2 * .14, radius * cos(angle) } }
    end)
end

model "bush" { tris = 420,
    blob { color = "leaf", blend = .06, ball { .36, .3, .36, at = { 0, .32, 0 } }, ring(5, .25, ball { .22, at = { 0, .18, 0 } }) },
    ring(3, .18, ball { .045, .02, .045, at = { 0, .585, 0 }, color = "white", sides = 6 }),
    fruit(4, .42, .28),
}
model "sapling" { tris = 480,
    limb { { 0, 0, 0 }, { 0, .8, 0 }, .07, .05, color = "wood", sides = 7 }, s.post(.28, 1.3, { 0, 0, 0 }),
    blob { color = "8fd08a", blend = .08, ball { .42, at = { 0, 1.15, 0 } }, ring(4, .28, ball { .27, at = { 0, .98, 0 } }) },
    fruit(4, .53, .95),
}
