-- The yard's edges lead where they seem to: walking straight at the bubble over Kiva in the yard, from the neighbours'
-- doors and the lanes, takes her in by a gate, as the bubble home does from anywhere outside; and the café, its walls
-- cut down to the knee, is edged by a hedge that stands higher than the cut and stops her, so that what stops her is
-- what she sees.

local GROUND = 48.5
local RIM = 48.55 + 0.52 -- the café's floor and the height its walls are cut down to
local WALLS = { west = 302, east = 314, front = -48.4 }
local NOTICED = 3.5 -- metres from Kiva at which she notices the player, and the bubble goes
local STALL = 1 -- seconds: pushing longer than this without getting on, she is caught on something

local DONE = { state = "success" }
local FRIENDS = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 }
local REPORT = { ["Getting Started"] = DONE,
    ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } }

-- Where a player comes from on the second day: the neighbours' doors beside the yard, and the lanes and stalls.
local FROM = {
    { "Kiva's cottage door", 285, -57.5 }, { "Oliver's toadstool", 275, -60 }, { "Sorrel's teapot door", 332, -57.5 },
    { "Zuzu's house", 342, -62 }, { "the square", 308, -72 }, { "the flower stall", 299, -80.5 },
    { "the general store", 291, -69.5 }, { "the boutique", 325, -69.5 },
}

local function entries_done_before(active)
    local entries = {}
    for i = 1, active - 1 do entries[tostring(i)] = "success" end
    entries[tostring(active)] = "active"
    return entries
end

-- Off to buy a chair from Malcolm: with one in the bag, the bubble leads home instead.
local BUYING_A_CHAIR = { ["Getting Started"] = { state = "active", entries = entries_done_before(6) } }

local function settled(name)
    local before = position(name)
    wait(0.5)
    return flat_distance(before, position(name)) < 0.05
end

-- Where the bubbles lead her: by the one on the way, at the stairs, a door or a gate, while there is one, else to the
-- one over the thing.
local function leads(name) return way_point(name) or bubble_point(name) end

-- Holds the stick at the bubble, following it, until it goes; fails if she is held up anywhere on the way.
local function follow_bubble_to(name, where)
    local stalled = 0
    local before = player()
    for _ = 1, 25 * FRAMES_PER_SECOND do
        local at = leads(name)
        if not at then break end
        steer_to { at.x, GROUND, at.z }
        frames(1)
        local now = player()
        stalled = flat_distance(now, before) * FRAMES_PER_SECOND < 0.5 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("nothing to hold her up on the way from %s, but she stands at %.1f, %.1f")
            :format(where, now.x, now.z))
        before = now
    end
    let_go()
    expect(flat_distance(player(), name) < NOTICED + 0.2, ("her to reach Kiva from %s, but she is %.1f m off"):format(where, flat_distance(player(), name)))
end

step "straight at the bubble over Kiva in the yard, from the neighbours' doors and the lanes"
for i, from in ipairs(FROM) do
    start_from { hour = 12.2, day = 2, position = { from[2], GROUND + 0.05, from[3] }, friends = FRIENDS, quests = REPORT }
    wait_until("Kiva to sit down in the yard", function() return settled "Kiva" end, 20)
    expect(flat_distance("Kiva", { 308, GROUND, -50 }) < 13, "Kiva to be in the yard")
    expect(pointed_to "Kiva", "the bubble to point to Kiva")
    face(leads "Kiva")
    follow_bubble_to("Kiva", from[1])
    if i == 1 then shot "in-by-the-side-gate" end
end

