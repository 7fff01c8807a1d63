-- Getting about: walking, sprinting, jumping, doors, gates, seats, water, both cameras, and coming back to the
-- same place.

local LANE_WEST, LANE_EAST = { 308, 48.5, -61 }, { 330, 48.5, -60.5 }
local SHORE, POND, WATER_LEVEL = { 335, 48.5, -86.5 }, { 345, 47.9, -90 }, 47.9
local IN_CAFE, BY_CAFE_WALL = { 308, 48.5, -45.5 }, { 308, 48.5, -47.2 }
local UNDER_AWNING = { 315.7, 48.5, -66.9 }
local LAMP, LAMP_HEAD = { 305.31, 48.5, -66.2 }, 2.75

-- The highest value that `measure` takes over some time.
local function peak(measure, seconds)
    local highest = -math.huge
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        highest = math.max(highest, measure())
    end
    return highest
end

local function speed() return player().speed end
local function height() return player().y end

-- The least speed of a foot over a stride: none, when feet plant.
local function slip()
    local slowest = math.huge
    for _ = 1, 30 do
        local before = { FootL = position "Player/FootL", FootR = position "Player/FootR" }
        frames(1)
        for foot, was in pairs(before) do
            slowest = math.min(slowest, flat_distance("Player/" .. foot, was) * FRAMES_PER_SECOND)
        end
    end
    return slowest
end

