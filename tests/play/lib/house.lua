-- Furniture mode and the café's stairs.

local MODE_REST_SECONDS = 3.1
local STAIRS = { { 309.7, 48.55, -39.35 }, { 303, 51.85, -39.35 }, { 303, 51.85, -40.9 } }

function start_decorating()
    wait(MODE_REST_SECONDS)
    press "Furniture Mode"
    wait_until("furniture mode begins", furniture_cursor, 1)
end

-- "Done" answers at once; only entering again waits for the rest.
function stop_decorating()
    press "Furniture Mode"
    wait_until("furniture mode ends", function() return not furniture_cursor() end, 1)
    wait(0.3)
end

-- Steers the cursor straight to a place, gently or in short taps near it.
function slide_to(place)
    local goal = position(place)
    wait_until("the cursor arrives", function()
        local at, yaw = furniture_cursor(), math.rad(camera().yaw)
        local x, z = goal.x - at.x, goal.z - at.z
        local away = math.sqrt(x * x + z * z)
        if away < 0.1 then return true end
        local push = (device() == "keyboard" and 1 or math.min(1, 0.4 + away)) / away
        move((x * math.cos(yaw) - z * math.sin(yaw)) * push, (x * math.sin(yaw) + z * math.cos(yaw)) * push)
        if away > 0.35 or device() ~= "keyboard" then return false end
        frames(1)
        move(0, 0)
        frames(3)
    end, 15)
    move(0, 0)
    frames(6)
end

function slide_upstairs()
    for _, place in ipairs(STAIRS) do slide_to(place) end
end

-- Takes a piece out of the bag and puts it down there.
function place_piece(set, name, place)
    take_out(set, name)
    wait(0.3)
    slide_to(place)
    press "Grab Furniture"
    expect(not furniture_cursor().piece, name .. " is put down")
end

function take_piece(place)
    slide_to(place)
    press "Grab Furniture"
    return wait_until("a piece is taken", function() return furniture_cursor().piece end, 1)
end

function press_colour_key()
    press(device() == "pad" and "UICancel" or "UIOption")
    wait(0.4)
end

function pieces_named(name)
    local found = {}
    for _, piece in ipairs(furniture()) do found[#found + 1] = piece.name == name and piece or nil end
    return found
end

-- The piece of that name nearest a place, whether it stands in a room or rides on a piece in hand, as it is drawn.
function nearest_named(name, place)
    local nearest
    for _, piece in ipairs(find_all(name)) do
        if not nearest or distance(piece, place) < distance(nearest, place) then nearest = piece end
    end
    return nearest
end

local LABEL_EDGE_ROOM = 14 -- pixels: nearer the screen's edge, a phone's rounded corner or a thumb takes the words
local LABEL_BESIDE = 40    -- pixels from what it names: further off, a label reads as something else's

local function box_gap(p, q)
    local dx = math.max(p.left - q.right, 0, q.left - p.right)
    local dy = math.max(p.bottom - q.top, 0, q.bottom - p.top)
    return math.sqrt(dx * dx + dy * dy)
end

local function thing_at(path)
    for _, thing in ipairs(find_all(path:match("[^/]+$"))) do
        if thing.path == path then return thing end
    end
    error("nothing at " .. path, 2)
end

-- Every control of furniture mode reads whole, clear of the screen's edge; on touch each button's label, and the
-- stick's, stands by its button or ring.
function expect_mode_labels_beside(when)
    expect_layout_sound(when)
    local screen = screen_box "HUD"
    local checked = 0
    for _, label in ipairs(find_all "Label") do
        local named = label.path:match("^(.*/Touch Button)/Label$") or label.path:match("^(.*/Base)/Cursor Hints/Label$")
        local box = named and label.active and screen_box(label)
        if box and box.right > box.left then
            checked = checked + 1
            local where = ("%s: %s at %.0f..%.0f across, %.0f..%.0f up"):format(when, label.path, box.left, box.right,
                box.bottom, box.top)
            expect(box.left >= screen.left + LABEL_EDGE_ROOM and box.right <= screen.right - LABEL_EDGE_ROOM and
                box.bottom >= screen.bottom + LABEL_EDGE_ROOM and box.top <= screen.top - LABEL_EDGE_ROOM,
                "clear of the screen's edge, " .. where)
            local gap = box_gap(box, screen_box(thing_at(named)))
            expect(gap <= LABEL_BESIDE, ("%.0f px from what it names, %s"):format(gap, where))
        end
    end
    if device() == "touch" then expect(checked >= 3, when .. ": the buttons' labels and the stick's are found") end
end