-- She walks at the café's side from the yard: the hedge stops her short of the wall, and stands above the cut wall.
-- At the front it leads her along to the door and in; aside of the door she is still never nearer the wall than that.
local DOORWAY = { x = 308, half = 0.85 }
local function aside_of_the_door(p) return math.abs(p.x - DOORWAY.x) > DOORWAY.half + 0.3 end
step "the hedge round the café stops her, and stands higher than the cut-down wall"
for _, pass in ipairs {
    { "the west wall", { 299.5, -44 }, 90, function(p) return WALLS.west - p.x end },
    { "the east wall", { 316.5, -43 }, 270, function(p) return p.x - WALLS.east end },
    { "the front beside the door", { 304, -51.5 }, 0, function(p) return WALLS.front - p.z end },
} do
    local where, from, heading, off_wall = pass[1], pass[2], pass[3], pass[4]
    start_from { hour = 10, position = { from[1], GROUND + 0.05, from[2] } }
    turn_camera(heading)
    tilt_camera(25)
    local ahead = { from[1] + 10 * math.sin(math.rad(heading)), GROUND, from[2] + 10 * math.cos(math.rad(heading)) }
    face(ahead)
    steer_to(ahead)
    -- Where she first stops closing on the wall, over a fifth of a second, is where what she met stands.
    local WINDOW = FRAMES_PER_SECOND // 5
    local closest, last, closing, at = math.huge, math.huge, false, nil
    for frame = 1, math.ceil(2.5 * FRAMES_PER_SECOND) do
        frames(1)
        local me = player()
        local off = off_wall(me)
        if aside_of_the_door(me) then closest = math.min(closest, off) end
        if frame % WINDOW == 0 then
            if off < last - 0.05 then closing = true elseif closing and not at then at = me end
            last = off
        end
    end
    at = at or player()
    let_go()
    expect(closest > 0.6, ("the hedge to stop her short of %s, but she came within %.2f m of it"):format(where, closest))
    local hedge, nearest = nil, math.huge
    for _, piece in ipairs(find_all "box_hedge") do
        if flat_distance(piece, at) < nearest then hedge, nearest = piece, flat_distance(piece, at) end
    end
    expect(nearest < 1.4, "a hedge where she stops by " .. where) -- within half a piece, and her width
    local drawn = find(hedge.path .. "/Mesh")
    expect(drawn.shown and drawn.box.max.y > RIM + 0.2, "the hedge by " .. where .. " to stand well above the cut wall")
    shot("hedge-" .. where:gsub(" ", "-"))
end

-- Running at a hedge and jumping full height again and again, she never lands on its top to walk along it; led along
-- the café's to its door, she may go in and jump on what stands there.
step "running and jumping at a hedge, she never stands on top of it"
for _, pass in ipairs {
    { "the café's hedge beside the door", { 303.6, -50.1 }, 0 },
    { "the hedge beside the yard", { 288.9, -51.8 }, 90 },
} do
    local where, from, heading = pass[1], pass[2], pass[3]
    start_from { hour = 10, position = { from[1], GROUND + 0.05, from[2] } }
    turn_camera(heading)
    local ahead = { from[1] + 10 * math.sin(math.rad(heading)), GROUND, from[2] + 10 * math.cos(math.rad(heading)) }
    face(ahead)
    steer_to(ahead)
    press "Speed"
    local highest = -math.huge
    for _ = 1, 6 do
        hold "Jump"
        for frame = 1, FRAMES_PER_SECOND do
            if frame == FRAMES_PER_SECOND // 2 then release "Jump" end
            frames(1)
            local me = player()
            if me.grounded and me.z < WALLS.front then highest = math.max(highest, me.y) end
        end
    end
    press "Speed"
    let_go()
    expect(highest < GROUND + 0.3, ("her never to stand on %s, but she stood %.2f m up"):format(where, highest - GROUND))
    if heading == 0 then shot "jumped-at-the-hedge" end
end

-- Holding the stick one way at the café's doorway from out in the yard to either side of it, or from where the teleport
-- lands her, she goes in: crossing the opening at a slant she slides along the far jamb and in, rather than out along
-- the wall to the potted shrub, and heading at a jamb she is not held against it.
local DOOR = { 308, -48.4 }
local function in_the_cafe(p) return p.z > WALLS.front + 0.7 and p.x > WALLS.west and p.x < WALLS.east end

local function walks_in_holding(at, where)
    local from = player()
    local way = { at[1] - from.x, at[2] - from.z }
    local length = math.sqrt(way[1] ^ 2 + way[2] ^ 2)
    turn_camera(math.deg(math.atan(way[1], way[2])))
    local stalled = 0
    wait_until("her in the café " .. where, function()
        local me = player()
        steer_to { me.x + way[1] / length * 5, GROUND, me.z + way[2] / length * 5 }
        stalled = me.speed < 0.3 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("her not to be held up %s, but she stands at %.2f, %.2f"):format(where, me.x, me.z))
        return in_the_cafe(me)
    end, 5)
    let_go()
