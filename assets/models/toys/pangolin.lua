local animal = require "models/lib/animal"

local SKIN, PLATE, EDGE = "ffe3c4", "d9a56e", "c4885a"
local SKULL = { ball { .135, .12, .125 }, ball { .045, .04, .1, at = { 0, -.045, .1 }, blend = .06 } }
local TAIL = { { 0, .24, -.2, .08 }, { 0, .19, -.33, .062 }, { 0, .16, -.44, .04 }, { 0, .2, -.52, .018 } }

local function plate(radius, i) return ball { .05, .014, .062, at = { 0, radius, 0 }, rot = { 16, 0, 0 }, sides = 6, color = i % 2 == 0 and PLATE or EDGE } end

local armour = times(4, function(row)
    local count = row % 2 == 0 and 4 or 5
    return times(count, function(i)
        return group { at = { 0, .215, .14 - .075 * row }, rot = { row == 4 and -22 or 0, 0, 36 * (i - (count + 1) / 2) }, plate(.142, row) }
    end)
end)

local key = group { at = { 0, .36, -.05 }, color = "gold", lod = 1,
    cylinder { .012, .12, at = { 0, .04, 0 }, sides = 6 },
    torus { .032, .012, at = { .04, .12, 0 }, rot = { 90, 0, 0 }, sides = 9, smooth = 5, mirror = true },
}

animal.quadruped("pangolin", { fur = SKIN, skull = SKULL, girth = .135, height = .215, head = { 0, .33, .22 }, leg = .04,
    head_tris = 400, body_tris = 560,
    eyes = { x = .068, y = .008, width = .022, height = .027 },
    ear = { at = { .11, .05, -.03 }, rot = { 0, 20, -60 }, length = .04, apart = true, shape = ball { .024, .03, .012, at = { 0, .015, 0 }, sides = 7 } },
    mask = paint(ball { .12, .11, .19, at = { 0, .135, -.03 }, color = PLATE }),
    nose = { y = -.04, size = .016, color = "b9707a", smile = .011, lip = .003 },
    features = animal.face.blush(SKULL, .088, -.04),
    tail = { points = TAIL, color = PLATE, marks = animal.tail_rings(TAIL, 3, EDGE, .25) },
    extras = { armour, key },
})

model "pangolin_ball" { ball { .185, color = EDGE },
    times(10, function(row)
        return group { rot = { 36 * row, 0, 0 }, times(row % 2 + 2, function(i)
            return group { rot = { 0, 0, 32 * (i - (row % 2 + 3) / 2) }, with(plate(.188, row), { scale = 1.25 }) }
        end) }
    end),
    ball { .06, .115, .115, at = { .135, 0, 0 }, color = SKIN, mirror = true },
}
