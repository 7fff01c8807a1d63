-- A round bird. It has the bones of the other animals, its wings being their front legs.
local animal = require "models/lib/animal"
local motion = require "models/lib/animal/motion"
local skin = require "images/lib/skin"
local face, loop, wave, tail = animal.face, motion.loop, motion.wave, motion.tail

local BEAK = "ffb84d"
local HEAD, BELLY = vec(0, .385, .06), .205
local SKULL = { ball { .155, .138, .142 } }

local bones = {
    { "Root", { 0, 0, 0 } },
    { "Hips", { 0, BELLY, -.06 }, parent = "Root" },
    { "Spine", { 0, BELLY + .01, .02 }, parent = "Hips" },
    { "Head", { 0, .31, .05 }, parent = "Spine", tip = { 0, .45, .08 } },
    { "EarR", { .02, .51, .07 }, parent = "Head", tip = { .04, .57, .05 }, mirror = true },
    { "UpperArmR", { .14, .27, .05 }, parent = "Spine", mirror = true },
    { "ForeArmR", { .172, .235, -.03 }, parent = "UpperArmR", mirror = true },
    { "HandR", { .168, .21, -.11 }, parent = "ForeArmR", tip = { .15, .2, -.18 }, mirror = true },
    { "ThighR", { .06, .13, 0 }, parent = "Hips", mirror = true },
    { "CalfR", { .06, .07, .006 }, parent = "ThighR", mirror = true },
    { "FootR", { .06, .014, 0 }, parent = "CalfR", mirror = true },
    { "Tail1", { 0, .22, -.15 }, parent = "Hips" },
    { "Tail2", { 0, .25, -.21 }, parent = "Tail1" },
    { "Tail3", { 0, .28, -.27 }, parent = "Tail2", tip = { 0, .31, -.33 } },
    table.unpack(face.bones(HEAD)),
}

-- `spread` runs from folded, 0, to straight out, 1; `beat` lifts the tips in degrees.
local function wings(p, spread, beat, lag)
    for name, side in pairs { L = -1, R = 1 } do
        p["UpperArm" .. name].rot = around({ 0, 0, 1 }, side * beat) * around({ 1, 0, 0 }, 75 * spread) * around({ 0, 1, 0 }, -side * 80 * spread)
        p["UpperArm" .. name].scale = 1 + .35 * spread
        p["ForeArm" .. name].rot = { 0, -side * (lag or 0), 0 }
    end
end

local function feet(p, place)
    for i = 3, 4 do motion.plant(p, motion.legs[i], place and place(i)) end
end

local function dangle(p, pitch, phase)
    p.ThighL.rot, p.ThighR.rot = { pitch + 14 * wave(phase), 0, 0 }, { pitch - 14 * wave(phase), 0, 0 }
end

local function flap(p, phase, degrees) wings(p, 1, 8 + degrees * wave(phase), .4 * degrees * wave(phase, 1, .25)) end

local function settle(p, phase, lower)
    p.Hips.move = { 0, -lower + .003 * wave(phase, 2), 0 }
    feet(p)
    tail(p, phase, 2, 0, 0, 4)
end

local function waddle(name, gait, spread)
    return with(loop(name, gait.length, function(_, p, phase)
        p.Hips.move = { 0, -.008 + .008 * wave(phase, 2, .5), 0 }
        p.Hips.rot = { 5 * gait.speed, 0, 8 * wave(phase) }
        p:orient("Head", { 3 * wave(phase, 2), 0, 4 * wave(phase, 1, .15) })
        feet(p, function(i) return (motion.stride(gait, phase + i / 2)) end)
        wings(p, spread, 30 * spread * wave(phase))
        tail(p, phase, 1, 12, 0)
    end, { 0, 0, gait.speed }), { fps = 60 })
end

local clips = {
    loop("Idle", 4, function(time, p, phase)
        settle(p, phase, .004)
        p:orient("Head", motion.glance(phase) * 1.5)
        wings(p, .25 * motion.pulse(time, 3.3, 3.8), 0)
        motion.blink(p, time, .7, 2.9)
    end),
    loop("Sit", 5, function(time, p, phase)
        settle(p, phase, .058)
        p:orient("Head", motion.glance(phase) * 1.5)
        motion.blink(p, time, 1, 3.6)
    end),
    loop("Sleep", 4, function(_, p, phase)
        settle(p, phase, .062)
        p.Head.rot, p.Head.move = { 12, 0, 12 }, { 0, -.03, 0 }
        face.show(p, "shut")
    end),
    loop("Petted", 1.6, function(_, p, phase)
        settle(p, phase, .015)
        p.Head.rot = { -14, 0, 14 * wave(phase) }
        wings(p, .3 + .12 * wave(phase, 4), 0)
        face.show(p, "happy")
    end),
    loop("HindLegs", .5, function(_, p, phase)
        p.Hips.rot = { -12, 0, 0 }
        feet(p)
        flap(p, phase, 28)
    end),
    waddle("Walk", { speed = .5, length = .4, contact = .55, lift = .03 }, 0),
    waddle("Trot", { speed = 1.1, length = .3, contact = .42, lift = .035 }, .3),
    waddle("Run", { speed = 2.4, length = 7 / 30, contact = .27, lift = .045 }, .9),
    clip "Jump" { length = .4, pose = function(_, p, phase) flap(p, phase, 40) end },
    loop("Fall", .3, function(_, p, phase)
        flap(p, phase, 35)
        dangle(p, -10, phase)
    end),
    loop("Fly", .4, function(_, p, phase)
        p.Hips.move, p.Hips.rot, p.Head.rot = { 0, .014 * wave(phase, 1, .4), 0 }, { 14, 0, 0 }, { -14, 0, 0 }
        flap(p, phase, 42)
        dangle(p, 40, 0)
        tail(p, phase, 1, 0, -20, 8)
    end),
    loop("Swim", .8, function(_, p, phase)
        p.Hips.move, p.Hips.rot = { 0, .11 + .005 * wave(phase, 2), 0 }, { 0, 0, 3 * wave(phase) }
        dangle(p, 25, phase)
        tail(p, phase, 1, 12, 0)
    end),
    loop("Held", 3, function(time, p, phase)
        p.Hips.rot, p.Head.rot = { 60, 0, 0 }, { 15, 0, 8 * wave(phase) }
        wings(p, .3, 8 * wave(phase, 3))
        dangle(p, -25, phase * 2)
        motion.blink(p, time, 1.8)
    end),
    loop("Draped", 4, function(time, p, phase)
        p.Hips.move = { 0, -.085 + .003 * wave(phase, 2), 0 }
        p:orient("Head", motion.glance(phase))
        dangle(p, -75, 0)
        wings(p, .35, -15)
        motion.blink(p, time, 2.2)
    end),
    loop("Wag", .4, function(_, p, phase) tail(p, phase, 1, 18, 0) end),
}

