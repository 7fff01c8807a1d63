-- Models for the player to wear and dye. Their texture coordinates are metres of cloth, so that a pattern has one size
-- everywhere: a front panel, and its mirror image behind.
local human = require "models/lib/human"
local rig, head = human.rig, human.head

local garment = {}

local function around(across, depth, girth) return -math.rad(atan(across, abs(depth) + 1e-6)) * girth end

-- Over a ball of that radius, from the middle of its front.
function garment.over_ball(p, radius)
    local out = (p[1] ^ 2 + p[2] ^ 2) ^ .5 + 1e-6
    local stretch = -around(out, p[3], radius) / out
    return { -p[1] * stretch, p[2] * stretch }
end

local function over_trunk(p) return { around(p[1], p[3], .1 + .4 * max(0, vec(p[1], 0, p[3]):length() - .12)), p[2] } end
local function over_head(p) return garment.over_ball(p - head.centre, .25) end

local function over_leg(p)
    return { around(abs(p[1]) - rig.hip[1], p[3], .06), p[2] - max(0, p[3] - .05) }
end

local function over_arm(p)
    local offset = vec(abs(p[1]), p[2], p[3]) - rig.shoulder
    return { around(offset:dot(rig.arm_direction:cross(vec(0, 0, 1))), p[3], .055), -offset:dot(rig.arm_direction) }
end

local function flat(p) return { p[1] + p[3], p[2] } end

local CUTS = { torso = over_trunk, skirt = over_trunk, arm = over_arm, legL = over_leg, legR = over_leg, head = over_head }

function garment.each(pieces, visit)
    if pieces.points then return visit(pieces) end
    for _, piece in ipairs(pieces) do garment.each(piece, visit) end
end

function garment.model(name)
    return function(pieces)
        garment.each(pieces, function(piece) piece.uvs = map(piece.points, CUTS[piece.region] or flat) end)
        human.model(name)(pieces)
    end
end

local HAT_SEAT, HAT_UP = vec(0, 1.325, -.025), rotation { -12, 0, 0 } * vec(0, 1, 0)
local UNDER_HAT = { .243, .222, .222 }

local function height_over_brim(p) return (p - HAT_SEAT):dot(HAT_UP) end

local function pressed_to_skull(p)
    local offset = p - head.centre
    local reach = vec(offset[1] / UNDER_HAT[1], offset[2] / UNDER_HAT[2], offset[3] / UNDER_HAT[3]):length()
    return lerp(p, head.centre + offset * (1 / max(reach, 1)), smoothstep(-.07, -.01, height_over_brim(p)))
end

-- The same hair under a hat: what stands up is pressed flat, and tails hang from below the brim.
function garment.under_hat(pieces)
    garment.each(pieces, function(piece)
        local top = -1
        for _, p in ipairs(piece.points) do top = max(top, height_over_brim(p)) end
        local hangs = piece.region ~= "head" and top < .08
        piece.points = map(piece.points, function(p)
            return hangs and p - vec(0, max(0, top + .05), 0) or pressed_to_skull(p)
        end)
    end)
    return pieces
end

return garment