end

-- With a chair bought, the bubble home leads by the gate that makes the shortest walk, and round the fence from behind
-- the yard: holding the stick at it she comes through a gate, never stopping at the fence, and on to the door, where
-- it goes as she walks in.
local YARD = { west = 295, east = 321, front = -58, back = -35 }
local GATES = { { 308, -58 }, { 298.5, -58 }, { 317.5, -58 }, { 295, -56 }, { 321, -54.85 } }
local function in_the_yard(p) return p.x > YARD.west and p.x < YARD.east and p.z > YARD.front and p.z < YARD.back end
local function nearest_gate(p)
    local nearest = math.huge
    for _, gate in ipairs(GATES) do nearest = math.min(nearest, flat_distance(p, { gate[1], GROUND, gate[2] })) end
    return nearest
end

step "following the bubble home from the square and round the village, she comes in by a gate"
for i, from in ipairs {
    { "the square", 308, -72 }, { "the general store", 291, -69.5 }, { "the boutique", 325, -69.5 },
    { "the flower stall", 299, -80.5 }, { "Kiva's cottage door", 285, -57.5 }, { "behind the yard", 300, -32.6 },
} do
    local where = from[1]
    start_from { hour = 10, position = { from[2], GROUND + 0.05, from[3] }, quests = BUYING_A_CHAIR, records = bag_records { "Cute Chair" } }
    wait_until("the bubble home", function() return pointed_to "Home Pointer" end, 3)
    face(leads "Home Pointer")
    local start = player()
    local stalled, before, came_in = 0, start, nil
    wait_until("her under the bubble home from " .. where, function()
        local at = leads "Home Pointer"
        -- The bubble goes as she steps on the doorstep: she is home once she has come in by a gate.
        if not at then return came_in ~= nil and flat_distance(player(), { DOOR[1], GROUND, DOOR[2] }) < 2 end
        steer_to { at.x, GROUND, at.z }
        local now = player()
        stalled = flat_distance(now, before) * FRAMES_PER_SECOND < 0.5 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("nothing to hold her up on the way home from %s, but she stands at %.1f, %.1f")
            :format(where, now.x, now.z))
        if not came_in and in_the_yard(now) then
            came_in = now
            if i == 2 then shot "home-through-the-gate" end
        end
        if i == 2 and not came_in and math.abs(flat_distance(now, start) - 6) < 0.1 then shot "home-to-the-gate" end
        before = now
        return came_in and flat_distance(now, at) < 1
    end, 40)
    expect(came_in and nearest_gate(came_in) < 1.2, ("her to come into the yard by a gate from %s"):format(where))
    if i == 2 then shot "home-at-the-door" end
    stalled = 0
    wait_until("her in the café from under the bubble home, come from " .. where, function()
        steer_to { DOOR[1], GROUND, DOOR[2] + 1.5 }
        local me = player()
        stalled = me.speed < 0.3 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("her not to be held up going in from under the bubble home, but she stands at %.2f, %.2f")
            :format(me.x, me.z))
        return in_the_cafe(me)
    end, 5)
    let_go()
    expect(not pointed_to "Home Pointer", "the bubble home gone once she is in")
end

-- Sent to bake from the cookbook, from the square and from all along the fence outside, she is shown one pin, and
-- holding the stick at it takes her in by a gate: with the cookbook in view over the fence, a second pin over it led
-- her straight into the fence.
local BAKE = { ["Getting Started"] = { state = "active", entries = entries_done_before(3) } }
local GATE_HALF_WIDTHS = { 3.2, 1.05, 1.05, 1.7, 1.7 } -- metres, of each of GATES: the arch's opening, the garden gates, the wide ones
local function in_a_gate(p)
    for i, gate in ipairs(GATES) do
        if flat_distance(p, { gate[1], GROUND, gate[2] }) < GATE_HALF_WIDTHS[i] then return true end
    end
    return false
