-- The clips that every animal has. They are worked out from its skeleton, so that any build plants its feet.
local face = require "models/lib/animal/face"

local motion = {}

local LEGS = {
    { top = "UpperArmL", middle = "ForeArmL", paw = "HandL", side = -1, front = true },
    { top = "UpperArmR", middle = "ForeArmR", paw = "HandR", side = 1, front = true },
    { top = "ThighL", middle = "CalfL", paw = "FootL", side = -1 },
    { top = "ThighR", middle = "CalfR", paw = "FootR", side = 1 },
}
motion.legs = LEGS

local function wave(phase, cycles, lag) return sin(360 * (phase * (cycles or 1) - (lag or 0))) end
motion.wave = wave

-- 1 in the middle of the stretch from `from` to `to`, 0 outside it.
local function pulse(t, from, to) return sin(180 * clamp((t - from) / (to - from))) ^ 2 end
motion.pulse = pulse

-- Stands a paw `offset` from where it rests. What the leg cannot reach, the shoulder gives.
function motion.plant(p, leg, offset, pitch)
    local top, middle, paw = p.skeleton[leg.top], p.skeleton[leg.middle], p.skeleton[leg.paw]
    local target = paw.at + (offset or vec())
    local line = target - p:world(leg.top)
    local lacking = line:length() - (middle.at - top.at):length() - (paw.at - middle.at):length() + .002
    local _, body = p:world(top.parent)
    if lacking > 0 then p[leg.top].move = body:inverse() * (line:unit() * lacking) end
    p:reach(leg.paw, target, body * vec(0, 0, leg.front and -1 or 1))
    p:orient(leg.paw, { pitch or 0, 0, 0 })
end
local plant = motion.plant

-- Where a paw is in its stride: it goes back over the ground at the body's speed, then swings forward.
function motion.stride(gait, phase)
    local t, span = phase % 1, gait.speed * gait.length * gait.contact
    if t < gait.contact then return vec(0, 0, span * (.5 - t / gait.contact)), 0 end
    local u = (t - gait.contact) / (1 - gait.contact)
    return vec(0, gait.lift * sin(180 * u), span * (smoothstep(0, 1, u) - .5)), 50 * sin(180 * u) * (1 - 1.3 * u)
end

local function stand(p)
    for _, leg in ipairs(LEGS) do plant(p, leg) end
end

-- Each joint follows the one before it a little late.
function motion.tail(p, phase, cycles, sway, lift, bounce)
    for i = 1, 3 do
        local lag = .14 * i
        p["Tail" .. i].rot = { (i == 1 and lift or 0) + (bounce or 0) * wave(phase, cycles, lag + .1), 0,
            sway * wave(phase, cycles, lag) }
    end
end
local tail = motion.tail

local function ears(p, back, droop, flick)
    p.EarL.rot, p.EarR.rot = { -back, 0, droop + (flick or 0) }, { -back, 0, -droop }
end

function motion.blink(p, time, ...)
    local look = "open"
    for _, at in ipairs { ... } do
        if time >= at and time < at + .13 then look = "shut" end
    end
    face.show(p, look)
end
local blink = motion.blink

local function limp(p, pose)
    for _, leg in ipairs(LEGS) do
        local pitch, spread, bend, curl = pose(leg)
        p[leg.top].rot, p[leg.middle].rot, p[leg.paw].rot = { pitch, 0, spread * leg.side }, { bend or 0, 0, 0 }, { curl or 0, 0, 0 }
    end
end

local function hips_at(p, height, z) p.Hips.move = { 0, height - p.skeleton.Hips.at[2], z or 0 } end

motion.glance = keys { { 0, { 0, 0, 0 } }, { .2, { 0, 0, 0 } }, { .28, { -5, 16, -9 } }, { .48, { -6, 18, -11 } },
    { .57, { -3, -10, 8 } }, { .8, { -4, -13, 10 } }, { .9, { 0, 0, 0 } }, { 1, { 0, 0, 0 } } }

local GAITS = {
    Walk = { speed = .5, length = 16 / 30, contact = .6, lift = .035, lags = { 0, .5, .75, .25 } },
    Trot = { speed = 1.1, length = 12 / 30, contact = .42, lift = .05, lags = { 0, .5, .5, 0 } },
    Run = { speed = 2.4, length = 11 / 30, contact = .22, lift = .075, lags = { 0, .08, .5, .58 }, bounds = true },
}
local HOPS = {
    Walk = with(GAITS.Walk, { contact = .5, lift = .05, lags = { 0, .03, .36, .36 }, bounds = true }),
    Trot = with(GAITS.Trot, { contact = .34, lift = .07, lags = { 0, .03, .45, .45 }, bounds = true }),
    Run = with(GAITS.Run, { lags = { 0, .03, .5, .5 } }),
}