local function feather(from, to, width) return limb { from, to, width * .6, width, sides = 9 } end

-- Wings, tail and crest take their colour from a skin of images/skins/: the game gives each bird its own, and a
-- griffin brings one. Without a skin they are white.
local FEATHERS = skin.uv "feathers"

local function bird(name, look)
    model(name) { lods = { .4, .15 }, skeleton = bones, clips = clips,
        materials = look.skin and { Skin = { texture = look.skin } },
        group { material = look.skin and "Skin",
        blob { color = look.body, tris = 900, grain = .01,
            ball { .165, .145, .175, at = { 0, BELLY, 0 }, bones = { "Hips", "Spine" }, joint = .08 },
            with(SKULL[1], { at = HEAD, bone = "Head", color = look.head, blend = .012, joint = .05 }),
            limb { { 0, .2, -.1 }, { 0, .24, -.19 }, .08, .035, bone = "Hips", blend = .03 },
            paint { ball { .125, .125, .16, at = { 0, .16, .09 }, color = "fff8ee" },
                group { color = "fff8ee", blend = .02, ball { .082, .085, .12, at = HEAD + { .062, -.025, .1 }, mirror = true } } },
        },
        group { at = HEAD, bone = "Head",
            face.eyes(SKULL, { x = .07, y = -.002, width = .025, height = .031, color = look.eyes }),
            face.blush(SKULL, .1, -.048),
            limb { { 0, 0, 0 }, { 0, -.006, .045 }, .028, .006, at = { 0, -.028, .135 }, scale = { 1.1, .72, 1 }, sides = 8, color = BEAK },
            group { color = "white", uv = FEATHERS, at = { 0, .125, .01 }, lod = 1, feather({ 0, 0, 0 }, { 0, .06, .012 }, .018),
                with(feather({ .008, 0, 0 }, { .036, .042, -.008 }, .014), { mirror = true, bone = "EarR" }) },
        },
        group { mirror = true, color = "white", uv = FEATHERS, bones = { "UpperArmR", "ForeArmR", "HandR" }, joint = .06,
            blob { tris = 300, grain = .007, at = { .166, .24, -.01 }, rot = { -14, 2, 8 }, scale = { .36, 1, 1 }, blend = .008,
                ball { .07, .07, .09 },
                times(3, function(i) return limb { { 0, .06 - .03 * i, 0 }, { 0, .085 - .045 * i, -.185 + .03 * i }, .034, .024 } end) },
        },
        group { look.tail, bones = { "Tail1", "Tail2", "Tail3" } },
        look.extras,
        group { mirror = true, color = BEAK, sides = 5,
            tube { { .06, .11, 0 }, { .06, .07, .006 }, { .06, .014, 0 }, r = .012, bones = { "ThighR", "CalfR" } },
            times(3, function(i) return limb { { .06, .012, 0 }, { .06 + .028 * (i - 2), .011, .05 }, .011, bone = "FootR", lod = 1 } end) },
        animal.markers(HEAD + { 0, .138, 0 }, HEAD + { 0, -.04, .17 }, { 0, .335, -.1 }),
        },
    }
end

bird("bird", { body = "8ccbfa", eyes = "6a7fd0",
    tail = group { color = "white", uv = FEATHERS, at = { 0, .225, -.16 }, rot = { 28, 0, 0 }, scale = { 1, .4, 1 },
        times(3, function(i) return feather({ 0, 0, 0 }, { .055 * (i - 2), 0, i == 2 and -.17 or -.14 }, .036) end) },
})

-- A potion puts this body on a bird's bones.
bird("griffin", { body = "f5c87a", head = "fff8ee", eyes = "f0a040", skin = "skins/griffin",
    tail = { tube { { 0, .23, -.18 }, { 0, .23, -.27 }, { 0, .32, -.33 }, r = .016, smooth = 3, color = "f5c87a" },
        limb { { 0, .33, -.335 }, { 0, .4, -.34 }, .036, .008, sides = 7, color = "white", uv = FEATHERS } },
    extras = group { mirror = true, sides = 7,
        limb { { .1, .48, .04 }, { .15, .56, .02 }, .04, .008, color = "white", uv = FEATHERS, bone = "Head" },
        limb { { .075, .13, -.03 }, { .06, .04, .015 }, .052, .036, color = "f5c87a", bones = { "ThighR", "CalfR" } } },
})
