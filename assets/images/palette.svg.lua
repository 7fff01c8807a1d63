-- The palette editor's colours, in swatches of 2 x 2 texels: twenty hues, three browns and the greys, each from pale
-- to deep.
local COLUMNS, ROWS = 24, 16

local function color(column, row)
    local depth = row / (ROWS - 1)
    if column == COLUMNS - 1 then return 275, 10, 100 - 88 * depth end
    if column >= 20 then return 18 + 9 * (column - 20), 62 - 30 * depth, 93 - 75 * depth end
    return (340 + 18 * column) % 360, 92 - 52 * depth, 94 - 70 * depth ^ 1.15
end

local swatches = {}
for column = 0, COLUMNS - 1 do
    for row = 0, ROWS - 1 do
        swatches[#swatches + 1] = ('<rect x="%d" y="%d" width="2" height="2" fill="hsl(%.0f,%.0f%%,%.0f%%)"/>')
            :format(2 * column, 2 * row, color(column, row))
    end
end

return {
    palette = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>')
        :format(2 * COLUMNS, 2 * ROWS, table.concat(swatches)),
}
