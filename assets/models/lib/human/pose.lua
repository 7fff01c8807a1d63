-- A person's pose as a few vectors that mix well, and the clips made from such poses.
local space = require "models/lib/human/space"
local rig = require "models/lib/human/rig"

local pose = {}

-- Hands are placed in the chest's space and feet on the ground, both with x pointing outwards. `hand`, `foot` and so
-- on, without L or R, set both sides.
local STANDING = {
    hips = { 0, -.003, 0 }, pelvis = { 0, 0, 0 }, spine = { 0, 0, 0 }, head = { 0, 0, 0 },
    hand = { .275, .605, .03 }, elbow = { .35, -.2, -1 }, wrist = { 0, 0, 18 }, shrug = 0,
    foot = { .068, .07, 0 }, knee = { .08, 0, 1 }, toe = { 0, 5, 0 },
    afloat = 0, -- 1 places the feet in the space of the hips instead
}
local SIDED = { hand = true, elbow = true, wrist = true, shrug = true, foot = true, knee = true, toe = true }

local function complete(given)
    local full = {}
    local function set(key, value) full[key] = type(value) == "table" and vec(value) or value end
    for key, default in pairs(STANDING) do
        if SIDED[key] then
            set(key .. "L", given[key .. "L"] or given[key] or default)
            set(key .. "R", given[key .. "R"] or given[key] or default)
        else
            set(key, given[key] or default)
        end
    end
    return full
end

function pose.mix(a, b, t)
    a, b = complete(a), complete(b)
    for key, value in pairs(a) do a[key] = lerp(value, b[key], t) end
    return a
end

-- A function of time that eases through { time, pose } keys.
function pose.keys(list)
    return function(time)
        local i = 1
        while i < #list - 1 and time > list[i + 1][1] do i = i + 1 end
        return pose.mix(list[i][2], list[i + 1][2], smoothstep(list[i][1], list[i + 1][1], time))
    end
end

local function sided_turn(angles, side) return { angles[1], angles[2] * side, angles[3] * side } end

local function place_arm(p, full, s, side)
    p["Shoulder" .. s].rot = { 0, 0, full["shrug" .. s] * side }
    local chest, turned = p:world("Chest")
    local target = chest + turned * (space.on(full["hand" .. s], side) - rig.rest.Chest)
    p:reach("Hand" .. s, target, turned * space.on(full["elbow" .. s], side))
    p["Hand" .. s].rot = sided_turn(full["wrist" .. s], side)
end

local function place_leg(p, full, s, side)
    local hips, turned = p:world("Hips")
    local foot, knee = space.on(full["foot" .. s], side), space.on(full["knee" .. s], side)
    p:reach("Foot" .. s, lerp(foot, hips + turned * (foot - rig.rest.Hips), full.afloat), turned * knee)
    p:orient("Foot" .. s, rotation(full.pelvis * full.afloat) * rotation(sided_turn(full["toe" .. s], side)))
end

local function apply(p, given)
    local full = complete(given)
    p.Hips.move, p.Hips.rot = full.hips, full.pelvis
    p.Spine.rot, p.Chest.rot = full.spine * .5, full.spine * .5
    p.Neck.rot, p.Head.rot = full.head * .3, full.head * .7
    for _, each in ipairs(rig.sides) do
        place_arm(p, full, each[1], each[2])
        place_leg(p, full, each[1], each[2])
    end
end

-- A clip from `at(time, angle)`, which gives a pose; the angle goes once round over the clip's length.
function pose.clip(name, length, at, settings)
    return clip(name)(with({
        length = length, loop = true,
        pose = function(time, p, phase) apply(p, at(time, 360 * phase)) end,
    }, settings))
end

-- A clip that plays once through its keys.
function pose.once(name, list) return pose.clip(name, list[#list][1], pose.keys(list), { loop = false }) end

-- A clip that goes round and round its keys.
function pose.cycle(name, list) return pose.clip(name, list[#list][1], pose.keys(list)) end

return pose
