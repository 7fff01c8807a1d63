-- Eyes, brows, mouth and blush: thin patches on the head that stay crisp at any distance and carry the expressions.
local space = require "models/lib/human/space"
local loft = require "models/lib/human/loft"
local head = require "models/lib/human/head"

local face = {}

local LAYER_GAP = .0011
local FEATURES = { "decal", "ffffff" }
local WHITE, INK, LIP, TONGUE = vec(1, 1, 1), vec(.27, .15, .22), vec(.48, .13, .22), vec(1, .56, .6)
local BROW_TINT = vec(.62, .55, .6)
-- A colour's alpha is the share of its colour on an eye only a few pixels tall that it keeps on a larger one: there
-- the game lifts the lid's shadow and the lashes' depth, as a dark band over the eye would read as a heavy lid.
local function few_pixels(color, lifted)
    local brightest = max(color[1], color[2], color[3])
    local channel = brightest == color[1] and 1 or brightest == color[2] and 2 or 3
    return { color[1], color[2], color[3], min(1, color[channel] / max(lifted[channel], 1e-3)) }
end
local LID_SHADE = few_pixels(vec(.84, .8, .93), vec(1.05, 1, 1.16)) -- lifted just past white, to lose its tint too

-- A patch on the face. `point(row, u)` gives x, y and a colour; each of `moves` maps (x, y, row, u) to where an
-- expression takes that corner.
local function patch(material, layer, rows, columns, point, moves)
    local colors, expressions = {}, {}
    local piece = loft.sheet(rows, columns, function(row, u)
        local x, y, color = point(row, u)
        local p, offsets = head.on_face(x, y, layer * LAYER_GAP), {}
        for name, move in pairs(moves or {}) do
            local moved_x, moved_y = move(x, y, row, u)
            offsets[name] = head.on_face(moved_x, moved_y, layer * LAYER_GAP) - p
        end
        table.insert(colors, color or WHITE)
        table.insert(expressions, offsets)
        return p
    end, head.centre)
    for i, p in ipairs(piece.points) do piece.normals[i], piece.uvs[i] = head.normal(p), head.uv(p) end
    piece.colors, piece.expressions = colors, expressions
    return loft.on("head", material, piece)
end

local function disc(material, layer, x, y, width, height, sides, color, moves)
    return patch(material, layer, 1, sides, function(row, u)
        return x + row * width * sin(360 * u), y + row * height * cos(360 * u), color
    end, moves)
end

-- The outlines of one eye. `across` runs from -1 by the nose to 1 at the outer corner.
local function eye_outline(side, style)
    local eye = { x = head.eye.x * side, y = head.eye.y, width = .053, height = .057 * style.size }
    function eye.across(x) return clamp((x - eye.x) * side / eye.width, -1, 1) end
    function eye.at(across) return eye.x + across * eye.width * side end
    function eye.top(across) return eye.y + eye.height * style.open * space.bulge(across, 2.3) + style.tilt * across end
    function eye.bottom(across) return eye.y - eye.height * .92 * space.bulge(across, 2.6) + style.tilt * across end
    function eye.shut(across) return eye.y - .028 + .016 * across ^ 2 end
    function eye.arch(across) return .036 - .042 * across ^ 2 end
    eye.blink = side < 0 and "BlinkL" or "BlinkR"
    return eye
end

local function eyeball(eye, side, iris)
    -- Joy is meant to be added to a blink: it turns the shut lids into happy arches.
    local moves = {
        [eye.blink] = function(x) return x, eye.shut(eye.across(x)) + .003 end,
        Joy = function(x, y) return x, y + eye.arch(eye.across(x)) end,
    }
    local iris_x = eye.x - .003 * side
    local function under_lid(x, y)
        return x, clamp(y, eye.bottom(eye.across(x)), eye.top(eye.across(x)))
    end
    local function oval(material, layer, width, height, rise, rings, color)
        return patch(material, layer, rings, 16, function(row, u)
            local up = row / rings * cos(360 * u)
            local x, y = under_lid(iris_x + row / rings * width * sin(360 * u), eye.y + rise + height * up)
            return x, y, color(up)
        end, moves)
    end
    local function grey(level) return vec(level, level * .97, min(1, level * 1.08)) end
    -- The top of the iris is darker, in the lid's shadow, than it is at its middle.
    local function shaded(middle, fall)
        local function at(up) return grey(min(1, middle - fall * up)) end
        return function(up) return few_pixels(at(up), at(min(up, 0))) end
    end
    local shine_y = min(eye.y + eye.height * .42, eye.top(0) - .018)
    return {
        patch(FEATURES, 1, 2, 12, function(row, u)
            local across = -cos(180 * u)
            return eye.at(across), lerp(eye.bottom(across), eye.top(across), row / 2),
            row == 2 and LID_SHADE or WHITE
        end, moves),
        oval(iris, 2, .045, eye.height, 0, 1, shaded(.44, .16)),
        oval(iris, 3, .039, eye.height * .87, -.001, 1, shaded(.74, .46)),
        oval(iris, 4, .019, eye.height * .46, .005, 1, function() return grey(.24) end),
        disc(FEATURES, 5, iris_x + .015, shine_y, .0145, .0155, 10, WHITE, moves),
        disc(FEATURES, 5, iris_x - .016, eye.y - eye.height * .46, .007, .007, 6, WHITE, moves),
    }
end

