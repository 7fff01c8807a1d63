-- Garments. Each takes {color, trim, ...} and returns pieces. The gaps above the skin keep the layers apart.
local space = require "models/lib/human/space"
local loft = require "models/lib/human/loft"
local rig = require "models/lib/human/rig"
local body = require "models/lib/human/body"
local head = require "models/lib/human/head"

local wear = {}

local GAP = { socks = .004, top = .008, bottom = .014, shoes = .012, outer = .022, apron = .03 }

local function cloth(options) return { "Cloth", options.color } end
local function trim(options) return { "Trim", options.trim or "fff8ee" } end

-- Closes the openings of a shell onto the skin, which gives the cloth its thickness.
local function hemmed(rows)
    table.insert(rows, 1, { rows[1][1] + .001, -.002 })
    table.insert(rows, { rows[#rows][1] - .001, -.002 })
    return rows
end

local function band(from, to, gap) return { { from, 0 }, { from + .003, gap }, { to - .003, gap }, { to, 0 } } end

local function sleeves(options, gap)
    local style = options.sleeves or "short"
    if style == "none" then return {} end
    local rows, cuff = { { -.036 - gap, 0 }, { -.028, gap + .018 }, { .02, gap } }, .1
    if style == "puff" then
        rows = { { -.046, 0 }, { -.036, .028 }, { -.01, .021 }, { .03, .022 }, { .072, .02 }, { .1, .006 } }
    elseif style == "long" then
        cuff = .3
        for _, d in ipairs { .135, .18, .225, .3 } do table.insert(rows, { d, gap + d * .025 }) end
    else
        table.insert(rows, { .1, gap + .004 })
    end
    return {
        loft.pair("arm", cloth(options), body.arm(rows)),
        loft.pair("arm", trim(options), body.arm(band(cuff - .006, cuff + .024, rows[#rows][2] + .004))),
    }
end

-- A bow of half width `size` at a point, facing forwards (or backwards with a negative z).
function wear.bow(color, at, size, region)
    local material = { "Trim", color }
    local loop = loft.strand({ at, at + vec(size * .6, 0, 0), at + vec(size, size * .08, 0) },
        { size * .12, size * .32, size * .46, size * .44, 0 }, 6, .45, vec(0, 1, 0))
    return {
        loft.pair(region or "torso", material, loop),
        loft.on(region or "torso", material, loft.ball(at, { size * .24, size * .24, size * .3 }, nil, 6)),
    }
end

local function collar(options, gap)
    return loft.on("torso", trim(options), loft.sheet(2, 14, function(row, u)
        local yaw = lerp(4, 356, u)
        local lobe = min(1, min(u, 1 - u) * 14) * .5 + .5
        return body.on_torso(.975 - (row == 0 and 0 or row == 1 and .028 or .066 * lobe - .022 * abs(sin(yaw))), yaw,
            gap + .008) + vec(0, .006, 0)
    end, vec(0, .85, 0)))
end

local function buttons(color, gap)
    local pieces = {}
    for i = 1, 2 do
        pieces[i] = loft.on("torso", { "Trim", color }, loft.ball(body.on_torso(.895 - .05 * i, 0, gap),
            { .01, .01, .007 }, nil, 5))
    end
    return pieces
end

-- options: sleeves (short, puff, long, none), collar (true), bow, buttons and stripes (colours).
function wear.top(options)
    local pieces = {
        loft.on("torso", cloth(options), body.torso(hemmed(body.span(body.torso_outline, .68, .972, GAP.top)))),
        sleeves(options, GAP.top),
        options.collar and collar(options, GAP.top) or {},
        options.bow and wear.bow(options.bow, body.on_torso(.905, 0, .022), .062) or {},
        options.buttons and buttons(options.buttons, GAP.top) or {},
    }
    for i = 1, options.stripes and 3 or 0 do
        local y = .71 + .05 * i
        table.insert(pieces, loft.on("torso", { "Trim", options.stripes },
            body.torso { { y, GAP.top + .002 }, { y + .022, GAP.top + .002 } }))
    end
    return pieces
end

local function skirt_point(t, yaw, hem, flare, gap)
    local waist = body.on_torso(.745, yaw, gap)
    local spread = flare * (1 - (1 - min(t, 1)) ^ 1.7) + .12 * max(0, t - 1)
    return vec(waist[1] + spread * sin(yaw), lerp(.745, hem, t), waist[3] + .8 * spread * cos(yaw))
end

-- options: hem (its height above the ground), flare, sash (the colour of a bow at the back), bloomers (true).
function wear.skirt(options)
    local hem, flare, sides = options.hem or .44, options.flare or .115, 24
    local function ring(t, u, extra)
        local pleat = .011 * t * cos(180 * sides * u)
        return skirt_point(t, 360 * u - 180, hem, flare, GAP.bottom + pleat + (extra or 0))
    end
    local steps = { 0, .22, .45, .7, 1 }
    local lining = loft.sheet(1, sides // 2, function(row, u) return row == 0 and ring(1, u, -.012) or vec(0, .5,
        0) end, vec(0, 1, 0))
    local bloomers = body.leg { { .4, 0 }, { .41, .011 }, { .53, .009 }, { .62, .002 } }
    return {
        loft.on("skirt", cloth(options), loft.sheet(4, sides, function(row, u) return ring(steps[row + 1], u) end)),
        loft.on("skirt", trim(options), loft.sheet(1, 2 * sides, function(row, u)
            return row == 0 and ring(.95, u, -.005) or ring(1.07 + .06 * abs(cos(90 * sides * u)), u)
        end)),
        loft.on("skirt", cloth(options), lining),
        options.bloomers == false and {} or loft.pair("legR", cloth(options), bloomers),
        loft.on("torso", cloth(options), body.torso(band(.722, .772, GAP.bottom + .011)),
            function() return vec(.9, .88, .92) end),
        options.sash and wear.bow(options.sash, body.on_torso(.755, 180, .05), .12) or {},
    }
end

-- options: hem (.45 gives shorts, .12 full length).
function wear.trousers(options)
    local hem = options.hem or .115
    local seat = body.span(body.torso_outline, .555, .745, GAP.bottom)
    table.insert(seat, 1, { .53, 0 })
    table.insert(seat, { .746, 0 })
    return {
        loft.on("torso", cloth(options), body.torso(seat)),
        loft.pair("legR", cloth(options), body.leg(body.span(body.leg_outline, hem, .63, GAP.bottom - .002))),
        loft.pair("legR", trim(options), body.leg(band(hem - .01, hem + .03, GAP.bottom + .005))),
    }
end

function wear.dress(options) return { wear.top(options), wear.skirt(options) } end

local function panel(rows, columns, point) return loft.sheet(rows, columns, point, vec(0, .7, 0)) end

-- An open jacket. options: sleeves.
function wear.jacket(options)
    local rows = body.span(body.torso_outline, .66, .968, GAP.outer)
    local function edge(y) return lerp(16, 40, smoothstep(.8, .97, y)) end
    return {
        loft.on("torso", cloth(options), panel(#rows - 1, 14, function(row, u)
            local y = rows[row + 1][1]
            return body.on_torso(y, lerp(edge(y), 360 - edge(y), u), GAP.outer + (y < .7 and .018 or 0))
        end)),
        loft.pair("torso", trim(options), panel(#rows - 1, 1, function(row, u)
            local y = rows[row + 1][1]
            return body.on_torso(y, edge(y) + lerp(-8, 6, u),
                lerp(GAP.top, GAP.outer + .005, u) + (y < .7 and .018 or 0))
        end)),
        sleeves({ color = options.color, trim = options.trim, sleeves = options.sleeves or "long" }, GAP.outer - .004),
    }
end

-- options: flare (match the skirt beneath; less over trousers).
function wear.apron(options)
    local flare, bib = options.flare or .115, { .745, .82, .89 }
    return {
        loft.on("skirt", cloth(options), panel(4, 8, function(row, u)
            return skirt_point(row / 4 * (.85 - .5 * (u - .5) ^ 2), lerp(-52, 52, u), .44, flare, GAP.apron)
        end)),
        loft.on("torso", cloth(options), panel(2, 4, function(row, u) return body.on_torso(bib[row + 1],
            lerp(-34, 34, u), GAP.top + .012) end)),
        loft.on("torso", trim(options), body.torso(band(.72, .768, GAP.apron + .012))),
        wear.bow(options.trim or "fff8ee", body.on_torso(.75, 180, .045), .085),
    }
end

-- options: height.
function wear.socks(options)
    local height = options.height or .27
    return {
        loft.pair("legR", cloth(options), body.leg(body.span(body.leg_outline, .06, height, GAP.socks))),
        loft.pair("legR", trim(options), body.leg { { height - .022, GAP.socks + .002 }, { height, GAP.socks + .004 },
            { height + .002, 0 } }),
    }
end

-- options: height (makes boots).
function wear.shoes(options)
    local height = options.height or .095
    local shaft = body.span(body.leg_outline, .06, height, GAP.shoes - .003)
    return {
        loft.pair("legR", cloth(options), body.foot(GAP.shoes),
            function(p) return p[2] < .005 and vec(.72, .66, .72) or vec(1, 1, 1) end),
        options.height and loft.pair("legR", cloth(options), body.leg(shaft)) or {},
        loft.pair("legR", trim(options), body.leg { { height - .016, GAP.shoes + .003 },
            { height + .008, GAP.shoes + .003 }, { height + .012, 0 } }),
    }
end

function wear.gloves(options)
    local palm, thumb = body.hand(.004)
    return {
        loft.pair("arm", cloth(options), palm), loft.pair("arm", cloth(options), thumb),
        loft.pair("arm", trim(options), body.arm(band(.315, .345, .01))),
    }
end

local function hoop(centre, x, y, thickness, steps, sides)
    local axis = x:cross(y):unit()
    return loft.sheet(steps, sides, function(row, u)
        local out = x * cos(360 * row / steps) + y * sin(360 * row / steps)
        return centre + out + (out:unit() * cos(360 * u) + axis * sin(360 * u)) * thickness
    end)
end

function wear.scarf(options)
    local tail = loft.strand({ vec(.04, .96, .07), vec(.07, .9, .14), vec(.06, .78, .125) },
        { .02, .03, .034, .034, 0 }, 5, .4)
    return {
        loft.on("torso", cloth(options), hoop(vec(0, .965, 0), vec(.075, 0, 0), vec(0, -.008, .07), .033, 10, 5)),
        loft.on("torso", cloth(options), tail),
    }
end

function wear.glasses(options)
    local front = head.on_face(head.eye.x, head.eye.y, .022)
    local function wire(guide) return loft.strand(guide, { .005, .005, .005 }, 3, 1, vec(0, 1, 0)) end
    return {
        loft.pair("head", cloth(options), hoop(front, vec(.07, 0, -.022), vec(0, .066, 0), .0055, 16, 3)),
        loft.on("head", cloth(options), wire { vec(-.03, 1.165, .238), vec(0, 1.18, .244), vec(.03, 1.165, .238) }),
        loft.pair("head", cloth(options), wire { front + vec(.07, .01, -.022), vec(.25, 1.17, .13),
            vec(.238, 1.17, 0) }),
    }
end

function wear.moustache(options)
    local guide = { head.on_face(0, 1.107, .008), head.on_face(.04, 1.082, .016), head.on_face(.078, 1.106, .012) }
    return loft.pair("head", cloth(options), loft.strand(guide, { .008, .018, .016, .009, 0 }, 5, .7, vec(0, 1, 0)))
end

function wear.beard(options)
    local guide = { vec(-.215, 1.11, .05), vec(-.17, .97, .23), vec(.17, .97, .23), vec(.215, 1.11, .05) }
    return loft.on("head", cloth(options), loft.strand(guide, { 0, .03, .04, .048, .052, .048, .04, .03, 0 }, 6, 1,
        vec(0, 0, 1)))
end

local HATS = {
    straw = { { .25, 0 }, { .39, -.025 }, { .385, -.008 }, { .235, .03 }, { .205, .12 }, { .12, .165 }, { 0, .175 } },
    beret = { { .22, .01 }, { .29, .05 }, { .275, .11 }, { .15, .16 }, { .015, .17 }, { .014, .205 }, { 0, .21 } },
    chef = { { .225, 0 }, { .205, .12 }, { .27, .16 }, { .275, .24 }, { .17, .3 }, { 0, .31 } },
    pointed = { { .24, 0 }, { .42, -.02 }, { .41, 0 }, { .23, .035 }, { .16, .18 }, { .06, .34 }, { 0, .46 } },
}

-- options: style (straw, beret, chef, pointed).
function wear.hat(options)
    local tilt = rotation { -12, 0, 5 }
    local function turned(outline)
        return loft.sheet(#outline - 1, 20, function(row, u)
            local radius, y = table.unpack(outline[row + 1])
            return vec(0, 1.325, -.025) + tilt * vec(radius * sin(360 * u), y, radius * cos(360 * u))
        end)
    end
    return {
        loft.on("head", cloth(options), turned(HATS[options.style or "straw"])),
        options.trim and loft.on("head", trim(options), turned { { .243, .028 }, { .226, .072 } }) or {},
    }
end

function wear.tail(options)
    local guide = { rig.rest.Tail + vec(0, 0, .03), vec(0, .5, -.3), vec(0, .7, -.42), vec(0, .86, -.36) }
    return loft.on("tail", cloth(options), loft.strand(guide, { .022, .026, .03, .034, .038, .04, .034, 0 }, 6))
end

return wear