local function gait_pose(gait)
    return function(_, p, phase)
        if gait.bounds then
            local pitch = 9 * wave(phase, 1, -.12)
            p.Hips.move = { 0, .012 + .4 * gait.lift * wave(phase, 1, .62), 0 }
            p.Hips.rot, p.Spine.rot = { pitch, 0, 0 }, { -.6 * pitch, 0, 0 }
            p:orient("Head", { 4 * wave(phase, 1, .05) - 2, 0, 0 })
            tail(p, phase, 1, 3, -14 * gait.speed, 13)
            ears(p, 8 * gait.speed + 13 * wave(phase, 1, .7), 4)
        else
            p.Hips.move = { 0, -.012 + .008 * gait.speed * wave(phase, 2, .55), 0 }
            p.Hips.rot, p.Spine.rot = { 0, 4 * wave(phase), 3 * wave(phase, 1, .2) }, { 0, -7 * wave(phase), -5 * wave(phase, 1, .2) }
            p:orient("Head", { 2 * wave(phase, 2, .2) - 3, 0, 3 * wave(phase, 1, .1) })
            tail(p, phase, 1, 10, 0)
            ears(p, 3 + 6 * wave(phase, 2, .7), 3 * wave(phase, 2, .8))
        end
        for i, leg in ipairs(LEGS) do plant(p, leg, motion.stride(gait, phase - gait.lags[i])) end
    end
end

function motion.loop(name, length, pose, velocity)
    return clip(name) { length = length, loop = true, pose = pose, velocity = velocity }
end
local loop = motion.loop

local function sit(p, build, breath)
    hips_at(p, build.girth * .93 + .002 * breath, .03)
    p.Hips.rot, p.Spine.rot = { -42, 0, 0 }, { 5 - breath, 0, 0 }
    for _, leg in ipairs(LEGS) do
        plant(p, leg, leg.front and vec(-.012 * leg.side, 0, -.005) or vec(.045 * leg.side, -.004, .115))
        if not leg.front then p:orient(leg.paw, 22 * leg.side) end
    end
end

local function rear_up(p, build, phase)
    hips_at(p, build.girth + .055 + .004 * wave(phase, 2), .05)
    p.Hips.rot = { -72, 0, 3 * wave(phase) }
    limp(p, function(leg) return 10 + 22 * wave(phase, 2, leg.side / 4), 8, 15, 45 end)
    for i = 3, 4 do plant(p, LEGS[i], vec(.018 * LEGS[i].side, 0, .07)) end
    p:orient("Head", { -14, 0, 6 * wave(phase, 1, .15) })
    p.Head.move = { 0, -.02, .03 }
    tail(p, phase, 1, 12, 52)
end

