-- Small sums that the lofting of people uses everywhere.
local space = {}

-- `v` as it is on the right (side 1), or mirrored to the left (side -1).
function space.on(v, side) return vec(v[1] * side, v[2], v[3]) end

-- The part of `v` at right angles to the unit vector `axis`.
function space.across(v, axis) return v - axis * v:dot(axis) end

-- 1 at `centre`, fading to nothing about two `width`s away.
function space.bell(x, centre, width) return exp(-((x - centre) / width) ^ 2) end

-- A circle's height at `t` (-1..1) for power 2; higher powers are squarer.
function space.bulge(t, power) return max(0, 1 - abs(t) ^ power) ^ (1 / power) end

-- Reads column `column` of rows sorted by their first number, in straight lines between rows.
function space.lookup(rows, x, column)
    column = column or 2
    if x <= rows[1][1] then return rows[1][column] end
    for i = 2, #rows do
        local a, b = rows[i - 1], rows[i]
        if x <= b[1] then return lerp(a[column], b[column], (x - a[1]) / (b[1] - a[1])) end
    end
    return rows[#rows][column]
end

return space
