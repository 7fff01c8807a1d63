-- Glasses and whiskers.
local human = require "models/lib/human"
local garment = require "models/lib/human/garment"
local wear, loft, head = human.wear, human.loft, human.head

local function cloth(color) return { "Cloth", color } end

local LENS = head.on_face(head.eye.x, head.eye.y, .024)

-- A point of the right lens, which turns back a little towards the temple.
local function on_lens(x, y) return LENS + vec(x, y, -.3 * x) end

-- A wire along `outline(degrees)`, which gives x and y about the eye.
local function rim(outline, thickness, from, to)
    local rings = times(25, function(_, t)
        return { on_lens(outline(lerp(from or 0, to or 360, t))), thickness }
    end)
    return loft.tube(rings, 4, vec(0, 0, 1))
end

local function wire(guide) return loft.strand(guide, { .005, .005, .005 }, 3, 1, vec(0, 1, 0)) end

local function glasses(color, outline, thickness, from, to)
    return {
        loft.pair("head", cloth(color), rim(outline, thickness or .0065, from, to)),
        loft.on("head", cloth(color), wire { vec(-.032, 1.165, .245), vec(0, 1.18, .25), vec(.032, 1.165, .245) }),
        loft.pair("head", cloth(color), wire { on_lens(.07, .012), vec(.25, 1.17, .13), vec(.238, 1.17, 0) }),
    }
end

local function oval(width, height) return function(a) return width * cos(a), height * sin(a) end end

local function rounded_box(a)
    local reach = (abs(cos(a)) ^ 5 + abs(sin(a)) ^ 5) ^ -.2
    return .072 * reach * cos(a), .054 * reach * sin(a)
end

local function cat_eye(a)
    local flick = 1 + .42 * max(0, cos(a - 35)) ^ 14
    return .068 * flick * cos(a), .056 * flick * sin(a)
end

local function heart_shape(a)
    return .078 * sin(a) ^ 3, .0052 * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) + .012
end

garment.model "circle_glasses" { glasses("gold", oval(.07, .068)) }
garment.model "oval_glasses" { glasses("plum", oval(.072, .054)) }
garment.model "rectangle_glasses" { glasses("7f9bdc", rounded_box, .008) }
garment.model "cat_eye_glasses" { glasses("berry", cat_eye, .008) }
garment.model "heart_glasses" { glasses("rose", heart_shape, .008) }
garment.model "rim_glasses" { glasses("leaf", rounded_box, .008, 165, 375) }
garment.model "monocle" {
    loft.on("head", cloth "gold", rim(oval(.066, .066), .007)),
    loft.on("head", cloth "gold", wire { on_lens(.05, -.045), vec(.2, .99, .2), vec(.235, 1.1, .04) }),
}

local WHISKERS = "c98f6e"

local function whisker(points, radii)
    local guide = map(points, function(p) return head.on_face(p[1], p[2], p[3]) end)
    return loft.pair("head", cloth(WHISKERS), loft.strand(guide, radii, 6, .8, vec(0, 0, 1)))
end

local function tuft(x, y, z, radius) return loft.ball(vec(x, y, z), { radius, radius, radius * .85 }, nil, 8) end

garment.model "big_beard" { wear.moustache { color = WHISKERS },
    loft.on("head", cloth(WHISKERS), tuft(0, .982, .16, .072)),
    map({ { .075, 1.002, .15, .058 }, { .135, 1.03, .122, .05 }, { .18, 1.066, .088, .042 }, { .208, 1.11, .06, .032 } },
        function(row) return loft.pair("head", cloth(WHISKERS), tuft(table.unpack(row))) end),
}
garment.model "big_mustache" {
    whisker({ { 0, 1.108, .012 }, { .05, 1.108, .022 }, { .085, 1.062, .016 } }, { .012, .021, .024, .02, .012, 0 }) }
garment.model "fancy_mustache" {
    whisker({ { 0, 1.106, .008 }, { .06, 1.066, .02 }, { .125, 1.09, .024 }, { .078, 1.116, .018 } },
        { .006, .013, .013, .01, .007, .006, .005, .004, 0 }) }
