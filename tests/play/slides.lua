-- Brushing past things at a slant, she slides on by them as she would along a wall: through the yard's gate beside its
-- arch, round the menu board, out at the café's door past the lemon tree and in past the shrubs that flank it. Pushed
-- straight at them, she stops.

local GROUND, FLOOR = 48.5, 48.55
local FENCE_Z, FENCE_END = -58, 304.8 -- the yard's front fence, open from its end to x 311.2 round the arch, whose
-- feet leave a way through from x 306.6 to 309.4
local FENCE_END_REACH = 1.0 -- metres: walking straight at a fence that close to its end, she is led round it
local BOARD, BOARD_CLEAR = { 305.4, GROUND, -51.2 }, 0.45 -- metres from its middle that her middle keeps
local DOOR_Z = -48.28 -- the café's front wall, with the door from x 307.15 to 308.85
local TREE = { 306.3, -47.1, half = 0.24 } -- the lemon tree's pot by the door, half as wide as it is
local KEEPS_OFF = 0.15 -- metres between her middle and a thing's side: she is 0.24 round
local CRAWL = 0.5 -- metres a second: slower, while pushing, she has caught on something
local LONGEST_CRAWL = 0.45 -- seconds: the pause of turning a round thing's side
local FIRST_STRIDE = 0.4 -- seconds of getting going

local function along(heading, metres) return math.sin(math.rad(heading)) * metres, math.cos(math.rad(heading)) * metres end

-- Stands there with the camera behind her, facing `heading`, so that on keys too the push is straight ahead.
local function stand_at(place, heading)
    start_from { hour = 10, position = { place[1], place[2] + 0.05, place[3] } }
    tilt_camera(35)
    zoom_camera(4.5)
    turn_camera(heading)
    local dx, dz = along(heading, 1)
    face { place[1] + dx, place[2], place[3] + dz }
end

-- Pushes the stick that way for some seconds, watching every frame; returns the longest crawl, in seconds.
local function push(heading, seconds, watch)
    local me = player()
    local dx, dz = along(heading, 20)
    steer_to { me.x + dx, me.y, me.z + dz }
    local longest = longest_crawl(seconds, CRAWL, FIRST_STRIDE, watch)
    let_go()
    return longest
end

-- A row of frames as she walks from there that way.
local function strip_from(name, place, heading)
    stand_at(place, heading)
    local dx, dz = along(heading, 20)
    steer_to { place[1] + dx, place[2], place[3] + dz }
    strip(name, 8, 8)
    let_go()
end

local function slides_by(where, longest)
    expect(longest <= LONGEST_CRAWL, ("her to slide on by %s, but she caught for %.2f s"):format(where, longest))
end

-- Each brushes an arch's foot a little outside the way under it, heading for it at a slant; `side` is 1 into the yard.
step "through the yard's gate at a slant, beside the arch's feet, in and out and from either hand"
for _, pass in ipairs {
    { "in from the west", 306.3, 1, 45 }, { "in from the east", 309.7, 1, 315 },
    { "out from the west", 306.3, -1, 135 }, { "out from the east", 309.7, -1, 225 },
    { "in steeply from the west", 306.45, 1, 25 }, { "out steeply from the east", 309.55, -1, 205 },
} do
    local where = "the arch " .. pass[1]
    local back_x, back_z = along(pass[4], -1.4)
    stand_at({ pass[2] + back_x, GROUND, FENCE_Z + back_z }, pass[4])
    slides_by(where, push(pass[4], 2))
    expect((player().z - FENCE_Z) * pass[3] > 0.8, "her to be through the gate, " .. where)
end

-- Further from its end she stops; a step from it, she goes round the end and through the opening, never into it.
step "pushed straight at the fence beside the arch, she stays on her side, or a step from its end goes round it"
for _, side in ipairs { 1, -1 } do
    for _, from_end in ipairs { FENCE_END_REACH + 0.5, FENCE_END_REACH - 0.3 } do
        stand_at({ FENCE_END - from_end, GROUND, FENCE_Z - side * 1.2 }, side > 0 and 0 or 180)
        push(side > 0 and 0 or 180, 2, function(now)
            if now.x < FENCE_END then expect((FENCE_Z - now.z) * side > 0.2, "her to keep out of the fence") end
        end)
        local through = (player().z - FENCE_Z) * side > 0.5
        expect(through == (from_end < FENCE_END_REACH), ("her %s, %.1f m from the fence's end"):format(
            from_end < FENCE_END_REACH and "led round the end and through" or "stopped on her side", from_end))
    end
end