-- build: `girth` is the body's radius; `hops` bounds at every speed; `wag` is how many times faster its tail goes.
function motion.quadruped(build)
    local wag = build.wag or 1
    local clips = {
        loop("Idle", 5, function(time, p, phase)
            p.Hips.move = { 0, -.004 + .003 * wave(phase, 2), 0 }
            p.Spine.rot = { wave(phase, 2, .1), 0, 0 }
            p:orient("Head", motion.glance(phase))
            stand(p)
            tail(p, phase, 2 * wag, 11, 0)
            ears(p, 0, 0, 22 * pulse(time, .5, .75))
            blink(p, time, 1.05, 3.9)
        end),
        loop("Sit", 6, function(time, p, phase)
            sit(p, build, wave(phase, 2))
            p:orient("Head", motion.glance(phase) + { -6, 0, 0 })
            tail(p, phase, 2 * wag, 10, 26)
            p.Tail1.rot[3] = p.Tail1.rot[3] + 28
            ears(p, 0, 0, 22 * pulse(time, 5, 5.25))
            blink(p, time, 1.2, 4.1, 4.45)
        end),
        loop("Sleep", 4, function(_, p, phase)
            hips_at(p, build.girth * .88 + .004 * wave(phase))
            p.Hips.rot, p.Spine.rot = { 0, -12, 0 }, { 2, 24, 0 }
            for _, leg in ipairs(LEGS) do plant(p, leg, vec(.03 * leg.side + (leg.front and 0 or .02), -.004, leg.front and .15 or .06)) end
            p.Head.move = { 0, -.075, .035 }
            p:orient("Head", { 7 + 1.5 * wave(phase, 1, .15), 24, -13 })
            p:orient("Tail1", { -22, -15, -78 })
            p.Tail2.rot, p.Tail3.rot = { 30, 0, -6 }, { 32 + 6 * wave(phase), 0, 0 }
            ears(p, 4, 13)
            face.show(p, "shut")
        end),
        loop("Petted", 2, function(_, p, phase)
            p.Hips.move = { .008 * wave(phase), -.004, 0 }
            p.Hips.rot = { -3, 5 * wave(phase, 1, .2), 0 }
            p:orient("Head", { -17 + 4 * wave(phase, 2), 9 * wave(phase), -13 * wave(phase, 1, .08) })
            stand(p)
            for i = 1, 2 do plant(p, LEGS[i], vec(0, .018 * max(0, wave(phase, 2, i / 2)), 0)) end
            tail(p, phase, 2 * wag, 13, 10)
            ears(p, 10, 17)
            face.show(p, "happy")
        end),
        loop("HindLegs", 1.4, function(_, p, phase) rear_up(p, build, phase) end),
        loop("Play", 1.6, function(_, p, phase)
            p.Hips.move = { .014 * wave(phase, 3), .004, 0 }
            p.Hips.rot, p.Spine.rot = { 22, -7 * wave(phase, 3), 5 * wave(phase, 3) }, { -4, 7 * wave(phase, 3), -5 * wave(phase, 3) }
            for _, leg in ipairs(LEGS) do plant(p, leg, leg.front and vec(.02 * leg.side, 0, .11) or vec()) end
            plant(p, LEGS[2], vec(.03, .08 * pulse(phase, .55, .9), .11 + .05 * pulse(phase, .55, .9)))
            p:orient("Head", { -4, 0, 7 * wave(phase) })
            tail(p, phase, 3, 15, -5)
        end),
        clip "Jump" { length = .5, pose = function(_, p, phase)
            local out = smoothstep(0, .35, phase)
            p.Hips.rot = { lerp(-22, 0, smoothstep(.2, 1, phase)), 0, 0 }
            limp(p, function(leg) return (leg.front and -55 or 55) * out, 6, 0, 30 * out end)
            p:orient("Head", { -8, 0, 0 })
            tail(p, phase, 1, 0, -30 * out, 10)
            ears(p, 24 * out, 6)
        end },
        loop("Fall", .6, function(_, p, phase)
            p.Hips.rot = { 7, 0, 0 }
            limp(p, function(leg) return (leg.front and -28 or 20) + 12 * wave(phase, 1, leg.side / 4), 20 end)
            p:orient("Head", { 4, 0, 0 })
            tail(p, phase, 1, 9, 14)
            ears(p, 8 + 6 * wave(phase, 2), -6)
        end),
        loop("Swim", .8, function(_, p, phase)
            hips_at(p, .2 + .006 * wave(phase, 2))
            p.Hips.rot = { -13, 0, 3 * wave(phase) }
            limp(p, function(leg)
                local lag = leg.side / 4 + (leg.front and 0 or .5)
                return (leg.front and -25 or 25) + 35 * wave(phase, 1, lag), 6, 25 + 25 * wave(phase, 1, lag + .25), 20
            end)
            p:orient("Head", { -12, 0, 0 })
            tail(p, phase, 1, 12, 0)
            ears(p, 12, 8)
        end),
        -- The game turns a held animal nose up, so it looks out over its belly.
        loop("Held", 4, function(time, p, phase)
            limp(p, function(leg) return (leg.front and 18 or 52) + 6 * wave(phase, 2, leg.side / 4), leg.front and 4 or 12, 8, 30 end)
            p.Head.rot, p.Head.move = { 75, 0, 5 * wave(phase) }, { 0, -.05, .02 }
            tail(p, phase, 2, 12, -42)
            ears(p, 0, 7)
            blink(p, time, 2.6)
        end),
        loop("BellyUp", 1.6, function(_, p, phase)
            limp(p, function(leg) return (leg.front and -12 or 12) + 12 * wave(phase, 2, leg.side / 4), 18, 35, 45 end)
            p.Head.rot, p.Head.move = { 60, 0, 9 * wave(phase) }, { 0, -.05, .02 }
            tail(p, phase, 4, 16, -55)
            face.show(p, "happy")
        end),
        loop("Draped", 4, function(time, p, phase)
            hips_at(p, build.girth * .85 + .003 * wave(phase, 2))
            p.Hips.rot, p.Spine.rot = { -7, 0, 0 }, { 14, 0, 0 }
            limp(p, function(leg) return (leg.front and -42 or 38) + 4 * wave(phase, 2, leg.side / 4), 36, leg.front and 25 or -15, 25 end)
            p.Head.move = { 0, -.03, .01 }
            p:orient("Head", { 3, 0, 5 * wave(phase) })
            tail(p, phase, 2, 13, -50)
            blink(p, time, 1.4)
        end),
        loop("Wag", .4, function(_, p, phase) tail(p, phase, 1, 20, 0) end),
    }
    for _, name in ipairs { "Walk", "Trot", "Run" } do
        local gait = (build.hops and HOPS or GAITS)[name]
        clips[#clips + 1] = with(loop(name, gait.length, gait_pose(gait), { 0, 0, gait.speed }), { fps = 60 })
    end
    return clips
end

return motion
