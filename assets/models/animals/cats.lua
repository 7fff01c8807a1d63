local animal = require "models/lib/animal"
local face = animal.face

local MILK = "fff8ee"
local SKULL = {
    ball { .172, .14, .142 },
    ball { .19, .095, .125, at = { 0, -.04, .005 }, blend = .03 },
    ball { .056, .036, .05, at = { 0, -.052, .1 }, blend = .03 },
}
local TAIL = { { 0, .27, -.22, .028 }, { 0, .32, -.31, .032 }, { 0, .42, -.345, .037 }, { 0, .52, -.31, .04 } }
local PLUME = { { 0, .27, -.22, .03 }, { 0, .32, -.31, .05 }, { 0, .42, -.35, .066 }, { 0, .52, -.31, .05 } }

local function muzzle(color) return paint(ball { .1, .066, .12, at = { 0, -.088, .09 }, color = color }) end
local function socks(color) return paint(below(.062, { color = color })) end
local function bib(color) return paint(ball { .07, .125, .26, at = { 0, .17, .08 }, rot = { -22, 0, 0 }, color = color }) end

-- A white wedge that runs up between the eyes.
local function blaze(color)
    return paint(group { color = color, blend = .03,
        ball { .14, .07, .14, at = { 0, -.1, .07 } },
        limb { { 0, -.04, .13 }, { 0, .06, .125 }, .042, .014 },
    })
end

local function back_stripes(color)
    return paint(row(3, { 0, .33, -.16 }, { 0, .33, -.01 },
        extrude { { -.026, .06 }, { 0, -.13 }, { .026, .06 }, depth = .4, rot = 90, color = color }))
end

local function brow_stripes(color)
    return group { lod = 1,
        face.stroke(SKULL, 0, color, { { 0, .134, .02 }, { 0, .122, .024 }, { 0, .1, .022 }, { 0, .075, .015 }, { 0, .06, .004 } }),
        group { mirror = true,
            face.stroke(SKULL, 0, color, { { .043, .128, .016 }, { .042, .116, .02 }, { .039, .097, .016 }, { .035, .078, .004 } }),
        },
    }
end

local function collar(color)
    return group { at = { 0, .283, .15 }, rot = { 32, 0, 0 }, lod = 1,
        lathe { { .1, -.014 }, { .109, 0 }, { .1, .014 }, closed = true, sides = 12, color = color },
        ball { .022, at = { 0, -.022, .108 }, color = "gold", sides = 7 },
    }
end

local function bow(color)
    return group { at = { -.1, .105, .075 }, rot = { -30, -20, 28 }, color = color, lod = 1,
        ball { .016, sides = 6 },
        limb { { .008, 0, 0 }, { .036, 0, 0 }, .009, .03, scale = { 1, 1, .5 }, sides = 8, mirror = true },
    }
end

local function cat(name, coat)
    local tail = coat.fluffy and PLUME or TAIL
    animal.quadruped(name, {
        fur = coat.fur, skull = SKULL, eyes = coat.eyes, mask = coat.mask, coat = coat.coat,
        body_tris = coat.stripes and 600 or 860, head_tris = coat.stripes and 520 or 680,
        tufts = limb { { .15, -.042, -.005 }, { .212, -.04, -.015 }, .04, .008, blend = .012, mirror = true },
        ear = animal.pointed_ear(.066, .108, "ffb0c0"),
        nose = { y = -.032, size = .0135, color = "f2809c" },
        features = { face.blush(SKULL, .112, -.058), face.whiskers(SKULL, coat.whiskers or darker(coat.fur, .6)),
            coat.stripes and brow_stripes(coat.stripes) or false, coat.bow and bow(coat.bow) },
        tail = { points = tail, color = coat.tail,
            marks = coat.stripes and animal.tail_rings(tail, 2, coat.stripes, .5) or coat.tip and animal.tail_rings(tail, 1, coat.tip, .82) },
        extras = coat.collar and collar(coat.collar),
    })
end

cat("ginger", { fur = "ffb468", stripes = "ee8a48", eyes = { color = "7cc46a" },
    mask = muzzle(MILK), coat = { back_stripes("ee8a48"), bib(MILK) } })

cat("tabby", { fur = "c9a78c", stripes = "8d6a5c", eyes = { color = "f0b84a" },
    mask = muzzle("cream"), coat = { back_stripes("8d6a5c"), socks("cream") } })

cat("tuxedo", { fur = "625a7c", tip = MILK, collar = "berry", whiskers = MILK, eyes = { color = "ffd95e", lids = "cream" },
    mask = blaze(MILK), coat = { bib(MILK), socks(MILK) } })

cat("snow", { fur = "fffaf6", fluffy = true, bow = "rose", whiskers = "d3b8d0", eyes = { color = "62b8f5", left = "f5c451" } })

cat("smoke", { fur = "a9b1cc", fluffy = true, tip = "e8eaf7", collar = "butter", eyes = { color = "ff9f4d" },
    mask = muzzle("e8eaf7"), coat = { bib("e8eaf7"), socks("e8eaf7") } })

cat("patchwork", { fur = MILK, tail = "ffab5e", tip = "6f5a6b", collar = "sky", whiskers = "c9a0a8", eyes = { color = "6cc79a" },
    mask = paint { ball { .15, .16, .26, at = { .165, .115, 0 }, color = "ffab5e" }, ball { .125, .125, .22, at = { -.15, .15, 0 }, color = "6f5a6b" } },
    coat = paint { ball { .115, at = { -.07, .31, -.02 }, color = "ffab5e" }, ball { .1, at = { .08, .29, -.16 }, color = "6f5a6b" } } })

cat("lilac", { fur = "cdb4f3", fluffy = true, tip = MILK, bow = "butter", eyes = { color = "5fc9d8" },
    mask = blaze(MILK), coat = { bib(MILK), socks(MILK) } })