end
step "following the cookbook's one pin from the square and along the fence, she comes in by a gate"
for _, from in ipairs {
    { "the square", 308, -72 }, { "the square's west side", 302, -66 }, { "the square's east side", 314, -66 },
    { "beside the arch", 305, -59.2 }, { "the heart mailbox", 310.5, -59.5 }, { "the fence's west end", 301, -59.3 },
    { "the fence's east end", 313, -59.3 }, { "the south-west corner", 293.5, -59.5 }, { "the south-east corner", 322.5, -59.5 },
} do
    local where = from[1]
    start_from { hour = 10, position = { from[2], GROUND + 0.05, from[3] }, quests = BAKE }
    wait_until("the pin to the cookbook", function() return pointed_to "Cookbook" end, 3)
    look_towards(bubble_point "Cookbook")
    local stalled, before, came_in = 0, player(), nil
    wait_until("her in the café from " .. where, function()
        local pins = #bubbles_drawn "Cookbook"
        expect(pins == 1, ("one pin to the cookbook from %s, not %d"):format(where, pins))
        local at = bubble_point "Cookbook"
        steer_to { at.x, GROUND, at.z }
        local now = player()
        stalled = flat_distance(now, before) * FRAMES_PER_SECOND < 0.5 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("nothing to hold her up on the way from %s, but she stands at %.1f, %.1f")
            :format(where, now.x, now.z))
        if not came_in and in_the_yard(now) then came_in = now end
        before = now
        return in_the_cafe(now)
    end, 30)
    let_go()
    expect(came_in and in_a_gate(came_in), ("her to come into the yard by a gate from %s, not at %.1f, %.1f")
        :format(where, came_in and came_in.x or 0, came_in and came_in.z or 0))
    if where == "the heart mailbox" then shot "cookbook-from-the-mailbox" end
end

step "holding the stick at the café's doorway from the yard beside it, she goes in"
for _, from in ipairs { { 302, -50 }, { 301, -51 }, { 315, -51 }, { 312, -50.3 } } do
    start_from { hour = 10, position = { from[1], GROUND + 0.05, from[2] } }
    walks_in_holding(DOOR, ("from %.1f, %.1f"):format(from[1], from[2]))
end

step "from where the teleport lands her, holding the stick at either jamb, she goes in"
for i, jamb in ipairs { { 307.05, DOOR[2] }, { 308.95, DOOR[2] } } do
    start_from { hour = 10, position = { 308, GROUND + 0.05, -60 }, records = every_potion() }
    take_potion "Teleport to Cafe"
    expect(flat_distance(player(), { 308, GROUND, -49.94 }) < 0.5, "her to land before the door")
    walks_in_holding(jamb, "from the teleport's landing, at jamb " .. i)
    if i == 1 then shot "in-from-the-landing" end
end

-- The teleport lands her facing the café's door with the view behind her, whichever way either looked before, so that
-- forward on the stick takes her in.
local function off_by(a, b) return math.abs((a - b + 540) % 360 - 180) end
step "the teleport turns her and the view to the café's door, and forward on the stick takes her in"
for _, yaw in ipairs { 60, 200 } do
    start_from { hour = 10, position = { 308, GROUND + 0.05, -64 }, records = every_potion() }
    face { 308 + 10 * math.sin(math.rad(yaw)), GROUND, -64 + 10 * math.cos(math.rad(yaw)) }
    turn_camera(yaw)
    take_potion "Teleport to Cafe"
    expect(off_by(player().yaw, 0) < 6, ("her to face the door after the teleport, not %.0f degrees off"):format(off_by(player().yaw, 0)))
    expect(off_by(camera().yaw, 0) < 6, ("the camera to look at the door after the teleport, not %.0f degrees off")
        :format(off_by(camera().yaw, 0)))
    move(0, 1)
    wait_until("her in the café by forward alone", function() return in_the_cafe(player()) end, 3)
    let_go()
end

