-- The potions' bottles: a shape, a colour, a picture on the front and something on the stopper.

local GLASS, NECK = "e6f6ff", .165

-- Each gives its body, and how far forward its front is at the height of the picture.
local SHAPES = {
    round = { ball { .082, .078, .07, at = { 0, .078, 0 } }, front = .068 },
    flask = { limb { { 0, .06, 0 }, { 0, .13, 0 }, .078, .035 }, cut(below(0)), front = .072 },
    square = { box { .135, .145, .095, round = .03, on = { 0, 0, 0 } }, front = .048 },
    heart = { ball { .058, .056, .048, at = { .04, .105, 0 }, mirror = true },
        limb { { .035, .09, 0 }, { 0, .022, 0 }, .046, .022, mirror = true }, front = .045 },
    jar = { cylinder { .066, .145, round = .03, on = { 0, 0, 0 } }, front = .065 },
}

local function flat(t) return extrude(with({ depth = .014 }, t)) end
local function dot(x, y, r, color, z) return ball { r, r, min(r, .009), at = { x, y, z or 0 }, color = color, sides = 10 } end
local function bar(x, y, w, h, color, roll) return box { w, h, .014, at = { x, y, 0 }, color = color, rot = { 0, 0, roll or 0 } } end
local function twinkle(x, y, r, color) return flat { outline = star(4, r, r * .36), at = { x, y, 0 }, color = color } end
local function arrow(x, color, roll, size)
    return flat { { -.016, -.018 }, { .016, -.018 }, { 0, .016 }, at = { x, 0, 0 }, rot = { 0, 0, roll }, scale = size or 1, color = color }
end
local function wheel(count, f) return times(count, function(i) return group { rot = { 0, 0, 360 * i / count }, f(i) } end) end
local function puff(color, y) return { dot(-.02, y, .016, color), dot(0, y + .009, .021, color), dot(.021, y, .015, color) } end

local function cat_face(size, color)
    return group { scale = size, dot(0, 0, .028, color),
        flat { { .006, .02 }, { .027, .006 }, { .028, .039 }, color = color, mirror = true },
        group { mirror = true, dot(.011, .001, .0042, "ink", .008) }, dot(0, -.007, .003, "rose", .009) }
end

