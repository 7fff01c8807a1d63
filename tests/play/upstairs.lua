-- The café's stairs and upper floor: the stairs are stepped onto from the side, halfway up the floor above rises into
-- view with her and the wall along them keeps the lawn out, the view dims as the upper floor's things come into view,
-- from outside upstairs the house opens on both storeys with nothing standing before it, and furniture that stands
-- between the camera and the player fades, while a bed beside her does not. Stopping on the stairs, the view clears,
-- and seen over the back wall the wall under the landing is down with it; in the corner at their head the walls before
-- the camera come down clear of her, and a push into them there takes her down the stairs.
-- Upstairs and in the café, what hangs on a wall that is cut down is cut with it, and by a standing wall it stays
-- whole; what stands on the floor by any wall stays whole, never sliced. Pushed roughly at the stairs from before or beside their foot she climbs them;
-- upstairs, a push into the rail takes her round to the head and down, and one into the guard at the stairwell's far
-- end out of the nook behind it. From the lounge nothing stands in her way along the stairs to their foot, and a cat
-- worn on her head stays in sight all the way up.

local FLOOR, UPPER = 48.55, 51.85
-- On the first tread's upper half: the slope walked on rises under it from the floor at the foot, and across its middle
-- she stood a hand under the tread, where a few centimetres of drift decided whether she was on the stairs at all.
local BESIDE_FIRST_STEP, ON_FIRST_STEP = { 308.96, FLOOR, -41.3 }, { 308.96, FLOOR, -39 }
local TOP_OF_STAIRS, LANDING = { 302, UPPER, -39.35 }, { 303, UPPER, -41 }
local BY_FRONT_WALL, BY_WEST_WALL, MIDDLE = { 306.5, UPPER, -46.8 }, { 303.4, UPPER, -42.6 }, { 307, UPPER, -43.2 }
local LAMP, BY_THE_LAMP = { 302.7, UPPER, -44.5 }, { 303.25, UPPER, -44.85 }
local BESIDE_THE_BED = { 302.55, UPPER, -42.55 }
local TOP_TREADS = { 304.0, UPPER, -39.35 } -- level with the floor, between the newel and the landing
local HEAD_MAT = { 303.05, UPPER, -39.55 }
local IN_THE_CORNER = { 302.5, UPPER, -38.95 } -- beyond the head, against both walls
local LONGEST_CATCH = 0.45 -- seconds at under half a metre a second, as she turns a post's side

-- Holds the stick towards a place, aimed afresh each frame as a player steers, until `arrived` or the time is up;
-- returns the longest time she was held up on the way and whether she arrived.
local function steer_until(place, arrived, seconds)
    local caught, longest, before = 0, 0, player()
    face(place)
    for frame = 1, seconds * FRAMES_PER_SECOND do
        steer_to(place)
        frames(1)
        local now = player()
        local slow = flat_distance(now, before) * FRAMES_PER_SECOND < 0.5
        caught = (slow and frame > 0.4 * FRAMES_PER_SECOND) and caught + 1 or 0
        longest = math.max(longest, caught / FRAMES_PER_SECOND)
        before = now
        if arrived(now) then
            let_go()
            return longest, true
        end
    end
    let_go()
    return longest, false
end

-- Holds the stick towards a place until `arrived`, and returns how dark the view grew on the way.
local function climb_towards(place, arrived)
    local darkest = 0
    face(place)
    steer_to(place)
    wait_until("the other storey", function()
        darkest = math.max(darkest, camera().fade)
        return arrived(player())
    end, 12)
    let_go()
    return darkest
end

-- The piece of that name on that floor.
local function piece(name, area)
    for _, found in ipairs(pieces_named(name)) do
        if found.area == area then return found end
    end
    error("no " .. name .. " on the " .. area .. " floor")
end

