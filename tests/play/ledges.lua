-- Kerbs and ledges: a doorstep is walked up without a jump, and neither it nor a floor's thin lip throws the player.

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