local function lashes(eye, side, style, ink)
    local moves = {
        [eye.blink] = function(x, y)
            local across = eye.across(x)
            return x, eye.shut(across) + (y - eye.top(across)) * .8
        end,
        Joy = function(x, y) return x, y + eye.arch(eye.across(x)) end,
    }
    local function lid(u) return -cos(lerp(16, 172, u)) end
    local function thickness(u) return style.lash * (.25 + .85 * sin(lerp(0, 160, u)) ^ .7) end
    -- The outer edge of the line moves with the point of the lid that it grows from.
    local line = patch(FEATURES, 6, 1, 14, function(row, u)
        local across = lid(u)
        local out = row * thickness(u)
        return eye.at(across) + side * out * across ^ 3, eye.top(across) - .002 + out * (1 - .6 * across ^ 4), ink
    end, {
        [eye.blink] = function(x, _, row, u) return x, eye.shut(lid(u)) + row * thickness(u) * .8 end,
        Joy = function(x, y, _, u) return x, y + eye.arch(lid(u)) end,
    })
    local pieces = { line }
    for i = 1, style.flicks do
        local from, to = 1.12 - .2 * i, .92 - .2 * i
        local tip_x, tip_y = eye.at(from) + side * .024, eye.top(from) + .012 + .005 * i
        table.insert(pieces, patch(FEATURES, 6, 1, 1, function(row, u)
            if row == 1 then return tip_x, tip_y, ink end
            local across = lerp(from, to, u)
            return eye.at(across), eye.top(across) + .003 * u, ink
        end, {
            [eye.blink] = function(x, y, row)
                if row == 1 then return x, eye.shut(from) + .012 - .011 * i end
                return moves[eye.blink](x, y)
            end,
            Joy = moves.Joy,
        }))
    end
    return pieces
end

local function brow(eye, style, material, color)
    local function raised(inner, outer)
        return function(x, y, _, u) return x, y + lerp(inner, outer, u) end
    end
    return patch(material, 2, 1, 5, function(row, u)
        local thickness = style.brow * (.35 + .65 * sin(180 * u))
        return eye.at(lerp(-.65, .8, u)), 1.238 + .01 * sin(180 * u) + (row - .5) * thickness, color
    end, { Sad = raised(.016, -.012), Angry = raised(-.02, .008), Surprised = raised(.018, .014),
        Smile = raised(.005, .003) })
end

local function mouth(style)
    local function lips(width, curve, open)
        return function(u, depth)
            local across = -cos(180 * u)
            local gap = (.006 + open) * sqrt(max(0, 1 - across ^ 2))
            return across * width, head.mouth_y + curve * across ^ 2 + (curve < .002 and gap * .4 or 0) - gap * depth
        end
    end
    local rest = lips(.028, .012, style.grin)
    local poses = {
        Talk = lips(.023, .007, .026), Smile = lips(.033, .012, .026), Sad = lips(.02, -.009, 0),
        Angry = lips(.016, -.007, .004), Surprised = lips(.015, 0, .03),
    }
    local function layer(number, color, place)
        local moves = {}
        for name, pose in pairs(poses) do moves[name] = function(_, _, row, u) return place(pose, row, u) end end
        return patch(FEATURES, number, 1, 8, function(row, u)
            local x, y = place(rest, row, u)
            return x, y, color
        end, moves)
    end
    return {
        layer(1, LIP, function(pose, row, u) return pose(u, row) end),
        layer(2, TONGUE, function(pose, row, u) return pose(lerp(.24, .76, u),
            row == 1 and .88 or .88 - .44 * sin(180 * u)) end),
    }
end

local STYLES = {
    bright = { size = 1, open = 1, tilt = .002, lash = .014, flicks = 2, brow = .007, grin = .013 },
    gentle = { size = .92, open = .85, tilt = -.006, lash = .011, flicks = 1, brow = .006, grin = 0 },
    bold = { size = .88, open = .9, tilt = .004, lash = .01, flicks = 0, brow = .013, grin = .01 },
    sleepy = { size = .9, open = .5, tilt = -.002, lash = .011, flicks = 0, brow = .008, grin = 0 },
    sly = { size = .9, open = .72, tilt = .009, lash = .012, flicks = 2, brow = .006, grin = 0 },
}

-- options: style (bright, gentle, bold, sleepy, sly), eyes, brows and blush (colours), freckles (true), and the skin
-- that it is drawn on, when the model's own.
function face.build(options)
    local style = assert(STYLES[options.style or "bright"], "unknown face style")
    local iris, blush = { "Iris", options.eyes }, { "Blush", options.blush }
    -- On a skin known here, the lines are drawn in shades that stand out from it, by the rule the game draws the
    -- player's with; the lashes lighten on an eye a few pixels tall no further than they still do.
    local brows, brow_color, lash_ink = { "Brows", options.brows }, BROW_TINT, INK
    if options.skin then
        local skin, tinted = rgb(options.skin), rgb(options.brows)
        brows = { "Brows", "ffffff" }
        brow_color = feature_ink(skin, { tinted[1] * BROW_TINT[1], tinted[2] * BROW_TINT[2], tinted[3] * BROW_TINT[3] })
        lash_ink = few_pixels(feature_ink(skin, INK), faintest_ink(skin, INK))
    end
    local pieces = { mouth(style), disc(blush, 1, 0, 1.115, .007, .0045, 6, vec(.95, .88, .86)) }
    for side = -1, 1, 2 do
        local eye = eye_outline(side, style)
        table.insert(pieces, {
            eyeball(eye, side, iris), lashes(eye, side, style, lash_ink), brow(eye, style, brows, brow_color),
            disc(blush, .8, .138 * side, 1.087, .031, .016, 12),
        })
        for i = 1, options.freckles and 3 or 0 do
            table.insert(pieces, disc(blush, 2, (.097 + .018 * i) * side, 1.083 + .009 * (i % 2), .003, .003, 4,
                vec(.75, .62, .52)))
        end
    end
    return pieces
end

return face
