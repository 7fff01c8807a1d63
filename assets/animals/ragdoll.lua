-- The ragdoll's moods, and the force animations of the same names.
--
-- A preset sets every muscle's `mapping` (how much the bone shows), `pin` (the pull to the animated place), `muscle`
-- (the joint's own effort) and `damper`, each 0..1, and its `gravity`, `drag`, `kinematic` and `freeze_rotation`.
-- Its rows overrule that for some groups of muscles.

local function firm(row)
    row.pin, row.muscle, row.gravity = 1, 1, false
    return row
end

local presets = {
    -- The legs and hips are left to the animation, so that paws never slide.
    Default = { duration = .2, pin = .8, muscle = 1,
        { "Hips", "Arm", "Leg", mapping = 0 },
        { "Spine", mapping = .3 },
        { "Tail", pin = .5, muscle = .5 },
    },
    Freeze = { duration = .05, mapping = 0, kinematic = true },
    Pickup = { duration = .3, springs = true, gravity = true, pin = 0, muscle = .02, drag = 1.2,
        { "Spine", pin = 1, muscle = .03, gravity = false },
        { "Head", muscle = .4 },
        { "Arm", muscle = .12 },
        { "Tail", muscle = .04 },
    },
    Stored = { duration = .3, springs = true, gravity = true, pin = 0, muscle = .22, drag = 2,
        firm { "Hips", "Spine" },
        { "Head", muscle = .6 },
        { "Tail", muscle = .05 },
    },
    Flop = { duration = .4, springs = true, gravity = true, pin = 0, muscle = .05, drag = 1.2,
        { "Spine", pin = .8, muscle = .2, gravity = false },
        { "Hips", pin = .4 },
        { "Head", muscle = .22 },
    },
    Play = { duration = .3, springs = true, pin = .6, muscle = .6, { "Head", "Arm", pin = .15, muscle = .25 }, { "Leg", mapping = 0 } },
    Wiggle = { duration = .2, springs = true, gravity = true, pin = .1, muscle = .1, drag = 1, { "Spine", pin = .7 } },
    HindLegs = { duration = .5, springs = true, pin = .1, muscle = .3, drag = 4, { "Hips", pin = .6 }, firm { "Leg" } },
    -- Stands in for Default while a potion keeps the animal in the air.
    Float = { duration = .6, springs = true, pin = 0, muscle = .15, drag = 2.5, firm { "Hips", "Spine" }, { "Head", muscle = .6 } },
    TugOfWar = { duration = .3, springs = true, pin = .45, muscle = .5, { "Head", pin = 0, muscle = .3 }, { "Spine", pin = .25 } },
}

-- A row pushes its body parts by `force`, `torque`, `to_target` and `spring_to_target`, and bends their joints to
-- `joint_angle`, all times its `curve`, which repeats `rate` times a second.
local steady = { { 0, 1 }, { 1, 1 } }
local to_and_fro = { { 0, -1 }, { .5, 1 }, { 1, -1 } }
local now_and_then = { { 0, 0 }, { .8, 0 }, { .85, 1 }, { .9, 0 }, { .95, 1 }, { 1, 0 } }
local swipe = { { 0, 0 }, { .5, 0 }, { .7, 1 }, { 1, 0 } }

local animations = {
    Pickup = {
        { "ThighL", curve = now_and_then, rate = .31, torque = { -.22, 0, 0 } },
        { "ThighR", curve = now_and_then, rate = .23, torque = { -.22, 0, 0 } },
        { "Tail", curve = to_and_fro, rate = .6, torque = { 0, 0, .04 } },
    },
    Play = {
        { "UpperArmL", curve = swipe, rate = 1.3, to_target = 900 },
        { "UpperArmR", curve = swipe, rate = 1.7, to_target = 900 },
        { "Head", curve = steady, to_target = 400 },
    },
    HindLegs = {
        { "Spine", "Head", curve = steady, force = { 0, 45, 0 } },
        { "UpperArmL", "UpperArmR", curve = swipe, rate = 1.5, joint_spring = 3, joint_angle = { -.6, 0, 0 } },
    },
    Float = {
        { "UpperArmL", "ThighR", curve = to_and_fro, rate = 1.1, joint_spring = 2, joint_angle = { .4, 0, 0 } },
        { "UpperArmR", "ThighL", curve = to_and_fro, rate = 1.1, joint_spring = 2, joint_angle = { -.4, 0, 0 } },
        { "Tail", curve = to_and_fro, rate = .5, torque = { 0, 0, .05 } },
    },
    TugOfWar = {
        { "Hips", curve = swipe, rate = 1.6, to_target = -2500 },
        { "Head", curve = to_and_fro, rate = 3, torque = { 0, .5, 0 } },
    },
}

return { presets = presets, animations = animations }
