-- Outlined shapes on a 64 x 64 grid, in the manner of the icons.
local doodle = {}
local f = string.format

function doodle.path(d, fill) return f('<path d="%s" fill="%s"/>', d, fill and "#" .. fill or "none") end
function doodle.oval(x, y, rx, ry, fill) return f('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#%s"/>', x, y, rx, ry, fill) end
function doodle.disc(x, y, r, fill) return doodle.oval(x, y, r, r, fill) end
function doodle.slab(x, y, w, h, r, fill)
    return f('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#%s"/>', x, y, w, h, r, fill)
end
function doodle.line(d, colour, width) return f('<path d="%s" fill="none" stroke="#%s" stroke-width="%g"/>', d, colour, width or 3) end
function doodle.bare(shapes) return '<g stroke="none">' .. shapes .. "</g>" end

-- `points` is x1, y1, x2, y2, ...
function doodle.discs(points, r, fill)
    local all = ""
    for i = 1, #points, 2 do all = all .. doodle.disc(points[i], points[i + 1], r, fill) end
    return all
end
function doodle.dots(points, r, fill) return doodle.bare(doodle.discs(points, r, fill)) end

-- Makes a picture of each list of shapes.
function doodle.sheet(pixels, drawings)
    local pictures = {}
    for name, shapes in pairs(drawings) do
        pictures[name] = f('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 64 64">', pixels, pixels)
            .. '<g stroke="#6b4a6e" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round">'
            .. table.concat(shapes) .. "</g></svg>"
    end
    return pictures
end

return doodle
