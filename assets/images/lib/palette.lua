-- The colours that the player picks from and that furniture points into. Texels count from the bottom left.
-- Hues run across, beside six columns of greys; four bands of brightness run down, each from pale to strong.

local palette = { width = 48, height = 32 }

local HUES, BAND = 42, 8
local BRIGHTNESS = { .48, .73, .88, 1 }
local SATURATION = { .8, .66, .54, .44, .36, .28, .19, .11 }
local GREY_TINTS = { { .08, .16 }, { .08, .07 }, { 0, 0 }, { .62, .12 }, { .75, .1 }, { .79, .3 } }

local function hsv(hue, saturation, value)
    local function channel(shift)
        local k = (shift + hue * 6) % 6
        return value * (1 - saturation * math.max(0, math.min(k, 4 - k, 1)))
    end
    return channel(5), channel(3), channel(1)
end

-- Red, green and blue, 0..1.
function palette.color(x, y)
    if x < HUES then return hsv(x / HUES, SATURATION[y % BAND + 1], BRIGHTNESS[y // BAND + 1]) end
    local tint = GREY_TINTS[x - HUES + 1]
    return hsv(tint[1], tint[2], .15 + .85 * y / (palette.height - 1))
end

function palette.nearest(r, g, b)
    local least, best_x, best_y = math.huge, 0, 0
    for y = 0, palette.height - 1 do
        for x = 0, palette.width - 1 do
            local pr, pg, pb = palette.color(x, y)
            local miss = (pr - r) ^ 2 + (pg - g) ^ 2 + (pb - b) ^ 2
            if miss < least then least, best_x, best_y = miss, x, y end
        end
    end
    return best_x, best_y
end

return palette
