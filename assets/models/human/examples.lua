-- Whole people, to show what the library makes.
local human = require "models/lib/human"
local hair, wear = human.hair, human.wear

human.person "example_baker" { skin = "b9795a", face = { style = "gentle", eyes = "e0a04a" },
    build = { Belly = .8, Hips = .6, Cheeks = 1 },
    hair.buns { color = "6b4658" },
    wear.dress { color = "butter", sleeves = "puff", collar = true }, wear.apron { color = "white", trim = "rose" },
    wear.shoes { color = "cocoa" },
}

human.person "example_gardener" { skin = "f5c9a6", face = { style = "bold", eyes = "leaf", freckles = true },
    build = { Arms = .6 },
    hair.short { color = "d98a4e", cowlick = false }, wear.hat { color = "honey", trim = "berry" },
    wear.top { color = "white", stripes = "sky" }, wear.trousers { color = "7f9bdc", hem = .42 },
    wear.shoes { color = "leaf", height = .22 },
}

human.person "example_scholar" { skin = "ffe6d6", face = { style = "sleepy", eyes = "plum" },
    hair.long { color = "lilac" }, hair.cat_ears { color = "lilac" }, wear.glasses { color = "gold" },
    wear.tail { color = "lilac" },
    wear.top { color = "cream", sleeves = "none" }, wear.jacket { color = "plum" }, wear.trousers { color = "ink" },
    wear.shoes { color = "wood" },
}
