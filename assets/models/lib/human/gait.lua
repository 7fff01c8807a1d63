-- Walks and runs. A planted foot goes back at exactly the clip's speed, so it stands still on the ground.
local pose = require "models/lib/human/pose"

local BALL_OF_FOOT, ANKLE_HEIGHT = .075, .07

-- The ankle of a foot whose sole lies at `z`, rolled up onto its ball by `roll` degrees.
local function ankle(z, roll)
    return vec(0, 0, z + BALL_OF_FOOT) + rotation { roll, 0, 0 } * vec(0, ANKLE_HEIGHT, -BALL_OF_FOOT)
end

-- Every gait has the foot under the hips a quarter of the way through, so that any two blend in step.
local function stride(g, phase)
    local contact = g.speed * g.length * g.duty
    local since = (phase - .25 + g.duty / 2) % 1
    local function planted(t)
        local roll = g.push * smoothstep(.5, 1, t)
        return ankle(contact * (.5 - t) - .025, roll), roll
    end
    if since <= g.duty then return planted(since / g.duty) end

    local t = (since - g.duty) / (1 - g.duty)
    local follow_through = g.overshoot * t * (1 - t) * (2 * t - 1)
    local lift = g.lift * sin(180 * t ^ g.early)
    local roll = lerp(g.push, 0, smoothstep(.25, .85, t)) + g.kick * sin(180 * min(t * 1.7,
        1)) - 14 * sin(180 * smoothstep(.65, 1, t))
    return lerp(planted(1), planted(0), smoothstep(0, 1, t)) + vec(0, lift, follow_through), roll
end

local DEFAULTS = { push = 32, overshoot = .9, early = .7, kick = 30, sway = .008, twist = 9, bank = 0, tilt = 2.5 }

-- g: speed, length, duty (the share of the cycle that a foot is down), lift, lean, sink and bob (of the hips), and
-- `arm(swing, angle)`, which gives a hand's place and elbow for a swing of -1 (back) to 1.
return function(name, g)
    g = with(DEFAULTS, g)
    return pose.clip(name, g.length, function(_, angle)
        local swing, passing = cos(angle), -cos(2 * angle)
        local made = {
            hips = { g.sway * sin(angle) + g.bank * .003, -g.sink + g.bob * passing, g.lean * .001 },
            pelvis = { g.lean * .6, -g.twist * swing, 2 * sin(angle) - g.bank },
            spine = { g.lean * .4, 2 * g.twist * swing, -3 * sin(angle) },
            head = { -g.lean * .8 + 2 * sin(2 * angle), -g.twist * swing + 2 * g.bank, g.tilt * sin(angle - 50) },
            wrist = g.wrist,
        }
        for s, side in pairs { L = -1, R = 1 } do
            local at, roll = stride(g, angle / 360 + (side < 0 and .5 or 0))
            made["foot" .. s], made["toe" .. s] = at + vec(.06, 0, 0), { roll, 0, 0 }
            made["hand" .. s], made["elbow" .. s] = g.arm(-side * swing, angle)
        end
        return made
    end, { fps = 60, velocity = { 0, 0, g.speed } })
end