-- Against a wall that is cut down, a piece is drawn no higher than the wall; against none that is, it is whole.
local function expect_cut_with(name, area, wall)
    local lid, cut = find("Cafe/" .. wall .. "/Lid"), piece(name, area).cut
    expect(lid.active, "the " .. wall .. " wall cut down")
    expect(cut and math.abs(cut - lid.y) < 0.01,
        ("the %s cut with the %s wall at %.2f m, but at %s"):format(name, wall, lid.y, cut and ("%.2f m"):format(cut) or "none"))
end

local function expect_whole(name, area)
    expect_equal(piece(name, area).cut, nil, "the " .. name .. " drawn whole")
end

-- By a wall that is cut down, what stands on the floor is drawn whole, not sliced open with the wall.
local function expect_whole_by(name, area, wall)
    expect(find("Cafe/" .. wall .. "/Lid").active, "the " .. wall .. " wall cut down")
    expect_whole(name, area)
end

local function look(yaw, pitch, zoom)
    turn_camera(yaw)
    tilt_camera(pitch)
    zoom_camera(zoom)
    wait(0.5)
end

start_from { hour = 10, position = { 308.5, FLOOR + 0.05, -43.5 } }

step "the first step is stepped onto from the side"
walk_to(BESIDE_FIRST_STEP, 0.15, 20)
face(ON_FIRST_STEP)
steer_to(ON_FIRST_STEP)
wait_until("the player is on the stairs", function() return player().y > FLOOR + 0.15 end, 3)
let_go()
expect_equal(camera().fade, 0, "no fade at the foot")

step "up the stairs, the view dims as the cut moves up and clears again"
local darkest = climb_towards(TOP_OF_STAIRS, function(p) return p.y > UPPER - 0.05 end)
expect(darkest > 0.5, "the view to dim on the way up")
walk_to(LANDING, 0.4, 10)
expect_equal(camera().fade, 0, "no fade off the stairs")
look(200, 35, 5)
shot "1-landing"

step "halfway up, the floor above rises into view with her, and the wall along the stairs keeps the lawn out of it"
walk_to({ 309.8, FLOOR, -39.35 }, 0.3, 15)
-- The camera behind her, looking up the stairs along the wall: from outside the wall, it is down.
look_towards(TOP_OF_STAIRS)
tilt_camera(30)
zoom_camera(6)
face(TOP_OF_STAIRS)
wait_until("her halfway up", function()
    steer_to(TOP_OF_STAIRS)
    return player().y > (FLOOR + UPPER) / 2
end, 8)
local view = camera()
expect(view.frames_player, "her in the picture halfway up")
expect_equal(in_the_way(), nil, "nothing between the camera and her halfway up")
local ahead, along = find "Cafe/UpperRight/Lid", find "Cafe/UpperBack/Lid"
expect(ahead.y > UPPER + 0.2, ("the upper floor's walls up over its floor, but cut %.2f m over it"):format(ahead.y - UPPER))
-- Over the wall, the camera behind her looked out at the lawn.
expect(along.y >= view.y - 0.05, ("the wall along the stairs up to the lens, but %.2f m under it"):format(view.y - along.y))
shot "1d-halfway-up"
strip("on-up-from-halfway", 8, 6)
let_go()
walk_to({ 307, FLOOR, -39.35 }, 0.2, 5)
-- From over the room, the floor above stood between the camera and her.
for _, yaw in ipairs { 330, 0, 30 } do
    turn_camera(yaw)
    tilt_camera(35)
    zoom_camera(6)
    wait(0.5)
    expect(camera().frames_player, ("her in the picture halfway up, seen from the room at %d degrees"):format(yaw))
    expect_equal(in_the_way(), nil, ("nothing between the camera and her halfway up, seen from the room at %d degrees"):format(yaw))
end
shot "1e-halfway-up-from-the-room"
walk_to(LANDING, 0.4, 10)

