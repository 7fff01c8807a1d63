-- Where monkey.lua begins: a small saved game, and perhaps a few steps into an activity.

MONKEY_STARTS = {
    { name = "at the café's door", game = function() return { money = 500 } end },
    { name = "in the square at dusk", game = function() return { money = 5000, hour = 17, position = { 308, 48.6, -69 } } end },
}
