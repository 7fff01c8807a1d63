-- Hair: a cap, and locks laid over it. Each style returns pieces; `options` has color and ribbon, and may
-- name another fringe (soft, swept, parted) or set `cowlick = false` to fit under a hat.
local space = require "models/lib/human/space"
local loft = require "models/lib/human/loft"
local head = require "models/lib/human/head"

local hair = {}

local METRES_PER_DEGREE = .004

-- Where hair lies: `drop` runs from 0 at the crown to 90 at the widest point and on down; there it curls in by `tuck`.
local function lie(yaw, drop, gap, tuck)
    local outline = head.outline(yaw, gap)
    if drop <= 90 then
        return head.centre + outline * abs(sin(drop)) ^ .94 + vec(0, (head.above + gap) * cos(drop), 0)
    end
    local below = (drop - 90) * METRES_PER_DEGREE
    return head.centre + outline * (1 - (tuck or 0) * min(below / .2, 1.3) ^ 2.4) - vec(0, below, 0)
end

-- A band of shine around the crown, and deeper colour towards the ends.
local function sheen(p)
    local level = .93 + .07 * space.bell(p[2], 1.36, .04) - .07 * smoothstep(1.22, .95, p[2])
    return vec(level ^ .6, level, level ^ .9)
end

local function material(options) return { "Hair", options.color } end

-- Covers the scalp down to `nape` degrees at the back.
function hair.cap(options, nape)
    local hairline = { { 0, 48 }, { 45, 64 }, { 70, 98 }, { 95, 100 }, { 125, nape - 6 }, { 180, nape } }
    return loft.on("head", material(options), loft.sheet(6, 14, function(row, u)
        local yaw = 360 * u - 180
        return lie(yaw, space.lookup(hairline, abs(yaw)) * row / 6, row == 6 and .004 or .017, .42)
    end, head.centre), function(p) return sheen(p) - vec(.09, .16, .11) * smoothstep(1.43, 1.3, p[2]) end)
end

-- One lock from the crown to `drop`: {yaw, drop, width, sweep (degrees sideways at the tip), tuck, flick, region}.
function hair.lock(options, lock)
    local steps = lock.drop > 100 and { 0, .15, .3, .45, .6, .75, .88, .96, 1 } or { 0, .22, .44, .64, .8, .92, 1 }
    local rings = {}
    for i, t in ipairs(steps) do
        local yaw, drop = lock.yaw + (lock.sweep or 0) * t * t, lerp(2, lock.drop, t)
        local gap = .016 + .018 * sin(180 * t) + (lock.flick or 0) * t ^ 5
        local fullness = (.25 + .75 * sin(min(drop * 1.25, 90))) * (1 - t ^ (lock.drop > 100 and 9 or 7))
        rings[i] = { lie(yaw, drop, gap, lock.tuck), lock.width * fullness, .016 * fullness,
            across = vec(cos(yaw), 0, -sin(yaw)) }
    end
    local piece = loft.on(lock.region or "head", material(options), loft.tube(rings, 4), sheen)
    -- Locks take the light as one soft mass, and are told apart by their deeper edges.
    for i, p in ipairs(piece.points) do
        local outwards = (p - vec(0, min(p[2] + .03, head.centre[2]), 0)):unit()
        local edge = abs(sin(360 * piece.uvs[i][1])) * smoothstep(1.44, 1.3, p[2])
        piece.normals[i] = (outwards + piece.normals[i] * .12):unit()
        piece.colors[i] = piece.colors[i] - vec(.09, .16, .11) * edge
    end
    return piece
end

local FRINGES = {
    soft = { { -46, 84, -6 }, { -24, 75, -5 }, { 0, 82, 3 }, { 24, 74, 6 }, { 46, 84, 6 } },
    swept = { { -50, 82, -4 }, { -32, 64, -14 }, { -14, 76, 20 }, { 10, 76, 22 }, { 36, 84, 18 } },
    parted = { { -40, 88, -16 }, { -14, 72, -22 }, { 14, 72, 22 }, { 40, 88, 16 } },
}

function hair.fringe(options, default)
    local locks = {}
    for i, row in ipairs(FRINGES[options.fringe or default]) do
        locks[i] = hair.lock(options, { yaw = row[1], drop = row[2], sweep = row[3], width = .062 })
    end
    return locks
end

-- The two locks that frame the face.
function hair.temples(options, drop)
    local lock = hair.lock(options, { yaw = 74, drop = drop, sweep = -12, width = .06, tuck = .2 })
    return { lock, loft.mirrored(lock) }
end

-- `count` locks around the back of the head from yaw `from`, each made from `lock`.
function hair.curtain(options, from, count, lock)
    local locks, drop = {}, lock.drop
    for i = 1, count do
        lock.yaw = lerp(from, 360 - from, (i - 1) / (count - 1))
        lock.drop = drop - (i % 2) * 4
        locks[i] = hair.lock(options, lock)
    end
    return locks
end

function hair.cowlick(options)
    if options.cowlick == false then return {} end
    local guide = { vec(0, 1.41, .02), vec(0, 1.53, .0), vec(.03, 1.55, .09), vec(.06, 1.49, .11) }
    return loft.on("head", material(options), loft.strand(guide, { .007, .01, .014, .017, .016, .011, 0 }, 4, .5),
        sheen)