step "climbing on, seen from over the room, the floor above shows from the blink that takes her upstairs"
walk_to({ 310.6, FLOOR, -40.2 }, 0.3, 15)
look(0, 35, 6)
face(TOP_OF_STAIRS)
local blinked, frames_seen = false, 0
wait_until("her up the stairs", function()
    steer_to(TOP_OF_STAIRS)
    local now, view = player(), camera()
    blinked = blinked or view.fade > 0.5
    if blinked and view.fade < 0.5 and now.y < UPPER - 0.05 then
        frames_seen = frames_seen + 1
        -- Dropped, it left the upper walls standing on nothing round her, with the room below showing through.
        expect(find("Cafe/UpperFloor").shown, ("the floor above drawn past the blink, %.2f m under it"):format(UPPER - now.y))
    end
    return now.y > UPPER - 0.05
end, 8)
let_go()
expect(blinked and frames_seen > 2, "the blink on the way up, and frames on the stairs after it")
strip("on-up-past-the-blink", 6, 4)
walk_to(LANDING, 0.4, 10)

step "stopping on the stairs as the upper floor comes into view, the view clears, and the floor above shows"
walk_to({ 309.8, FLOOR, -39.35 }, 0.3, 15)
face(TOP_OF_STAIRS)
steer_to(TOP_OF_STAIRS)
wait_until("the view to dim", function() return camera().fade > 0.3 end, 8)
let_go()
wait_until("the view to clear where she stopped", function() return camera().fade < 0.02 end, 1.2)
shot "1a-stopped-on-the-stairs"

step "seen over the back wall from the stairs, the wall under the landing is down with it, its door and pictures too"
look(180, 40, 8)
local back = find("Cafe/WallBack/Lid").y
expect(back < FLOOR + 1, ("the back wall down to the knee, but %.2f m over the floor"):format(back - FLOOR))
shot "1c-over-the-back-wall"
walk_to(LANDING, 0.4, 10)

step "in the corner at the head of the stairs, the walls before the camera keep her in sight"
-- Set down in it: a push into its walls takes her down the stairs.
start_from { hour = 10, position = IN_THE_CORNER }
look(120, 33, 6)
wait(1.5)
expect(player().y > UPPER - 0.05, "her still in the corner")
expect_equal(in_the_way(), nil, "nothing between the camera and her")
for _, wall in ipairs { "UpperBack", "UpperRight" } do
    local top = find("Cafe/" .. wall .. "/Lid")
    expect(top.y < player().y + 0.3, ("the %s wall down by her feet, but %.2f m over them"):format(wall, top.y - player().y))
end
shot "1b-in-the-corner"

step "from the landing, back towards the camera takes her down, while the stairs run across the view"
for _, yaw in ipairs { 150, 180 } do
    walk_to(HEAD_MAT, 0.15, 10)
    look(yaw, 33, 6)
    move(0, -1)
    if yaw == 150 then strip("down-from-the-landing", 8, 9) end
    local gone = try_until(function() return player().y < UPPER - 0.5 end, yaw == 150 and 1.3 or 2.5)
    let_go()
    expect(gone, ("her on the way down, with the camera turned to %d, but at %.2f m"):format(yaw, player().y - UPPER))
    walk_to(LANDING, 0.4, 10)
end

step "from outside, the house opens on both storeys"
walk_to(BY_FRONT_WALL, 0.4, 15)
look(0, 32, 8)
expect(camera().drawn_from > 1, "the oblique near plane stands out before the camera")
expect(distance(camera(), player()) > camera().drawn_from + 1, "the player is well behind it")
expect_whole_by("Basic Shelf", "Upper", "UpperFront")
expect_whole("Basic Lamp", "Upper")
expect_whole("Cloud Wall Rainbow", "Upper")
shot "2-from-the-front"
walk_to(BY_WEST_WALL, 0.4, 15)
look(60, 38, 8)
expect_whole_by("Basic Lamp", "Upper", "UpperRight")
expect_cut_with("Cloud Wall Rainbow", "Upper", "UpperRight")
-- Cut with the wall, it was its rails round the mattress.
expect_whole("Basic Bed", "Upper")
shot "3-from-the-west"

step "inside, the near plane is the usual one"
walk_to(MIDDLE, 0.4, 15)
look(250, 35, 3)
expect(camera().drawn_from < 0.5, "the usual near plane")
shot "4-close"

