-- The bare figure. Clothes are made from the same outlines, a little larger.
local space = require "models/lib/human/space"
local loft = require "models/lib/human/loft"
local rig = require "models/lib/human/rig"
local lookup = space.lookup

local body = {}

-- Height, half width, half depth.
body.torso_outline = {
    { .54, 0, 0 }, { .555, .075, .06 }, { .6, .124, .09 }, { .66, .124, .094 }, { .74, .106, .086 },
    { .82, .11, .088 }, { .89, .116, .08 }, { .94, .1, .062 }, { .968, .046, .042 }, { 1.03, .04, .038 },
}
-- Distance from the shoulder, radius.
body.arm_outline = { { -.036, 0 }, { -.02, .03 }, { .02, .04 }, { .135, .038 }, { .18, .037 }, { .225, .037 },
    { .335, .031 } }
-- Height, radius.
body.leg_outline = { { .06, .035 }, { .125, .038 }, { .23, .049 }, { .29, .049 }, { .335, .049 }, { .39, .053 },
    { .53, .061 }, { .63, .056 } }

body.torso_sides, body.limb_sides = 14, 8

-- The point of the torso at a height and a yaw from the front, `gap` above the skin.
function body.on_torso(y, yaw, gap)
    return vec((lookup(body.torso_outline, y, 2) + gap) * sin(yaw), y,
        (lookup(body.torso_outline, y, 3) + gap) * cos(yaw))
end

-- The stations of an outline from `from` to `to`, as rows {station, gap}.
function body.span(outline, from, to, gap)
    local rows = { { from, gap } }
    for _, row in ipairs(outline) do
        if row[1] > from + .004 and row[1] < to - .004 then table.insert(rows, { row[1], gap }) end
    end
    table.insert(rows, { to, gap })
    return rows
end

-- Shells around the torso, right arm and right leg. `rows` are {station, gap above the skin}.
function body.torso(rows)
    local piece = loft.sheet(#rows - 1, body.torso_sides, function(row, u)
        return body.on_torso(rows[row + 1][1], 360 * u - 180, rows[row + 1][2])
    end)
    for i, p in ipairs(piece.points) do piece.uvs[i][2] = p[2] / .7 end
    return piece
end

local function limb(rows, outline, centre, across, direction)
    local rings = {}
    for i, row in ipairs(rows) do rings[i] = { centre(row[1]), lookup(outline, row[1]) + row[2] } end
    local piece = loft.tube(rings, body.limb_sides, across, direction)
    for i, p in ipairs(piece.points) do piece.uvs[i] = { piece.uvs[i][1] * .4, p:dot(direction) / .7 } end
    return piece
end

function body.arm(rows) return limb(rows, body.arm_outline, rig.along_arm, vec(0, 0, 1), rig.arm_direction) end

function body.leg(rows)
    return limb(rows, body.leg_outline, function(y) return vec(rig.hip[1], y, 0) end, vec(1, 0, 0), vec(0, 1, 0))
end

-- The right hand, a mitten with a thumb.
function body.hand(gap)
    local rings = {}
    for i, row in ipairs { { .335, .031, .031 }, { .362, .043, .034 }, { .4, .047, .034 }, { .428, .037, .027 },
        { .443, .02, .015 } } do
        rings[i] = { rig.along_arm(row[1]), row[2] + gap, row[3] + gap }
    end
    table.insert(rings, { rig.along_arm(.448 + gap), 0 })
    local thumb = loft.ball(rig.along_arm(.38) + vec(-.006, -.002, .044), { .017 + gap, .028 + gap, .017 + gap },
        { -45, 0, 30 }, 6)
    return loft.tube(rings, body.limb_sides, vec(0, 0, 1), rig.arm_direction), thumb
end

-- The right foot, flat underneath.
function body.foot(gap)
    local outline = {
        { -.046 - gap, 0, .03 }, { -.036, .026, .07 }, { .015, .036, .088 }, { .055, .04, .072 }, { .088, .033, .06 },
        { .104 + gap / 2, .016, .042 }, { .108 + gap, 0, .026 },
    }
    return loft.sheet(#outline - 1, body.limb_sides, function(row, u)
        local z, width, height = table.unpack(outline[row + 1])
        if width == 0 then return vec(rig.ankle[1], height, z) end
        local y = max(.012 - gap, height * .42 + (height * .58 + gap) * cos(360 * u) * (cos(360 * u) < 0 and 1.3 or 1))
        return vec(rig.ankle[1] + (width + gap) * sin(360 * u) * (1 + .15 * abs(cos(360 * u))), max(y, 0), z)
    end)
end

-- Everything below the head. `hidden` leaves out what a fixed outfit always covers: {torso = true, feet = true}.
function body.build(skin, hidden)
    hidden = hidden or {}
    local palm, thumb = body.hand(0)
    return {
        loft.on("torso", skin, body.torso(body.span(body.torso_outline, hidden.torso and .94 or .54, 1.03, 0))),
        loft.pair("arm", skin, body.arm(body.span(body.arm_outline, -.036, .335, 0))),
        loft.pair("arm", skin, palm),
        loft.pair("arm", skin, thumb),
        loft.pair("legR", skin, body.leg(body.span(body.leg_outline, .06, .63, 0))),
        hidden.feet and {} or loft.pair("legR", skin, body.foot(0)),
    }
end

return body