-- Pushing forward with the camera turned from where she faces on landing: she goes where the view leads, in by the
-- door or on along the hedge, not into the nook beside the potted shrub to stand there.
step "from where the teleport lands her, pushing forward with the camera turned, she walks on where it looks"
for _, turn in ipairs { 40, -40, 60, -60 } do
    start_from { hour = 10, position = { 308, GROUND + 0.05, -60 }, records = every_potion() }
    take_potion "Teleport to Cafe"
    turn_camera(player().yaw + turn)
    local where = ("with the camera turned %d degrees"):format(turn)
    local stalled, from = 0, player()
    move(0, 1)
    for _ = 1, 3 * FRAMES_PER_SECOND do
        frames(1)
        stalled = player().speed < 0.3 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("her not to be held up %s, but she stands at %.2f, %.2f")
            :format(where, player().x, player().z))
    end
    let_go()
    local me = player()
    expect(in_the_cafe(me) or flat_distance(me, from) > 3.5, ("her in the café or on along the hedge %s, but she is at %.2f, %.2f")
        :format(where, me.x, me.z))
    if turn == 40 then shot "forward-from-the-landing" end
end

-- Straight at the café's front between the door and a potted shrub, she is led in at the jamb rather than held in
-- a nook by the wall beside the pot.
step "walking straight at the café's front between the door and a potted shrub, she is led in"
for _, x in ipairs { 306.1, 306.6, 309.4, 309.9 } do
    start_from { hour = 10, position = { x, GROUND + 0.05, -50.2 } }
    turn_camera(0)
    local where = ("from %.1f"):format(x)
    local stalled = 0
    move(0, 1)
    wait_until("her in the café " .. where, function()
        local me = player()
        stalled = me.speed < 0.3 and stalled + 1 or 0
        expect(stalled < STALL * FRAMES_PER_SECOND, ("her not to be held up %s, but she stands at %.2f, %.2f"):format(where, me.x, me.z))
        return in_the_cafe(me)
    end, 5)
    let_go()
    if x == 309.9 then shot "in-past-the-shrub" end
end

-- From indoors the bubble over someone outside leads out by the door. It stands on the door itself, which she sees
-- from inside, and moves on as she steps into the doorway, so that she who holds the stick at it is never stood under
-- it, on to them, by a gate where the yard's fence stands between;
-- beside the door, held a little off straight at the wall, she is not stopped short of it on the way.
local DOORWAY = { 308, GROUND, -48.28 }

-- Holds the stick at where the bubble over `name` leads, frame by frame, until `arrived(her, at)`; fails with
-- `held_up(her)` if she stands still on the way.
local function steer_by_bubble(name, what, arrived, seconds, held_up)
    local stalled, before = 0, player()
    wait_until(what, function()
        local at = leads(name)
        steer_to { at.x, GROUND, at.z }
        local now = player()
        stalled = flat_distance(now, before) * FRAMES_PER_SECOND < 0.5 and stalled + 1 or 0
        before = now
        expect(stalled < STALL * FRAMES_PER_SECOND, held_up(now))
        return arrived(now, at)
    end, seconds)
    let_go()
end

step "from in the café, holding the stick at the bubble over someone outside, she goes out and it moves on to them"
for _, pass in ipairs { { 306.4, -47.8, 180 }, { 310.6, -47.9, 150 }, { 308, -45.5, 210 } } do
    start_from { hour = 10, position = { pass[1], RIM - 0.4, pass[2] }, quests = BUYING_A_CHAIR }
    turn_camera(pass[3])
    wait_until("a bubble to lead the way to Malcolm", function() return pointed_to "Malcolm" end, 3)
    expect(flat_distance(way_point "Malcolm", DOORWAY) < 0.3, "indoors, the bubble to lead out of the door")
    local where = ("from %.1f, %.1f"):format(pass[1], pass[2])
    steer_by_bubble("Malcolm", "the bubble over Malcolm once she is out " .. where,
        function(_, at) return flat_distance(at, "Malcolm") < 3 end, 6,
        function(now) return ("her not to stand under the bubble %s, but she stands at %.2f, %.2f"):format(where, now.x, now.z) end)
    expect(player().z < WALLS.front, ("her to be out of the café %s, but she is at %.2f, %.2f"):format(where, player().x, player().z))
end
shot "out-by-the-bubble"

