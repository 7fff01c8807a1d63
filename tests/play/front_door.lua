-- The café's front door only ever turns about its hinge, however she comes through it, and swings shut behind her.

local DOOR = "Cafe Door/Door"
local OUTSIDE, DOORWAY, INSIDE = { 308, 48.5, -52.5 }, { 308, 48.5, -48.2 }, { 308, 48.5, -44.5 }
local HINGE_TO_MIDDLE = 0.85 -- metres: half the door's width
local SHUT_WITHIN = 4 -- seconds
local BIG_CAT = "Wisteria"

local function big_cat_at(x, z)
    return { ["Animal " .. BIG_CAT] = { team = 0, size = 2, hasBeenMet = true, position = { x = x, y = 48.6, z = z } } }
end

local function opening()
    local door, hinge = find(DOOR), find "Cafe Door"
    return math.abs((door.yaw - hinge.yaw + 540) % 360 - 180)
end

-- Upright, its middle where the hinge holds it, and swung no further than the hinge lets it.
local function expect_on_hinge(what)
    local door, hinge = find(DOOR), find "Cafe Door"
    local middle = { hinge.x, hinge.y + 0.75, hinge.z }
    expect(door.up.y > 0.999, ("the door upright %s, but it leans %.1f degrees"):format(what,
        math.deg(math.acos(math.min(1, door.up.y)))))
    expect_near(distance(door, middle), HINGE_TO_MIDDLE, 0.02, "the door's middle from its hinge " .. what)
    expect(opening() < 101, ("the door within its swing %s, but it stands %.0f degrees open"):format(what, opening()))
end

-- Runs that long, every frame holding the door to its hinge; tells how far it swung open.
local function watch_door(what, seconds)
    local widest = 0
    for _ = 1, math.ceil(seconds * FRAMES_PER_SECOND) do
        frames(1)
        expect_on_hinge(what)
        widest = math.max(widest, opening())
    end
    return widest
end

local function expect_shuts(what)
    wait_until("the door to swing shut " .. what, function()
        expect_on_hinge(what)
        return opening() < 3
    end, SHUT_WITHIN)
end

local function through(from, to, what, sprint)
    walk_to(from, 0.3)
    look_towards(to)
    if sprint then hold "Speed" end
    steer_to(to)
    expect(watch_door(what, 2.5) > 45, "the door to swing open " .. what)
    let_go()
    if sprint then release "Speed" end
    expect_shuts(what)
end

step "walked and sprinted through, both ways and at a slant"
start_from { hour = 10, position = OUTSIDE }
expect_on_hinge "at the start"
through(OUTSIDE, INSIDE, "walking in")
through(INSIDE, OUTSIDE, "walking out")
through(OUTSIDE, INSIDE, "sprinting in", true)
through(INSIDE, OUTSIDE, "sprinting out", true)
through({ 309.2, 48.5, -52.5 }, { 307, 48.5, -44.5 }, "sprinting in at a slant", true)
through({ 307, 48.5, -44.5 }, { 309.4, 48.5, -52.5 }, "sprinting out at a slant", true)

step "walking out, the door swings about its hinge"
walk_to(INSIDE, 0.3)
turn_camera(180)
look_towards(OUTSIDE)
steer_to(OUTSIDE)
wait(0.9)
strip("walk-out", 8, 6)
wait_until("her out on the doorstep", function()
    expect_on_hinge "as she walks out"
    return player().z < OUTSIDE[3] + 0.5
end, 3)
let_go()
expect_shuts "once she is out"
-- Cut down with the wall behind her, it stands capped as the wall does, not as a hollow plank.
local lid, cap = find(DOOR .. "/Lid"), find "WallFront/Lid"
expect(lid.active and lid.shown, "a lid on the cut-down door")
expect_near(lid.y, cap.y, 0.01, "the door's lid's height, at the wall's cut")
turn_camera(0)
wait(0.5)
shot "shut-behind-her"

step "ridden through"
start_from { hour = 10, position = { 308, 48.58, -54 }, records = big_cat_at(309.5, -54) }
get_on(BIG_CAT)
look_towards(INSIDE)
steer_to(INSIDE)
watch_door("under a rider", 3)
let_go()
get_off()
expect_shuts "after the ride"

step "a big cat thrown at it"
start_from { hour = 10, position = { 308, 48.58, -51.5 }, records = big_cat_at(309.5, -51.5) }
pick_up(BIG_CAT)
face(INSIDE)
wait(0.5)
press "Grab"
watch_door("with a cat thrown at it", 3)
-- It may come down in the doorway and sit there, holding the door open, until it is carried off.
pick_up(BIG_CAT)
walk_to(OUTSIDE, 0.4)
expect_shuts "once the cat is carried off"

step "left standing open on her, and come back to"
start_from { hour = 10, position = OUTSIDE }
walk_to(DOORWAY, 0.1)
expect(watch_door("while she stands in the doorway", 2) > 15, "the door to stand open on her in the doorway")
-- Seen over the cut-down wall, the stump of a leaf standing open was a slab lying across the step.
expect(not find(DOOR .. "/Lid").active or not find(DOOR .. "/Lid").shown, "no lid on the door standing open")
expect(not find(DOOR .. "/cafe_door").shown, "no stump of the door standing open across the doorstep")
shot "open-over-the-cut-wall"
walk_to({ 308, 48.5, -72 }, 0.6, 40)
expect_on_hinge "with her away in the square"
expect(opening() < 3, "the door shut while she is away")
walk_to(OUTSIDE, 0.4, 40)
through(OUTSIDE, INSIDE, "on coming back")

-- Standing open in the wall cut down as the camera followed her in, the leaf was not drawn, yet it counted as hiding
-- her: as the wall stood again behind the turning view, it showed as a ghost of itself against it.
step "walked in behind her, the open door is solid once the wall stands again"
start_from { hour = 14, position = { 308, 48.5, -53 } }
wait(1.5)
look_towards(INSIDE)
steer_to { 308, 48.5, -46 }
wait(1.4)
turn_camera(-80)
steer_to { 307, 48.5, -44 }
local least = 1
for _ = 1, 18 do
    frames(1)
    least = math.min(least, find(DOOR).opacity)
end
let_go()
expect(least == 1, ("the open door solid as the wall stands again, not %.2f opaque"):format(least))
shot "open-door-solid-inside"

step "saved and continued with the door standing open"
walk_to(DOORWAY, 0.1)
expect(watch_door("before saving", 1) > 15, "the door to stand open on her as the game is saved")
save_and_restart()
expect_on_hinge "after continuing"
through(INSIDE, OUTSIDE, "after continuing")
