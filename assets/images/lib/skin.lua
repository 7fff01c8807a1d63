-- A skin is a row of colours that a model's shapes point into, so that the same shapes can be worn in other colours.
-- Its first cell is white, for what keeps the colour of the model itself; shapes that point nowhere read it too.

local skin = { cells = { "plain", "feathers" }, size = 4 }

-- The point of a cell, as a model's `uv`.
function skin.uv(name)
    for i, cell in ipairs(skin.cells) do
        if cell == name then return function() return (i - .5) / #skin.cells, .5 end end
    end
    error("a skin has no cell " .. name)
end

-- The picture of a skin, from a colour for each cell but the first.
function skin.picture(colors)
    local rects = {}
    for i, cell in ipairs(skin.cells) do
        local color = i == 1 and "ffffff" or assert(colors[cell], "the skin lacks " .. cell)
        rects[i] = ('<rect x="%d" y="0" width="%d" height="%d" fill="#%s"/>'):format((i - 1) * skin.size, skin.size,
            skin.size, color)
    end
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'):format(
        #skin.cells * skin.size, skin.size, table.concat(rects))
end

return skin
