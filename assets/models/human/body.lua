-- The figure that the player dresses, and what a new player starts in.
local human = require "models/lib/human"
local hair, wear = human.hair, human.wear

local SKIN, HAIR = "ffdfc9", "ffab9e"

human.model "body" { human.body.build { "Skin", SKIN }, human.head.build({ "Face", SKIN }, { "Skin", SKIN }) }
human.model "face" { human.face.build { eyes = "4fd0cf", brows = HAIR, blush = "ffb0ae" } }

for _, style in ipairs { "twintails", "bob", "buns", "ponytail", "long", "short", "topknot", "curls" } do
    human.model("hair_" .. style) { hair[style] { color = HAIR, ribbon = "butter" } }
end

human.model "blouse" { wear.top { color = "fff8ee", trim = "mint", sleeves = "puff", collar = true, bow = "rose" } }
human.model "skirt" { wear.skirt { color = "mint", sash = "rose" } }
human.model "socks" { wear.socks { color = "fff8ee", trim = "blossom" } }
human.model "shoes" { wear.shoes { color = "rose" } }