step "the bed beside her stays solid"
walk_to(BESIDE_THE_BED, 0.3, 15)
look(0, 40, 7)
wait(0.5)
expect_equal(veils_of("House/Furniture/"), 0, "faded furniture beside her")
shot "5-beside-the-bed"

step "from the room, the way down shows past the banister's end"
walk_to(MIDDLE, 0.4, 15)
look_towards(HEAD_MAT)
tilt_camera(35)
zoom_camera(6)
wait(0.5)
local mat = on_screen(HEAD_MAT)
expect(mat and mat.ahead > 0 and mat.x > 0 and mat.y > 0, "the mat at the head of the stairs in the picture")
shot "9-the-way-down"

step "a floor lamp between the camera and the player fades"
walk_to(BY_THE_LAMP, 0.15, 15)
local here = player()
look_towards { 2 * here.x - LAMP[1], here.y, 2 * here.z - LAMP[3] }
tilt_camera(35)
zoom_camera(4)
wait_until("the lamp to fade", function() return veils_of("House/Furniture/") > 0 end, 1)
shot "6-lamp"

step "from the room, straight at the top of the stairs, the newel stands aside"
for _, from in ipairs { { 303.3, -42.6 }, { 304.6, -42.2 }, { 302.7, -41.4 }, { 305.2, -41 }, { 306.5, -40.7 } } do
    walk_to({ from[1], UPPER, from[2] }, 0.2, 15)
    local longest, arrived = steer_until(TOP_TREADS, function(p) return flat_distance(p, TOP_TREADS) < 0.3 end, 3)
    local where = ("from %.1f, %.1f"):format(from[1], from[2])
    expect(arrived, "her to reach the top of the stairs " .. where)
    expect(longest <= LONGEST_CATCH, ("her not to catch on the way to the top %s, but for %.2f s"):format(where, longest))
end
shot "8-at-the-top"

step "down the stairs, the view dims again"
walk_to(LANDING, 0.4, 15)
walk_to({ 303.6, UPPER, -39.35 }, 0.3, 10)
darkest = climb_towards({ 312, FLOOR, -39.35 }, function(p) return p.y < FLOOR + 0.1 end)
expect(darkest > 0.5, "the view to dim on the way down")
walk_to({ 308, FLOOR, -44 }, 0.4, 10)
expect_equal(camera().fade, 0, "no fade downstairs")
look(30, 35, 6)
shot "7-cafe"

step "in the café too, what hangs on the wall before the camera is cut with it, and what stands by it stays whole"
walk_to({ 305, FLOOR, -44 }, 0.4, 10)
look(90, 35, 6)
expect_cut_with("Basic Wall Clock", "Ground", "WallRight")
for _, name in ipairs { "Basic Lamp", "Toe Bean Cat Tree", "Garden Planter", "Succulent Cactus" } do
    expect_whole_by(name, "Ground", "WallRight")
end
-- Cut with the wall, it was a low rim round its cushions.
expect_whole("Cute Sofa", "Ground")
expect_whole("Cute Wall Bunting", "Ground")
look(125, 38, 8)
shot "7a-cafe-from-the-west"

step "coming up, she turns into the room at once"
walk_to({ 309.8, FLOOR, -39.35 }, 0.3, 15)
climb_towards(TOP_TREADS, function(p) return p.y > UPPER - 0.05 end)
turn_camera(300)
local longest, arrived = steer_until(BESIDE_THE_BED, function(p) return p.z < -41.5 end, 2)
expect(arrived, "her to be in the room")
expect(longest <= LONGEST_CATCH, ("her not to catch on the newel, but for %.2f s"):format(longest))
walk_to({ 309.8, FLOOR, -39.35 }, 0.3, 20)
face(TOP_TREADS)
steer_to(TOP_TREADS)
wait_until("near the top", function() return player().y > UPPER - 0.3 end, 8)
steer_to(BESIDE_THE_BED)
strip("turn-at-the-top", 8, 5)
let_go()