end

local function tie(options, at, turn)
    local ribbon, turned, pieces = { "Trim", options.ribbon or "fff0dc" }, rotation(turn), {}
    for side = -1, 1, 2 do
        local loop = loft.strand({ at, at + turned * vec(.05 * side, .004, .006),
            at + turned * vec(.105 * side, .014, 0) },
            { .01, .03, .046, .054, .044, 0 }, 6, .45, turned * vec(0, 1, 0))
        table.insert(pieces, loft.on("head", ribbon, loop))
    end
    table.insert(pieces, loft.on("head", ribbon, loft.ball(at, { .022, .022, .026 }, turn, 5)))
    return pieces
end

local function mirrored(pieces)
    local all = { pieces }
    for _, piece in ipairs(pieces) do table.insert(all, loft.mirrored(piece)) end
    return all
end

local TAIL_RADII = { .022, .04, .058, .074, .084, .088, .084, .073, .057, .04, .022, 0 }

local function gathered(options, fringe)
    return {
        hair.cap(options, 124), hair.fringe(options, fringe), hair.temples(options, 128),
        hair.curtain(options, 106, 6, { drop = 140, width = .082, tuck = .4 }),
    }
end

function hair.twintails(options)
    local tail = loft.strand({ vec(.19, 1.33, -.08), vec(.47, 1.42, -.12), vec(.22, .98, -.13), vec(.39, .92, -.11) },
        TAIL_RADII, 8, 1, vec(0, 0, 1))
    return {
        gathered(options, "soft"), hair.cowlick(options), loft.pair("side_hair", material(options), tail, sheen),
        mirrored(tie(options, vec(.225, 1.375, -.04), { -25, 38, -30 })),
    }
end

function hair.ponytail(options)
    local tail = loft.strand({ vec(0, 1.34, -.17), vec(0, 1.48, -.44), vec(0, 1.05, -.27), vec(0, .86, -.34) },
        TAIL_RADII, 8)
    return { gathered(options, "swept"), loft.on("back_hair", material(options), tail, sheen),
        tie(options, vec(0, 1.41, -.17), { -25, 0, 0 }) }
end

function hair.buns(options)
    local bun = loft.ball(vec(.18, 1.39, -.04), { .092, .085, .092 }, { 0, 0, -38 }, 12)
    return { gathered(options, "soft"), loft.pair("head", material(options), bun, sheen) }
end

function hair.topknot(options)
    local bun = loft.ball(vec(0, 1.45, -.09), { .11, .09, .11 }, { -25, 0, 0 }, 14)
    return { gathered(options, "parted"), loft.on("head", material(options), bun, sheen) }
end

function hair.bob(options)
    return {
        hair.cap(options, 128), hair.fringe(options, "soft"), hair.temples(options, 134), hair.cowlick(options),
        hair.curtain(options, 90, 9, { drop = 140, width = .078, tuck = .16, flick = .01 }),
    }
end

function hair.long(options)
    return {
        hair.cap(options, 128), hair.fringe(options, "parted"), hair.temples(options, 146),
        hair.curtain(options, 98, 9, { drop = 196, width = .076, tuck = .12, flick = .02, region = "back_hair" }),
    }
end

-- Long hair brought forward over the shoulders, leaving the back free.
function hair.swept(options)
    local tress = loft.strand({ vec(.19, 1.24, -.06), vec(.23, 1.06, .02), vec(.12, .98, .13), vec(.11, .8, .125) },
        { .03, .05, .058, .06, .058, .054, .05, .044, .036, .022, 0 }, 8, .7, vec(0, 0, 1))
    return {
        hair.cap(options, 128), hair.fringe(options, "parted"), hair.temples(options, 146),
        hair.curtain(options, 98, 9, { drop = 146, width = .078, tuck = .2 }),
        loft.pair("head", material(options), tress, sheen),
    }
end

function hair.short(options)
    return {
        hair.cap(options, 122), hair.fringe(options, "swept"), hair.temples(options, 106), hair.cowlick(options),
        hair.curtain(options, 108, 7, { drop = 122, width = .07, tuck = .45, flick = .03 }),
    }
end

function hair.curls(options)
    local pieces = { hair.cap(options, 126) }
    for _, ring in ipairs { { 8, 1, 0 }, { 44, 7, 0 }, { 78, 7, 62 }, { 112, 5, 105 } } do
        local drop, count, from = table.unpack(ring)
        for i = 1, count do
            local yaw = from == 0 and 360 * i / count or lerp(from, 360 - from, (i - 1) / (count - 1))
            table.insert(pieces, loft.on("head", material(options),
                loft.ball(lie(yaw, drop, 0, .3), { .105, .095, .105 }, nil, 10), sheen))
        end
    end
    return pieces
end

-- Pointed animal ears that stand out of any style.
function hair.cat_ears(options)
    local function ear(radii, forward)
        return loft.strand({ vec(.13, 1.35, forward), vec(.18, 1.45, forward), vec(.2, 1.54, forward * .3) }, radii, 6,
            .42)
    end
    return {
        loft.pair("head", material(options), ear({ .085, .075, .048, 0 }, 0), sheen),
        loft.pair("head", { "Trim", "ffb7d0" }, ear({ .055, .05, .026, 0 }, .022)),
    }
end

return hair