-- On the lowest steps the stairs are behind her: the bubble at their foot shows the door it leads on to, not the
-- stairs, which read as "go up".
step "on the lowest steps, the bubble on the way out shows the door"
start_from { hour = 10, position = { 307.4, RIM + 0.7, -39.55 }, quests = BUYING_A_CHAIR }
wait_until("a bubble to lead the way to Malcolm", function() return pointed_to "Malcolm" end, 3)
expect(way_sign "Malcolm" == "door", ("on the lowest steps, the bubble to show the door, but it shows %s"):format(way_sign "Malcolm"))
shot "door-from-the-steps"

-- Behind the café in the yard, the way out to someone in the village goes round the café and its hedge to a gate.
step "from behind the café, holding the stick at the bubble over someone outside, she goes round it and out by a gate"
start_from { hour = 10, position = { 309, GROUND + 0.05, -36.5 }, quests = BUYING_A_CHAIR }
wait_until("a bubble to lead the way to Malcolm", function() return pointed_to "Malcolm" end, 3)
face(leads "Malcolm")
follow_bubble_to("Malcolm", "behind the café")
shot "round-the-cafe"

-- Walking out through the arch, a bubble just past it would sit on her: it leads straight on to Malcolm.
step "in the arch on her way out, the bubble is over Malcolm, not on her"
start_from { hour = 10, position = { 308, GROUND + 0.05, -60.5 }, quests = BUYING_A_CHAIR }
walk_to({ 308, GROUND, -57.2 }, 0.2, 10)
face { 308, GROUND, -62 }
walk_to({ 307.9, GROUND, -58.4 }, 0.2, 10)
wait_until("a bubble to lead the way to Malcolm", function() return pointed_to "Malcolm" end, 3)
expect(flat_distance(bubble_point "Malcolm", "Malcolm") < 0.3, "the bubble over Malcolm himself")
shot "in-the-arch"

-- Upstairs, the bubble leads to the head of the stairs, down them to their foot and out of the door to Kiva.
step "from upstairs, straight at the bubble over Kiva, down the stairs and out to her"
start_from { hour = 12.2, day = 2, position = { 308, RIM + 2.85, -44 }, friends = FRIENDS, quests = REPORT }
wait_until("Kiva to sit down in the yard", function() return settled "Kiva" end, 20)
expect(way_sign "Kiva" == "stairs", "upstairs, the bubble on the way to show the stairs")
face(leads "Kiva")
follow_bubble_to("Kiva", "upstairs")
shot "down-and-out"

-- Tansy's bunny is in the fenced garden: from its far sides the bubble over it leads round to the nearer gate, and
-- holding the stick at it she walks in through it, never against the fence.
local GARDEN = { west = 277, east = 287, south = -90, north = -82 }
local BUNNY_REACH = 1.6 -- metres: near enough to pick it up
local function in_the_garden(p) return p.x > GARDEN.west and p.x < GARDEN.east and p.z > GARDEN.south and p.z < GARDEN.north end
step "from beyond the garden's fence, the bubble over the bunny leads in by a gate"
for _, from in ipairs { { "south of the garden", 282, -94.5 }, { "west of the garden", 274, -84 },
    { "the garden's south-east corner", 289.5, -92 } } do
    start_from { hour = 11, position = { from[2], GROUND + 0.05, from[3] }, friends = { Tansy = 5 },
        quests = { ["The Nibbler"] = { state = "active", entries = { ["1"] = "active" } } } }
    wait_until("a bubble to lead the way to the bunny", function() return pointed_to "Clover" end, 3)
    expect(in_the_garden(position "Clover"), "the bunny in the garden")
    expect(way_point "Clover", "from " .. from[1] .. ", the bubble to lead round by a gate, not through the fence")
    face(leads "Clover")
    steer_by_bubble("Clover", "her beside the bunny, from " .. from[1],
        function(now) return flat_distance(now, "Clover") < BUNNY_REACH end, 25,
        function(now) return ("nothing to hold her up on the way from %s, but she stands at %.1f, %.1f"):format(from[1], now.x, now.z) end)
    expect(in_the_garden(player()), "her in the garden, through a gate, from " .. from[1])
    if from[1] == "south of the garden" then shot "in-by-the-garden-gate" end
end