-- The banister's solid reached a stride in from its rail, and where it leant back from the newel at the height of her
-- hands they swung out over the rail's last stretch. She climbs right beside the rail, up to the newel, her hands on
-- her side of it.
step "climbing pressed to the banister, she walks right beside its rail and her swinging hands stay on her side of it"
local RAIL_FACE, HAND = -39.95, 0.04 -- the rail's face towards the steps, and a hand's thickness
local SNUG = 0.3 -- metres from her middle to the rail's face: she is 0.24 round
start_from { hour = 10, position = { 308.5, FLOOR + 0.05, -43.5 } }
walk_to(BESIDE_FIRST_STEP, 0.15, 20)
walk_to({ ON_FIRST_STEP[1], FLOOR, ON_FIRST_STEP[3] }, 0.3, 5)
turn_camera(-60)
local furthest, nearest = -math.huge, math.huge
wait_until("she is near the top", function()
    steer_to { TOP_OF_STAIRS[1], UPPER, -40.6 }
    for _, hand in ipairs { "Player/HandL", "Player/HandR" } do furthest = math.max(furthest, -position(hand).z) end
    nearest = math.min(nearest, player().z - RAIL_FACE)
    return player().y > UPPER - 0.4
end, 8)
let_go()
shot "up-by-the-banister"
expect(-furthest > RAIL_FACE + HAND, ("her hands short of the rail, but %.2f m past its face"):format(RAIL_FACE + HAND + furthest))
expect(nearest <= SNUG, ("her right beside the rail, but her middle kept %.2f m from its face"):format(nearest))

-- Places by the stairs: metres up the flight from its foot, and across from its middle line into the room.
local FOOT, HEAD = position "Cafe/Stairs/Foot", position "Cafe/Stairs/Head"
local UP = { (HEAD.x - FOOT.x), (HEAD.z - FOOT.z) }
local RUN = math.sqrt(UP[1] ^ 2 + UP[2] ^ 2)
UP = { UP[1] / RUN, UP[2] / RUN }
local ROOM = { -UP[2], UP[1] } -- the flight's open side, on the right going up
local function by_the_stairs(along, across, y)
    return { FOOT.x + UP[1] * along + ROOM[1] * across, y, FOOT.z + UP[2] * along + ROOM[2] * across }
end
-- Holds the stick the way up the flight turned by `degrees` (towards the room for more), as a key held down.
local function push_up_turned(degrees)
    local here, turn = player(), math.rad(degrees)
    local way = { UP[1] * math.cos(turn) + ROOM[1] * math.sin(turn), UP[2] * math.cos(turn) + ROOM[2] * math.sin(turn) }
    steer_to { here.x + 10 * way[1], here.y, here.z + 10 * way[2] }
end

step "at the foot, pushed roughly towards the stairs from before or beside them, she climbs them"
for _, from in ipairs { { -0.8, 0.3 }, { -0.5, 1.4 }, { 0.3, 1.3 } } do
    for _, degrees in ipairs { -40, 0, 40 } do
        walk_to(by_the_stairs(from[1], from[2], FLOOR), 0.15, 20)
        look_towards(by_the_stairs(4, from[2], FLOOR))
        wait(0.3)
        push_up_turned(degrees)
        if from[2] > 1 and degrees == 40 then strip("onto-the-stairs-from-beside", 8, 8) end
        local climbed = try_until(function() return player().y > FLOOR + 1.5 end, 4)
        let_go()
        expect(climbed, ("her up the stairs from %.1f m before and %.1f m beside their foot, pushed %d degrees off, but at %.2f m"):format(
            -from[1], from[2], degrees, player().y - FLOOR))
        walk_to(by_the_stairs(-1.2, 0.5, FLOOR), 0.4, 15)
    end
end

step "from the room beside the stairs, holding the stick towards their middle, she is upstairs within a few seconds"
local STAIRS_MIDDLE = by_the_stairs(2.6, 0, FLOOR + 1.6)
-- Metres up the flight from its foot and into the room: beside the open steps, the rail, and the shelf under the high end.
local BESIDE = { { -1, 2.5 }, { 0.2, 1.2 }, { 0.5, 2.5 }, { 1, 3.5 }, { 1.2, 1.6 }, { 2.5, 2 }, { 3.3, 0.95 }, { 3.5, 1.8 },
    { 4.5, 1.5 }, { 5.2, 1.4 } }
