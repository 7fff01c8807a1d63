-- The skins of models/animals/bird.lua: the colour of a bird's wings, tail and crest.
local skin = require "images/lib/skin"

return {
    bird = skin.picture { feathers = "62a3ec" },
    griffin = skin.picture { feathers = "c98f62" },
}