-- Her footfalls over some seconds, each a foot coming down after it was lifted: the seconds from one to the next, and
-- how many footsteps were heard meanwhile, which is no fewer when each falls with a sound.
local FOOT_LIFTED, FOOT_PLANTED = 0.15, 0.09 -- metres of the foot's bone over the ground under her
local function footfalls(seconds)
    local lifted, times, heard = {}, {}, sounds_started "step_human"
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        for _, foot in ipairs { "FootL", "FootR" } do
            local over = position("Player/" .. foot).y - player().y
            if over > FOOT_LIFTED then
                lifted[foot] = true
            elseif lifted[foot] and over < FOOT_PLANTED then
                lifted[foot] = false
                times[#times + 1] = now()
            end
        end
    end
    expect(#times >= 3, ("her feet to fall, %d times in %.1f s"):format(#times, seconds))
    expect(sounds_started "step_human" - heard >= #times, "a footstep heard at each footfall")
    return (times[#times] - times[1]) / (#times - 1)
end

-- Turns the camera round for some seconds, watching that it stays out of colliders and cuts nothing open.
local function orbit(seconds)
    axis("Camera Horizontal", 0.8)
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        local view = camera()
        expect(view.clear, "the camera to be in no wall, but it is in " .. tostring(view.wall))
        expect(not view.cut, "the camera to cut nothing open, but it cuts " .. tostring(view.cut))
    end
    let_go()
end

-- Tilts the camera to the height of the lamp's head, and stands as far from the lamp as the camera is from the player.
local function circle_through_lamp_head()
    walk_to { LAMP[1], LAMP[2], LAMP[3] - 3 }
    tilt_camera(30)
    zoom_camera(3.5)
    for _ = 1, 2 do
        local view, me = camera(), player()
        tilt_camera(view.pitch + math.deg(math.atan(LAMP_HEAD - (view.y - me.y), flat_distance(view, me))))
    end
    walk_to({ LAMP[1], LAMP[2], LAMP[3] - flat_distance(camera(), player()) }, 0.1)
end

local function try_camera(name)
    step("the " .. name .. " camera turns, tilts and zooms")
    walk_to(LANE_WEST)
    turn_camera(0)
    tilt_camera(30)
    zoom_camera(9)
    expect_near(distance(camera(), player()), 9, 1.3, "the camera's distance")
    shot(name .. "-far")
    zoom_camera(2)
    expect_near(distance(camera(), player()), 2.5, 1, "the camera's distance")
    tilt_camera(14)
    zoom_camera(5)

    step("the " .. name .. " camera keeps out of the café's walls")
    -- From outside: indoors the walls open for it.
    walk_to({ 314.7, 48.5, -43.4 }, 0.25)
    tilt_camera(35)
    local nearest = math.huge
    axis("Camera Horizontal", 0.8)
    for _ = 1, 5 * FRAMES_PER_SECOND do
        frames(1)
        expect(camera().clear, "the camera to be in no wall")
        nearest = math.min(nearest, flat_distance(camera(), player()))
    end
    let_go()
    expect(nearest < 2, "the wall to push the camera in")
    -- With the wall behind the player the camera looks down from over it, so it turns away before it tilts.
    turn_camera(0)
    tilt_camera(14)
    shot(name .. "-wall")
    walk_to(IN_CAFE)
    walk_to(BY_CAFE_WALL)

    step("the " .. name .. " camera stops under a stall's awning and clears a lamp out of its way")
    walk_to(UNDER_AWNING, 0.3)
    tilt_camera(40)
    zoom_camera(4.5)
    orbit(4)
    circle_through_lamp_head()
    orbit(3)
    tilt_camera(14)
    zoom_camera(5)
end

step "walk"
new_game()
shot "start"
expect_sound("step", function() walk_to(LANE_WEST) end)
face(LANE_EAST)
look_towards { 308, 0, 0 }
wait(0.5)
steer_to(LANE_EAST)
local walking = peak(speed, 1)
expect_near(walking, 2.9, 0.5, "the walking speed")
expect_near(slip(), 0, 0.25, "the slip of a planted foot")
strip("walk", 6, 4)
local stride = footfalls(1)

step "sprint"
press "Speed"
steer_to(LANE_EAST)
expect(peak(speed, 0.8) > walking * 1.4, "sprinting to be faster")
expect_near(slip(), 0, 0.4, "the slip of a planted foot")
strip("sprint", 6, 3)
local quick = footfalls(1)
expect(quick < stride * 0.9, ("quicker steps sprinting: %.2f s apart, %.2f s walking"):format(quick, stride))
press "Speed"
let_go()
wait(1)
expect_near(speed(), 0, 0.01, "the speed at rest")

step "jump"
local ground = height()
hold "Jump"
local high = peak(height, 1) - ground
release "Jump"
expect_near(high, 1, 0.25, "a full jump")
wait(0.3)
press "Jump"
expect(peak(height, 1) - ground < high - 0.15, "a tap to jump lower")
expect(player().grounded, "a landing")
hold "Jump"
strip("jump", 6, 8)
release "Jump"

step "sit and stand"
use "Bench 6/Seat"
wait(1)
expect(player().sitting and player().state == "SitDown", "the player to sit")
expect_near(flat_distance(player(), "Bench 6/Seat"), 0, 0.02, "the distance to the seat")
turn_camera(player().yaw + 150)
expect(sees "Stand up", "to be told how to get up")
shot "sit"
press "Jump"
wait(1)
expect(not player().sitting and player().state ~= "SitDown", "the player to stand")

step "swim the pond and climb out"
walk_to(SHORE)
look_towards(POND)
steer_to(POND)
wait_until("the player swims", function() return player().swimming end, 5)
wait(1)
expect(hearing "swim", "the strokes to be heard")
expect_near(height(), WATER_LEVEL - 0.85, 0.15, "the depth")
strip("strokes", 6, 6)
shot "swim"
walk_to({ 352, 47.9, -88 }, 0.6)
expect(player().swimming, "the player to be afloat on the far side")
walk_to(SHORE)
expect(player().grounded and height() > WATER_LEVEL, "the player to be on dry land")

step "the fence holds the player in"
walk_to { 308, 48.5, -104 }
walk_to({ 308, 48.5, -123 }, 1)
steer_to { 308, 0, -200 }
for _ = 1, 4 do
    hold "Jump"
    wait(0.9)
    release "Jump"
    frames(2)
end
let_go()
expect(player().z > -126.5, "the player to be inside the fence")

-- How far a place stands off the line of the nearest piece of the village's rail fence, signed by the side it is on.
local function off_rail_fence(place)
    local nearest, off = math.huge, nil
    for _, piece in ipairs(find_all "rail_fence") do
        if flat_distance(piece, place) < nearest then
            nearest = flat_distance(piece, place)
            off = (place.x - piece.x) * piece.forward.x + (place.z - piece.z) * piece.forward.z
        end
    end
    return off
end

-- Its solid was twice as deep as the rails, and the unseen stop over it as deep, for a ridden sheep: she stood a
-- stride short of it. Walked, run and jumped at, standing or on the move, she stands right up to its rails, inside.
step "at the village's rail fence she stands right up to its rails, and no jump clears it"
local RAIL_SNUG = 0.3 -- metres from its line: she is 0.24 round, the rails 0.03 either side
for _, case in ipairs {
    { "walked at", {}, 0 },
    { "run at", { "Speed" }, 0 },
    { "jumped at standing", {}, 3 },
    { "jumped at running", { "Speed" }, 3 },
} do
    local how, presses, jumps = table.unpack(case)
    start_from { hour = 10, position = { 300, 48.6, -120 } }
    local ahead = { 300, 48.5, -140 }
    face(ahead)
    local inside = off_rail_fence(player()) > 0
    steer_to(ahead)
    frames(2)
    for _, action in ipairs(presses) do press(action) end
    try_until(function() steer_to(ahead) end, 2.5)
    local gap = math.abs(off_rail_fence(player()))
    for _ = 1, jumps do
        press "Jump"
        try_until(function() steer_to(ahead) end, 0.8)
    end
    if jumps == 0 then
        expect(gap <= RAIL_SNUG, ("%s, her middle %.2f m from the rails' line, right up to them"):format(how, gap))
    end
    turn_camera(90)
    tilt_camera(5)
    shot("rail-fence-" .. how:gsub(" ", "-"))
    let_go()
    wait(1)
    expect((off_rail_fence(player()) > 0) == inside, how .. ", her still inside the fence")
end

step "sliding along the yard's fence, her swinging hands keep out of its rails"
local FENCE_Z, RAILS, HAND = -58, 0.06, 0.04
local FENCE_END = 304.8 -- where the fence gives way to the opening round the arch
start_from { hour = 10, position = { 300.3, 48.55, -57 } }
local closest = math.huge
wait_until("she slides along to the opening by the arch", function()
    steer_to { 307, 48.5, -60.5 }
    for _, hand in ipairs { "Player/HandL", "Player/HandR" } do
        if position(hand).x < FENCE_END then closest = math.min(closest, math.abs(position(hand).z - FENCE_Z)) end
    end
    return player().x > FENCE_END
end, 6)
let_go()
shot "along-the-fence"
expect(closest > RAILS + HAND, ("her hands kept out of the rails, but %.2f m from the fence's line"):format(closest))

-- Pushing straight at them, her middle stands no further off the pickets' line or the wall's face than her body is
-- round, with a little give, and her swinging hands keep on her side.
step "walked into the yard's fence and a wall of the café, she stands right up against them, her hands on her side"
local SNUG = 0.33 -- metres: she is 0.24 round
local CAFE_EAST_WALL = 313.75 -- its face in the room
for _, case in ipairs {
    { "the yard's fence", { 303, 48.55, -56.5 }, 180, function(p) return p.z - FENCE_Z end, RAILS + HAND, "snug-at-the-fence" },
    { "the café's wall", { 312, 48.6, -45 }, 90, function(p) return CAFE_EAST_WALL - p.x end, HAND, "snug-at-the-wall" },
} do
    local where, from, heading, off, hands_off, picture = table.unpack(case)
    start_from { hour = 10, position = from }
    local ahead = { from[1] + 20 * math.sin(math.rad(heading)), from[2], from[3] + 20 * math.cos(math.rad(heading)) }
    turn_camera(heading)
    face(ahead)
    local nearest_hand = math.huge
    try_until(function()
        steer_to(ahead)
        for _, hand in ipairs { "Player/HandL", "Player/HandR" } do nearest_hand = math.min(nearest_hand, off(position(hand))) end
    end, 2)
    local gap = off(player())
    shot(picture)
    let_go()
    expect(gap > 0 and gap <= SNUG, ("her middle %.2f m from %s, right up against it"):format(gap, where))
    expect(nearest_hand > hands_off, ("her hands on her side of %s, but %.2f m from it"):format(where, nearest_hand))
end

-- From the lanes at a slant round the front corners of the yard towards its side gates, she slid into the notch
-- between the two pieces' solids at the corner and stood there, jumping or not, until walked back.
step "walking at a slant round the yard's front corners, she never sticks where the fence turns"
for _, way in ipairs { { 294.2, -58.8, 45 }, { 294.4, -58.9, 60 }, { 321.8, -58.8, 315 }, { 321.6, -58.9, 300 } } do
    start_from { hour = 10, position = { way[1], 48.55, way[2] } }
    local ahead = { way[1] + 20 * math.sin(math.rad(way[3])), 48.5, way[2] + 20 * math.cos(math.rad(way[3])) }
    turn_camera(way[3])
    face(ahead)
    local still, before = 0, player()
    wait_until("her round the corner", function()
        steer_to(ahead)
        local me = player()
        still = flat_distance(me, before) * FRAMES_PER_SECOND < 0.3 and still + 1 or 0
        expect(still < FRAMES_PER_SECOND / 2, ("her not to stick at the corner, but she stands at %.2f, %.2f"):format(me.x, me.z))
        before = me
        return me.z > -57.3
    end, 4)
    let_go()
end
shot "round-the-corner"

step "the door swings open and closes again"
walk_to { 308, 48.5, -51 }
local closed = find("Cafe Door/Door").yaw
local function opening() return math.abs((find("Cafe Door/Door").yaw - closed + 180) % 360 - 180) end
look_towards(IN_CAFE)
steer_to(IN_CAFE)
expect(peak(opening, 1.3) > 45, "the door to open")
shot "door"
walk_to { 308, 48.5, -44 }
wait(3)
expect_near(opening(), 0, 5, "the door's opening")

step "walking at the wall just beside the doorway leads her through"
-- Just past either jamb, heading straight in or straight out. She comes up to the start along the way she will go, as
-- one lining up on the door does, rather than turning on the spot there and setting off on a curve.
for _, way in ipairs {
    { from = { 309.05, 48.5, -52.5 }, towards = -30, through = function() return player().z > -47.6 end },
    { from = { 306.95, 48.5, -45.5 }, towards = -70, through = function() return player().z < -49.1 end },
} do
    local back = way.towards > way.from[3] and -1.5 or 1.5
    walk_to { way.from[1], 48.5, way.from[3] + back }
    walk_to(way.from, 0.1)
    wait(2)
    look_towards { way.from[1], 48.5, way.towards }
    steer_to { way.from[1], 48.5, way.towards }
    wait_until("the player through the doorway", way.through, 4)
    let_go()
end
shot "doorway"

-- Met square on just beside one of the yard's gates, the fence and the unseen post within its end stood as two things
-- in line and stopped her, though a nudge aside took her through. From a little past either post, heading straight in
-- or out, she is led along the fence and through, with nothing put by the gate that could hold her off a cat there.
step "walking at the yard's fence just beside a gate, she is led through it"
-- Each with the sides, left and right looking out, where the fence runs on past the post: the west side's gate has its
-- left post by the yard's corner.
for _, gate in ipairs {
    { "the west gate in the front", { 298.5, -58 }, 180, 1.05, { -1, 1 } },
    { "the east gate in the front", { 317.5, -58 }, 180, 1.05, { -1, 1 } },
    { "the gate in the west side", { 295, -56 }, 270, 1.7, { 1 } },
    { "the gate in the east side", { 321, -54.85 }, 90, 1.7, { -1, 1 } },
} do
    local where, middle, out, half, sides = table.unpack(gate)
    local outwards = { math.sin(math.rad(out)), math.cos(math.rad(out)) }
    local aside = { outwards[2], -outwards[1] }
    for _, side in ipairs(sides) do
        for _, case in ipairs { { -1, 0.3 }, { 1, 0.3 }, { -1, 0.65 }, { 1, 0.65 } } do
            local way, aside_post = table.unpack(case)
            local across = side * (half + aside_post)
            local function at(ahead)
                return { middle[1] + outwards[1] * ahead + aside[1] * across, 48.55,
                    middle[2] + outwards[2] * ahead + aside[2] * across }
            end
            local function past() return ((player().x - middle[1]) * outwards[1] + (player().z - middle[2]) * outwards[2]) * way end
            start_from { hour = 10, position = at(-2 * way) }
            local ahead = at(20 * way)
            turn_camera(out + (way > 0 and 0 or 180))
            face(ahead)
            wait_until(("her through %s, %s m to the %s, going %s"):format(where, aside_post, side > 0 and "right" or "left",
                way > 0 and "out" or "in"), function()
                steer_to(ahead)
                return past() > 1
            end, 5)
            let_go()
        end
    end
    shot("through-" .. where:gsub(" ", "-"))
end
step "a strip of frames as she slides along the fence into the gate in the yard's east side"
start_from { hour = 10, position = { 320, 48.55, -52.5 } }
turn_camera(90)
tilt_camera(25)
face { 340, 48.55, -52.5 }
steer_to { 340, 48.55, -52.5 }
strip("into-the-side-gate", 8, 12)
wait_until("her out through the side gate", function()
    steer_to { 340, 48.55, -52.5 }
    return player().x > 321.5
end, 2)
let_go()

-- Heading out beside the potted tree at a slant a little aside of the door, she met the unseen slope by its jamb square
-- on and stood there pushing while the door swung to.
step "heading out by the potted tree, a little aside of the door, she goes out by it"
for _, heading in ipairs { 186, 189, 190, 192 } do
    start_from { hour = 10, position = { 307.5, 48.6, -46.2 } }
    local ahead = { 307.5 + 20 * math.sin(math.rad(heading)), 48.5, -46.2 + 20 * math.cos(math.rad(heading)) }
    turn_camera(heading)
    face(ahead)
    local still = 0
    wait_until("her out of the door, heading " .. heading, function()
        steer_to(ahead)
        local me = player()
        still = me.speed < 0.3 and still + 1 or 0
        expect(still < FRAMES_PER_SECOND / 2, ("her not to stand at the door, heading %d, but she stands at %.2f, %.2f")
            :format(heading, me.x, me.z))
        return me.z < -49.1
    end, 4)
    let_go()
end

-- Small things are walked round as a wall is slid along: met square on or at a slant, she is round them at once. Each
-- has half its width, and the ways she comes at it.
local ROUND_THINGS = {
    { "a lamp post", { 305, -59.6 }, 0.12, { 0, 90, 180, 270, 30, 315 } },
    { "a rose bush", { 319.7, -55.6 }, 0.5, { 0, 180, 90, 35, 300 } },
    { "the signpost", { 305.8, -62.7 }, 0.2, { 0, 150 } },
    { "the crate on its box at the stall", { 318.57, -67.59 }, 0.4, { 270, 90, 315, 340, 0 } },
    -- Wider than the reach she looks round within, so that she stopped before it for most of a second.
    { "a planter on the square", { 304.118, -67.214 }, 0.65, { 0, 20, 153, 200 } },
    { "a planter on the far side of the square", { 314.948, -80.236 }, 0.65, { 0, 270 } },
}
local TOUCHING = 0.35 -- metres past a thing's side at which she meets it
local ROUND_IN = 1 -- second from meeting it

step "walking into a lamp post, a bush, the signpost, a crate or a planter, square on or at a slant, she is round it at once"
for _, thing in ipairs(ROUND_THINGS) do
    local name, at, half = thing[1], { thing[2][1], 48.5, thing[2][2] }, thing[3]
    for _, heading in ipairs(thing[4]) do
        local where = ("%s, heading %d"):format(name, heading)
        local ahead_x, ahead_z = math.sin(math.rad(heading)), math.cos(math.rad(heading))
        start_from { hour = 10, position = { at[1] - ahead_x * (half + 0.8), 48.55, at[3] - ahead_z * (half + 0.8) } }
        turn_camera(heading)
        face { at[1] + ahead_x * 20, 48.5, at[3] + ahead_z * 20 }
        steer_to { at[1] + ahead_x * 20, 48.5, at[3] + ahead_z * 20 }
        local met, round
        for frame = 1, 3 * FRAMES_PER_SECOND do
            frames(1)
            local me = player()
            met = met or (flat_distance(me, at) < half + TOUCHING and frame)
            if (me.x - at[1]) * ahead_x + (me.z - at[3]) * ahead_z > half then round = frame break end
        end
        let_go()
        expect(met and round and (round - met) / FRAMES_PER_SECOND <= ROUND_IN,
            ("her to be round %s within %d s of meeting it"):format(where, ROUND_IN))
    end
end
shot "round-a-post"

-- Oliver's stall and the shops' fronts, each in its own x and z (x along its front, z out of it): walked past from the
-- square, straight and at a slant, along the stall's side from the crate's end, and round the shops' front corners by
-- the dress form and the barrel, nothing in or about them holds her.
local PAST = {
    { "Oliver's stall", { 316.5, -66 }, 222, {
        { "from the square past its barrel's end", { 2, 4.5 }, { 2, -6 }, function(x, z) return z < -1.5 end },
        { "from the square at a slant", { 4, 4.5 }, { 0, -3 }, function(x, z) return z < -1.5 end },
        { "along its side from the crate's end", { -5.5, -0.5 }, { 6, -0.5 }, function(x, z) return x > 3.8 end },
    } },
    { "the Boutique's dress form", { 325, -74 }, 270, {
        { "round the front corner from along its side", { 4.1, 0.5 }, { 1.6, 6.5 }, function(x, z) return z > 5 end },
        { "along its front between the form and the doorway", { 0, 3.8 }, { 6, 3.8 }, function(x, z) return x > 4.3 end },
        { "from beside the doorway round the corner", { 2.2, 3.3 }, { 5.5, 6 }, function(x, z) return x > 4.2 end },
    } },
    { "the general store's barrel", { 291, -74 }, 90, {
        { "along its side past the barrel", { -4.7, -1 }, { -4.7, 6.5 }, function(x, z) return z > 5 end },
        { "along its front round the barrel's corner", { 0, 3.7 }, { -6, 3.7 }, function(x, z) return x < -4.5 end },
        { "from beside the doorway round the barrel's corner", { -2.2, 3.3 }, { -5.5, 6 }, function(x, z) return x < -4.5 end },
    } },
}
local HELD = 0.25 -- seconds slower than a stroll, over which something holds her
local STROLL = 0.6 -- metres a second
local PAST_IN = 4 -- seconds

local function at_front(front, x, z)
    local c, s = math.cos(math.rad(front[3])), math.sin(math.rad(front[3]))
    return { front[2][1] + x * c + z * s, 48.55, front[2][2] - x * s + z * c }
end

local function in_front(front, place)
    local c, s = math.cos(math.rad(front[3])), math.sin(math.rad(front[3]))
    local dx, dz = place.x - front[2][1], place.z - front[2][2]
    return dx * c - dz * s, dx * s + dz * c
end

step "walking past Oliver's stall and round the shops' fronts, nothing holds her"
for _, front in ipairs(PAST) do
    for _, way in ipairs(front[4]) do
        local name, to = way[1], at_front(front, way[3][1], way[3][2])
        start_from { hour = 10, position = at_front(front, way[2][1], way[2][2]) }
        local from = player()
        turn_camera(math.deg(math.atan(to[1] - from.x, to[3] - from.z)))
        face(to)
        steer_to(to)
        local slow, held, past = 0, 0, nil
        local before = from
        for frame = 1, PAST_IN * FRAMES_PER_SECOND do
            frames(1)
            local me = player()
            -- Until she is up to speed, she is only setting off.
            if frame > FRAMES_PER_SECOND / 3 then
                slow = flat_distance(me, before) * FRAMES_PER_SECOND < STROLL and slow + 1 or 0
                held = math.max(held, slow)
            end
            before = me
            if way[4](in_front(front, me)) then past = frame break end
        end
        let_go()
        local x, z = in_front(front, player())
        expect(past and held / FRAMES_PER_SECOND < HELD,
            ("her past %s %s within %d s, unheld, but she was held %.2f s and stands at %.2f, %.2f of it")
                :format(front[1], name, PAST_IN, held / FRAMES_PER_SECOND, x, z))
    end
    shot("past-" .. front[1]:gsub("%W+", "-"))
end

-- Her skirt and her face reach this far past her middle, and the case's frame is as high as her head.
local REACH = 0.29
step "she stops at the display case with her face and skirt out of it"
for _, way in ipairs { { 309.5, -45, 312, -45 }, { 312.3, -45, 310, -45 }, { 311.2, -43.3, 311.2, -47 }, { 309.8, -43.6, 312, -46 } } do
    start_from { hour = 10, position = { way[1], 48.6, way[2] } }
    local case, nearest = find("Kitchen/Display Case/Glow").box, math.huge
    for _ = 1, 2 * FRAMES_PER_SECOND do
        steer_to { way[3], 48.5, way[4] }
        frames(1)
        local me = player()
        local x = math.max(case.min.x - me.x, me.x - case.max.x, 0)
        local z = math.max(case.min.z - me.z, me.z - case.max.z, 0)
        nearest = math.min(nearest, math.sqrt(x * x + z * z))
    end
    let_go()
    expect(nearest > REACH, "her to stop " .. REACH .. " m from the case, not " .. nearest)
end
shot "display-case"

-- Her drawn boxes are snug only while she faces along the room's walls; a swinging tail of hair may brush the frame.
step "walking at the display case from every side, or sliding along it, nothing of her is drawn inside it"
local PARTS = { "Player/body/Skin", "Player/body/Twintails/Hair", "Player/body/Pleated Skirt/Cloth", "Player/body/Face" }
local SQUARE_DEGREES, BRUSH = 5, 0.05
local function drawn_into(box, case)
    local x = math.min(box.max.x, case.max.x) - math.max(box.min.x, case.min.x)
    local y = math.min(box.max.y, case.max.y) - math.max(box.min.y, case.min.y)
    local z = math.min(box.max.z, case.max.z) - math.max(box.min.z, case.min.z)
    return y > 0 and math.min(x, z) or 0
end
for _, sprint in ipairs { false, true } do
    for _, way in ipairs {
        { "from the west", { 309.5, -45 }, { 312, -45 } }, { "from behind", { 312.3, -45 }, { 310, -45 } },
        { "from the north", { 311.2, -43.3 }, { 311.2, -47 } }, { "at the north-west corner", { 309.8, -43.6 }, { 312, -46 } },
        { "at the south-west corner", { 309.6, -46.3 }, { 312, -43.8 } }, { "along its front", { 310.3, -43.3 }, { 310.3, -47 } },
        { "from the door to the cookbook", { 308, -47.6 }, { 312.8, -42.7 } },
    } do
        local where, from, to = table.unpack(way)
        start_from { hour = 10, position = { from[1], 48.6, from[2] } }
        local case, deepest, part_in = find("Kitchen/Display Case/Glow").box, 0, ""
        if sprint then hold "Speed" end
        for frame = 1, 2 * FRAMES_PER_SECOND do
            steer_to { to[1], 48.5, to[2] }
            frames(1)
            if frame == FRAMES_PER_SECOND and where == "along its front" and not sprint then shot "display-case-side-on" end
            local yaw = player().yaw % 90
            if math.min(yaw, 90 - yaw) < SQUARE_DEGREES then
                for _, part in ipairs(PARTS) do
                    local depth = drawn_into(find(part).box, case)
                    if depth > deepest then deepest, part_in = depth, part end
                end
            end
        end
        let_go()
        if sprint then release "Speed" end
        expect(deepest < BRUSH, ("%s %s: her %s %.2f m into the case"):format(sprint and "sprinting" or "walking", where, part_in, deepest))
    end
end

try_camera "follow"

step "a game continued shows her as she was left: facing the same way, with the view the same way behind her"
walk_to(LANE_WEST)
turn_camera(135)
move(0, 1)
wait(1.5)
let_go()
wait(0.5)
local was = { her = player().yaw, view = camera().yaw }
save_and_restart()
local function off(found, wanted) return math.abs((found - wanted + 540) % 360 - 180) end
expect(off(player().yaw, was.her) < 5, ("her facing the way she did, not %.0f degrees off"):format(off(player().yaw, was.her)))
expect(off(camera().yaw, was.view) < 10, ("the view the way it was, not %.0f degrees off"):format(off(camera().yaw, was.view)))
shot "continued-facing"

-- A player said that the view swung round her as she moved, indoors and out; in a real window, with the mouse, the
-- follow camera turns only as she turns it. The mouse moves in nudges, a frame with none between, as a slow hand does.
local function turned_since(yaw) return (camera().yaw - yaw + 540) % 360 - 180 end
step "with the follow camera, the view turns only as she turns it: not between nudges of the mouse, nor walking aside or indoors"
start_from { hour = 10, position = BY_CAFE_WALL }
turn_camera(180)
wait(1)
if device() == "keyboard" then
    local NUDGES, NUDGE = 30, 5 -- pixels
    local from = camera().yaw
    control("mouse:x", NUDGE)
    frames(1)
    local each = turned_since(from)
    expect(each > 0, "a nudge of the mouse to turn the view")
    for _ = 2, NUDGES do
        frames(7)
        control("mouse:x", NUDGE)
    end
    frames(8)
    expect_near(turned_since(from), NUDGES * each, 0.5, "the view turned by the nudges of the mouse alone")
    local still = camera().yaw
    wait(1)
    expect_near(turned_since(still), 0, 0.1, "the view to stay once the mouse is still")
end
for _, walk in ipairs { { "walking aside to her left", { -1, 0 } }, { "walking aside to her right", { 1, 0 } },
    { "walking on into the café", { 0, -1 } } } do
    local from = camera().yaw
    move(walk[2][1], walk[2][2])
    wait(1.2)
    let_go()
    wait(0.5)
    expect_near(turned_since(from), 0, 1, "the view to keep its way " .. walk[1])
end
expect(player().z > -47, "her in the café, but she is at " .. player().z)

-- Players found the mouse slow to turn the view: half round takes about 450 pixels of it. A quick flick turns it on as
-- evenly as the hand moves, and there it stays.
step "a quick flick of the mouse turns the view a third of the way round, evenly, frame by frame"
if device() == "keyboard" then
    local FLICK, FLICK_FRAMES, PIXELS_PER_HALF_TURN = 300, 6, 450
    start_from { hour = 10, position = LANE_WEST }
    turn_camera(0)
    wait(1)
    local from, before, turns = camera().yaw, camera().yaw, {}
    for frame = 1, FLICK_FRAMES + 2 do
        if frame <= FLICK_FRAMES then control("mouse:x", FLICK / FLICK_FRAMES) end
        frames(1)
        if frame % 2 == 0 then shot(("mouse-flick-%d"):format(frame)) end
        turns[frame], before = turned_since(before), camera().yaw
    end
    local wanted = 180 * FLICK / PIXELS_PER_HALF_TURN
    expect_near(turned_since(from), wanted, wanted / 8, "the view turned a third round by the flick")
    for frame = 1, FLICK_FRAMES do
        expect_near(turns[frame], wanted / FLICK_FRAMES, wanted / FLICK_FRAMES / 4, "the view turning evenly in frame " .. frame)
    end
    expect_near(turns[FLICK_FRAMES + 2], 0, 0.1, "the view to stay once the flick is over")
end

step "choose the automatic camera"
choose_automatic_camera(true)
expect(camera().automatic, "the automatic camera")
try_camera "automatic"

local function expect_view(yaw, what) expect_near((camera().yaw - yaw + 180) % 360 - 180, 0, 12, what) end

step "it swings round behind the player"
walk_to(LANE_WEST)
turn_camera(20)
wait(2)
walk_to(LANE_EAST, 2)
expect_view(90, "the camera's angle to the lane")

step "a room turns it towards the back wall"
walk_to { 308, 48.5, -50.5 }
turn_camera(70)
wait(2)
walk_to(IN_CAFE)
wait(2)
expect_view(0, "the camera's angle to the room")

step "the same place after a restart"
walk_to { 298, 48.5, -61.5 }
local left_at = player()
save_and_restart()
expect_near(distance(player(), left_at), 0, 0.05, "the distance from the saved place")
expect(camera().automatic and camera().clear, "the chosen camera")
expect(distance(camera(), player()) < 6, "the camera to be with the player")
-- She faces the way she did, and the view comes back behind her, so that forward on the stick is the way she faces.
local turned = math.abs((player().yaw - left_at.yaw + 540) % 360 - 180)
expect(turned < 5, ("her facing the way she did, not %.0f degrees off"):format(turned))
local behind = math.abs((camera().yaw - player().yaw + 540) % 360 - 180)
expect(behind < 20, ("the camera behind her as she faces, not %.0f degrees off"):format(behind))
shot "continued"
walk_to(LANE_WEST)