for _, from in ipairs(BESIDE) do
    -- Set down there: walking there beside the stairs, she would be taken onto them.
    start_from { hour = 10, position = by_the_stairs(from[1], from[2], FLOOR + 0.05) }
    look_towards(STAIRS_MIDDLE)
    wait(0.3)
    local here = player()
    steer_to { here.x + 10 * (STAIRS_MIDDLE[1] - here.x), here.y, here.z + 10 * (STAIRS_MIDDLE[3] - here.z) }
    if from[1] == 2.5 then strip("up-from-beside-the-rail", 8, 25) end
    if from[1] == 5.2 then strip("round-the-shelf-and-up", 8, 30) end
    local up = try_until(function() return player().y > UPPER - 0.1 end, 6)
    let_go()
    expect(up, ("her upstairs from %.1f m along the stairs and %.1f m beside them, but at %.2f m"):format(from[1], from[2],
        player().y - FLOOR))
end

step "upstairs, pushed into the gallery's rail towards the stairwell, she goes round to the head and down"
for _, from in ipairs { { 1, 0 }, { 3, 40 }, { 4, -20 } } do
    walk_to(by_the_stairs(from[1], 1.3, UPPER), 0.15, 20)
    look_towards(by_the_stairs(from[1], -2, UPPER))
    wait(0.3)
    push_up_turned(-90 + from[2])
    if from[1] == 3 then strip("round-the-rail-and-down", 8, 10) end
    local down = try_until(function() return player().y < UPPER - 0.5 end, 5)
    let_go()
    expect(down, ("her down the stairs from beside the rail %.0f m along it, but at %.2f m"):format(from[1], player().y - UPPER))
    walk_to(LANDING, 0.4, 10)
end

step "walking along the gallery's rail towards the stairs, she turns into the opening at any angle within 45 degrees and goes down"
local NEWEL = position "Cafe/Stairs/Newel"
local NEWEL_ALONG = (NEWEL.x - FOOT.x) * UP[1] + (NEWEL.z - FOOT.z) * UP[2]
local function along_of(place) return (place.x - FOOT.x) * UP[1] + (place.z - FOOT.z) * UP[2] end
-- Holds the stick into the stairwell, turned by `degrees` towards the landing's end (back along the flight for less).
local function push_in_turned(degrees)
    local here, turn = player(), math.rad(degrees)
    local way = { -ROOM[1] * math.cos(turn) + UP[1] * math.sin(turn), -ROOM[2] * math.cos(turn) + UP[2] * math.sin(turn) }
    steer_to { here.x + 10 * way[1], here.y, here.z + 10 * way[2] }
end
for _, turn_at in ipairs { -0.3, 0.2, 1.0 } do -- metres past the newel
    for _, degrees in ipairs { -45, 0, 45 } do
        walk_to(by_the_stairs(NEWEL_ALONG - 2.5, 1.1, UPPER), 0.15, 20)
        local ahead = by_the_stairs(NEWEL_ALONG + 3, 1.1, UPPER)
        look_towards(ahead)
        wait(0.3)
        try_until(function()
            steer_to(ahead)
            return along_of(player()) >= NEWEL_ALONG + turn_at
        end, 5)
        if turn_at == 0.2 and degrees == -45 then
            push_in_turned(degrees)
            strip("into-the-opening-from-the-rail", 8, 6)
        end
        local down = try_until(function()
            push_in_turned(degrees)
            return player().y < UPPER - 0.5
        end, 4)
        let_go()
        expect(down, ("her down the stairs, turned %d degrees off square into the opening %.1f m past the newel, but at %.2f m"):format(
            degrees, turn_at, player().y - UPPER))
        walk_to(LANDING, 0.4, 10)
    end
end

