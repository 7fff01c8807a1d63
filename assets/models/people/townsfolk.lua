-- The villagers of Heart Village, and people passing through.
local human = require "models/lib/human"
local hair, wear, loft = human.hair, human.wear, human.loft

local function bead(color, at, radius) return loft.on("head", { "Trim", color }, loft.ball(at, { radius, radius, radius }, nil, 5)) end

local function flower(color, at, size)
    return { bead("butter", at + vec(0, 0, .012), size * .55), times(5, function(i) return bead(color, at + vec(sin(72 * i), cos(72 * i), 0) * size, size * .62) end) }
end

local function goggles(color)
    local function lens(tint, z, radius) return loft.pair("head", { "Trim", tint }, loft.ball(vec(.075, 1.372, z), { radius, radius, .035 }, { -40, 14, 0 }, 7)) end
    return { lens(color, .185, .068), lens("bfefff", .203, .048) }
end

human.person "kiva" { skin = "c98a62", face = { style = "bright", eyes = "e0913a", freckles = true },
    hair.buns { color = "f0708f" }, wear.bow("butter", vec(.13, 1.37, .175), .07, "head"),
    wear.dress { color = "butter", sleeves = "puff", collar = true, bow = "berry", sash = "berry" },
    wear.socks { color = "white", trim = "rose" }, wear.shoes { color = "berry" },
}

human.person "malcolm" { skin = "f0bd9a", face = { style = "bold", eyes = "cocoa" }, build = { Belly = 1, Arms = 1, Chest = .5, Legs = .6 },
    hair.short { color = "a8603c", cowlick = false }, wear.beard { color = "a8603c" }, wear.moustache { color = "a8603c" },
    wear.top { color = "d9685f", stripes = "b04d55", sleeves = "long" }, wear.trousers { color = "6f86c4" },
    wear.apron { color = "honey", trim = "cocoa", flare = .07 }, wear.shoes { color = "cocoa", height = .2, trim = "wood" },
}

human.person "oliver" { skin = "ffdcc4", face = { style = "bright", eyes = "leaf", freckles = true },
    hair.curls { color = "orange" }, goggles "cocoa",
    wear.top { color = "white", sleeves = "none", bow = "berry" }, wear.jacket { color = "5fbfb0", trim = "butter" },
    wear.trousers { color = "wood", hem = .42 }, wear.socks { color = "butter", trim = "berry" }, wear.shoes { color = "5fbfb0" },
}

human.person "sorrel" { skin = "8f5f48", face = { style = "sleepy", eyes = "b79bf0", brows = "e6dcff" },
    hair.long { color = "e6dcff" }, wear.hat { style = "pointed", color = "6d5bb0", trim = "butter" },
    wear.dress { color = "6d5bb0", trim = "lilac", sleeves = "long", hem = .24, flare = .13 }, wear.scarf { color = "mint" },
    wear.shoes { color = "lilac" },
}

human.person "tansy" { skin = "f7cdb0", face = { style = "gentle", eyes = "6fa8d8", brows = "b9b4c8" }, build = { Belly = .7, Hips = .8, Cheeks = 1 },
    hair.bob { color = "eceaf4", cowlick = false }, wear.glasses { color = "gold" },
    wear.hat { color = "f2cf94", trim = "rose" }, flower("blossom", vec(.14, 1.44, .165), .04),
    wear.dress { color = "8fcf94", sleeves = "long", collar = true, hem = .32 }, wear.apron { color = "cream", trim = "rose" },
    wear.shoes { color = "butter", height = .22 },
}

human.person "zuzu" { skin = "e8b48e", face = { style = "sly", eyes = "plum", brows = "ink" },
    hair.bob { color = "45385e", cowlick = false }, wear.hat { style = "beret", color = "berry" },
    bead("gold", vec(.245, 1.06, .03), .026), bead("gold", vec(-.245, 1.06, .03), .026),
    wear.top { color = "white", stripes = "45385e", sleeves = "long" }, wear.scarf { color = "berry" },
    wear.skirt { color = "45385e", trim = "blossom", flare = .16 }, wear.shoes { color = "berry", height = .3 },
}

human.person "rambler" { skin = "a8704f", face = { style = "bold" },
    hair.short { color = "4d3b48" }, wear.top { color = "orange", collar = true },
    wear.trousers { color = "leaf", hem = .42 }, wear.socks { color = "cream" }, wear.shoes { color = "cocoa", height = .16 },
}

human.person "birdwatcher" { skin = "ffe0cc", face = { style = "gentle", eyes = "leaf" },
    hair.ponytail { color = "c58a55" }, wear.glasses { color = "cocoa" }, wear.top { color = "cream", sleeves = "none" },
    wear.jacket { color = "leaf" }, wear.trousers { color = "steel" }, wear.shoes { color = "wood" },
}

human.person "day_tripper" { skin = "d9a078", face = { style = "bright", eyes = "sky" },
    hair.topknot { color = "7fb5e8" }, wear.dress { color = "white", stripes = "sky", trim = "sky" }, wear.shoes { color = "sky" },
}
