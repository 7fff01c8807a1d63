-- One four-legged animal with many settings. "Animals" in assets/README.md lists them.
local face = require "models/lib/animal/face"
local motion = require "models/lib/animal/motion"

local animal = { face = face }

local PAW_HEIGHT = .04
local USUAL = {
    girth = .125, height = .225, rump = -.125, chest = .075, leg = .046, stance = .072,
    head = { 0, .405, .2 }, head_tris = 640, body_tris = 900,
    eyes = { x = .08, y = -.004, width = .031, height = .037, color = "b9783f" },
    ear = { at = { .105, .09, -.01 }, rot = { 0, 8, -22 } },
}

-- A pointed ear that stands on the origin, with its lining.
function animal.pointed_ear(width, length, lining, tip)
    return { length = length,
        shape = limb { { 0, 0, 0 }, { 0, length, 0 }, width, tip or .014, scale = { 1, 1, .5 } },
        lining = limb { { 0, .032, 0 }, { 0, length * .86, 0 }, width * .56, (tip or .014) * .45, at = { 0, 0, .028 },
            color = lining },
    }
end

-- Paints `count` rings round a tail, the last of them its tip.
function animal.tail_rings(points, count, color, from)
    local line = curve(points, 12)
    local function point(t) return vec(line[1 + floor(clamp(t) * (#line - 1))]) end
    local step = (1 - (from or .2)) / (2 * count - 1.5)
    return times(count, function(i)
        local t = (from or .2) + (2 * i - 2) * step
        local a, b = point(t), point(t + step)
        local along = (b - a):unit()
        if i == count then b = a + along * .2 end
        return paint(box { .22, (b - a):length(), .22, at = (a + b) / 2, rot = turn({ 0, 1, 0 }, along), color = color })
    end)
end

local function bones_of(kind)
    local y, head, x = kind.height, vec(kind.head), kind.stance
    local top, knee = y - .025, (y - .025 + PAW_HEIGHT) / 2
    local ear, tail = head + kind.ear.at, curve(kind.tail.points, 3)
    local ear_tip = ear + rotation(kind.ear.rot) * vec(0, kind.ear.length, 0)
    local function along_tail(t) return vec(tail[1 + floor(t * (#tail - 1) + .5)]) end
    local bones = {
        { "Root", { 0, 0, 0 } },
        { "Hips", { 0, y, kind.rump }, parent = "Root" },
        { "Spine", { 0, y, (kind.rump + kind.chest) / 2 + .02 }, parent = "Hips" },
        { "Head", head + { 0, -.085, -.05 }, parent = "Spine", tip = head + { 0, .05, .05 } },
        { "EarR", ear, parent = "Head", tip = ear_tip, mirror = true },
        { "UpperArmR", { x, top, kind.chest + .02 }, parent = "Spine", mirror = true },
        { "ForeArmR", { x, knee, kind.chest + .008 }, parent = "UpperArmR", mirror = true },
        { "HandR", { x, PAW_HEIGHT, kind.chest + .02 }, parent = "ForeArmR", mirror = true },
        { "ThighR", { x, top, kind.rump - .015 }, parent = "Hips", mirror = true },
        { "CalfR", { x, knee, kind.rump - .003 }, parent = "ThighR", mirror = true },
        { "FootR", { x, PAW_HEIGHT, kind.rump - .02 }, parent = "CalfR", mirror = true },
        { "Tail1", along_tail(0), parent = "Hips" },
        { "Tail2", along_tail(1 / 3), parent = "Tail1" },
        { "Tail3", along_tail(2 / 3), parent = "Tail2", tip = along_tail(1) },
        table.unpack(face.bones(head)),
    }
    return skeleton(bones)
end

local function leg_of(kind, bones, top, middle, paw, thigh, foot)
    local a, b, c, r = bones[top].at, bones[middle].at, bones[paw].at, kind.leg
    return group { mirror = true, joint = .035,
        limb { a, b, thigh, r, bone = top, blend = .03 },
        limb { b, c + { 0, .008, 0 }, r, r * .93, bone = middle, blend = .004 },
        ball { r * 1.05, .036, r * foot, at = { c[1], .034, c[3] + r * (foot - .92) }, bone = paw, blend = .012 },
    }
end

local function body_of(kind, bones)
    local y, r = kind.height, kind.girth
    local middle = (kind.rump + kind.chest) / 2
    return blob { color = kind.fur, tris = kind.body_tris, grain = .011,
        limb { { 0, y, kind.rump }, { 0, y - .004, middle }, r, r, bone = "Hips", joint = .09 },
        limb { { 0, y - .004, middle + .04 }, { 0, y + .004, kind.chest }, r * .98, r * .94, bone = "Spine", blend = .004, joint = .09 },
        ball { r * .76, at = vec(kind.head) + { 0, -.115, -.065 }, bone = "Spine", blend = .03 },
        leg_of(kind, bones, "UpperArmR", "ForeArmR", "HandR", kind.leg * 1.14, 1.2),
        leg_of(kind, bones, "ThighR", "CalfR", "FootR", kind.leg * 1.5, kind.foot or 1.25),
        kind.coat,
    }
end

local function head_of(kind)
    local ear = kind.ear
    local function on_ear(shape) return group { shape, at = ear.at, rot = ear.rot, mirror = true } end
    return group { at = kind.head, bone = "Head",
        blob { color = kind.fur, tris = kind.head_tris, grain = .007,
            kind.skull, kind.tufts or false,
            not ear.apart and with(on_ear(with(ear.shape, { bone = "EarR" })), { blend = .014 }),
            kind.mask or false,
            ear.lining and not ear.apart and paint(on_ear(ear.lining)) or false,
        },
        ear.apart and on_ear(group { bone = "EarR", color = ear.color or kind.fur, ear.shape, ear.lining and paint(ear.lining) }) or false,
        face.eyes(kind.skull, kind.eyes),
        kind.nose and face.snout(kind.skull, kind.nose) or false,
        kind.features,
    }
end

local function tail_of(kind)
    local tail = kind.tail
    return group { color = tail.color or kind.fur, bones = { "Tail1", "Tail2", "Tail3" }, joint = .06,
        tail.shape or tube { points = tail.points, smooth = tail.smooth or 3, sides = tail.sides or 8 },
        tail.marks,
    }
end

-- Where the game puts a hat, a toy and a rider.
function animal.markers(crown, mouth, back)
    return {
        part "HeadTop" { at = crown, bone = "Head" },
        part "Mouth" { at = mouth, bone = "Head" },
        part "Back" { at = back, bone = "Spine" },
    }
end

function animal.quadruped(name, settings)
    local kind = with(USUAL, settings)
    kind.eyes, kind.ear = with(USUAL.eyes, settings.eyes), with(USUAL.ear, settings.ear)
    local bones, head = bones_of(kind), vec(kind.head)
    model(name) { lods = { .4, .15 }, skeleton = bones, clips = motion.quadruped(kind),
        body_of(kind, bones), head_of(kind), tail_of(kind),
        group { kind.extras, bone = "Spine" },
        animal.markers(head + { 0, kind.skull[1].size[2], 0 }, head + face.surface(kind.skull, 0, -.075),
            { 0, kind.height + kind.girth, (kind.rump + kind.chest) / 2 - .05 }),
    }
end

return animal