-- The yard's side hedges end a step short of the neighbours' paths: turned to one from facing up the garden, as she
-- stands a step from its south end, she is led round that end, not held at the leaves.
step "turned to a side hedge a step from its south end and pushed straight at it, she goes round it"
for _, pass in ipairs {
    { "the west hedge", { 291.2, GROUND, -52.9 }, 270, function(me) return me.x < 289.4 end },
    { "the east hedge", { 325.3, GROUND, -52.7 }, 90, function(me) return me.x > 327.2 end },
} do
    local what, from, heading, round = table.unpack(pass)
    stand_at(from, heading)
    push(heading, 2.5)
    expect(round(player()), ("her round the south end of %s, but she stands at %.2f, %.2f"):format(what, player().x,
        player().z))
end

step "a strip of frames as she slides in past the arch's foot"
strip_from("through-the-gate", { 305.3, GROUND, -59.1 }, 45)

-- Off its middle, she turns its side in a moment; at it, she still does not go through.
step "walking into the menu board's side, she slides round it"
local ways = { 0, 90, 160, 250, 340, 225 } -- 160 and 250 are straight at its faces
for _, heading in ipairs(ways) do
    for _, off in ipairs { -0.25, 0.25 } do
        local where = ("the menu board heading %d, %.2f m off its middle"):format(heading, off)
        local back_x, back_z = along(heading, -1.6)
        local side_x, side_z = along(heading + 90, off)
        stand_at({ BOARD[1] + back_x + side_x, GROUND, BOARD[3] + back_z + side_z }, heading)
        slides_by(where, push(heading, 1.5, function(now)
            expect(flat_distance(now, BOARD) > BOARD_CLEAR, "her to keep out of the menu board, " .. where)
        end))
        local ahead_x, ahead_z = along(heading, 1)
        local gone = (player().x - BOARD[1]) * ahead_x + (player().z - BOARD[3]) * ahead_z
        expect(gone > 0.5, "her to be past the menu board, " .. where)
    end
end

step "a strip of frames as she slides round the menu board's side"
strip_from("round-the-menu-board", { BOARD[1] - 0.25, GROUND, BOARD[3] - 1.6 }, 0)

-- Inside, towards the latch: the lemon tree stands clear of the wall, and the slopes at the jambs lead her in.
local function in_the_pot(now)
    local x = math.max(math.abs(now.x - TREE[1]) - TREE.half, 0)
    local z = math.max(math.abs(now.z - TREE[2]) - TREE.half, 0)
    return math.sqrt(x * x + z * z) < KEEPS_OFF
end

step "out at the café's door with a slanting push at its latch, past the lemon tree"
-- Each aims at a place on the wall at a heading; the last ones slide along the wall behind the tree.
for _, pass in ipairs { { 306.9, 135 }, { 307.1, 135 }, { 306.9, 160 }, { 306.9, 120 }, { 307.3, 120 } } do
    local where = ("pushing at %d degrees for x %.1f"):format(pass[2], pass[1])
    local back_x, back_z = along(pass[2], -1.8)
    stand_at({ pass[1] + back_x, FLOOR, DOOR_Z + back_z }, pass[2])
    local longest = push(pass[2], 2.2, function(now) expect(not in_the_pot(now), "her to keep out of the lemon tree") end)
    slides_by("the door's jamb, " .. where, longest)
    expect(player().z < DOOR_Z - 0.6, "her to be out of the door, " .. where)
end

step "pushed straight at the lemon tree, she stops"
for _, heading in ipairs { 180, 90 } do
    local back_x, back_z = along(heading, -1.2)
    stand_at({ TREE[1] + back_x, FLOOR, TREE[2] + back_z }, heading)
    push(heading, 1.2, function(now) expect(not in_the_pot(now), "her to keep out of the lemon tree") end)
end

-- Outside, the potted shrubs that flank the door stand out from the wall, and she slides on behind them.
step "along the café's front towards its door at a slant, from either hand"
for _, pass in ipairs { { 304.2, 45 }, { 305.0, 30 }, { 311.8, 315 }, { 311.0, 330 } } do
    local where = ("heading %d from x %.1f"):format(pass[2], pass[1])
    stand_at({ pass[1], GROUND, -49.6 }, pass[2])
    slides_by("the shrubs by the door, " .. where, push(pass[2], 3))
    expect(player().z > DOOR_Z + 0.6, "her to be in at the door, " .. where)
end

step "a strip of frames as she leaves by the latch's side, at a slant"
strip_from("out-at-the-latch", { 305.6, FLOOR, -46.9 }, 135)

-- Leaving the café as a player does, holding the stick one way and then another, she is out of the door in a few
-- seconds, sliding on by whatever she brushes: from the cookbook straight at the door past the display case, from the
-- stair foot, and along the east wall behind the cookbook and then the front wall.
local OUT_WITHIN = 6 -- seconds
local COOKBOOK_SIDE = { 312.2, FLOOR, -42.6 } -- where she stands to read it
local BEHIND_COOKBOOK = { 313.45, FLOOR, -42.15 } -- between it, the kitchen counter's end and the wall
local STAIR_FOOT = { 309.1, FLOOR, -39.45 }
local FRONT_CORNER_Z = -47.3 -- past the sales counter, where the front wall turns her way

