-- The four-legged animals that are not cats.
local animal = require "models/lib/animal"
local face = animal.face

local MILK, SOOT = "fff8ee", "5a4660"

local function socks(color, height) return paint(below(height or .062, { color = color })) end
local function bib(color) return paint(ball { .072, .125, .26, at = { 0, .17, .08 }, rot = { -22, 0, 0 }, color = color }) end
local function cheek_tufts(length)
    return limb { { .14, -.04, 0 }, { length, -.058, -.015 }, .055, .008, blend = .012, mirror = true }
end

local function dog()
    local fur, brown = "f3c88e", "b9794f"
    local skull = { ball { .168, .145, .145 }, ball { .172, .095, .125, at = { 0, -.04, 0 }, blend = .03 },
        ball { .076, .056, .075, at = { 0, -.058, .118 }, blend = .025 } }
    -- Thick to a round end and all in the coat's colour: a thin pale tip read as a grey spike from behind.
    local tail = { { 0, .28, -.22, .036 }, { 0, .33, -.285, .046 }, { 0, .4, -.305, .05 }, { 0, .46, -.285, .045 } }
    animal.quadruped("dog", { fur = fur, skull = skull, wag = 4, leg = .049, head_tris = 480,
        eyes = { y = .016, x = .078, width = .028, height = .033 },
        ear = { at = { .125, .105, -.005 }, rot = { 0, 0, -152 }, length = .15, apart = true, color = brown,
            shape = limb { { 0, .01, 0 }, { -.012, .125, 0 }, .045, .068, scale = { .48, 1, 1 }, sides = 10 } },
        mask = paint(group { color = MILK, blend = .03, ball { .098, .075, .13, at = { 0, -.075, .12 } },
            limb { { 0, 0, .14 }, { 0, .12, .075 }, .026, .02 } }),
        nose = { y = -.03, size = .025, color = "4a3345", smile = .021, tongue = true },
        features = { face.blush(skull, .12, -.04), group { face.oval(skull, 0, brown, .07, .072, .016, .009, 8), mirror = true, lod = 1 } },
        coat = { paint(ball { .15, .1, .1, at = { 0, .33, -.09 }, color = brown }), bib(MILK), socks(MILK) },
        tail = { points = tail, sides = 10 },
        extras = group { at = { 0, .28, .15 }, rot = { 30, 0, 0 }, color = "berry", lod = 1,
            lathe { { .1, -.018 }, { .113, 0 }, { .1, .018 }, closed = true, sides = 12 },
            extrude { { -.07, 0 }, { 0, -.085 }, { .07, 0 }, depth = .02, at = { 0, 0, .094 }, rot = { -32, 0, 0 } } },
    })
end

local function bunny()
    local skull = { ball { .152, .14, .138 }, ball { .176, .098, .125, at = { 0, -.042, .008 }, blend = .03 },
        ball { .055, .04, .05, at = { 0, -.05, .102 }, blend = .03 } }
    animal.quadruped("bunny", { fur = "fbe6dc", skull = skull, hops = true, foot = 1.7, head_tris = 520,
        girth = .135, height = .205, rump = -.09, chest = .06, head = { 0, .385, .175 }, leg = .043,
        eyes = { color = "d9688c", x = .078 },
        ear = { at = { .06, .11, -.02 }, rot = { -6, 10, -11 }, length = .26, apart = true,
            shape = tube { { 0, 0, 0, .028 }, { 0, .09, 0, .048 }, { 0, .18, 0, .052 }, { 0, .245, 0, .032 }, smooth = 2, sides = 8, scale = { 1, 1, .45 } },
            lining = ball { .027, .095, .03, at = { 0, .145, .025 }, color = "ffaec2" } },
        mask = paint(ball { .095, .066, .12, at = { 0, -.086, .09 }, color = "white" }),
        nose = { y = -.03, size = .013, color = "f2809c", smile = .013 },
        features = { face.blush(skull, .112, -.058) },
        coat = { bib("white"), socks("white") },
        -- A cottontail rides on its first bone alone, which the game holds still.
        tail = { points = { { 0, .24, -.2 }, { 0, .28, -.27 } }, color = "white",
            shape = blob { tris = 170, blend = .012, at = { 0, .265, -.245 }, rot = { -60, 0, 0 }, bone = "Tail1",
                ball { .052 }, ring(6, .036, ball { .028 }) } },
    })
