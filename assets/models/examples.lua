-- Small models that show the language; the tests load them too.

model "example_mushroom" { tris = 600, lods = { .3 },
    cylinder { .05, .2, on = { 0, 0, 0 }, top = .04, color = "cream" },
    blob { color = "rose", blend = .02,
        ball { .16, .11, .16, at = { 0, .2, 0 } },
        cut(below(.18)),
        paint { color = "white", ring(5, .1, ball { .035, at = { 0, .28, 0 } }) },
    },
}

model "example_shapes" {
    box { .3, .2, .3, on = { -.4, 0, 0 }, color = "mint" },
    box { .3, .2, .3, on = { 0, 0, 0 }, round = .04, color = "butter" },
    lathe { { .08, 0 }, { .15, .1 }, { .06, .25 }, { .09, .3 }, smooth = 3, at = { .4, 0, 0 }, color = "sky" },
    extrude { outline = heart(.3), depth = .08, round = .025, at = { 0, .4, 0 }, color = "rose" },
    torus { .1, .03, at = { -.4, .35, 0 }, rot = { 90, 0, 0 }, color = "lilac", glow = 1 },
    paint(box { .1, .1, 1, at = { -.4, .1, 0 }, rot = { 0, 0, 45 }, color = "white" }),
    part "Flag" { at = { .4, .3, 0 }, material = "Cloth",
        tube { { 0, 0, 0 }, { .03, .15, 0 }, { -.1, .25, 0 }, r = { .02, .01 }, smooth = 4, color = "leaf" },
    },
}

local STRIDE = .24

local function trot(_, p, phase)
    p.Body.move = { 0, -.02 + .008 * cos(720 * phase), 0 }
    p.Tail.rot = { 0, 0, 20 * sin(360 * phase) }
    for name, lag in pairs { LeftFront = 0, RightBack = 0, RightFront = .5, LeftBack = .5 } do
        local t = (phase + lag) % 1
        local forward = t < .5 and lerp(.25, -.25, t * 2) or lerp(-.25, .25, smoothstep(.5, 1, t))
        p:reach(name .. "Paw", p.skeleton[name .. "Paw"].at + { 0, max(0, -.04 * sin(360 * t)), forward * STRIDE })
        p:orient(name .. "Paw", 0)
    end
end

local bones = {
    { "Root", { 0, 0, 0 } },
    { "Body", { 0, .26, 0 }, parent = "Root" },
    { "Head", { 0, .34, .18 }, parent = "Body" },
    { "Tail", { 0, .3, -.22 }, parent = "Body" },
}
local legs = map({ { "LeftFront", .12 }, { "LeftBack", -.14 } }, function(leg)
    local name, z = leg[1], leg[2]
    bones[#bones + 1] = { name, { -.07, .22, z }, parent = "Body", mirror = true }
    bones[#bones + 1] = { name .. "Knee", { -.07, .13, z }, parent = name, mirror = true }
    bones[#bones + 1] = { name .. "Paw", { -.07, .045, z }, parent = name .. "Knee", mirror = true }
    return limb { { -.07, .22, z }, { -.07, .045, z }, .05, .045, bones = { name, name .. "Knee" }, mirror = true }
end)

model "example_cat" { tris = 3000, skeleton = bones,
    shapes = { { "Plump", function(x, y, z) return x * .5 * exp(-((y - .26) / .1) ^ 2), 0, 0 end } },
    clips = {
        clip "Trot" { length = .6, loop = true, pose = trot, events = { { .3, "Step" } },
            velocity = { 0, 0, STRIDE / .6 } },
    },
    blob { color = "orange", blend = .04,
        limb { { 0, .26, -.14 }, { 0, .26, .12 }, .12, bone = "Body" },
        ball { .17, .135, .14, at = { 0, .42, .25 }, bone = "Head" },
        limb { { 0, 0, 0 }, { .03, .1, 0 }, .06, .012, at = { .09, .5, .24 }, scale = { 1, 1, .55 }, blend = .015,
            bone = "Head", mirror = true },
        tube { { 0, .3, -.22 }, { 0, .38, -.34 }, { 0, .54, -.36 }, r = { .025, .04 }, smooth = 3, bone = "Tail" },
        legs,
        paint { color = "cream", below(.06), ball { .07, .08, .08, at = { 0, .25, .23 } } },
    },
    group { bone = "Head",
        ball { .022, .03, .012, at = { .075, .42, .372 }, rot = 22, color = "ink", mirror = true },
        ball { .008, at = { .078, .432, .382 }, color = "white", sides = 6, mirror = true },
        ball { .014, .009, .01, at = { 0, .39, .388 }, color = "rose", sides = 6 },
    },
}
