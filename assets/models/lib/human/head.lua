-- The head's surface, which the face is drawn on and the hair lies over.
local space = require "models/lib/human/space"
local loft = require "models/lib/human/loft"

local head = { centre = vec(0, 1.19, 0), width = .232, depth = .205, above = .215, below = .195 }

head.eye = { x = .098, y = 1.156 }
head.mouth_y = 1.081

local JAW_FULLNESS, FACE_FLATNESS = 2.35, 2.3

local function girth(y)
    local up = y - head.centre[2]
    return up >= 0 and space.bulge(up / head.above, 2.1) or space.bulge(up / head.below, JAW_FULLNESS)
end

-- The lower face comes forward, which keeps the mouth in view of a camera that looks down.
local function muzzle(y) return .032 * smoothstep(1.2, 1.02, y) end

-- The level outline of the head at a yaw from the front, `gap` above the skin.
function head.outline(yaw, gap)
    local x, z = sin(yaw), cos(yaw)
    local power = z > 0 and FACE_FLATNESS or 2
    local scale = (abs(x) ^ power + abs(z) ^ power) ^ (-1 / power)
    return vec(x * scale * (head.width + gap), 0, z * scale * (head.depth + gap))
end

-- The point of the face seen at (x, y) from the front, `gap` before the skin.
function head.on_face(x, y, gap)
    local r = girth(y)
    return vec(x, y, head.depth * r * space.bulge(x / max(head.width * r, 1e-6),
        FACE_FLATNESS) + muzzle(y) + (gap or 0))
end

-- Rounder than the true surface and tipped upwards, so that light falls kindly on the face.
function head.normal(p)
    local n = (p - head.centre):unit()
    return (n + vec(0, .45, 0) * smoothstep(.2, .8, n[3])):unit()
end

-- A face picture covers the square of this size around the head's centre, seen from the front; behind the ears
-- the head takes the colour of the picture's edge.
head.picture_size = .48

function head.uv(p)
    local u = .5 - p[1] / head.picture_size
    if p[3] < muzzle(p[2]) - .01 then u = p[1] > 0 and .005 or .995 end
    return { u, .5 + (p[2] - head.centre[2]) / head.picture_size }
end

-- Rows crowd around the face, which is seen closest.
local ROWS = { .995, .999, 1.01, 1.027, 1.055, 1.09, 1.128, 1.17, 1.212, 1.245, 1.29, 1.345, 1.388, 1.405 }
local YAWS = { 0, 9, 20, 31, 43, 56, 72, 90, 115, 147, 180 }

function head.build(face, skin)
    local half = #YAWS - 1
    local skull = loft.sheet(#ROWS - 1, 2 * half, function(row, u)
        local column, y = floor(u * 2 * half + .5) - half, ROWS[row + 1]
        return head.outline(YAWS[abs(column) + 1] * (column < 0 and -1 or 1), 0) * girth(y) + vec(0, y, muzzle(y))
    end)
    for i, p in ipairs(skull.points) do skull.normals[i], skull.uvs[i] = head.normal(p), head.uv(p) end
    return {
        loft.on("head", face, skull),
        loft.pair("head", skin, loft.ball(vec(.232, 1.14, .012), { .03, .04, .02 }, { 0, 25, -12 }, 6)),
    }
end

return head
