-- Every human clip, on the bare skeleton.
local rig = require "models/lib/human/rig"
local pose = require "models/lib/human/pose"
local gait = require "models/lib/human/gait"

local clips = {}
local function add(made) clips[#clips + 1] = made end

-- Standing

-- Two breaths and one slow shift of weight to a turn of `angle`.
local function breathing(angle, changes)
    local breath, sway = sin(2 * angle), sin(angle)
    return with({
        hips = { .012 * sway, -.004 + .002 * breath, 0 }, pelvis = { 0, 2 * sway, 2 * sway },
        spine = { -1.5 * breath, 0, -3 * sway }, head = { 1.5 * sin(2 * angle - 60), 4 * sin(angle + 70),
            3.5 * sin(angle - 40) },
        hand = { .28 + .008 * breath, .608 + .004 * breath, .03 }, shrug = 2 * breath,
    }, changes)
end

local ON_HIP = { .165, .7, .03 }

add(pose.clip("Idle Arm", 4.4, function(_, a) return breathing(a) end))
add(pose.clip("Idle Shy", 4.4, function(_, a)
    return breathing(a, {
        hand = { .055, .7, .19 }, elbow = { 1, -.3, -.3 }, wrist = { 0, 0, -10 }, toe = { 0, -14, 0 },
        knee = { -.25, 0, 1 },
        spine = { 3, 11 * sin(a), 0 }, head = { 5, -7 * sin(a), 7 + 3 * sin(a) },
    })
end))
add(pose.clip("Idle Proud", 3.2, function(_, a)
    return breathing(a, {
        hand = ON_HIP, elbow = { 1, 0, -.4 }, wrist = { 0, 0, 40 }, foot = { .11, .07, 0 }, toe = { 0, 16, 0 },
        hips = { .02 * sin(a), -.012 + .006 * cos(4 * a), 0 }, spine = { -7, 0, -4 * sin(a) },
    })
end))

for name, side in pairs { Left = -1, Right = 1 } do
    add(pose.clip("Turn " .. name, .5, function(_, a)
        return {
            hips = { .012 * sin(a), -.018, 0 }, spine = { 0, 16 * side, 0 }, head = { 0, 22 * side, 0 },
            footL = { .07, .07 + .07 * max(0, sin(a)), 0 }, footR = { .07, .07 + .07 * max(0, -sin(a)), 0 },
        }
    end))
end

-- Walking and running

local function pumping(reach)
    return function(swing) return { .215 - .035 * swing, .75 + .06 * swing + .02 * swing ^ 2, .06 + reach * swing },
    { .4, -.5, -1 } end
end

local RUN = { speed = 2.3, length = .66, duty = .28, lift = .17, lean = 9, sink = .036, bob = -.026,
    arm = pumping(.16) }

add(gait("Walk", {
    speed = 1, length = .76, duty = .54, lift = .075, lean = 2, sink = .026, bob = .015, push = 28, kick = 6,
    overshoot = .35, early = .8,
    twist = 6, sway = .012, arm = function(swing) return { .28, .612 + .025 * swing ^ 2, .02 + .12 * swing } end,
}))
-- The hands swing fore and aft at her sides, elbows bent back; held out wider, the arms read as a T from behind.
add(gait("SillyRun", with(RUN, {
    tilt = 4, wrist = { 0, 0, 10 },
    arm = function(swing) return { .21 - .015 * swing, .7 + .06 * swing + .03 * swing ^ 2, .05 + .17 * swing },
    { .15, -.7, -1 } end,
})))
add(gait("Run Sporty", with(RUN, { lean = 13, lift = .2, twist = 12, wrist = { 0, 0, -10 } })))
add(gait("Run Aeroplane", with(RUN, {
    lean = 18, twist = 4, tilt = 5,
    arm = function(swing) return { .44, .86 + .05 * swing, -.12 }, { 0, -1, -.5 } end,
})))
add(gait("Run Left", with(RUN, { bank = -11 })))
add(gait("Run Right", with(RUN, { bank = 11 })))
add(gait("Sprint", with(RUN, { speed = 3.6, length = .54, duty = .23, lift = .23, lean = 20, sink = .052, twist = 12,
    overshoot = 1.3, push = 40, arm = pumping(.2) })))

-- In the air and the water

local ARMS_UP = { hand = { .35, 1.15, .13 }, elbow = { 1, -.6, -.3 }, shrug = 14 }
local LEAP = with(ARMS_UP, { hand = { .4, 1.05, .05 }, spine = { -6, 0, 0 }, head = { -8, 0, 0 },
    foot = { .07, .15, -.07 }, toe = { 45, 0, 0 } })
local KNEE_UP, TRAILING = { .07, .32, .1 }, { .07, .2, -.24 }
local CROUCH = {
    hips = { 0, -.27, -.08 }, pelvis = { 16, 0, 0 }, spine = { 16, 0, 0 }, head = { -12, 0, 0 },
    hand = { .16, .72, .24 }, foot = { .09, .07, 0 }, knee = { .2, .3, 1 },
}

add(pose.clip("Jump", 1, function() return LEAP end))
add(pose.clip("Jump Left", 1, function() return with(LEAP,
    { footL = KNEE_UP, toeL = { 20, 0, 0 }, footR = TRAILING }) end))
add(pose.clip("Jump Right", 1, function() return with(LEAP,
    { footR = KNEE_UP, toeR = { 20, 0, 0 }, footL = TRAILING }) end))
add(pose.clip("Fall", .6, function(_, a)
    return with(ARMS_UP, {
        hand = { .41, 1.08 + .04 * sin(2 * a), .03 }, spine = { 6, 0, 0 }, head = { 8, 0, 0 }, toe = { 22, 0, 0 },
        footL = { .09, .16 + .035 * sin(a), .06 * cos(a) }, footR = { .09, .16 - .035 * sin(a), -.06 * cos(a) },
    })
end))
add(pose.once("Land", { { 0, pose.mix({}, CROUCH, .2) }, { .09,
    with(pose.mix({}, CROUCH, .45), { handL = { .36, .74, .1 }, handR = { .36, .74, .1 } }) }, { .36, {} } }))
add(pose.clip("Glide", 1.6, function(_, a)
    return {
        pelvis = { 16, 0, 4 * sin(a) }, head = { -14, 0, -3 * sin(a) }, hand = { .46, .97 + .03 * sin(2 * a), 0 },
        elbow = { 0, -1, -.4 }, shrug = 8,
        afloat = 1, toe = { 45, 0, 0 }, footL = { .07, .14, -.1 + .07 * sin(a) },
        footR = { .07, .14, -.1 - .07 * sin(a) },
    }
end))
add(pose.clip("Tread Water", 1.6, function(_, a)
    return {
        hips = { 0, .015 * sin(2 * a), 0 }, pelvis = { 8, 0, 0 }, head = { -10, 0, 3 * sin(a) }, toe = { 35, 0, 0 },
        hand = { .32 + .07 * sin(2 * a), .84, .16 + .06 * cos(2 * a) }, elbow = { .5, -.6, -1 },
        footL = { .09, .2 + .07 * sin(a), .09 * cos(a) }, footR = { .09, .2 - .07 * sin(a), -.09 * cos(a) },
    }
end))
add(pose.clip("Swim", 1.1, function(_, a)
    local function paddle(angle) return { .2 + .04 * sin(angle), .95 + .1 * cos(angle), .2 + .08 * sin(angle) } end
    local function kick(angle) return { .07, .11, -.06 + .12 * sin(angle) } end
    return {
        hips = { 0, .1 + .012 * sin(2 * a), -.15 }, pelvis = { 62, 0, 0 }, spine = { -18, 7 * sin(a), 0 },
        head = { -44, -5 * sin(a), 0 },
        handL = paddle(a), handR = paddle(a + 180), elbow = { 1, -.6, 0 },
        afloat = 1, footL = kick(2 * a), footR = kick(2 * a + 180), toe = { 55, 0, 0 },
    }
end))

-- Sitting, lying and riding

local function seated(a, changes)
    return breathing(a, with({
        hips = { 0, -.115, 0 }, pelvis = { -6, 0, 0 }, spine = { 6 - 1.5 * sin(2 * a), 0, 0 }, knee = { 0, 1, 1 },
        toe = { 12, 0, 0 },
        hand = { .12, .73, .2 }, elbow = { 1, -.3, -.6 },
        footL = { .06, .235, .29 + .07 * sin(3 * a) }, footR = { .06, .235, .29 - .07 * sin(3 * a) },
    }, changes))
end

add(pose.clip("SitDown", 4.8, function(_, a) return seated(a) end))
add(pose.clip("OnsenSit", 5, function(_, a)
    return seated(a, {
        hips = { 0, -.52, 0 }, pelvis = { -16, 0, 0 }, head = { -2, 0, 6 * sin(a) }, hand = { .27, .62, -.08 },
        footL = { .09, .06, .52 }, footR = { .09, .06, .52 }, toe = { -60, 0, 10 * sin(2 * a) },
    })
end))
for s, side in pairs { L = -1, R = 1 } do
    add(pose.clip("LieDown" .. s, 4, function(_, a)
        return {
            hips = { 0, -.53, .1 }, pelvis = { -86, 0, 0 }, spine = { 7 + 1.5 * sin(a), 0, 0 },
            head = { 30, 8 * side, 0 },
            hand = { .08, .76, .15 + .006 * sin(a) }, elbow = { 1, -.4, -.2 }, afloat = 1, foot = { .07, .085, -.06 },
            toe = { 25, 12, 0 },
        }
    end))
end
add(pose.clip("Ride", 1.2, function(_, a)
    return seated(0, {
        spine = { 12 + 3 * sin(2 * a), 0, 0 }, head = { -8 - 2 * sin(2 * a), 0, 2 * sin(a) }, hand = { .1, .76, .27 },
        footL = { .25, .2, .1 }, footR = { .25, .2, .1 }, knee = { .8, .4, 1 }, toe = { 15, 25, 0 },
    })
end))

-- Balancing on something that rolls: small steps on the spot, arms wide.
for name, step in pairs { Balance = 0, ["Balance Forward"] = 1, ["Balance Back"] = -1 } do
    add(pose.clip(name, step == 0 and 1.8 or .55, function(_, a)
        local function foot(angle) return { .075, .07 + .09 * abs(step) * max(0, -sin(angle)),
            .12 * step * cos(angle) } end
        return {
            hips = { 0, -.045, 0 }, spine = { 6 + 6 * step, 0, 6 * sin(a) }, head = { 6, 0, -5 * sin(a) },
            elbow = { 0, -1, -.5 },
            handL = { .44, .89 + .06 * sin(a), .04 }, handR = { .44, .89 - .06 * sin(a), .04 }, footR = foot(a),
            footL = foot(a + 180),
        }
    end))
end

-- Carrying and handling

local HOLDING = { hand = { .13, .8, .27 }, elbow = { .7, -1, -.3 }, wrist = { 0, 0, 0 } }
local OVERHEAD = { hand = { .28, 1.25, .15 }, elbow = { 1, 0, .2 }, shrug = 14 }

add(pose.clip("Carry Front", 4, function(_, a) return breathing(a, HOLDING) end))
add(pose.clip("Carry Overhead", 4, function(_, a) return breathing(a, OVERHEAD) end))
add(pose.clip("Pour", 1.2, function(_, a) return with(OVERHEAD,
    { hand = { .24, 1.12 + .015 * sin(2 * a), .25 }, spine = { 10, 0, 0 } }) end))
add(pose.once("Throw", {
    { 0, {} },
    { .16, { handR = { .33, 1.12, -.14 }, elbowR = { 1, -.3, 0 }, handL = { .2, .85, .25 }, spine = { -10, 30, 0 },
        head = { 0, -26, 0 } } },
    { .3, { handR = { .14, .98, .33 }, elbowR = { 1, -.5, 0 }, hips = { 0, -.04, .03 }, spine = { 18, -26, 0 },
        head = { -14, 22, 0 } } },
    { .45, { handR = { .1, .72, .26 }, hips = { 0, -.03, .02 }, spine = { 14, -20, 0 }, head = { -12, 18, 0 } } },
    { .75, {} },
}))
add(pose.clip("Crouch", 3, function(_, a) return with(CROUCH, { head = { -6, 0, 6 * sin(a) } }) end))
add(pose.clip("Pet", 1.3, function(_, a)
    return with(CROUCH, { handR = { .1 + .08 * sin(a), .84 + .015 * cos(a), .32 }, head = { -4, 0, 8 + 3 * sin(a) } })
end))
local SIP = { handR = { .05, .97, .25 }, elbowR = { 1, -.7, 0 }, handL = ON_HIP, elbowL = { 1, 0, -.4 },
    head = { -6, 0, 0 } }
local GULP = with(SIP, { handR = { .05, 1.08, .25 }, head = { -22, 0, 0 }, spine = { -10, 0, 0 } })
add(pose.cycle("Drink", { { 0, {} }, { .4, SIP }, { .75, GULP }, { .95, pose.mix(SIP, GULP, .7) }, { 1.2, GULP },
    { 1.5, SIP }, { 1.9, {} } }))
add(pose.clip("Work", 1.4, function(_, a)
    return breathing(a, { handL = { .12, .8, .26 }, handR = { .06 + .05 * sin(2 * a), .86, .26 + .05 * cos(2 * a) },
        elbow = { 1, -.6, -.3 }, head = { 14, 0, 3 * sin(a) } })
end))
add(pose.clip("Strum", 1.6, function(_, a)
    return breathing(a, { handL = { .3, .88, .2 }, handR = { .04, .75 + .04 * sin(4 * a), .2 },
        elbow = { .6, -1, -.3 }, head = { 6 + 4 * sin(4 * a), -10, 6 * sin(a) } })
end))

local ROD = { handL = { .02, .76, .22 }, handR = { .04, .82, .29 }, elbow = { 1, -1, -.3 }, foot = { .09, .07, 0 } }
local ROD_BACK = with(ROD, { handL = { -.08, .92, .2 }, handR = { .24, 1.06, .14 }, spine = { -14, 24, 0 },
    head = { 6, -20, 0 } })
local ROD_OUT = with(ROD, { hips = { 0, -.03, -.02 }, spine = { 14, 0, 0 }, head = { -4, 0, 0 } })
add(pose.clip("FishIdle", 3, function(_, a) return breathing(a, ROD) end))
add(pose.once("FishCast", { { 0, ROD }, { .35, ROD_BACK }, { .55, with(ROD_OUT, { spine = { 24, -8, 0 } }) },
    { .9, ROD_OUT } }))
add(pose.clip("FishLoop", 3, function(_, a) return breathing(a, ROD_OUT) end))
add(pose.once("FishPullStart", { { 0, ROD_OUT }, { .22, ROD_BACK }, { .5, ROD_BACK }, { .9, ROD } }))

local LUNGE = { hips = { 0, -.09, 0 }, footL = { .11, .07, -.14 }, footR = { .11, .07, .14 }, handL = { .15, .7, .08 },
    elbow = { 1, -.5, -.3 } }
local DRAWING = with(LUNGE, { handR = { -.06, .74, .17 }, spine = { 16, -30, 0 }, head = { -12, 28, 0 } })
local STRUCK = with(LUNGE, { handR = { .44, .98, .1 }, spine = { 10, 32, 0 }, head = { -8, -30, 0 } })
add(pose.once("Sword_Ready", { { 0, {} }, { .5, DRAWING }, { .8, DRAWING } }))
add(pose.once("Sword_Strike", { { 0, DRAWING }, { .08, with(LUNGE, { handR = { .12, .88, .34 } }) }, { .16, STRUCK },
    { .6, STRUCK } }))
add(pose.once("Sword_Sheath", { { 0, STRUCK }, { .6, DRAWING }, { .8, DRAWING }, { 1.2, {} } }))

-- Gestures and dances

add(pose.clip("Wave", 1.5, function(_, a)
    return breathing(a, {
        handR = { .33 + .05 * sin(3 * a), 1.12 - .02 * sin(3 * a), .18 }, elbowR = { .6, -1, 0 },
        wristR = { 0, 0, -22 * sin(3 * a - 40) }, shrugR = 14,
        spine = { 0, 0, 7 }, head = { -3, 0, 8 + 2 * sin(3 * a) },
    })
end))
add(pose.clip("Talk", 3.2, function(_, a)
    local function gesture(angle) return { .25 + .05 * sin(angle), .76 + .07 * sin(angle) + .015 * sin(5 * a),
        .17 + .04 * cos(angle) } end
    return breathing(a, { handL = gesture(a + 150), handR = gesture(2 * a), elbow = { .3, -1, -.5 },
        head = { 4 * sin(5 * a), 5 * sin(a), 5 * sin(2 * a) } })
end))
add(pose.clip("HandsOut", 3, function(_, a)
    return breathing(a, { hand = { .33, .8 + .012 * sin(2 * a), .2 }, elbow = { 0, -1, -.4 }, wrist = { 0, 0, 30 },
        head = { 0, 0, 8 * sin(a) } })
end))
add(pose.clip("Cheer", 1.4, function(_, a)
    local function fist(angle) return { .33, 1.11 + .08 * sin(angle), .17 } end
    return with(ARMS_UP, { handL = fist(2 * a), handR = fist(2 * a + 180), hips = { 0, -.03 + .022 * cos(4 * a), 0 },
        spine = { -4, 0, 6 * sin(2 * a) }, head = { -8, 0, 0 } })
end))
local DIP = pose.mix({}, CROUCH, .4)
local ALOFT = with(ARMS_UP, { hips = { 0, .24, 0 }, foot = { .1, .47, -.2 }, toe = { 70, 0, 0 }, spine = { -10, 0, 0 },
    head = { -10, 0, 6 } })
add(pose.cycle("HappyJump", { { 0, {} }, { .18, DIP }, { .44, ALOFT }, { .7, DIP }, { 1, {} } }))
local STARTLED = { hips = { 0, -.02, -.04 }, spine = { -14, 0, 0 }, head = { -4, 0, 0 }, hand = { .22, 1, .2 },
    elbow = { .5, -1, 0 }, shrug = 14 }
add(pose.cycle("Surprised", { { 0, {} }, { .12, with(STARTLED, { hips = { 0, .07, -.04 }, foot = { .1, .18, 0 } }) },
    { .3, STARTLED }, { .9, STARTLED }, { 1.25, {} } }))

add(pose.clip("Dance", 4, function(_, a)
    local beat = sin(4 * a)
    return {
        hips = { .05 * beat, -.045 + .02 * cos(8 * a), 0 }, pelvis = { 0, 12 * beat, 8 * beat },
        spine = { 0, 0, -16 * beat }, head = { 0, 0, 12 * sin(4 * a - 60) },
        handL = { .33, .98 - .17 * beat, .14 }, handR = { .33, .98 + .17 * beat, .14 }, elbow = { .5, -1, -.2 },
        footL = { .11, .07 + .06 * max(0, beat), 0 }, footR = { .11, .07 + .06 * max(0, -beat), 0 },
    }
end))
add(pose.clip("TwirlDance", 4, function(_, a)
    local spin = 720 * smoothstep(20, 340, a)
    return with(ARMS_UP, {
        hips = { 0, .02, 0 }, pelvis = { 0, spin, 0 }, spine = { -5, 0, 8 * sin(2 * a) }, head = { -6, 0, 8 },
        handL = { .45, .9, 0 },
        afloat = 1, footL = { .03, .07, 0 }, footR = { .05, .26, -.08 }, kneeR = { 1, 0, .6 }, toe = { 25, 10, 0 },
    })
end))
local function robot(twist, left, right, sink)
    local function arm(up) return { .3, .912 + .17 * up, .17 * (1 - abs(up)) } end
    return { hips = { 0, -sink, 0 }, spine = { 0, twist, 0 }, head = { 0, -twist * 1.5, 0 }, handL = arm(left),
        handR = arm(right), elbow = { 1, 0, -.3 }, wrist = { 0, 0, 0 }, foot = { .11, .07, 0 } }
end
local steps = { robot(0, 0, 0, .02), robot(25, 1, -1, .06), robot(-25, -1, 1, .02), robot(25, 1, -1, .06),
    robot(0, -1, -1, .12), robot(0, 1, 1, .02), robot(-30, 0, 1, .06), robot(30, 1, 0, .06) }
local beats = {}
for i = 0, #steps do
    beats[#beats + 1] = { i * .5, pick(steps, i + 1) }
    if i < #steps then beats[#beats + 1] = { i * .5 + .36, pick(steps, i + 1) } end
end
add(pose.cycle("RobotDance", beats))

table.sort(clips, function(a, b) return a.name < b.name end)
model "motion" { skeleton = rig.bones, clips = clips }
