-- The layers of the player's face: for each choice a mask of the whole face, and a small picture for its button.
-- Shapes are in millimetres from the middle of the head, y up. shaders/include/face.glsl knows where the eyes are.
local EYE_X, EYE_Y, EYE_WIDTH, MOUTH_Y = 98, -34, 53, -109
local LIP, TONGUE = "#4a1226", "#ff8f99"

local function sin(degrees) return math.sin(math.rad(degrees)) end
local function cos(degrees) return math.cos(math.rad(degrees)) end

-- A mask darkens its colour by its red; a button's picture is multiplied by the colour. Both get `shade`, 0 to 1.
local function mask_tone(shade) return ("rgb(%d,0,0)"):format(math.floor(shade * 255)) end
local function button_tone(shade) return "#" .. ("%02x"):format(math.floor((1 - shade) * 255)):rep(3) end

local function oval(x, y, width, height, fill, opacity)
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>'):format(x, y, width, height, fill, opacity or 1)
end
local function shape(path, fill) return ('<path d="%s" fill="%s"/>'):format(path, fill) end
local function line(path, width, color)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>')
        :format(path, color, width)
end
local function at(x, y, inner, scale, turn)
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">%s</g>'):format(x, y, turn or 0, scale or 1, inner)
end
local function mirrored(inner) return inner .. '<g transform="scale(-1 1)">' .. inner .. "</g>" end
local function blurred(inner) return '<g filter="url(#soft)">' .. inner .. "</g>" end
local function on_each_eye(inner) return at(EYE_X - 3, EYE_Y, inner) .. at(3 - EYE_X, EYE_Y, inner) end
local function by_each_eye(inner) return mirrored(at(EYE_X, EYE_Y, inner)) end

