local palette = require "images/lib/palette"

local texels = {}
for y = 0, palette.height - 1 do
    for x = 0, palette.width - 1 do
        local r, g, b = palette.color(x, y)
        texels[#texels + 1] = ('<rect x="%d" y="%d" width="1" height="1" fill="#%02x%02x%02x"/>'):format(
            x, palette.height - 1 - y, (r * 255 + .5) // 1, (g * 255 + .5) // 1, (b * 255 + .5) // 1)
    end
end

return {
    palette = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'):format(
        palette.width, palette.height, table.concat(texels)),
}