end

local function raccoon()
    local skull = { ball { .168, .135, .14 }, ball { .188, .09, .122, at = { 0, -.04, 0 }, blend = .03 },
        ball { .052, .042, .075, at = { 0, -.055, .112 }, blend = .035 } }
    local tail = { { 0, .26, -.22, .035 }, { 0, .28, -.32, .066 }, { 0, .35, -.41, .074 }, { 0, .43, -.45, .05 } }
    local function round_eye(color, grow)
        return ball { .084 + grow, .05 + grow, .16, at = { .098, -.012 + grow * .5, .11 }, rot = { 0, 0, -18 }, color = color, mirror = true }
    end
    animal.quadruped("raccoon", { fur = "b3aec6", skull = skull, girth = .132, tufts = cheek_tufts(.222), head_tris = 540, body_tris = 760,
        eyes = { color = "e0b070", lids = "cream", width = .028, height = .032 },
        ear = animal.pointed_ear(.06, .08, "6f6486", .026),
        mask = paint { round_eye(MILK, .02), ball { .085, .062, .14, at = { 0, -.085, .11 }, color = MILK }, round_eye("6f6486", 0) },
        nose = { y = -.042, size = .018, color = "4a3345" },
        coat = { bib("e9e4f0"), socks("6f6486", .085) },
        tail = { points = tail, marks = animal.tail_rings(tail, 3, "6f6486", .25) },
    })
end

local function fox()
    local fur = "ff9450"
    local skull = { ball { .162, .132, .138 }, ball { .18, .085, .118, at = { 0, -.042, 0 }, blend = .03 },
        ball { .044, .038, .095, at = { 0, -.056, .118 }, blend = .05 } }
    local tail = { { 0, .26, -.21, .03 }, { 0, .28, -.31, .068 }, { 0, .36, -.41, .09 }, { 0, .47, -.45, .06 }, { 0, .56, -.43, .01 } }
    animal.quadruped("fox", { fur = fur, skull = skull, girth = .116, leg = .041, stance = .066, tufts = cheek_tufts(.235), wag = 2,
        body_tris = 840,
        eyes = { color = "f0b040", y = .006, width = .029, height = .034 },
        ear = with(animal.pointed_ear(.074, .15, MILK, .011), { at = { .095, .085, -.015 }, rot = { 0, 8, -19 } }),
        mask = paint { above(.19, { color = SOOT }),
            ball { .17, .085, .3, at = { .115, -.098, .05 }, rot = { 0, 0, 12 }, color = MILK, mirror = true } },
        nose = { y = -.046, size = .017, color = "4a3345", smile = .012, lip = .003 },
        features = { face.blush(skull, .118, -.052) },
        coat = { bib(MILK), socks(SOOT, .095) },
        tail = { points = tail, sides = 10, marks = animal.tail_rings(tail, 1, MILK, .64) },
    })
end

local function pig()
    local skull = { ball { .168, .148, .145 }, ball { .18, .105, .13, at = { 0, -.04, .005 }, blend = .03 } }
    local curl = times(10, function(_, t)
        return { .028 * sin(520 * t), .3 - .028 * cos(520 * t) + .03 * t, -.25 - .075 * t, lerp(.014, .009, t) }
    end)
    animal.quadruped("pig", { fur = "ffc2cb", skull = skull, girth = .15, height = .215, rump = -.115, chest = .065, stance = .082,
        leg = .043, head = { 0, .375, .21 }, wag = 3, head_tris = 520,
        eyes = { y = .018, x = .086, width = .025, height = .03, color = "a8685c" },
        ear = { at = { .105, .1, 0 }, rot = { 12, 15, -38 }, length = .09, apart = true, color = "ffa6b8",
            shape = tube { { 0, 0, 0, .052 }, { 0, .055, .02, .046 }, { 0, .075, .085, .026 }, { 0, .05, .15, .008 }, smooth = 2, sides = 8, scale = { 1, 1, .5 } } },
        features = { face.blush(skull, .125, -.04, "ff93ab"),
            cylinder { .05, .06, round = .014, at = { 0, -.034, .148 }, rot = { 90, 0, 0 }, scale = { 1.12, 1, .8 }, sides = 14, color = "ff9db3" },
            ball { .008, .013, .004, at = { .02, -.034, .178 }, sides = 6, color = "b8506e", mirror = true },
            group { lod = 1, face.stroke(skull, 1, "b8506e", times(5, function(_, t) return { lerp(-.024, .03, t), -.088 - .012 * sin(180 * t) + .005 * t } end), .005) } },
        coat = { paint { ball { .075, at = { .1, .31, -.13 }, color = "e9a0b4" }, ball { .05, at = { -.11, .31, -.02 }, color = "e9a0b4" } }, socks("b9788a", .036) },
        tail = { points = curl, smooth = 2, sides = 5, color = "ffa6b8" },
    })
