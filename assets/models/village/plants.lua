local s = require "models/lib/scenery"

local TREE_LODS = { .3, .09 }

local function trunk(height)
    return group { color = "a87c68",
        tube { { 0, -.4, 0, .42 }, { 0, .35, 0, .25 }, { .1, height * .6, 0, .2 }, { 0, height, 0, .16 }, blunt = true, sides = 7 },
        group { lod = 0, sides = 5,
            tube { { .08, height * .55, 0, .12 }, { .7, height * .8, .1, .09 }, { 1, height * 1.1, .1, .07 }, blunt = true },
            tube { { .05, height * .62, 0, .11 }, { -.6, height * .85, -.2, .08 }, { -.8, height * 1.1, -.3, .06 }, blunt = true },
        },
        s.post(.3, 3),
    }
end

local function shaded(color, low, high)
    return function(_, y) return mix(darker(color, .1), lighter(color, .25), smoothstep(low, high, y)) end
end

local function tree(name, color, dots)
    local puffs = { { 0, 4.3, 0, 1.35 }, { 0, 3.3, 0, 1.4 } }
    for i = 1, 6 do
        local out = random(1.25, 1.5)
        puffs[#puffs + 1] = { out * sin(i * 60), 3.15 + i % 2 * .45, out * cos(i * 60), random(.9, 1.1) }
    end
    s.model(name) { lods = TREE_LODS,
        trunk(2.7),
        blob { color = shaded(color, 2.4, 5.2), material = "Leaves", blend = .14, tris = 500, grain = .11,
            map(puffs, function(p) return ball { p[4], p[4] * .86, p[4], at = { p[1], p[2], p[3] } } end) },
        dots and group { lod = 0, material = "Leaves", times(6, function(i)
            local p = puffs[i + 2]
            return group { at = { p[1], p[2], p[3] }, rot = { i % 2 * 35 - 20, i * 60 + 15, 0 }, group { dots, at = { 0, 0, p[4] } } }
        end) },
    }
end

tree("tree_blossom", "blossom", s.bloom(.2, "white"))
tree("tree_lilac", "lilac", s.bloom(.18, "white"))
tree("tree_green", "86cf8e")
tree("tree_apple", "9bd67f", ball { .15, color = "berry", sides = 5, crease = 90 })

s.model "tree_pine" { lods = TREE_LODS,
    cylinder { .3, 2, top = .2, on = { 0, -.4, 0 }, color = "a87c68", sides = 6, crease = 70 },
    s.post(.3, 3),
    times(4, function(i)
        local r = 2.25 - i * .42
        return lathe { { r * .85, 0 }, { r, .25 }, { r * .55, 1.05 }, { 0, 1.9 }, at = { 0, .3 + i * 1.05, 0 }, sides = 10, crease = 80,
            color = mix("5fb896", "97dcb4", i / 4), material = "Leaves" }
    end),
}

-- For the far hills: a few trees as one lump.
for name, color in pairs { green = "86cf8e", blossom = "blossom", gold = "f7c85f", dusk = "9a86dc", pine = "6fc0a0" } do
    s.model("grove_" .. name) {
        map({ { 0, 0, 3.2 }, { 4, 1.5, 2.5 }, { -2.5, 3.5, 2.2 } }, function(p)
            local r = p[3]
            local outline = name == "pine" and { { r * .8, -1 }, { r * .7, r * .6 }, { 0, r * 3 } }
                or { { r * .55, -1 }, { r, r * .8 }, { r * .7, r * 1.6 }, { 0, r * 1.9 } }
            return lathe { outline = outline, at = { p[1], 0, p[2] }, sides = 6, crease = 90, color = shaded(color, 0, 5) }
        end),
    }
end

local function bush(name, color, petal)
    s.model(name) { lods = { .25 },
        blob { color = shaded(color, 0, 1), blend = .08, tris = 150, grain = .05,
            ball { .6, .55, .6, at = { 0, .4, 0 } }, ball { .42, at = { .55, .25, .1 } }, ball { .45, at = { -.5, .25, -.1 } } },
        petal and group { lod = 0, at = { 0, .38, 0 }, times(7, function(i)
            return group { rot = { -22 - i % 3 * 20, i * 51, 0 }, s.bloom(.11, petal, { at = { 0, 0, .62 } }) }
        end) },
        s.post(.5, 1),
    }
end

bush("bush", "7cc98a")
bush("bush_rose", "leaf", "blossom")
bush("bush_daisy", "8fd39a", "white")

local function stem(height) return cylinder { .012, height, on = { 0, 0, 0 }, sides = 3, crease = 130, color = "5aa86e" } end

local function leaf(length, yaw)
    return group { rot = { 35, yaw, 0 }, color = "leaf",
        s.decal({ { 0, 0 }, { length * .22, length * .5 }, { 0, length }, { -length * .22, length * .5 } }, { mirror = "z" }) }
end

local function patch(name, count, flower)
    s.model(name) { material = "Petals", times(count, function(i)
        local out = .22 * sqrt(i)
        return group { at = { out * sin(i * 137), 0, out * cos(i * 137) }, rot = i * 83, flower(i, random(.2, .36)) }
    end) }
end

local function daisies(name, colors)
    patch(name, 5, function(i, height)
        return { stem(height), leaf(.16, 90), s.bloom(.085, pick(colors, i), { at = { 0, height + .012, .01 }, rot = { -52, 0, 0 } }) }
    end)
end

daisies("flowers_white", { "white", "white", "butter" })
daisies("flowers_pink", { "blossom", "rose", "white" })
daisies("flowers_blue", { "lilac", "sky", "a08ae0" })

patch("tulips", 5, function(i, height)
    return { stem(height), leaf(.22, 0), lathe { { 0, 0 }, { .06, .04 }, { .045, .13 }, at = { 0, height - .01, 0 }, sides = 5, crease = 80,
        color = pick({ "rose", "butter", "blossom", "peach" }, i) } }
end)

patch("lavender", 6, function(i, height)
    return { stem(height), lathe { { 0, 0 }, { .045, .05 }, { 0, .26 }, at = { 0, height - .02, 0 }, sides = 4, crease = 100,
        color = pick({ "a08ae0", "lilac" }, i) } }
end)

patch("reeds", 5, function(_, height)
    return { stem(height * 3.4), leaf(.7, 40), cylinder { .035, .22, at = { 0, height * 3.1, 0 }, sides = 5, crease = 80, color = "wood" } }
end)

s.model "sunflower" { material = "Leaves",
    cylinder { .03, 1.35, on = { 0, 0, 0 }, sides = 4, crease = 100, color = "5aa86e" },
    group { at = { 0, .6, 0 }, leaf(.42, 70), leaf(.42, 250) },
    group { at = { 0, 1.38, .05 }, rot = { -15, 0, 0 },
        extrude { outline = star(10, .3, .19), depth = .02, color = "butter" },
        ball { .15, .15, .05, color = "cocoa", sides = 8 },
    },
}

s.model "lily_pads" {
    map({ { 0, 0, .42 }, { .8, .35, .3 }, { -.3, .75, .25 } }, function(p, i)
        local outline = circle(p[3], 10)
        outline[1] = { 0, 0 }
        return s.decal(outline, { at = { p[1], .02, p[2] }, rot = { -90, i * 100, 0 }, color = "7cc98a" })
    end),
    ring(6, .07, ball { .05, .11, .03, at = { 0, .1, 0 }, rot = { 40, 0, 0 }, color = "blossom", sides = 4, crease = 110 }),
    ball { .05, at = { 0, .09, 0 }, color = "butter", sides = 5 },
}

s.model "toadstools" { sides = 7, crease = 80, map({ { 0, 0, 1 }, { .22, .1, .65 }, { -.1, .2, .5 } }, function(p)
    return group { at = { p[1], 0, p[2] }, scale = p[3],
        cylinder { .05, .18, on = { 0, 0, 0 }, color = "cream", sides = 5 },
        lathe { { .16, .16 }, { .12, .26 }, { 0, .3 }, color = "f0788a" },
        ring(3, .1, s.decal(circle(.028, 5), { at = { 0, .275, 0 }, rot = { -60, 0, 0 }, color = "white" })),
    }
end) }

s.model "rock" { lods = { .3 },
    blob { color = shaded("cfc6dd", 0, .7), blend = .08, tris = 90, grain = .05,
        box { 1.1, .9, .9, round = .33, at = { 0, .1, 0 }, rot = { 10, 20, 12 } }, ball { .34, .28, .3, at = { .6, .05, .2 } } },
    s.post(.5, .55),
}
