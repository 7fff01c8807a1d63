-- A piece of furniture between the camera and the player, or the cursor of furniture mode, fades whole: the café's
-- shelf fades with its top plank and its drawers, which touch neither of its sides, and none of it stays in the way.

local FLOOR = 48.55

start_from { money = 200, hour = 10, position = { 306.3, 48.6, -42 } }

step "the shelf before the cursor fades whole, its top plank and drawers too"
local shelf
for _, piece in ipairs(pieces_named "Basic Shelf") do
    if piece.area == "Ground" then shelf = piece end
end
start_decorating()
-- Looking over its back at the cursor before it.
turn_camera(180)
tilt_camera(30)
zoom_camera(6)
-- Near enough that the line to her waist runs well below its top.
slide_to { shelf.x, FLOOR, shelf.z - 0.5 }
wait(1)
local plank, drawer = false, false
for _, veil in ipairs(find_all "Veil") do
    if veil.path:find("Basic Shelf/", 1, true) then
        local size = veil.box.max.y - veil.box.min.y
        plank = plank or (veil.box.min.y > shelf.y + 1.05 and size < 0.1)
        drawer = drawer or (veil.box.max.y < shelf.y + 0.4 and size > 0.15)
    end
end
expect(plank, "the top plank fades with the shelf")
expect(drawer, "the drawers fade with the shelf")
local blocking = in_the_way()
expect(not (blocking and blocking:find("Basic Shelf", 1, true)), "none of the shelf in the way, not " .. tostring(blocking))
shot "shelf-fades-whole"
stop_decorating()
