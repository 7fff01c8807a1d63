-- The rolling ride: a sheep that is all wool. Its origin is the middle of the ball.
local animal = require "models/lib/animal"
local motion = require "models/lib/animal/motion"
local face, wave = animal.face, motion.wave

local WOOL, SKIN, HOOF = "fff6f0", "ffd9c2", "b98a8f"
local HEAD = vec(0, .02, .17)
local SKULL = { ball { .15, .125, .125 } }
local TUFTS = 40

local bones = {
    { "Root", { 0, 0, 0 } },
    { "Hips", { 0, 0, -.06 }, parent = "Root" },
    { "Spine", { 0, 0, .04 }, parent = "Hips" },
    { "Head", HEAD, parent = "Spine" },
    { "EarR", { .14, .07, .21 }, parent = "Head", mirror = true },
    { "UpperArmR", { .09, -.14, .12 }, parent = "Spine", mirror = true },
    { "HandR", { .11, -.21, .17 }, parent = "UpperArmR", mirror = true },
    { "ThighR", { .11, -.15, -.09 }, parent = "Hips", mirror = true },
    { "FootR", { .14, -.22, -.13 }, parent = "ThighR", mirror = true },
    { "Tail1", { 0, .04, -.24 }, parent = "Hips" },
    { "Tail2", { 0, .05, -.28 }, parent = "Tail1" },
    { "Tail3", { 0, .06, -.3 }, parent = "Tail2" },
    table.unpack(face.bones(HEAD)),
}

-- Spread evenly over the ball, but for the face.
local tufts = times(TUFTS, function(i)
    local y = 1 - (2 * i - 1) / TUFTS
    local way = vec(sqrt(1 - y * y) * cos(137.5 * i), y, sqrt(1 - y * y) * sin(137.5 * i))
    return way[3] < .78 and ball { .078, at = way * .208 } or nil
end)

model "sheep" { skeleton = bones, lods = { .4, .15 },
    clips = { motion.loop("Idle", 4, function(time, p, phase)
        p.EarL.rot, p.EarR.rot = { 0, 0, 8 * wave(phase, 2) }, { 0, 0, -8 * wave(phase, 2) }
        p.UpperArmL.rot, p.UpperArmR.rot = { 12 * wave(phase, 3), 0, 0 }, { -12 * wave(phase, 3), 0, 0 }
        p.Tail1.rot = { 0, 14 * wave(phase, 4), 0 }
        motion.blink(p, time, 1, 3.2)
    end) },
    blob { color = WOOL, bone = "Hips", tris = 1700, blend = .012, ball { .235 }, tufts },
    group { at = HEAD, bone = "Head",
        with(SKULL[1], { color = SKIN, sides = 18 }),
        face.eyes(SKULL, { x = .064, y = .002, width = .024, height = .029, color = "a8685c" }),
        face.snout(SKULL, { y = -.026, size = .012, color = "f2809c", smile = .013 }),
        face.blush(SKULL, .095, -.042),
        group { color = WOOL, sides = 8, ball { .045, at = { 0, .108, .066 } }, ball { .038, at = { .056, .098, .056 }, mirror = true } },
    },
    group { mirror = true, sides = 8,
        ball { .065, .03, .018, at = { .19, .05, .215 }, rot = { 0, -10, -22 }, color = "ffc4b8", bone = "EarR" },
        limb { { .09, -.14, .12 }, { .11, -.205, .17 }, .036, color = HOOF, bone = "UpperArmR" },
        limb { { .11, -.15, -.09 }, { .135, -.215, -.125 }, .036, color = HOOF, bone = "ThighR" } },
    ball { .04, at = { 0, .05, -.285 }, color = WOOL, bone = "Tail1", sides = 8 },
    animal.markers(HEAD + { 0, .2, 0 }, HEAD + { 0, -.06, .11 }, { 0, .28, 0 }),
}
