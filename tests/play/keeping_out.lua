-- Bodies keep out of solid things: walking into the café yard's garden chairs, tables and menu board she stops at a
-- chair's seat, a table's rim and the board's feet, or slides round them, never into them; jumping at a bed she never
-- ends up in it; sat on a bench her hair is clear of its backrest; petting a big cat her head is clear of its head; and
-- Malcolm keeps shop with his crates out past his elbow.

local GROUND, UPPER = 48.5, 51.85
local HER_RADIUS = 0.24 -- her capsule's
local GIVE = 0.03 -- metres that a capsule may press into a collider's skin
local NEAR = 0.2 -- metres: nearer than this to what is drawn, she has come up to it

local function heading_of(from, to) return math.deg(math.atan(to.x - from.x, to.z - from.z)) end

-- A point in a thing's frame, the thing at `centre` turned to `yaw`: x to its right, z to its front.
local function local_of(point, centre, yaw)
    local dx, dz = point.x - centre.x, point.z - centre.z
    local s, c = math.sin(math.rad(yaw)), math.cos(math.rad(yaw))
    return dx * c - dz * s, dx * s + dz * c
end

-- How far a point lies outside a footprint: a box `half` wide each way, or round when `half` is one number.
local function gap_to(point, thing)
    local x, z = local_of(point, thing.centre, thing.yaw)
    if type(thing.half) == "number" then return math.sqrt(x * x + z * z) - thing.half end
    local dx, dz = math.max(math.abs(x) - thing.half[1], 0), math.max(math.abs(z) - thing.half[2], 0)
    return math.sqrt(dx * dx + dz * dz)
end

-- Walks straight at the thing from `from` metres off along `heading`, pushing on; the least gap between her capsule
-- and its footprint on the way. The picture is of her pressed against it.
local function least_gap_walking_into(thing, heading, from, picture)
    local TOUCHING = 0.05 -- metres
    local PRESSED = 10 -- frames after she touches it
    local way = { math.sin(math.rad(heading)), math.cos(math.rad(heading)) }
    start_from { hour = 10, position = { thing.centre.x - way[1] * from, GROUND + 0.1, thing.centre.z - way[2] * from } }
    turn_camera(heading)
    wait(0.5)
    move(0, 1)
    local least, touched = math.huge, nil
    for frame = 1, 2 * FRAMES_PER_SECOND do
        frames(1)
        least = math.min(least, gap_to(player(), thing) - HER_RADIUS)
        touched = touched or least < TOUCHING and frame
        if frame == (touched or -1) + PRESSED then shot(picture) end
    end
    let_go()
    return least
end

-- From each of `turns` degrees round the thing's front, straight at its middle.
local function expect_kept_out(what, thing, turns, from)
    for _, turn in ipairs(turns) do
        step(("walking into %s from %d degrees round it"):format(what, turn))
        local picture = ("into-%s-%d"):format(what:gsub(" ", "-"), turn)
        local least = least_gap_walking_into(thing, thing.yaw + 180 + turn, from, picture)
        expect(least < NEAR, ("her to come up to %s, but she kept %.2f m off"):format(what, least))
        expect(least > -GIVE, ("her kept out of %s, but she was %.2f m into it"):format(what, -least))
    end
end

local SEAT = 0.23 -- metres round, a garden chair's seat
local CHAIR_OUT = 0.95 -- metres from a table's middle to each chair's
local RIM = 0.6 -- metres round, a table's top

start_from { hour = 10 }
local board = find_all("menu_board")[1]
-- Its feet stand out to these, either side and before and behind; the corners lie between.
expect_kept_out("the menu board", { centre = board, yaw = board.yaw, half = { 0.33, 0.28 } },
    { 0, 40, 90, 140, 180, 220, 270, 320 }, 1.6)

for i, table_set in ipairs(find_all("parasol_table")) do
    -- Between the chairs, from before and behind.
    expect_kept_out("table " .. i, { centre = table_set, yaw = table_set.yaw, half = RIM }, { 0, 180 }, 1.6)
    local right = { math.cos(math.rad(table_set.yaw)), -math.sin(math.rad(table_set.yaw)) }
    for _, side in ipairs { 1, -1 } do
        local chair = { x = table_set.x + right[1] * CHAIR_OUT * side, z = table_set.z + right[2] * CHAIR_OUT * side }
        -- From out beyond it, straight and at a slant either way.
        local out = table_set.yaw + 90 * side
        expect_kept_out(("chair %d%s"):format(i, side > 0 and "a" or "b"), { centre = chair, yaw = out, half = SEAT },
            { -40, 0, 40 }, 1.3)
    end
end

step "jumping at the bed, she never ends up in its boards and posts"
local bed = find "House/Furniture/Upper Floor Furniture/Basic Bed"
local MATTRESS, POSTS = 0.47, 0.72 -- metres up: the top of the bedding, and of the posts at its foot
local BOARDS = 0.12 -- metres deep, the boards and posts across each end
local SINK = 0.1 -- metres: stood on the bedding, her feet sink into it
-- How far her capsule keeps out of the bed: of all of it below the bedding's top, and of its ends below the posts'.
local function out_of_the_bed(place)
    local over = place.y - UPPER
    local x, z = local_of(place, bed, bed.yaw)
    local beside = math.max(math.abs(x) - 0.62, 0)
    local off_ends = math.max(math.abs(z) - 1, 0)
    if over < MATTRESS - SINK then return math.sqrt(beside ^ 2 + off_ends ^ 2) - HER_RADIUS end
    if over > POSTS then return math.huge end
    local off_boards = math.max(math.abs(math.abs(z) - (1 - BOARDS / 2)) - BOARDS / 2, 0)
    return math.sqrt(beside ^ 2 + off_boards ^ 2) - HER_RADIUS