local function heading_to(from, to) return math.deg(math.atan(to[1] - from[1], to[3] - from[3])) end
local function outside(me) return me.z < DOOR_Z - 0.6 end

-- Each leg holds one way until its `done` holds of her; the last ends outside.
local function walks_out(where, from, legs)
    stand_at(from, legs[1].heading)
    local frame, crawl, longest, before = 0, 0, 0, player()
    for _, leg in ipairs(legs) do
        local dx, dz = along(leg.heading, 20)
        wait_until(("her %s, leaving %s"):format(leg.until_what, where), function()
            local me = player()
            local slow = flat_distance(me, before) * FRAMES_PER_SECOND < CRAWL
            frame = frame + 1
            crawl = (slow and frame > FIRST_STRIDE * FRAMES_PER_SECOND) and crawl + 1 or 0
            longest, before = math.max(longest, crawl / FRAMES_PER_SECOND), me
            steer_to { me.x + dx, me.y, me.z + dz }
            return leg.done(me)
        end, OUT_WITHIN)
    end
    let_go()
    expect(frame <= OUT_WITHIN * FRAMES_PER_SECOND, ("her out within %d s, leaving %s"):format(OUT_WITHIN, where))
    return longest
end

step "out of the café in a few seconds: from the cookbook, from the stair foot, and along the walls behind the cookbook"
local DOOR = { 308, FLOOR, DOOR_Z }
slides_by("the display case, from the cookbook", walks_out("from the cookbook", COOKBOOK_SIDE,
    { { heading = heading_to(COOKBOOK_SIDE, DOOR), until_what = "outside", done = outside } }))
shot "out-from-the-cookbook"
slides_by("the stair foot's corners", walks_out("from the stair foot", STAIR_FOOT,
    { { heading = heading_to(STAIR_FOOT, DOOR), until_what = "outside", done = outside } }))
slides_by("the cookbook, along the east wall", walks_out("along the walls", BEHIND_COOKBOOK, {
    { heading = 165, until_what = "past the cookbook to the front wall", done = function(me) return me.z < FRONT_CORNER_Z end },
    { heading = 250, until_what = "outside", done = outside },
}))

step "a strip of frames as she walks along the east wall behind the cookbook"
strip_from("behind-the-cookbook", BEHIND_COOKBOOK, 165)

-- In the square, a planter stands well clear of the end of the bench beside it, so she walks between them at a slant.
local SQUARE, PLANTER_RADIUS, BENCH_HALF = { 308, GROUND, -75 }, 0.65, 0.8

-- The middle of the way between the bench's nearer end and the planter nearest to it.
local function gap_beside(bench)
    local planter, nearest = nil, math.huge
    for _, thing in ipairs(find_all "planter") do
        if flat_distance(thing, bench) < nearest then planter, nearest = thing, flat_distance(thing, bench) end
    end
    local right_x, right_z = along(bench.yaw + 90, BENCH_HALF)
    local ends = { { bench.x + right_x, bench.z + right_z }, { bench.x - right_x, bench.z - right_z } }
    local near = flat_distance({ ends[1][1], GROUND, ends[1][2] }, planter) < flat_distance({ ends[2][1], GROUND, ends[2][2] }, planter)
        and ends[1] or ends[2]
    local dx, dz = planter.x - near[1], planter.z - near[2]
    local length = math.sqrt(dx * dx + dz * dz)
    local half = (length - PLANTER_RADIUS) / 2
    return { near[1] + dx / length * half, GROUND, near[2] + dz / length * half }
end

step "between a bench's end and the planter beside it, at a slant, into the square and out"
for _, name in ipairs { "Bench 2", "Bench 3", "Bench 4" } do
    local gap = gap_beside(find(name))
    local inwards = math.deg(math.atan(SQUARE[1] - gap[1], SQUARE[3] - gap[3]))
    for _, pass in ipairs { { "in", inwards + 35 }, { "in", inwards - 35 }, { "out", inwards + 215 }, { "out", inwards + 145 } } do
        local where = ("%s, %s at %.0f degrees"):format(name, pass[1], pass[2] % 360)
        local back_x, back_z = along(pass[2], -1.5)
        stand_at({ gap[1] + back_x, GROUND, gap[3] + back_z }, pass[2])
        slides_by("the planter by " .. where, push(pass[2], 2))
        local ahead_x, ahead_z = along(pass[2], 1)
        local gone = (player().x - gap[1]) * ahead_x + (player().z - gap[3]) * ahead_z
        expect(gone > 1, "her to be through the gap by " .. where)
    end
end
