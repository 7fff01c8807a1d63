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
    return function(_, y) return mix(color, lighter(color, .3), smoothstep(low, high, y)) end
end

local function tree(name, color, dots)
    local puffs = { { 0, 4.65, 0, 1.35 }, { 0, 3.75, 0, 1.45 } }
    for i = 1, 6 do
        local out = random(1.25, 1.5)
        puffs[#puffs + 1] = { out * sin(i * 60), 3.55 + i % 2 * .45, out * cos(i * 60), random(.9, 1.1) }
    end
    s.model(name) { lods = TREE_LODS,
        trunk(3.1),
        blob { color = shaded(color, 2.6, 5.2), material = "Leaves", blend = .14, tris = 460, grain = .11,
            map(puffs, function(p) return ball { p[4], p[4] * .86, p[4], at = { p[1], p[2], p[3] } } end) },
        dots and group { lod = 0, material = "Leaves", times(6, function(i)
            local p = puffs[i + 2]
            return group { at = { p[1], p[2], p[3] }, rot = { i % 2 * 35 - 20, i * 60 + 15, 0 }, group { dots, at = { 0, 0, p[4] } } }
        end) },
    }
end

tree("tree_blossom", "ffc2d8", s.bloom(.2, "white"))
tree("tree_lilac", "d5c0f5", s.bloom(.18, "white"))
tree("tree_green", "98dc96")
tree("tree_apple", "aee288", ball { .15, color = "berry", sides = 5, crease = 90 })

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

bush("bush", "8ed894")
bush("bush_rose", "82d08e", "blossom")
bush("bush_daisy", "9bdda2", "white")

local STALK = "5cb072"

local function stem(height) return s.sunny({ { -.011, 0 }, { .011, 0 }, { 0, height * 1.05 } }, { color = STALK, mirror = "z" }) end

local function leaf(length, yaw)
    return group { rot = { 0, yaw, 0 }, color = "70c27e",
        s.sunny({ { 0, 0 }, { length * .5, length * .3 }, { length * .6, length * .8 }, { length * .12, length * .5 } }, { mirror = "z" }) }
end

local function patch(name, count, flower)
    s.model(name) { material = "Petals", lods = { .5 }, times(count, function(i)
        local out = .2 * sqrt(i)
        return group { at = { out * sin(i * 137), 0, out * cos(i * 137) }, rot = i * 83, flower(i, random(.15, .28)) }
    end) }
end

local function daisies(name, colors)
    patch(name, 6, function(i, height)
        local color, head = pick(colors, i), { at = { 0, height, 0 }, rot = { -62, 0, 0 } }
        return {
            group { lod = 0, stem(height), leaf(.13, 90) },
            group(with(head, {
                s.decal(s.petal_outline(.095), { color = color }),
                s.decal(circle(.08, 5), { color = color, rot = 180, at = { 0, 0, -.002 }, lod = 0 }),
                s.decal(circle(.032, 5), { at = { 0, 0, .01 }, color = color == "butter" and "orange" or "butter", lod = 0 }),
            })),
        }
    end)
end

daisies("flowers_white", { "white", "white", "butter" })
daisies("flowers_pink", { "blossom", "ff9db8", "white" })
daisies("flowers_blue", { "d5c0f5", "b4dcff", "bda6f2" })

patch("tulips", 5, function(i, height)
    return { group { lod = 0, stem(height + .05), leaf(.24, 0), leaf(.2, 200) },
        lathe { { 0, 0 }, { .07, .045 }, { .055, .15 }, at = { 0, height + .02, 0 }, sides = 5, crease = 100,
            color = pick({ "ff9db8", "butter", "ffd0e0", "peach" }, i) } }
end)

patch("lavender", 7, function(i, height)
    return { group { lod = 0, stem(height), leaf(.18, 60) },
        lathe { { 0, 0 }, { .055, .07 }, { .035, .22 }, { 0, .28 }, at = { 0, height - .04, 0 }, sides = 4, crease = 110,
            color = pick({ "c3aef7", "dccbfb" }, i) } }
end)

patch("reeds", 5, function(_, height)
    return { stem(height * 4.4), leaf(.6, 40),
        cylinder { .035, .22, at = { 0, height * 3.8, 0 }, sides = 4, crease = 100, color = "d2a07c" } }
end)

-- Petals that have fallen from a blossom tree.
s.model "fallen_petals" { material = "Flat", times(46, function(i)
    local out = .4 * sqrt(i) * random(.8, 1.1)
    return s.decal({ { 0, -.06 }, { .05, .02 }, { 0, .07 }, { -.05, .02 } },
        { at = { out * sin(i * 137), .05, out * cos(i * 137) }, rot = { -90, i * 61, 0 }, color = pick({ "ffc2d8", "ffe0ea" }, i) })
end) }

s.model "stepping_stones" { material = "Flat", map({ { 0, 0, .26 }, { .5, .42, .19 }, { -.32, .55, .15 } }, function(p, i)
    return s.decal(circle(p[3], 8), { at = { p[1], .015, p[2] }, rot = { -90, i * 50, 0 }, scale = { 1.25, 1, 1 }, color = pick({ "fff1de", "f2d2b8" }, i) })
end) }

-- Hedges are too soft and round to stand on: above the solid, an unseen one up to where a jump reaches keeps her from
-- landing on top and walking along it, and the camera passes it as it does a lamp-post.
local JUMP_REACH = 2.2
local function hedge_top(length, top, depth) return s.fitting { length, JUMP_REACH - top, depth, on = { 0, top, 0 } } end

-- Two metres along x from one piece's middle to the next; its round ends reach a little past, and its solid with them,
-- or she would walk into the leaves at a hedge's end.
local HEDGE_LENGTH = 2.3
s.model "hedge" { lods = { .3 },
    blob { color = shaded("86d490", 0, 1), blend = .12, tris = 110, grain = .06,
        row(3, { -.68, .42, 0 }, { .68, .42, 0 }, ball { .5, .55, .42 }) },
    group { lod = 0, mirror = "z", row(3, { -.68, .68, .37 }, { .68, .6, .4 }, function(i)
        return s.bloom(.1, pick({ "white", "blossom" }, i), { rot = { -28, 0, i * 30 } })
    end) },
    s.solid { HEDGE_LENGTH, .9, .7, on = { 0, 0, 0 } },
    hedge_top(HEDGE_LENGTH, .9, .7),
}

-- Two metres along x as the hedge is, clipped low and square, to edge a building: knee-high to waist-high, so that it
-- reads as something to walk round rather than step over.
local BOX_HEDGE_LENGTH = 2.27
s.model "box_hedge" { lods = { .3 },
    blob { color = shaded("7fcf8c", 0, .75), blend = .09, tris = 120, grain = .04,
        row(3, { -.68, .38, 0 }, { .68, .38, 0 }, ball { .46, .42, .25 }) },
    group { lod = 0, mirror = "z", row(4, { -.75, .64, .24 }, { .75, .56, .25 }, function(i)
        return s.floret(.075, pick({ "white", "butter", "blossom" }, i), { rot = { -20, 0, i * 40 } })
    end) },
    s.solid { BOX_HEDGE_LENGTH, .8, .46, on = { 0, 0, 0 } },
    hedge_top(BOX_HEDGE_LENGTH, .8, .46),
}

s.model "sunflower" { material = "Leaves",
    cylinder { .03, 1.35, on = { 0, 0, 0 }, sides = 4, crease = 100, color = "5aa86e" },
    group { at = { 0, .6, 0 }, leaf(.42, 70), leaf(.42, 250) },
    group { at = { 0, 1.38, .05 }, rot = { -15, 0, 0 },
        extrude { outline = star(10, .3, .19), depth = .02, color = "butter" },
        ball { .15, .15, .05, color = "cocoa", sides = 8 },
    },
}

s.model "furrows" { material = "Flat", row(5, { 0, 0, -2.5 }, { 0, 0, 2.7 },
    limb { { -3.6, 0, 0 }, { 3.6, 0, 0 }, .38, scale = { 1, .16, 1 }, color = "d2ab8e", sides = 8 }) }

s.model "cabbage" { sides = 6,
    ball { .17, .15, .17, at = { 0, .15, 0 }, color = "c9efae" },
    ring(5, .15, ball { .14, .14, .04, at = { 0, .12, 0 }, rot = { 35, 0, 0 }, color = "8ed894", sides = 5 }),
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