end
-- From before its foot, beside it and by its head, as she walks up to it jumping.
for _, from in ipairs { { 0, 1.7 }, { 1.2, 1.2 }, { -1.2, -0.6 } } do
    local s, c = math.sin(math.rad(bed.yaw)), math.cos(math.rad(bed.yaw))
    start_from { hour = 10, position = { bed.x + from[1] * c + from[2] * s, UPPER + 0.05, bed.z - from[1] * s + from[2] * c } }
    wait(0.5)
    turn_camera(heading_of(player(), bed))
    wait(0.3)
    move(0, 1)
    frames(8)
    hold "Jump"
    local least = math.huge
    for _ = 1, 2 * FRAMES_PER_SECOND do
        frames(1)
        least = math.min(least, out_of_the_bed(player()))
    end
    release "Jump"
    let_go()
    wait(0.8)
    expect(least > -GIVE, ("her kept out of the bed's boards and posts, jumping at it from %.1f, %.1f, but she was %.2f m in them"):format(
        from[1], from[2], -least))
    shot(("jump-at-bed-%d-%d"):format(from[1] * 10, from[2] * 10))
end

step "sat on a bench, her hair is clear of its backrest"
-- The square's bench that faces south, so that the drawn box of her hair lies along its frame.
local bench, bench_name
for number = 1, 12 do
    local found = find("Bench " .. number)
    if found and math.abs(found.yaw % 360 - 180) < 1 then bench, bench_name = found, "Bench " .. number end
end
expect(bench, "a bench that faces south")
local BACKREST_FRONT = -0.21 -- metres behind the seat's middle, the nearest that its leaning slats come
start_from { hour = 10, position = { bench.x, GROUND + 0.1, bench.z - 1.5 } }
use(bench_name .. "/Seat")
wait_until("her sat", function() return player().sitting end, 6)
wait(2)
local hair
for _, part in ipairs(find_all("Hair")) do
    if part.path:find("^Player/") then hair = part end
end
expect(-(hair.box.max.z - bench.z) > BACKREST_FRONT,
    ("her hair clear of the backrest, but it reached %.2f m behind the seat's middle"):format(hair.box.max.z - bench.z))
turn_camera(bench.yaw + 90)
zoom_camera(3)
wait(0.5)
shot "sat-on-bench-side"

step "petting a big cat, her head is clear of the cat's"
local CAT = "Wisteria"
local CAT_SKULL_DEPTH = 0.14 * 2.2 -- metres from its head's middle to its back or its crown, at a big cat's size
local HER_HEAD = 0.21 -- metres from her head's middle to its back or side
local HER_HEAD_OVER_BONE = 0.17 -- her head's middle, over the bone it turns on
local function bone_of(name, path_start)
    for _, found in ipairs(find_all(name)) do
        if found.path:find(path_start, 1, true) == 1 then return found end
    end
end
local cat = animal(CAT)
for _, from in ipairs { { 2.5, 0 }, { 0, 2.5 }, { -1.8, -1.8 } } do
    start_from { hour = 12, position = { cat.x + from[1], cat.y + 0.2, cat.z + from[2] } }
    start_petting(CAT)
    local least = math.huge
    for _ = 1, 1.5 * FRAMES_PER_SECOND do
        frames(1)
        local mine, crown = bone_of("Head", "Player/"), bone_of("HeadTop", CAT .. "/")
        least = math.min(least, distance({ mine.x, mine.y + HER_HEAD_OVER_BONE, mine.z },
            { crown.x, crown.y - CAT_SKULL_DEPTH, crown.z }))
    end
    expect(least > CAT_SKULL_DEPTH + HER_HEAD - GIVE,
        ("her head clear of %s's petting it from %.1f, %.1f, but their middles came %.2f m apart"):format(CAT, from[1],
            from[2], least))
    turn_camera(find(CAT).yaw + 90)
    wait(0.3)
    shot(("petting-big-%d-%d"):format(from[1] * 10, from[2] * 10))
    release "Pet"
    wait(0.5)
end

step "Malcolm keeps shop with his crates out past his elbow, not behind him"
local ELBOW = 0.35 -- metres out from his middle to his elbow
local CRATE_HALF = 0.31 -- metres, half a crate's length, along the store's front
local store = find "Shop general"
start_from { hour = 15, position = { store.x + 7, GROUND + 0.1, store.z - 0.5 } }
wait_until("Malcolm keeps shop", function() return actor_field("Malcolm", "CurrentLocation") == "General Store" end, 30)
wait(3)
local mx = local_of(find "Malcolm", store, store.yaw)
-- Of the solids out before the store's front, the crate nearest his line out from it.
local nearest = math.huge
for _, solid in ipairs(find_all("Solid")) do
    local x, z = local_of(solid, store, store.yaw)
    if solid.path:find("Shop general/", 1, true) and z > 3 then nearest = math.min(nearest, math.abs(x - mx)) end
end
expect(nearest - CRATE_HALF > ELBOW,
    ("the crates out past Malcolm's elbow, but the nearest ended %.2f m from his middle"):format(nearest - CRATE_HALF))
greet "Malcolm"
shot "talking-to-malcolm"
converse()
