-- Surfaces stretched over rows of points. Each function returns a "piece": points, triangles, normals and uvs.
local space = require "models/lib/human/space"

local loft = {}

local function face_normal(points, t)
    return (points[t[2]] - points[t[1]]):cross(points[t[3]] - points[t[1]])
end

local function centre_of(points)
    local sum = vec(0, 0, 0)
    for _, p in ipairs(points) do sum = sum + p end
    return sum * (1 / #points)
end

local function face_outwards(piece, inside)
    local volume = 0
    for _, t in ipairs(piece.triangles) do
        volume = volume + face_normal(piece.points, t):dot(piece.points[t[1]] - inside)
    end
    if volume >= 0 then return end
    for _, t in ipairs(piece.triangles) do t[2], t[3] = t[3], t[2] end
end

-- Points that coincide share a normal, which hides seams and poles.
local function smooth_normals(piece)
    local keys, sums = {}, {}
    for i, p in ipairs(piece.points) do
        keys[i] = ("%d %d %d"):format((p[1] * 2e4 + .4) // 1, (p[2] * 2e4 + .4) // 1, (p[3] * 2e4 + .4) // 1)
        sums[keys[i]] = vec(0, 0, 0)
    end
    for _, t in ipairs(piece.triangles) do
        local normal = face_normal(piece.points, t):unit()
        for _, i in ipairs(t) do sums[keys[i]] = sums[keys[i]] + normal end
    end
    piece.normals = {}
    for i, key in ipairs(keys) do piece.normals[i] = sums[key]:unit() end
end

-- A sheet of `rows` by `columns` cells. `point(row, u)` gives each corner, row from 0 and u from 0 to 1.
-- It faces away from `inside` (its own middle unless given).
function loft.sheet(rows, columns, point, inside)
    local piece = { points = {}, uvs = {}, triangles = {} }
    for row = 0, rows do
        for column = 0, columns do
            table.insert(piece.points, point(row, column / columns))
            table.insert(piece.uvs, { column / columns, row / rows })
        end
    end
    local function add(t)
        if face_normal(piece.points, t):length() > 1e-9 then table.insert(piece.triangles, t) end
    end
    for row = 0, rows - 1 do
        for column = 1, columns do
            local a = row * (columns + 1) + column
            local b = a + columns + 1
            -- The diagonals mirror about the middle, so that left and right shade alike.
            if column <= columns / 2 then
                add { a, a + 1, b + 1 }
                add { a, b + 1, b }
            else
                add { a, a + 1, b }
                add { a + 1, b + 1, b }
            end
        end
    end
    face_outwards(piece, inside or centre_of(piece.points))
    smooth_normals(piece)
    return piece
end

-- A tube through `rings`, each {centre, width, depth}: radii along `across` and at right angles to it.
function loft.tube(rings, sides, across, direction)
    return loft.sheet(#rings - 1, sides, function(row, u)
        local ring = rings[row + 1]
        local along = direction or (rings[min(row + 2, #rings)][1] - rings[max(row, 1)][1]):unit()
        local x = space.across(ring.across or across, along):unit()
        return ring[1] + x * (ring[2] * sin(360 * u)) + x:cross(along) * (-(ring[3] or ring[2]) * cos(360 * u))
    end)
end

-- A smooth tapering tube along the curve that `guide` (three or four points) pulls; `radii` are spread evenly on it.
function loft.strand(guide, radii, sides, flatten, across)
    local rings = {}
    for i, radius in ipairs(radii) do
        local t, points = (i - 1) / (#radii - 1), { table.unpack(guide) }
        for count = #points - 1, 1, -1 do
            for k = 1, count do points[k] = lerp(points[k], points[k + 1], t) end
        end
        rings[i] = { points[1], radius, radius * (flatten or 1) }
    end
    return loft.tube(rings, sides or 6, across or vec(1, 0, 0))
end

-- An ellipsoid, turned by the Euler angles `turn`.
function loft.ball(centre, radii, turn, sides)
    sides = sides or 8
    local rows, turned = sides // 2 + 1, rotation(turn or { 0, 0, 0 })
    return loft.sheet(rows, sides, function(row, u)
        local ring = sin(180 * row / rows)
        return centre + turned * vec(radii[1] * ring * sin(360 * u), radii[2] * cos(180 * row / rows),
            radii[3] * ring * cos(360 * u))
    end)
end

-- The same piece on the other side of the body.
function loft.mirrored(piece)
    local function flip(v) return space.on(v, -1) end
    local copy = with(piece)
    copy.points, copy.normals = map(piece.points, flip), map(piece.normals, flip)
    copy.triangles = map(piece.triangles, function(t) return { t[1], t[3], t[2] } end)
    copy.region = piece.region == "legR" and "legL" or piece.region
    return copy
end

-- Says which region of the rig a piece follows, its material {name, color} and, if given, `tint(point)`.
function loft.on(region, material, piece, tint)
    piece.region, piece.material = region, material
    piece.colors = tint and map(piece.points, tint) or piece.colors
    return piece
end

-- A right-hand piece and its mirror image.
function loft.pair(region, material, piece, tint)
    loft.on(region, material, piece, tint)
    return { piece, loft.mirrored(piece) }
end

return loft
