-- Numbers, vectors, rotations and colours for descriptions of models and terrain. Angles are degrees.

pi, abs, min, max, sqrt, floor, exp = math.pi, math.abs, math.min, math.max, math.sqrt, math.floor, math.exp

function sin(degrees) return math.sin(math.rad(degrees)) end
function cos(degrees) return math.cos(math.rad(degrees)) end
function atan(y, x) return math.deg(math.atan(y, x)) end
function clamp(x, low, high) return min(max(x, low or 0), high or 1) end
function lerp(a, b, t) return a + (b - a) * t end
function random(low, high) return lerp(low, high, math.random()) end
function pick(list, i) return list[i and (i - 1) % #list + 1 or math.random(#list)] end

-- 0 at `from`, 1 at `to`, eased between.
function smoothstep(from, to, x)
    local t = clamp((x - from) / (to - from))
    return t * t * (3 - 2 * t)
end

-- A copy of `base` with the fields of `changes`.
function with(base, changes)
    local copy = {}
    for key, value in next, base do copy[key] = value end
    for key, value in next, changes or {} do copy[key] = value end
    return copy
end

local Vec = {}
Vec.__index = Vec

function vec(x, y, z)
    if type(x) == "table" then x, y, z = x[1], x[2], x[3] end
    return setmetatable({ x or 0, y or 0, z or 0 }, Vec)
end

function Vec.__add(a, b) return vec(a[1] + b[1], a[2] + b[2], a[3] + (b[3] or 0)) end
function Vec.__sub(a, b) return vec(a[1] - b[1], a[2] - b[2], a[3] - (b[3] or 0)) end
function Vec.__unm(a) return a * -1 end
function Vec.__div(a, n) return a * (1 / n) end
function Vec.__mul(a, n)
    if type(a) == "number" then a, n = n, a end
    return vec(a[1] * n, a[2] * n, a[3] * n)
end
function Vec.dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
function Vec.cross(a, b) return vec(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1]) end
function Vec.length(a) return sqrt(a:dot(a)) end
function Vec.unit(a) return a / max(a:length(), 1e-9) end

local Quat = {}
Quat.__index = Quat

function quat(x, y, z, w) return setmetatable({ x or 0, y or 0, z or 0, w or 1 }, Quat) end

function Quat.inverse(q) return quat(-q[1], -q[2], -q[3], q[4]) end

-- A rotation times a rotation, or times a vector.
function Quat.__mul(q, r)
    local u, v = vec(q), vec(r)
    if not r[4] then return v + u:cross(u:cross(v) + v * q[4]) * 2 end
    local axis = v * q[4] + u * r[4] + u:cross(v)
    return quat(axis[1], axis[2], axis[3], q[4] * r[4] - u:dot(v))
end

function around(axis, degrees)
    local v = vec(axis):unit() * sin(degrees / 2)
    return quat(v[1], v[2], v[3], cos(degrees / 2))
end

-- From a yaw, from { pitch, yaw, roll } (roll first, then pitch, then yaw), or from a quaternion.
function rotation(r)
    if r == nil then return quat() end
    if type(r) == "number" then return around({ 0, 1, 0 }, r) end
    if r[4] then return quat(r[1], r[2], r[3], r[4]) end
    return around({ 0, 1, 0 }, r[2] or 0) * around({ 1, 0, 0 }, r[1]) * around({ 0, 0, 1 }, r[3] or 0)
end

-- The shortest turn from one direction to another.
function turn(from, to)
    from, to = vec(from):unit(), vec(to):unit()
    local axis = from:cross(to)
    local angle = atan(axis:length(), from:dot(to))
    if axis:length() < 1e-7 then axis = from:cross(abs(from[1]) < .9 and { 1, 0, 0 } or { 0, 1, 0 }) end
    return around(axis, angle)
end

-- A curve through the points, with `steps` points for each of theirs. Points may have any number of coordinates.
function curve(points, steps, closed)
    local count, out = #points, {}
    local function point(i) return points[closed and (i - 1) % count + 1 or clamp(i, 1, count)] end
    for i = 1, closed and count or count - 1 do
        local a, b, c, d = point(i - 1), point(i), point(i + 1), point(i + 2)
        for step = 0, steps - 1 do
            local t, p = step / steps, {}
            for k = 1, #b do
                p[k] = b[k] + t * (c[k] - a[k] + t * (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k]
                    + t * (3 * (b[k] - c[k]) + d[k] - a[k]))) / 2
            end
            out[#out + 1] = p
        end
    end
    if not closed then out[#out + 1] = points[count] end
    return out
end

palette = {
    grass = "9ed98c", path = "fae3c2", blossom = "ffb7d0", lilac = "c9b0f0", mint = "86d5c5", cream = "fff0dc",
    rose = "e97f98", butter = "ffe27a", wood = "b98a72", ink = "3a2b3f", white = "ffffff", leaf = "6fbf7f",
    sky = "9fd0f7", peach = "ffc4a3", berry = "d9536f", plum = "8a6bc9", stone = "d9cfdd", cocoa = "7d5548",
    honey = "e8bd8a", gold = "f5c451", steel = "b9c0d8", orange = "ffa552",
}

-- { r, g, b, a } in 0..1, from a name in the palette, "rrggbb", "rrggbbaa" or such a list.
function rgb(color)
    if type(color) == "table" then return { color[1], color[2], color[3], color[4] or 1 } end
    local hex = palette[color] or tostring(color):gsub("^#", "")
    if not hex:match("^%x+$") or (#hex ~= 6 and #hex ~= 8) then error("unknown colour " .. tostring(color), 2) end
    local channels = { 0, 0, 0, 1 }
    for i = 1, #hex // 2 do channels[i] = tonumber(hex:sub(2 * i - 1, 2 * i), 16) / 255 end
    return channels
end

function mix(a, b, t)
    a, b, t = rgb(a), rgb(b), clamp(t or .5)
    return { lerp(a[1], b[1], t), lerp(a[2], b[2], t), lerp(a[3], b[3], t), lerp(a[4], b[4], t) }
end

function lighter(color, amount) return mix(color, "white", amount or .3) end

-- Towards plum rather than black, like the game's shade.
function darker(color, amount)
    local c = rgb(color)
    return mix(c, { c[1] * .5, c[2] * .35, c[3] * .55, c[4] }, amount or .3)
end
