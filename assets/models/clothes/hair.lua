local hair = require "models/lib/human/hair"
local garment = require "models/lib/human/garment"

local COLOR = "e8a58c"

for _, style in ipairs { "twintails", "bob", "buns", "ponytail", "long", "swept", "short", "topknot", "curls" } do
    garment.model("hair_" .. style) { hair[style] { color = COLOR, ribbon = "butter" } }
    garment.model("hair_" .. style .. "_flat")(garment.under_hat { hair[style] { color = COLOR, cowlick = false } })
end
