-- An animal's face: thin patches laid on its skull, in the space of the head's centre.
local face = {}

local LIFT, LAYER_GAP = .002, .0009
local INK = "3a2338"

-- Open, smiling and shut eyes each have a bone at the head's centre. Two of the three are shrunk under the fur, so
-- that a clip can blink, beam or sleep with no help from the game.
local SUNK = .8
local EYE_BONES = { open = "Eyes", happy = "EyesHappy", shut = "EyesShut" }

function face.bones(centre)
    return map({ "open", "happy", "shut" }, function(look) return { EYE_BONES[look], centre, parent = "Head" } end)
end

function face.show(p, look)
    p.Eyes.scale = look == "open" and 1 or SUNK
    p.EyesHappy.scale = look == "happy" and 1 / SUNK or 1
    p.EyesShut.scale = look == "shut" and 1 / SUNK or 1
end

-- The distance to a list of balls, as a blob melts them. With a `yaw`, the skull is seen from that far round.
local function distance(skull, x, y, z)
    local nearest, yaw = 1e3, skull.yaw or 0
    x, z = x * cos(yaw) + z * sin(yaw), z * cos(yaw) - x * sin(yaw)
    for _, lump in ipairs(skull) do
        local r, at, width = lump.size, lump.at or { 0, 0, 0 }, lump.blend or 1e-6
        local a, b, c = (x - at[1]) / r[1], (y - at[2]) / r[2], (z - at[3]) / r[3]
        local k = sqrt(a * a + b * b + c * c)
        local d = k * (k - 1) / sqrt((a / r[1]) ^ 2 + (b / r[2]) ^ 2 + (c / r[3]) ^ 2)
        nearest = min(nearest, d) - (max(width - abs(nearest - d), 0) / width) ^ 2 * width / 4
    end
    return nearest
end

-- The point of the skull that is seen at x, y from the front, and the normal there.
function face.surface(skull, x, y)
    local z, e = .4, .004
    for _ = 1, 40 do z = max(z - distance(skull, x, y, z), 0) end
    local function slope(a, b, c) return distance(skull, x + a, y + b, z + c) - distance(skull, x - a, y - b, z - c) end
    return vec(x, y, z), vec(slope(e, 0, 0), slope(0, e, 0), slope(0, 0, e)):unit()
end

local function patch(skull, layer, color, corners, triangles)
    local positions, normals = {}, {}
    for i, corner in ipairs(corners) do
        local at, normal = face.surface(skull, corner[1], corner[2])
        positions[i], normals[i] = at + normal * (LIFT + layer * LAYER_GAP), normal
    end
    for _, t in ipairs(triangles) do
        local a, b, c = positions[t[1]], positions[t[2]], positions[t[3]]
        if (b - a):cross(c - a)[3] < 0 then t[2], t[3] = t[3], t[2] end
    end
    return mesh { positions = positions, normals = normals, triangles = triangles, color = color }
end

function face.oval(skull, layer, color, x, y, width, height, sides)
    local corners = times(sides, function(i) return { x + width * sin(360 * i / sides), y + height * cos(360 * i / sides) } end)
    corners[sides + 1] = { x, y }
    return patch(skull, layer, color, corners, times(sides, function(i) return { sides + 1, i, i % sides + 1 } end))
end

-- A line through the points; a point's third number is the line's width there.
function face.stroke(skull, layer, color, points, width)
    local corners, triangles = {}, {}
    for i, point in ipairs(points) do
        local before, after = points[max(i - 1, 1)], points[min(i + 1, #points)]
        local across = vec(before[2] - after[2], after[1] - before[1], 0):unit() * ((point[3] or width) / 2)
        corners[2 * i - 1] = { point[1] + across[1], point[2] + across[2] }
        corners[2 * i] = { point[1] - across[1], point[2] - across[2] }
        if i > 1 then
            triangles[2 * i - 3], triangles[2 * i - 2] = { 2 * i - 3, 2 * i - 2, 2 * i }, { 2 * i - 3, 2 * i, 2 * i - 1 }
        end
    end
    return patch(skull, layer, color, corners, triangles)
end

local function eye(skull, look, side)
    skull = with(skull, { yaw = (look.yaw or 0) * side })
    local x, y, w, h = look.x * side, look.y, look.width, look.height
    local function oval(layer, color, dx, dy, width, height, sides)
        return face.oval(skull, layer, color, x + dx * w, y + dy * h, width * w, height * h, sides)
    end
    local function lid(bone, rise, drop)
        local arc = times(6, function(_, t)
            return { x - 1.05 * w * cos(lerp(12, 168, t)), y - drop * h + rise * h * sin(lerp(12, 168, t)), .006 + .005 * sin(180 * t) }
        end)
        return group { face.stroke(skull, 2, look.lids or INK, arc), scale = SUNK, bone = bone }
    end
    return group { rot = skull.yaw,
        group { bone = EYE_BONES.open,
            oval(1, INK, 0, 0, 1, 1, 16),
            group { lod = 1, oval(2, look.color, 0, -.26, .76, .62, 12), oval(3, INK, -.04 * side, .08, .62, .6, 12) },
            oval(4, "white", .3, .4, .37, .31, 9),
            group { lod = 0, oval(4, "white", -.34, -.42, .17, .14, 6) },
        },
        lid(EYE_BONES.happy, .7, .4),
        lid(EYE_BONES.shut, -.45, .05),
    }
end

-- look: x, y, width, height, color (or `left` for an odd eye), the colour of the `lids`, and a `yaw` for eyes at the side.
function face.eyes(skull, look)
    return { eye(skull, look, 1), eye(skull, with(look, { color = look.left }), -1) }
end

function face.blush(skull, x, y, color)
    return group { face.oval(skull, 0, color or "ffa9b8", x, y, .023, .013, 10), mirror = true, lod = 1 }
end

-- A nose, and under it a mouth like a w.
function face.snout(skull, nose)
    local at = face.surface(skull, 0, nose.y)
    local w, top = nose.smile or .015, nose.y - nose.size * .55 - (nose.lip or .006)
    local curl = times(5, function(_, t) return { w - w * cos(165 * t), top - .75 * w * sin(165 * t) } end)
    local ink = nose.ink or "6b3a4c"
    return {
        ball { nose.size, nose.size * .68, nose.size * .6, at = at, color = nose.color, sides = 7,
            warp = function(x, y, z) return x * (1 + .4 * y / nose.size), y, z end },
        group { lod = 1,
            face.stroke(skull, 2, ink, { { 0, nose.y }, { 0, top - .002 } }, .004),
            group { face.stroke(skull, 2, ink, curl, .0045), mirror = true },
            nose.tongue and face.oval(skull, 1, "ff8aa5", 0, top - w * .95, w * .85, w * 1.05, 10),
        },
    }
end

function face.whiskers(skull, color)
    return group { mirror = true, lod = 0,
        face.stroke(skull, 1, color, { { .142, -.026, .005 }, { .162, -.021, .005 }, { .178, -.017, .002 } }),
        face.stroke(skull, 1, color, { { .146, -.046, .005 }, { .166, -.047, .005 }, { .182, -.049, .002 } }),
    }
end

return face