-- A closed path out along `there(u)` and back along `back(u)`, for u from 0 to 1.
local function band(there, back)
    local points = {}
    for i = 0, 40 do points[#points + 1] = ("%.2f %.2f"):format(there(i / 40)) end
    for i = 40, 0, -1 do points[#points + 1] = ("%.2f %.2f"):format(back(i / 40)) end
    return "M" .. table.concat(points, "L") .. "Z"
end

local HEART = "M0 -10C-16 1 -10 13 0 6C10 13 16 1 0 -10Z"
local TWINKLE = "M0 12Q1.5 1.5 10 0Q1.5 -1.5 0 -12Q-1.5 -1.5 -10 0Q-1.5 1.5 0 12Z"
local STAR = "M0 10L3 3.8L9.6 3.1L4.8 -1.7L6 -8.3L0 -5.1L-6 -8.3L-4.8 -1.7L-9.6 3.1L-3 3.8Z"

local function flower(fill, heart)
    local petals = {}
    for i = 1, 5 do petals[i] = oval(6.5 * sin(72 * i), 6.5 * cos(72 * i), 4.6, 4.6, fill) end
    return table.concat(petals) .. oval(0, 0, 3, 3, heart)
end

-- Eyes

local function iris(tone)
    return ('<linearGradient id="iris" x2="0" y2="1"><stop stop-color="%s"/><stop offset=".3" stop-color="%s"/>' ..
        '<stop offset="1" stop-color="%s"/></linearGradient>'):format(tone(0), tone(0), tone(.7))
        .. on_each_eye(oval(0, 0, 44, 57, tone(.6)) .. oval(0, -1, 39, 51, "url(#iris)"))
end

local pupils = {
    round = function(tone) return oval(0, 4, 19, 26, tone(0)) end,
    wide = function(tone) return oval(0, 5, 30, 38, tone(0)) end,
    cat = function(tone) return shape("M0 42Q20 2 0 -38Q-20 2 0 42Z", tone(0)) end,
    heart = function(tone) return at(0, -2, shape(HEART, tone(0)), 2.4) end,
    star = function(tone) return at(0, -2, shape(STAR, tone(0)) .. line(STAR, 2, tone(0)), 2.4) end,
    flower = function(tone) return at(0, -2, flower(tone(0), tone(.4)), 2.3) end,
}

local GLOW = '<path d="M-27 -27Q0 -58 27 -27Q0 -41 -27 -27Z" fill="#fff" opacity=".38"/>'
local shines = {
    dewy = oval(-15, 19, 14, 15, "#fff") .. oval(16, -24, 6.5, 6.5, "#fff"),
    dot = oval(-13, 14, 11, 11, "#fff"),
    twinkle = at(-13, 13, shape(TWINKLE, "#fff"), 1.9) .. at(17, -22, shape(TWINKLE, "#fff"), .9),
    bubbles = oval(-15, 18, 13, 13, "#fff") .. oval(17, -20, 8, 8, "#fff") .. oval(-21, -8, 4.5, 4.5, "#fff")
        .. oval(14, 20, 4, 4, "#fff"),
    heart = at(-14, 15, shape(HEART, "#fff"), 1.5, 15) .. oval(17, -23, 5.5, 5.5, "#fff"),
    glassy = line("M-24 8L-8 24", 11, "#fff") .. line("M12 -26L22 -16", 6, "#fff"),
}

local eye_shapes = {
    bright = { above = 57, below = 52, tilt = 2, lash = 14, flicks = 2 },
    gentle = { above = 46, below = 48, tilt = -7, lash = 12, flicks = 1 },
    doll = { above = 56, below = 54, tilt = -2, lash = 12, flicks = 3 },
    bold = { above = 46, below = 45, tilt = 4, lash = 11, flicks = 0 },
    sleepy = { above = 27, below = 47, tilt = -3, lash = 12, flicks = 0, flat = true },
    sly = { above = 37, below = 42, tilt = 10, lash = 13, flicks = 2 },
}

-- The opening and the lashes of the right eye. `across` runs from -1 by the nose to 1 at the outer corner.
local function eye_paths(style)
    local function bulge(across, power) return math.max(0, 1 - math.abs(across) ^ power) ^ (1 / power) end
    local function top(across)
        return across * EYE_WIDTH, style.above * bulge(across, style.flat and 3 or 2.3) + style.tilt * across
    end
    local function bottom(across) return across * EYE_WIDTH, -style.below * bulge(across, 2.6) + style.tilt * across end
    local function lid(u) return -cos(10 + 168 * u) end
    local lashes = band(function(u)
        local x, y = top(lid(u))
        return x - 1.5 * lid(u), y - 2
    end, function(u)
        local across, thickness = lid(u), style.lash * (.12 + .95 * sin(158 * u) ^ .7)
        local x, y = top(across)
        return x + thickness * across ^ 3, y - 2 + thickness * (1 - .6 * across ^ 4)
    end)
    local flicks = {}
    for i = 1, style.flicks do
        local x, y = top(1.14 - .18 * i)
        local inner_x, inner_y = top(.96 - .18 * i)
        flicks[i] = ("M%g %gQ%g %g %g %gQ%g %g %g %gZ"):format(x, y - 2, x + 18, y + 1, x + 26 - 2 * i, y + 11 + 3 * i,
            x + 10, y + 9, inner_x, inner_y + 2)
    end
    local opening = band(function(u) return top(-cos(180 * u)) end, function(u) return bottom(-cos(180 * u)) end)
    return opening, lashes, table.concat(flicks)
end

-- On black: green opens the skin over the eye, and red draws the lashes.
local function eye_mask(style)
    local opening, lashes, flicks = eye_paths(style)
    return '<rect x="-240" y="-240" width="480" height="480"/>'
        .. by_each_eye(shape(opening, "#0f0") .. shape(lashes, "#f00") .. shape(flicks, "#f00"))
end

local function eye_button(style)
    local opening, lashes, flicks = eye_paths(style)
    return ('<clipPath id="opening"><path d="%s"/></clipPath>'):format(opening)
        .. at(EYE_X, EYE_Y, '<g clip-path="url(#opening)" opacity=".4">' .. oval(-3, 0, 42, 57, "#fff") .. oval(-3, 4, 19, 26, "#000")
            .. "</g>" .. line(opening, 2, "#fff") .. shape(lashes, "#fff") .. shape(flicks, "#fff"))
end

local function brow(length, inner, arch, outer, thickness)
    return function(tone)
        local function edge(side)
            return function(u)
                local along = (1 - cos(180 * u)) / 2
                return -36 + length * along, 86 + inner + (outer - inner) * along + arch * sin(180 * along)
                    + side * thickness / 2 * sin(180 * u) ^ .6 * (1.1 - .4 * along)
            end
        end
        return by_each_eye(shape(band(edge(1), edge(-1)), tone(0)))
    end
end

local brows = {
    soft = brow(78, 0, 9, -1, 8), thick = brow(80, 2, 6, 2, 16), arched = brow(84, -2, 15, 0, 6),
    worried = brow(74, 14, -2, -2, 9), keen = brow(80, -4, 3, 14, 12), dots = brow(36, 6, 1, 9, 21),
}

local liners = {
    wing = function(tone) return shape("M50 12Q64 8 80 20Q70 -4 50 -8Z", tone(0)) end,
    double = function(tone) return shape("M50 12Q64 8 80 20Q70 -2 51 -4ZM51 -8Q62 -10 73 -6Q62 -20 48 -19Z", tone(0)) end,
    lower = function(tone) return line("M47 -34l9 -7M36 -46l7 -9M21 -52l3 -9", 3.6, tone(0)) end,
    under = function(tone) return shape("M-24 -54Q30 -62 56 -22Q40 -70 -24 -54Z", tone(0)) end,
    pearls = function(tone) return oval(66, -8, 4.5, 4.5, tone(0)) .. oval(62, -24, 3.8, 3.8, tone(0)) .. oval(55, -38, 3, 3, tone(0)) end,
    twinkle = function(tone) return at(68, -18, shape(TWINKLE, tone(0)), 1.1) .. at(56, -42, shape(TWINKLE, tone(0)), .65) end,
}

-- Mouths

local function open_mouth(path, tongue_y, more)
    return ('<clipPath id="mouth"><path d="%s"/></clipPath>'):format(path) .. shape(path, LIP)
        .. '<g clip-path="url(#mouth)">' .. oval(0, tongue_y, 17, 12, TONGUE) .. (more or "") .. "</g>" .. line(path, 3, LIP)
end

local mouths = {
    cheery = open_mouth("M-24 8Q0 1 24 8Q19 -17 0 -17Q-19 -17 -24 8Z", -17),
    smile = line("M-23 6Q0 -14 23 6", 5, LIP),
    kitten = line("M-27 4Q-16 -14 0 3Q16 -14 27 4", 4.6, LIP),
    grin = open_mouth("M-32 9Q0 2 32 9Q25 -20 0 -20Q-25 -20 -32 9Z", -23, shape("M-32 10V0Q0 -8 32 0V10Z", "#fff")),
    fang = open_mouth("M-25 7Q-12 0 0 6Q12 0 25 7Q19 -19 0 -19Q-19 -19 -25 7Z", -20, shape("M8 6L14 -7L20 6Z", "#fff")),
    calm = line("M-12 0Q0 -5 13 2", 4.8, LIP),
}

local lips = {
    soft = function(tone) return blurred(oval(0, -4, 24, 13, tone(0))) end,
    full = function(tone) return shape("M-27 4Q-10 15 0 9Q10 15 27 4Q18 -22 0 -22Q-18 -22 -27 4Z", tone(0)) end,
    bow = function(tone) return at(0, -3, shape(HEART, tone(0)), 1.7) end,
    lower = function(tone) return shape("M-21 -3Q0 -8 21 -3Q14 -25 0 -25Q-14 -25 -21 -3Z", tone(0)) end,
    lined = function(tone)
        local path = "M-30 4Q-10 14 0 9Q10 14 30 4Q18 -19 0 -19Q-18 -19 -30 4Z"
        return shape(path, tone(0)) .. line(path, 2.4, tone(.3))
    end,
    dab = function(tone) return oval(0, -24, 10, 3.6, tone(0)) end,
}

-- Cheeks and noses

local blushes = {
    soft = function(tone) return blurred(oval(0, 0, 34, 18, tone(0), .9)) end,
    oval = function(tone) return oval(0, 0, 30, 15, tone(0), .8) end,
    lines = function(tone) return blurred(oval(0, 0, 34, 17, tone(0), .7)) .. line("M-18 -7l7 14M-3 -7l7 14M12 -7l7 14", 3.4, tone(.15)) end,
    round = function(tone) return oval(2, -3, 21, 20, tone(0), .8) end,
    heart = function(tone) return at(2, -1, shape(HEART, tone(0)), 2, -8) end,
    swirl = function(tone) return line("M0 0a4 3 0 0 1 8 0a10 7 0 0 1 -20 0a16 12 0 0 1 32 0a22 15 0 0 1 -30 13", 4, tone(0)) end,
}

local function dots(tone, size, ...)
    local places, drawn = { ... }, {}
    for i = 1, #places, 2 do drawn[#drawn + 1] = oval(places[i], places[i + 1], size, size, tone(0)) end
    return table.concat(drawn)
end

local freckles = {
    few = function(tone) return mirrored(dots(tone, 3.4, 112, -106, 130, -113, 146, -103)) end,
    many = function(tone) return mirrored(dots(tone, 2.9, 88, -104, 104, -113, 118, -103, 132, -115, 146, -104, 158, -113, 117, -122)) end,
    bridge = function(tone) return mirrored(dots(tone, 2.8, 9, -60, 24, -70, 34, -86, 50, -96, 68, -104, 88, -106)) end,
    spot = function(tone) return dots(tone, 4.4, 128, -104) end,
    dimples = function(tone) return mirrored(line("M43 -98q6 -6 2 -14", 3.2, tone(0))) end,
    stubble = function(tone) return mirrored(dots(tone, 2.2, 8, -146, 24, -142, 40, -146, 16, -157, 33, -157, 54, -138, 52, -153, 68, -146)) end,
}

local paints = {
    whiskers = function(tone) return mirrored(line("M132 -103l52 8M132 -114l48 -3M130 -125l42 -12", 4, tone(0))) end,
    star = function(tone) return at(146, -112, shape(STAR, tone(0)) .. line(STAR, 2, tone(0)), 1.7, 12) end,
    hearts = function(tone) return at(140, -114, shape(HEART, tone(0)), 1.3, 12) .. at(164, -102, shape(HEART, tone(0)), .8, -14) end,
    daisy = function(tone) return at(146, -113, flower(tone(0), tone(.3)), 1.6) end,
    paw = function(tone)
        return at(146, -116, oval(0, -3, 10, 8, tone(0)) .. dots(tone, 4, -13, 6, -5, 12, 5, 12, 13, 6), 1.1, -12)
    end,
    stripes = function(tone) return mirrored(shape("M190 -92L130 -104L186 -108ZM182 -114L128 -121L172 -130Z", tone(0))) end,
}

local noses = {
    button = function(tone) return oval(0, 0, 10, 7, tone(0)) end,
    kitten = function(tone) return line("M-8 4H8L0 -4Z", 6, tone(0)) .. shape("M-8 4H8L0 -4Z", tone(0)) end,
    rosy = function(tone) return blurred(oval(0, 2, 20, 12, tone(0), .9)) end,
    line = function(tone) return line("M1 12L-6 -2L2 -4", 3.4, tone(.2)) end,
    heart = function(tone) return shape(HEART, tone(0)) end,
    plaster = function(tone) return at(0, 10, line("M-22 0H22", 19, tone(0)) .. shape("M-9 -9H9V9H-9Z", tone(.14)), 1, 6) end,
}

-- The pictures

local function svg(pixels, view, inner)
    local x, y, side = table.unpack(view)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">' ..
        '<filter id="soft" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="5.5"/></filter>' ..
        '<g transform="scale(1 -1)">%s</g></svg>'):format(pixels, pixels, x - side / 2, -y - side / 2, side, side, inner)
end

local WHOLE_FACE, EYE, CHEEK = { 0, 0, 480 }, { EYE_X - 3, EYE_Y, 124 }, { 140, -110, 92 }
local pictures = {}

-- `draw(choice, tone)` gives the shapes; `view` is the middle and side of the button's picture, or a function for it.
local function layer(prefix, choices, view, draw, draw_button)
    for name, choice in pairs(choices) do
        pictures[prefix .. name] = svg(512, WHOLE_FACE, draw(choice, mask_tone))
        pictures[prefix .. name .. "_button"] =
            svg(128, type(view) == "function" and view(name) or view, (draw_button or draw)(choice, button_tone))
    end
end

local function as_drawn(choice, tone) return choice(tone) end
local OTHER_VIEWS = { bridge = { 0, -84, 200 }, dimples = { 0, -106, 120 }, stubble = { 0, -148, 160 },
    whiskers = { 156, -114, 80 }, stripes = { 158, -112, 84 } }
local function cheek_view(name) return OTHER_VIEWS[name] or CHEEK end

pictures.base = svg(512, WHOLE_FACE, oval(0, -75, 6.5, 4.2, "#d9566a", .2))
layer("", { iris = iris }, EYE, as_drawn)
layer("pupil_", pupils, EYE, function(choice, tone) return on_each_eye(choice(tone)) end)
layer("shine_", shines, EYE, function(choice) return on_each_eye(choice .. GLOW) end)
layer("eye_", eye_shapes, { EYE_X + 9, EYE_Y + 7, 150 }, eye_mask, eye_button)
layer("brow_", brows, function(name) return { name == "dots" and 80 or 102, 58, 104 } end, as_drawn)
layer("liner_", liners, { EYE_X + 16, EYE_Y - 4, 140 }, function(choice, tone) return by_each_eye(choice(tone)) end,
    function(choice, tone) return at(EYE_X, EYE_Y, oval(0, 0, 50, 50, "#fff", .16) .. choice(tone)) end)
layer("mouth_", mouths, { 0, MOUTH_Y - 4, 84 }, function(choice) return at(0, MOUTH_Y, choice) end)
layer("lips_", lips, { 0, MOUTH_Y - 7, 84 }, function(choice, tone) return at(0, MOUTH_Y, choice(tone)) end)
layer("blush_", blushes, CHEEK, function(choice, tone) return mirrored(at(140, -110, choice(tone))) end)
layer("freckles_", freckles, function(name) return OTHER_VIEWS[name] or { 126, -110, 92 } end, as_drawn)
layer("paint_", paints, cheek_view, as_drawn)
layer("nose_", noses, { 0, -72, 72 }, function(choice, tone) return at(0, -75, choice(tone)) end)
return pictures