step "in the nook behind the stairwell's far end, a push into its guard takes her out along the rail"
walk_to(by_the_stairs(-0.8, 0.1, UPPER), 0.15, 20)
look_towards(by_the_stairs(4, 0, UPPER))
tilt_camera(35)
zoom_camera(5)
wait(0.3)
push_up_turned(0)
local out = try_until(function() return flat_distance(player(), by_the_stairs(-0.8, 0, UPPER)) > 2 end, 3)
shot "10-out-of-the-nook"
let_go()
expect(out, "her out of the nook and along the rail")

step "from the lounge, she goes along the stairs and up from their foot, with nothing standing in the way"
start_from { hour = 10, position = { 304.4, FLOOR + 0.05, -41.3 } }
local BEFORE_OPEN_STEPS, SECOND_STEP = { 309, FLOOR, -40.9 }, { 308.8, FLOOR + 0.4, -39.4 }
look_towards(BEFORE_OPEN_STEPS)
wait(0.3)
local held_up, along = steer_until(BEFORE_OPEN_STEPS, function(p) return flat_distance(p, BEFORE_OPEN_STEPS) < 0.4 end, 8)
expect(along, "her along the stairs from the lounge")
expect(held_up < LONGEST_CATCH, ("her held up for %.2f s on the way from the lounge"):format(held_up))
local _, climbed = steer_until(SECOND_STEP, function(p) return p.y > FLOOR + 0.3 end, 4)
expect(climbed, ("her up the stairs from the lounge, but at %.2f m"):format(player().y - FLOOR))
shot "11-up-from-the-lounge"

step "a cat worn on her head stays in sight all the way up"
start_from { hour = 10, position = { 308, 48.58, -52 } }
local CAT = "Marmalade"
pick_up(CAT)
press "Store"
wait_until("the cat on her head", function() return player().on_head == CAT end, 3)
walk_to({ 308.5, FLOOR, -43.5 }, 0.4, 30)
walk_to({ 309.8, FLOOR, -39.35 }, 0.3, 20)
face(TOP_OF_STAIRS)
local hidden_at
wait_until("the top of the stairs", function()
    steer_to(TOP_OF_STAIRS)
    if not hidden_at and not find(CAT .. "/ginger/Mesh").shown then hidden_at = player().y - FLOOR end
    if player().y > FLOOR + 1.6 and player().y < FLOOR + 1.8 then shot "12-cat-on-her-head-halfway" end
    return player().y > UPPER - 0.05
end, 12)
let_go()
expect(not hidden_at, ("the cat on her head in sight, but gone %.2f m up"):format(hidden_at or 0))
expect_equal(player().on_head, CAT, "who is on her head at the top")

-- Upstairs at mid-morning the view swung round as she walked about: with the view left alone, short walks from the
-- bed, the middle of the room and its corners, at the rail and into the walls, never turn it.
step "walking about the bedroom with the view left alone, the view stays where the player set it"
local PRESSES = { { 0, 1, 1.2 }, { 1, 0, 1.5 }, { 0, -1, 1 }, { -1, 0, 1.5 }, { 1, 1, 1 }, { -1, -1, 1 } }
for _, start in ipairs {
    { 303.9, UPPER, -44.5 }, MIDDLE, BY_FRONT_WALL, { 310.2, UPPER, -47.9 }, { 302.6, UPPER, -47.9 }, { 307.5, UPPER, -41.6 },
} do
    for _, yaw in ipairs { 0, 90, 180, 270 } do
        start_from { hour = 10.5, position = start }
        turn_camera(yaw)
        wait(1)
        for _, press in ipairs(PRESSES) do
            if player().y < UPPER - 0.05 then break end -- taken down the stairs, where climbing back turns it
            local before = camera().yaw
            move(press[1], press[2])
            wait(press[3])
            let_go()
            wait(0.7)
            local me = player()
            expect_near((camera().yaw - before + 540) % 360 - 180, 0, 2,
                ("the view's turn walking (%d, %d) from %.1f, %.1f with it at %d"):format(press[1], press[2], me.x, me.z, yaw))
        end
    end
end
