-- The sky behind the HUD's clock: one day from noon to noon over 2000 units, with a margin of 100 at each end.
local parts = {}
local function add(...) parts[#parts + 1] = string.format(...) end
local function x_at(hour) return 100 + (hour - 12) * 2000 / 24 end
local function is_night(hour) return hour > 18.5 and hour < 29.5 end

local function gradient(id, colours)
    add('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="100" x2="2100">', id)
    for i, hour in ipairs {12, 16, 17.7, 19.3, 28.7, 30, 31.6, 36} do
        add('<stop offset="%f" stop-color="#%s"/>', (hour - 12) / 24, colours[i])
    end
    add("</linearGradient>")
end

local function face(x, y)
    add('<g fill="#6b4a6e"><circle cx="%f" cy="%f" r="2.4"/><circle cx="%f" cy="%f" r="2.4"/></g>', x - 8, y, x + 8, y)
    add('<path d="M%f %fq4 4 8 0" fill="none" stroke="#6b4a6e" stroke-width="2.2" stroke-linecap="round"/>', x - 4, y + 5)
end

gradient("sky", {"9fd4ff", "9fd4ff", "ffb7b0", "4a4c9e", "4a4c9e", "ffc4d6", "9fd4ff", "9fd4ff"})
gradient("hills", {"9ed98c", "9ed98c", "b5c98a", "4f7f96", "4f7f96", "a9cf9a", "9ed98c", "9ed98c"})
add('<rect width="2200" height="104" fill="url(#sky)"/>')

for hour = 12, 36, 2.4 do
    local x = x_at(hour)
    local y = 70 - 32 * math.abs(math.cos((hour - 12) / 24 * 2 * math.pi)) ^ 0.6
    add('<circle cx="%f" cy="%f" r="31" fill="#fff6c8" opacity=".35"/>', x, y)
    add('<circle cx="%f" cy="%f" r="23" fill="#%s"/>', x, y, is_night(hour) and "f4ecff" or "ffe27a")
    face(x, y)
    if is_night(hour + 1.2) then
        for _, star in ipairs {{48, 20}, {78, 48}, {104, 22}, {128, 58}, {152, 28}} do
            add('<path d="M%f %fq1 5 6 6q-5 1-6 6q-1-5-6-6q5-1 6-6z" fill="#ffe27a"/>', x + star[1], star[2] - 6)
        end
    else
        add('<path d="M%f 40a7 7 0 0 1 1-14a11 11 0 0 1 21-1a7.5 7.5 0 0 1 1 15z" fill="#fff"/>', x + 51)
        add('<path d="M%f 60a6 6 0 0 1 1-12a9 9 0 0 1 17-1a6.5 6.5 0 0 1 1 13z" fill="#fff"/>', x + 128)
    end
end
add('<path d="M-25 90q31.25-20 62.5 0%sV104H-25z" fill="url(#hills)"/>', string.rep("t62.5 0", 35))

return {
    day_strip = '<svg xmlns="http://www.w3.org/2000/svg" width="3300" height="156" viewBox="0 0 2200 104">'
        .. table.concat(parts) .. "</svg>",
}