local function crescent(color)
    local points = {}
    for a = 50, 310, 26 do points[#points + 1] = { -.032 * cos(a), .032 * sin(a) } end
    for a = 270, 90, -30 do points[#points + 1] = { -.014 - .023 * cos(a), .021 * sin(a) } end
    return flat { outline = points, color = color, rot = { 0, 0, 20 } }
end

local function cork(color) return cylinder { .021, .036, top = .027, round = .006, on = { 0, NECK + .016, 0 }, color = color or "honey", sides = 10 } end
local function topped(shape) return { cork(), group { at = { 0, NECK + .075, 0 }, shape } } end
local function gem(color) return topped(flat { outline = star(5, .032, .016), depth = .018, color = color }) end

-- What is meant for an animal comes as a spray.
local function sprayer(color)
    return { cylinder { .022, .045, round = .006, on = { 0, NECK + .016, 0 }, color = "gold", sides = 10 },
        limb { { .045, NECK + .045, 0 }, { -.04, NECK + .045, 0 }, .007, color = "gold", sides = 6 },
        ball { .034, .026, .026, at = { -.07, NECK + .042, 0 }, color = color, sides = 10 },
        limb { { -.1, NECK + .036, 0 }, { -.11, NECK - .005, 0 }, .004, .011, color = "gold", sides = 6 } }
end

local function bottle(name, shape, liquid, picture, stopper)
    local body = SHAPES[shape]
    model(name) { tris = 1500,
        blob { color = liquid, blend = .015, grain = .006,
            cylinder { .027, .06, on = { 0, NECK - .045, 0 } },
            group { table.unpack(body) },
            paint { color = GLASS, above(.128) },
            paint { color = "white", limb { { .052, .112, .05 }, { .064, .09, .05 }, .008 } },
        },
        torus { .028, .008, at = { 0, NECK + .013, 0 }, color = GLASS, sides = 12 },
        group { at = { 0, .072, body.front }, picture },
        stopper or cork(),
    }
end

bottle("size", "round", "7fd6a0", { arrow(.017, "white", 0, 1.35), arrow(-.024, "butter", 180, .8) }, sprayer "rose")
bottle("night", "round", "4f4c9e", { crescent "butter", twinkle(-.028, .012, .012, "white") }, gem "butter")
bottle("day", "round", "8fd0fa", { dot(0, 0, .021, "butter", .003), wheel(8, function() return dot(0, .033, .006, "butter") end) }, gem "orange")
bottle("rain", "flask", "6aa5ee", { puff("white", .008), times(3, function(i) return bar(.017 * (i - 2), -.022, .005, .016, "d6f3ff", 15) end) },
    topped(puff("b9c0d8", -.008)))
bottle("clear", "flask", "b5ecf2", times(3, function(i)
    return torus { .042 - .009 * i, .0052, arc = 180, rot = { -90, 0, 0 }, at = { 0, -.016, .003 }, color = ({ "rose", "butter", "leaf" })[i] }
end))
bottle("snow", "flask", "a9bff5", wheel(6, function() return { bar(0, .016, .006, .032, "white"), bar(0, .021, .017, .005, "white") } end),
    topped(ball { .028, at = { 0, -.006, 0 }, color = "white", sides = 10 }))
bottle("broom", "jar", "plum", group { rot = { 0, 0, 35 }, bar(0, .014, .007, .056, "honey"),
    flat { { -.007, -.008 }, { -.019, -.04 }, { .019, -.04 }, { .007, -.008 }, depth = .02, color = "butter" } },
    { cylinder { .058, .008, on = { 0, NECK + .02, 0 }, color = "54418f" }, cone { .032, .08, on = { 0, NECK + .026, 0 }, color = "54418f" },
        cylinder { .033, .012, top = .028, on = { 0, NECK + .028, 0 }, color = "butter" } })
bottle("stop", "square", "f08a8a", { bar(.013, 0, .015, .052, "white"), bar(-.013, 0, .015, .052, "white") })
bottle("fast", "square", "orange", { arrow(.015, "white", 90, 1.1), arrow(-.017, "white", 90, 1.1) })
bottle("home", "jar", "blossom", { bar(0, -.012, .046, .034, "cream"),
    flat { { -.035, .003 }, { .035, .003 }, { 0, .035 }, depth = .02, color = "berry" }, dot(0, -.016, .009, "cocoa", .003) },
    topped(flat { outline = heart(.055), depth = .018, color = "rose" }))
bottle("hair", "heart", function(x, y) return mix(mix("mint", "lilac", smoothstep(.02, .07, y)), "blossom", smoothstep(.07, .12, y)) end,
    { twinkle(.006, .012, .028, "white"), twinkle(-.022, -.012, .013, "butter") }, gem "mint")
bottle("dreamer", "round", "6b54b8", { flat { outline = star(5, .027, .013), color = "butter" }, twinkle(.033, .024, .011, "white"),
    twinkle(-.032, -.02, .011, "white") }, sprayer "sky")
bottle("floaty", "round", "ffc9de", { dot(0, .01, .025, "berry"), dot(.009, .019, .005, "white", .006), bar(0, -.026, .003, .028, "white") },
    sprayer "mint")
bottle("cat", "round", "ffb46b", group { at = { 0, -.004, 0 }, cat_face(1.15, "cream") },
    { cork(), limb { { .052, .135, 0 }, { .072, .178, 0 }, .026, .006, color = "ffb46b", mirror = true, sides = 8 } })
bottle("inversion", "square", "ink", { dot(0, 0, .034, "white"), dot(.013, 0, .017, "ink", .004), dot(.013, 0, .006, "white", .011) }, cork "white")
bottle("royal", "heart", "9a62d6", flat { { -.024, -.008 }, { .024, -.008 }, { .031, .03 }, { .013, .014 }, { 0, .036 }, { -.013, .014 },
    { -.031, .03 }, color = "gold" }, sprayer "butter")
bottle("sundae", "flask", "ffd3e0", { flat { { 0, -.038 }, { .018, .002 }, { -.018, .002 }, color = "honey" }, dot(0, .012, .021, "mint", .003) },
    { ball { .04, .026, .04, at = { 0, NECK + .035, 0 }, color = "white", sides = 10 },
        ball { .027, .02, .027, at = { 0, NECK + .06, 0 }, color = "white", sides = 10 },
        ball { .016, at = { 0, NECK + .088, 0 }, color = "berry", sides = 8 } })
bottle("makeover", "heart", "f06fa6", flat { { -.012, .045 }, { .02, .004 }, { .003, .004 }, { .01, -.028 }, { -.02, .016 }, { -.004, .016 },
    color = "butter" }, gem "gold")
bottle("dance", "jar", "5fcdbd", { dot(.016, -.02, .012, "white"), dot(-.016, -.014, .012, "white"), bar(.007, .002, .006, .044, "white"),
    bar(-.025, .008, .006, .044, "white"), bar(-.009, .025, .038, .011, "white", -10) }, gem "blossom")
bottle("griffin", "flask", "f0b45a", times(4, function(i)
    return limb { { .022, -.018, 0 }, { .022 - (.066 - .007 * i) * sin(22 * i), -.018 + (.062 - .004 * i) * cos(22 * i), 0 }, .007, .0095,
        color = "white", sides = 6 }
end), sprayer "cocoa")
bottle("outline", "square", "35305c", { torus { .028, .004, rot = { 90, 0, 0 }, at = { 0, 0, .003 }, color = "mint" }, twinkle(0, 0, .017, "blossom") },
    cork "mint")
bottle("big_head", "round", "ff9d8a", cat_face(1.45, "white"), sprayer "butter")
bottle("small_head", "jar", "sky", { dot(0, -.014, .027, "white"), group { at = { 0, .022, .003 }, cat_face(.55, "white") } }, sprayer "lilac")
