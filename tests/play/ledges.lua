-- Kerbs and ledges: a doorstep is walked up without a jump, neither it nor a floor's thin lip throws the player, and the
-- kitchen's counter is no ledge she climbs at full size.

local BEFORE_DOOR, ON_STEP = { 285, 48.5, -57.6 }, { 285, 48.5, -55.8 }
local STEP_HEIGHT = 0.16

local jumps = 0
local function watch(seconds)
    local highest, fastest, previous = -math.huge, 0, player()
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        local now = player()
        highest = math.max(highest, now.y)
        fastest = math.max(fastest, flat_distance(now, previous) * FRAMES_PER_SECOND)
        if not now.grounded then jumps = jumps + 1 end
        previous = now
    end
    return highest, fastest
end

step "walk up the cottage's doorstep"
start_from { position = BEFORE_DOOR, hour = 10 }
zoom_camera(4)
face(ON_STEP)
local ground = player().y
steer_to(ON_STEP)
local highest, fastest = watch(1.2)
let_go()
wait(0.5)
expect_near(player().y - ground, STEP_HEIGHT, 0.02, "the height of the step")
expect(highest < ground + STEP_HEIGHT + 0.02, "no hop onto the step")
expect(fastest < 3.2, "no dash onto the step")
expect_equal(jumps, 0, "frames off the ground")
walk_to(BEFORE_DOOR)
face(ON_STEP)
turn_camera(player().yaw + 100)
steer_to(ON_STEP)
strip("doorstep", 6, 5)
let_go()

step "walk along its edge, half over it"
walk_to({ 284.4, 48.66, -55.95 }, 0.1)
face { 290, 48.66, -55.95 }
steer_to { 290, 48.66, -55.95 }
highest, fastest = watch(0.4)
expect(highest < ground + STEP_HEIGHT + 0.02, "no hop along the edge")
expect(fastest < 3.2, "no dash along the edge")
watch(1)
let_go()

step "step over the café's thin lip and back"
for _, place in ipairs { { 308, 48.5, -52 }, { 308, 48.5, -47 }, { 308, 48.5, -52 } } do
    face(place)
    local from = player().y
    steer_to(place)
    highest, fastest = watch(1.2)
    let_go()
    expect(highest < math.max(from, player().y) + 0.03, "no hop over the lip")
    expect(fastest < 3.2, "no dash over the lip")
end

-- The kitchen's counter is stood on only small, through the cookbook: at full size, with a cat in her arms, walking,
-- running or jumping at it, from its front or from beside the book's stand, she stays on the floor at its edge.
step "with a cat in her arms, she never gets onto the kitchen counter"
local FLOOR = 48.55
local COUNTER = { front = 312.45, back = 313.75, south = -41.85, north = -38.65, top = 49.5 }
local REACH = 0.3 -- metres from her middle to the counter's face, where she stops against it
local function on_the_counter(p)
    return p.x > COUNTER.front and p.z > COUNTER.south and p.z < COUNTER.north and p.y > COUNTER.top - 0.1
end
start_from { hour = 10, position = { 308, 48.58, -52 } }
pick_up "Marmalade"
walk_to({ 308.5, FLOOR, -43.5 }, 0.4, 30)
zoom_camera(4)
-- From before its front, and from the nook between its end and the book's stand, heading into the wall.
for _, run in ipairs {
    { from = { 311.2, FLOOR, -39.3 }, to = { 320, FLOOR, -39.3 } },
    { from = { 311.2, FLOOR, -41.4 }, to = { 320, FLOOR, -41.4 } },
    { from = { 312.4, FLOOR, -42.3 }, to = { 320, FLOOR, -41.6 } },
} do
    for _, way in ipairs { "walk", "run", "jump" } do
        walk_to(run.from, 0.2, 20)
        face(run.to)
        if way == "run" then press "Speed" end
        local up = false
        for frame = 1, 2.5 * FRAMES_PER_SECOND do
            steer_to(run.to)
            if way == "jump" and frame % 20 == 10 then press "Jump" end
            frames(1)
            up = up or on_the_counter(player())
        end
        let_go()
        if way == "run" then press "Speed" end
        wait(0.5)
        local at = player()
        expect(not up, ("her on the floor, %s at the counter from %.1f, %.1f"):format(way, run.from[1], run.from[3]))
        expect_near(at.y, FLOOR, 0.05, "her height at the counter")
        if at.z > COUNTER.south then
            expect(COUNTER.front - at.x < REACH, ("her at the counter's edge, but %.2f m off"):format(COUNTER.front - at.x))
        end
    end
end
expect_equal(player().holding, "Marmalade", "whom she carries")
shot "at-the-counter"
