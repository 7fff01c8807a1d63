-- A vase meant for a table, put down on the floor, still reads as a vase of flowers beside the furniture round it.

local BY_THE_SOFA = { 305.6, 48.58, -43.2 }
local ON_THE_FLOOR = { 306.4, 48.58, -43.6 }
local A_STEP_OFF = { 306.4, 48.58, -45.4 }

local function drawn_height(thing)
    local box = drawn_bounds(thing.path)
    return box.max.y - box.min.y
end

-- The one of that name that stands lowest.
local function lowest(name)
    local found
    for _, thing in ipairs(find_all(name)) do
        if thing.active and (not found or thing.y < found.y) then found = thing end
    end
    return found
end

step "a flower vase put down on the floor"
start_from { hour = 10, position = BY_THE_SOFA, records = bag_records { "Flower Vase" } }
start_decorating()
zoom_camera(3.5)
place_piece("Flower", "Flower Vase", ON_THE_FLOOR)
-- In furniture mode each piece is drawn by itself.
local placed, stool = lowest "Flower Vase", lowest "Basic Stool"
expect(placed and math.abs(placed.y - ON_THE_FLOOR[2]) < 0.2, "a vase standing on the floor")
-- As tall as a stool, flowers and all: no speck on the boards.
expect(drawn_height(placed) >= drawn_height(stool), ("the vase on the floor %.2f m tall, a stool %.2f m"):format(
    drawn_height(placed), drawn_height(stool)))
stop_decorating()
walk_to(A_STEP_OFF, 0.3)
look_towards(ON_THE_FLOOR)
-- Past her shoulder, which would hide it.
turn_camera(camera().yaw + 30)
wait(0.5)
shot "on-the-floor"