end

local function red_panda()
    local fur, dark = "e2744a", "70434a"
    local skull = { ball { .178, .138, .14 }, ball { .195, .095, .122, at = { 0, -.038, 0 }, blend = .03 },
        ball { .058, .042, .058, at = { 0, -.054, .108 }, blend = .025 } }
    local tail = { { 0, .26, -.22, .04 }, { 0, .28, -.33, .068 }, { 0, .36, -.43, .076 }, { 0, .47, -.46, .06 } }
    animal.quadruped("red_panda", { fur = fur, skull = skull, girth = .13, leg = .05, tufts = cheek_tufts(.218), head_tris = 580, body_tris = 780,
        eyes = { width = .027, height = .031, x = .076, color = "c98a52" },
        ear = { at = { .125, .088, -.01 }, rot = { 0, 8, -34 }, length = .085, apart = true, color = MILK,
            shape = limb { { 0, .01, 0 }, { 0, .07, 0 }, .062, .026, scale = { 1, 1, .45 }, sides = 10 },
            lining = limb { { 0, .02, .022 }, { 0, .062, .016 }, .036, .014, color = dark } },
        mask = paint { ball { .066, .056, .12, at = { 0, -.068, .12 }, color = MILK },
            ball { .05, .062, .13, at = { .168, -.055, .07 }, rot = { 0, 0, -18 }, color = MILK, mirror = true } },
        nose = { y = -.036, size = .018, color = "4a3345" },
        features = group { face.oval(skull, 0, MILK, .058, .056, .021, .014, 10), mirror = true },
        coat = paint(below(.185, { color = dark })),
        tail = { points = tail, color = "f2a468", marks = animal.tail_rings(tail, 3, "b85a42", .25) },
    })
end

local function capybara()
    local fur, dark = "c8976c", "94684f"
    local skull = { ball { .135, .125, .135 }, ball { .104, .104, .13, at = { 0, -.014, .085 }, blend = .03 },
        ball { .09, .098, .07, at = { 0, -.018, .16 }, blend = .03 } }
    animal.quadruped("capybara", { fur = fur, skull = skull, girth = .158, height = .235, rump = -.125, chest = .065, stance = .085,
        leg = .042, head = { 0, .405, .185 }, head_tris = 560,
        eyes = { yaw = 48, x = .012, y = .038, width = .022, height = .025, color = "8a5a40" },
        ear = { at = { .085, .095, -.05 }, rot = { 0, 25, -28 }, length = .05, apart = true, color = dark,
            shape = ball { .03, .036, .016, at = { 0, .022, 0 }, sides = 8 } },
        mask = paint(ball { .13, .15, .085, at = { 0, -.005, .25 }, color = dark }),
        features = {
            group { mirror = true,
                face.stroke(skull, 1, "4a3345", { { .022, .018, .007 }, { .031, .028, .014 }, { .04, .04, .007 } }),
                face.stroke(skull, 1, "4a3345", { { 0, -.048 }, { .012, -.06 }, { .028, -.063 }, { .042, -.056 } }, .005),
                group { rot = 60, face.oval(with(skull, { yaw = 60 }), 0, "f2a09a", .01, -.014, .024, .013, 10) } },
            face.stroke(skull, 1, "4a3345", { { 0, .004 }, { 0, -.022 }, { 0, -.05 } }, .005),
            group { at = { 0, .155, .015 }, lod = 1,
                ball { .046, .038, .046, color = "orange" },
                ball { .022, .005, .011, at = { .016, .041, 0 }, rot = { 0, 0, 20 }, sides = 6, color = "leaf" } },
        },
        coat = socks(dark, .06),
        tail = { points = { { 0, .25, -.26, .022 }, { 0, .255, -.29, .016 } }, smooth = 1, sides = 6 },
    })
end

dog()
bunny()
raccoon()
fox()
pig()
red_panda()
capybara()
