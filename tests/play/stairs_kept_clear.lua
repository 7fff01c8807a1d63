-- A piece carried at the café's stairs stops short of them, as at a wall: pushed into the banister from the lounge, at
-- the open lowest steps, up from their foot, into the gallery's rail or down from their head, it stays on its floor,
-- and one taken out on them comes out off them. Wherever it is put down she still walks from the café up to the bed
-- and back down.

local FLOOR, UPPER = 48.55, 51.85
-- The flight and the landing at its head, seen from above, from the back wall to the banister's side.
local FLIGHT = { min = { x = 301.4, z = -40.05 }, max = { x = 309.7, z = -38.6 } }
local FOOT, TOP_OF_STAIRS = { 309.05, FLOOR, -39 }, { 302, UPPER, -39.35 }
local BESIDE_FIRST_STEP, BESIDE_THE_BED = { 309.05, FLOOR, -41.3 }, { 302.55, UPPER, -42.55 }
local LOUNGE, LANDING = { 306, FLOOR, -43 }, { 303, UPPER, -41.5 }
local TOP_TREADS = { 304, UPPER, -39.35 } -- level with the floor, between the newel and the landing

-- Holds the stick towards a place for a while, as a player leans on it against what stops the cursor.
local function push_towards(place, seconds)
    local goal = position(place)
    for _ = 1, seconds * FRAMES_PER_SECOND do
        local at, yaw = furniture_cursor(), math.rad(camera().yaw)
        local x, z = goal.x - at.x, goal.z - at.z
        local away = math.sqrt(x * x + z * z)
        if away < 0.05 then break end
        move((x * math.cos(yaw) - z * math.sin(yaw)) / away, (x * math.sin(yaw) + z * math.cos(yaw)) / away)
        frames(1)
    end
    move(0, 0)
    frames(6)
end

local function table_in_hand()
    local held = furniture_cursor().piece
    expect(held, "the table in hand")
    return nearest_named("Basic Table", held)
end

-- A piece in hand rides this far over its floor, clear of the ring under it, and bobs.
local HELD_OVER_RING = 0.12

local function expect_off_the_stairs(piece, floor, where)
    local box = piece.box
    local over = box.max.x > FLIGHT.min.x and box.min.x < FLIGHT.max.x and box.max.z > FLIGHT.min.z and box.min.z < FLIGHT.max.z
    expect(not over, ("the table off the stairs %s, not at %.2f %.2f"):format(where, piece.x, piece.z))
    expect_near(piece.lowest, floor + HELD_OVER_RING, 0.15, "the table on its floor " .. where)
end

-- For each approach, carries the table in hand by way of each of its places in turn, leaning on the stick at the last,
-- and checks where it is stopped.
local function carry_at_the_stairs(approaches, floor)
    for _, approach in ipairs(approaches) do
        for _, place in ipairs(approach.by) do push_towards({ place[1], floor, place[2] }, 3) end
        expect_off_the_stairs(table_in_hand(), floor, approach.what)
        shot(approach.shot)
    end
end

-- Up the stairs from their side, as a player goes.
local function climb_to_the_bed()
    walk_to(BESIDE_FIRST_STEP, 0.3, 20)
    walk_to(FOOT, 0.3, 10)
    steer_to(TOP_OF_STAIRS)
    wait_until("her up the stairs", function() return player().y > UPPER - 0.05 end, 12)
    let_go()
    walk_to(BESIDE_THE_BED, 0.4, 20)
    expect(flat_distance(player(), BESIDE_THE_BED) < 0.5 and player().y > UPPER - 0.1, "her beside the bed")
end

local function put_down(where)
    press "Grab Furniture"
    wait(0.3)
    expect(not furniture_cursor().piece, "the table put down " .. where)
end

step "empty-handed, the cursor climbs the stairs, and a table taken out there comes out off them"
start_from { hour = 10, position = LOUNGE, records = bag_records { { "Basic Table", 3 } } }
start_decorating()
slide_to { 309.7, FLOOR, -41.5 }
slide_to { 309.7, FLOOR, -39.35 }
push_towards({ 306, FLOOR, -39.35 }, 3)
expect(furniture_cursor().y > FLOOR + 0.5, "the cursor up the flight")
take_out("Basic", "Basic Table")
wait(0.3)
expect_off_the_stairs(table_in_hand(), FLOOR, "taken out on the flight")
shot "table-taken-out-on-the-stairs"

step "downstairs, a table pushed at the banister, the open steps and up from the foot stops short of the stairs"
carry_at_the_stairs({
    { what = "pushed into the banister", by = { { 306, -38.5 } }, shot = "table-against-the-banister" },
    { what = "pushed at the open steps", by = { { 309.3, -41.6 }, { 308.5, -38.5 } }, shot = "table-at-the-open-steps" },
    { what = "pushed up from the foot", by = { { 311, -41.6 }, { 310.9, -39.3 }, { 303, -39.3 } }, shot = "table-before-the-foot" },
}, FLOOR)
put_down("before the foot")
-- Out in the lounge, clear of the table just put down.
slide_to { 308, FLOOR, -42.5 }
take_out("Basic", "Basic Table")
wait(0.3)
carry_at_the_stairs({ { what = "pushed at the open steps again", by = { { 308, -38.5 } }, shot = "second-table-at-the-open-steps" } }, FLOOR)
put_down("by the open steps")
stop_decorating()

step "her way up to the bed stays open past the tables"
climb_to_the_bed()

step "upstairs, a table pushed into the gallery's rail or down from the head stays on the upper floor"
walk_to(LANDING, 0.3, 20)
start_decorating()
take_out("Basic", "Basic Table")
wait(0.3)
carry_at_the_stairs({
    { what = "pushed into the gallery's rail", by = { { 306, -41.2 }, { 306, -38.5 } }, shot = "table-at-the-gallery-rail" },
    { what = "pushed down from the head", by = { { 303, -41.5 }, { 303, -39.3 }, { 306, -39.3 } }, shot = "table-at-the-head" },
}, UPPER)
put_down("by the head")
stop_decorating()

step "she walks down past it and back up to the bed"
walk_to(LANDING, 0.3, 20)
walk_to(TOP_TREADS, 0.3, 10)
steer_to(FOOT)
wait_until("her down the stairs", function() return player().y < FLOOR + 0.1 end, 12)
let_go()
climb_to_the_bed()
shot "back-beside-the-bed"
