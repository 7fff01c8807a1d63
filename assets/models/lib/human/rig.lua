-- The one human skeleton and its blend shapes. Saves and clothes rely on the order of both lists: only append.
local space = require "models/lib/human/space"
local bell = space.bell

local rig = {}

rig.shapes = {
    "Chest", "Hips", "Belly", "Arms", "Legs", "Cheeks",
    "BlinkL", "BlinkR", "Talk", "Smile", "Sad", "Angry", "Surprised", "Joy",
}

rig.sides = { { "L", -1 }, { "R", 1 } }

-- The right side's joints; the arms rest half raised.
rig.shoulder = vec(.122, .912, 0)
rig.arm_direction = vec(cos(50), -sin(50), 0)
rig.upper_arm, rig.forearm = .18, .17
rig.hip, rig.knee, rig.ankle = vec(.062, .6, 0), vec(.062, .335, 0), vec(.062, .07, 0)

-- The point `distance` down the resting right arm.
function rig.along_arm(distance) return rig.shoulder + rig.arm_direction * distance end

rig.bones, rig.rest = {}, {}
local function bone(name, parent, at)
    rig.bones[#rig.bones + 1] = { name, at, parent = parent }
    rig.rest[name] = at
end

bone("Root", nil, vec(0, 0, 0))
bone("Hips", "Root", vec(0, .64, 0))
bone("Spine", "Hips", vec(0, .72, 0))
bone("Chest", "Spine", vec(0, .82, 0))
bone("Neck", "Chest", vec(0, .96, 0))
bone("Head", "Neck", vec(0, 1.02, 0))
for _, each in ipairs(rig.sides) do
    local s, side = each[1], each[2]
    bone("Shoulder" .. s, "Chest", vec(.04 * side, .912, 0))
    bone("UpperArm" .. s, "Shoulder" .. s, space.on(rig.shoulder, side))
    bone("Forearm" .. s, "UpperArm" .. s, space.on(rig.along_arm(rig.upper_arm), side))
    bone("Hand" .. s, "Forearm" .. s, space.on(rig.along_arm(rig.upper_arm + rig.forearm), side))
    bone("Thigh" .. s, "Hips", space.on(rig.hip, side))
    bone("Shin" .. s, "Thigh" .. s, space.on(rig.knee, side))
    bone("Foot" .. s, "Shin" .. s, space.on(rig.ankle, side))
    bone("Hair" .. s, "Head", vec(.27 * side, 1.3, -.08))
    bone("HairTip" .. s, "Hair" .. s, vec(.33 * side, 1.08, -.1))
end
bone("HairBack", "Head", vec(0, 1.24, -.24))
bone("HairTipBack", "HairBack", vec(0, 1.02, -.28))
bone("Tail", "Hips", vec(0, .63, -.1))
bone("TailTip", "Tail", vec(0, .6, -.28))
bone("SkirtL", "ThighL", space.on(rig.hip, -1))
bone("SkirtR", "ThighR", rig.hip)
-- The back and sides of each half, which hang from the hip rather than lie on a raised thigh.
bone("SkirtBackL", "ThighL", space.on(rig.hip, -1))
bone("SkirtBackR", "ThighR", rig.hip)

-- At the Legs slider's end each leg is this much fuller, from just above the ankle up, but only this share of that
-- between the knees, which would soon meet; the seat of a pair of trousers widens as much as the outsides of the
-- thighs below it, and a skirt flares this much to stay over them.
rig.legs_fuller, rig.legs_inner_share, rig.legs_seat_wider, rig.legs_skirt_wider = .6, .3, .28, .22

local function side_of(p) return p[1] < 0 and "L" or "R", p[1] < 0 and -1 or 1 end

-- Shares a vertex along a chain: `chain` alternates bones with how far (0..1) the vertex is past each joint.
local function along(chain)
    local weights, left = {}, 1
    for i = 1, #chain, 2 do
        local past = chain[i + 1] or 0
        weights[chain[i]], left = left * (1 - past), left * past
    end
    return weights
end

local function spine_weights(p)
    return along { "Hips", smoothstep(.66, .76, p[2]), "Spine", smoothstep(.77, .87, p[2]), "Chest",
        smoothstep(.96, 1.01, p[2]), "Neck" }
end

local function torso_shapes(p)
    local outward = vec(p[1], 0, p[3])
    local front = smoothstep(-.02, .07, p[3])
    return {
        Chest = (outward * .1 + vec(0, 0, .03 * front)) * bell(p[2], .85, .06),
        Hips = outward * (.26 * (1 - smoothstep(.62, .78, p[2]))),
        Belly = (outward * .36 + vec(0, 0, .035 * front)) * bell(p[2], .72, p[2] > .72 and .11 or .16),
        Legs = outward * (rig.legs_seat_wider * smoothstep(.7, .58, p[2])),
    }
end

local function cheek_shapes(p)
    return { Cheeks = vec(p[1] * .13 * bell(p[2], 1.07, .09), 0, 0) }
end

local function hair_region(name)
    return {
        weights = function(p)
            local s = name or side_of(p)
            local top, middle = rig.rest["Hair" .. s][2], rig.rest["HairTip" .. s][2]
            return along { "Head", smoothstep(top + .02, top - .12, p[2]), "Hair" .. s,
                smoothstep(middle + .08, middle - .1, p[2]), "HairTip" .. s }
        end,
        shapes = cheek_shapes,
    }
end

-- How each region of a person follows the bones and the body shapes. Both depend only on where a vertex is, so
-- whatever is worn over a region moves exactly as the skin beneath it does.
rig.regions = {
    torso = { weights = spine_weights, shapes = torso_shapes },
    head = { weights = function() return { Head = 1 } end, shapes = cheek_shapes },
    side_hair = hair_region(),
    back_hair = hair_region("Back"),
    tail = {
        weights = function(p) return along { "Hips", smoothstep(-.08, -.15, p[3]), "Tail", smoothstep(-.2, -.33, p[3]),
            "TailTip" } end,
        shapes = function() return {} end,
    },
    skirt = {
        weights = function(p)
            if p[2] > .66 then return spine_weights(p) end
            local legs, right = smoothstep(.68, .54, p[2]), smoothstep(-.07, .07, p[1])
            local front = smoothstep(-.24, .1, p[3])
            local l, r = legs * (1 - right), legs * right
            return { Hips = 1 - legs, SkirtR = r * front, SkirtL = l * front, SkirtBackR = r * (1 - front),
                SkirtBackL = l * (1 - front) }
        end,
        shapes = function(p)
            local shapes = torso_shapes(p)
            shapes.Legs = vec(p[1], 0, p[3]) * (rig.legs_skirt_wider * smoothstep(.7, .58, p[2]))
            return shapes
        end,
    },
    arm = {
        weights = function(p)
            local s, side = side_of(p)
            local d = (space.on(p, side) - rig.shoulder):dot(rig.arm_direction)
            return along { "Shoulder" .. s, smoothstep(-.07, .02, d), "UpperArm" .. s, smoothstep(.135, .225, d),
                "Forearm" .. s, smoothstep(.25, .335, d), "Hand" .. s }
        end,
        shapes = function(p)
            local _, side = side_of(p)
            local offset = space.on(p, side) - rig.shoulder
            local girth = .4 - .28 * smoothstep(.15, .38, offset:dot(rig.arm_direction))
            return { Arms = space.on(space.across(offset, rig.arm_direction):unit(), side) * (.04 * girth) }
        end,
    },
}

for _, each in ipairs(rig.sides) do
    local s, side = each[1], each[2]
    rig.regions["leg" .. s] = {
        weights = function(p)
            return along { "Hips", smoothstep(.68, .56, p[2]), "Thigh" .. s, smoothstep(.39, .28, p[2]), "Shin" .. s,
                smoothstep(.125, .075, p[2]), "Foot" .. s }
        end,
        shapes = function(p)
            local outward = vec(p[1] - rig.hip[1] * side, 0, p[3])
            local between = outward[1] * side < 0 and rig.legs_inner_share or 1
            local fuller = vec(outward[1] * between, 0, outward[3])
            return {
                Legs = fuller * (rig.legs_fuller * smoothstep(.07, .2, p[2]) * smoothstep(.7, .58, p[2])),
                Hips = vec(p[1], 0, p[3]) * (.24 * smoothstep(.36, .6, p[2])),
                Belly = torso_shapes(p).Belly * smoothstep(.45, .6, p[2]),
            }
        end,
    }
end

return rig
