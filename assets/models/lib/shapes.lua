-- The shapes of the model language. Each gives a plain table; `describe` turns a tree of them into what the baker reads.

local function words(text)
    local set = {}
    for word in text:gmatch("%S+") do set[word] = true end
    return set
end

local INHERITED = words "color glow material uv bones weights skin shapes sides crease blend joint lod"
local KNOWN = with(INHERITED, words [[kind role name at on rot scale mirror warp bone grow shell soft grain tris
    size round outline points radii faces closed blunt arc bottom depth smooth r top pivot
    normals uvs colors offsets triangles positions]])

-- Named settings go to the shape; listed values are its measurements.
local function shape(kind, settings, fields)
    local made = { kind = kind }
    for key, value in next, settings do
        if type(key) == "string" then
            if not KNOWN[key] then error(("a %s has no setting '%s'"):format(kind, key), 3) end
            made[key] = value
        end
    end
    return with(made, fields)
end

local function container(kind, settings, fields)
    local made, last = shape(kind, settings, fields), 0
    for key in next, settings do
        if type(key) == "number" then last = max(last, key) end
    end
    for i = 1, last do
        if settings[i] then made[#made + 1] = settings[i] end
    end
    return made
end

local function triple(value)
    if type(value) == "number" then return vec(value, value, value) end
    return vec(value[1], value[2] or value[1], value[3] or value[1])
end

local function listed(t) return table.move(t, 1, #t, 1, {}) end

local function outline_of(t, closed)
    local points = t.outline or listed(t)
    assert(#points >= 2, "an outline needs more points")
    return t.smooth and curve(points, t.smooth, closed) or listed(points)
end

local function lowest(points)
    local y = math.huge
    for _, point in ipairs(points) do y = min(y, point[2]) end
    return y
end

function group(t) return container("group", t) end
function blob(t) return container("blob", t) end
function part(name) return function(t) return container("part", t, { name = name, size = t.pivot }) end end

function cut(t) return with(t.kind and t or group(t), { role = "cut" }) end
function keep(t) return with(t.kind and t or group(t), { role = "keep" }) end
function paint(t) return with(t.kind and t or group(t), { role = "paint" }) end

function ball(t)
    local radii = triple(type(t[1]) == "table" and t[1] or t)
    return shape("ball", t, { size = radii, bottom = -radii[2], crease = t.crease or 110 })
end

function box(t)
    local half = triple(type(t[1]) == "table" and t[1] or t) / 2
    local round = min(t.round or 0, half[1], half[2], half[3])
    return shape("box", t, { size = half, round = round, bottom = -half[2], crease = round > 0 and 80 or nil })
end

function lathe(t)
    local outline = outline_of(t, t.closed)
    if not t.closed then
        if outline[1][1] ~= 0 then table.insert(outline, 1, { 0, outline[1][2] }) end
        if outline[#outline][1] ~= 0 then outline[#outline + 1] = { 0, outline[#outline][2] } end
    end
    return shape("lathe", t, { outline = outline, bottom = lowest(outline) })
end

function cylinder(t)
    local radius, top, half, round = t[1], t.top or t[1], t[2] / 2, t.round
    local outline = { { radius, -half }, { top, half } }
    if round then
        round = min(round, half)
        outline = { { max(radius - round, 0), -half }, { radius, round - half }, { top, half - round },
            { max(top - round, 0), half } }
    end
    return lathe(with(t, { outline = outline, crease = t.crease or (round and 70) }))
end

function cone(t) return cylinder(with(t, { top = 0 })) end

function torus(t)
    return lathe(with(t, { outline = circle(t[2], t.smooth or 6, t[1], 0), closed = true, smooth = false, crease = 80 }))
end

function extrude(t)
    local outline, half = outline_of(t, true), (t.depth or .1) / 2
    local round = min(t.round or 0, half)
    return shape("extrude", t, { outline = outline, size = { 0, 0, half }, round = round, bottom = lowest(outline),
        crease = t.crease or (round > 0 and 60 or nil) })
end

function tube(t)
    local given, radius, rows = t.points or listed(t), t.r or .02, {}
    assert(#given >= 2, "a tube needs two points")
    for i, point in ipairs(given) do
        local r = radius
        if type(r) == "table" then r = #r == #given and r[i] or lerp(r[1], r[2], (i - 1) / (#given - 1)) end
        rows[i] = { point[1], point[2], point[3] or 0, point[4] or r }
    end
    if t.smooth then rows = curve(rows, t.smooth, t.closed) end
    local radii = {}
    for i, row in ipairs(rows) do radii[i] = row[4] end
    return shape("tube", t, { points = rows, radii = radii, crease = t.crease or (t.blunt and 75 or 100) })
end

function limb(t) return tube(with(t, { points = { t[1], t[2] }, r = { t[3], t[4] or t[3] } })) end

function mesh(t)
    local made = shape("faces", t, { points = t.positions, faces = t.triangles })
    if type(made.faces[1]) == "number" then
        local flat = made.faces
        made.faces = {}
        for i = 1, #flat, 3 do made.faces[#made.faces + 1] = { flat[i], flat[i + 1], flat[i + 2] } end
    end
    if t.colors then made.colors = map(t.colors, rgb) end
    return made
end

function surface(t)
    local place, across, along, points, faces = t[1], t[2] or 8, t[3] or t[2] or 8, {}, {}
    for j = 0, along do
        for i = 0, across do
            points[#points + 1] = { place(i / across, j / along) }
            local n = #points
            if i > 0 and j > 0 then faces[#faces + 1] = { n - across - 2, n - across - 1, n, n - 1 } end
        end
    end
    return shape("faces", t, { points = points, faces = faces })
end

-- A one-sided rectangle that faces +z.
function quad(t)
    local x, y = t[1] / 2, t[2] / 2
    return shape("faces", t, { points = { { -x, -y }, { x, -y }, { x, y }, { -x, y } }, faces = { { 1, 2, 3, 4 } },
        bottom = -y })
end

local HUGE = 200
function above(y, t) return box(with(t or {}, { HUGE, at = { 0, y + HUGE / 2, 0 } })) end
function below(y, t) return box(with(t or {}, { HUGE, at = { 0, y - HUGE / 2, 0 } })) end

-- Lists

function map(list, make)
    local out = {}
    for i, item in ipairs(list) do out[#out + 1] = make(item, i) end
    return out
end

function times(count, make)
    local out = {}
    for i = 1, count do out[#out + 1] = make(i, count > 1 and (i - 1) / (count - 1) or .5) end
    return out
end

local function item_of(item, ...) return type(item) == "function" and item(...) or item end

function row(count, from, to, item)
    return times(count, function(i, t) return group { item_of(item, i, t), at = lerp(vec(from), vec(to), t) } end)
end

function ring(count, radius, item)
    return times(count, function(i, t)
        return group { rot = 360 * (i - 1) / count, group { item_of(item, i, t), at = { 0, 0, radius } } }
    end)
end

-- Outlines

function circle(radius, count, x, y)
    count = count or 12
    return times(count, function(i) return { (x or 0) + radius * cos(360 * i / count), (y or 0) + radius * sin(360 * i / count) } end)
end

function star(points, outer, inner)
    return times(2 * points, function(i)
        local radius, angle = i % 2 == 1 and outer or inner or outer / 2, 180 * (i - 1) / points
        return { radius * sin(angle), radius * cos(angle) }
    end)
end

function heart(width)
    local half = { { 0, -.48 }, { .24, -.28 }, { .44, -.04 }, { .5, .17 }, { .43, .36 }, { .27, .44 }, { .1, .38 }, { 0, .25 } }
    for i = #half - 1, 2, -1 do half[#half + 1] = { -half[i][1], half[i][2] } end
    return map(half, function(p) return { p[1] * width, p[2] * width } end)
end

function arch(width, height, steps)
    local r = width / 2
    local points = times((steps or 8) + 1, function(_, t) return { r * cos(180 * t), height - r + r * sin(180 * t) } end)
    return table.move({ { -r, 0 }, { r, 0 } }, 1, 2, #points + 1, points)
end

-- Texture coordinates

local AXES = { x = 1, y = 2, z = 3 }

function planar(axes, from, to)
    local u, v = AXES[axes:sub(1, 1)], AXES[axes:sub(2, 2)]
    return function(...)
        local p = { ... }
        return (p[u] - from[1]) / (to[1] - from[1]), (p[v] - from[2]) / (to[2] - from[2])
    end
end

function boxed(tile)
    return function(x, y, z, nx, ny, nz)
        if abs(ny) > max(abs(nx), abs(nz)) then return x / tile, z / tile end
        return (abs(nx) > abs(nz) and z or x) / tile, y / tile
    end
end

-- Describing

local SIDES = { { "Left", "Right" }, { "left", "right" }, { "([_.])L$", "%1R" }, { "(%l)L$", "%1R" },
    { "Right", "Left" }, { "right", "left" }, { "([_.])R$", "%1L" }, { "(%l)R$", "%1L" } }

function other_side(name)
    for _, swap in ipairs(SIDES) do
        local swapped, count = name:gsub(swap[1], swap[2])
        if count > 0 then return swapped end
    end
    return name
end

local function listing(fn) return function(...) return { fn(...) } end end

local function colouring(color)
    if type(color) ~= "function" then return rgb(color) end
    return function(...) return rgb(color(...)) end
end

local look_ids, look_count = {}, 0

local function look_id(s)
    local color = type(s.color) == "table" and table.concat(s.color, " ") or tostring(s.color)
    local key = table.concat({ color, s.glow or 0, s.material or "", tostring(s.uv) }, "|")
    if not look_ids[key] then
        look_count = look_count + 1
        look_ids[key] = look_count
    end
    return look_ids[key]
end

local DEFAULT_SIDES = { ball = 10, lathe = 12, tube = 6, box = 8, extrude = 8 }
local MIRRORS = { x = { -1, 1, 1 }, y = { 1, -1, 1 }, z = { 1, 1, -1 } }
local add_described

-- The shape's own settings in the form that the baker reads.
local function settle(s, swapped)
    local out = {}
    for key, value in next, s do
        if type(key) == "string" then out[key] = value end
    end
    out.kind, out.rotation, out.scale = s.kind or "group", rotation(s.rot), s.scale and triple(s.scale)
    if s.on then out.at, out.lift = s.on, { 0, -(s.bottom or 0), 0 } end
    if s.bone then out.bones = { s.bone } end
    if s.glow == true then out.glow = 1 end
    if s.name and swapped then out.name = other_side(s.name) end
    out.color, out.uv, out.warp = s.color and colouring(s.color), out.uv and listing(out.uv), s.warp and listing(s.warp)
    out.skin = s.skin and describe(s.skin)
    if s.shapes then
        out.shapes = {}
        for name, move in next, s.shapes do out.shapes[name] = listing(move) end
    end
    out.own_look = (out.color or out.material or out.glow or out.uv) and true
    return out
end

local function inherit(out, parent)
    local inherited = {}
    for key in next, INHERITED do
        if out[key] == nil then out[key] = parent[key] end
        inherited[key] = out[key]
    end
    return inherited
end

local function add_mirrored(list, s, parent, swapped)
    local axes = s.mirror == true and "x" or s.mirror
    local axis, rest = axes:sub(1, 1), with(s, { mirror = #axes > 1 and axes:sub(2) })
    add_described(list, rest, parent, swapped)
    local copies = {}
    add_described(copies, rest, parent, swapped ~= (axis == "x"))
    for _, copy in ipairs(copies) do
        list[#list + 1] = { copy, kind = "group", scale = MIRRORS[axis], role = copy.role, blend = copy.blend,
            joint = copy.joint, soft = copy.soft, color = copy.color, glow = copy.glow, material = copy.material,
            uv = copy.uv, look = copy.look, own_look = copy.own_look }
        copy.role = nil
    end
end

local function has_settings(s)
    for key in next, s do
        if type(key) == "string" then return true end
    end
end

function add_described(list, s, parent, swapped)
    if not s then return end
    assert(type(s) == "table", "expected a shape, found " .. tostring(s))
    if not has_settings(s) then
        for _, child in ipairs(group(s)) do add_described(list, child, parent, swapped) end
        return
    end
    if not s.kind then s = group(s) end
    if s.mirror then return add_mirrored(list, s, parent, swapped) end

    local out = settle(s, swapped)
    -- Paint changes only what it names.
    local passed = inherit(out, s.role == "paint" and { blend = parent.blend, joint = parent.joint } or parent)
    if s.bone or s.bones then
        passed.weights, passed.skin = s.weights, s.skin and out.skin
        out.weights, out.skin = passed.weights, passed.skin
    end
    if swapped and out.bones then out.bones = map(out.bones, other_side) end
    out.sides, out.look = out.sides or DEFAULT_SIDES[out.kind], look_id(out)
    for _, child in ipairs(s) do add_described(out, child, passed, swapped) end
    list[#list + 1] = out
end

function describe(shapes)
    local root = { kind = "group", joint = .04 }
    add_described(root, shapes, root, false)
    return root
end
