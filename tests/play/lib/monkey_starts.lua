-- Where monkey.lua begins: a small saved game, and perhaps a few steps into an activity.

MONKEY_STARTS = {
    { name = "at the café's door", game = function() return { money = 500 } end },
    { name = "among friends", game = function()
        return { hour = 19, position = { 308, 48.6, -70 }, friends = { Kiva = 95, Malcolm = 20, Oliver = 40, Sorrel = 5, Tansy = 5, Zuzu = 95 },
            quests = { ["Getting Started"] = { state = "active", entries = { ["1"] = "active" } } } }
    end },
    { name = "in the square at dusk", game = function() return { money = 5000, hour = 17, position = { 308, 48.6, -69 } } end },
    { name = "in the creator", game = function() return {} end, begin = function() press "CharacterCreator" end },
    { name = "in a shop", game = function() return { money = 150, position = { 301, 48.6, -81 } } end, begin = function() open_shop "flower" end },
    { name = "with a cat in the arms", game = function() return {} end, begin = function() pick_up "Marmalade" end },
    { name = "with a party", game = function()
        local records = {}
        for i, name in ipairs { "Biscuit", "Waffles", "Pipit", "Clover", "Wisteria" } do
            records["Animal " .. name] = { team = 0, size = i // 5 + 1, hasBeenMet = true, position = { x = 303 + 1.5 * i, y = 48.6, z = -54 } }
        end
        return { records = records }
    end },
    { name = "dyeing a hat", game = function() return { records = bag_records { "Sun Hat", "Kitten Hoodie", "Cat Ears" } } end,
        begin = function()
            press "CharacterCreator"
            wait(0.5)
            open_outfit()
            wear("Head", "Sun Hat")
            dye("Head", "Pattern")
        end },
    { name = "at the chest", game = function() return { records = bag_records { { "Cute Lucky Cat", 3 }, "Egg Alarm Clock" } } end,
        begin = function() use "Storage Chest" end },
    { name = "at the curio counter", game = function() return { money = 150, hour = 13, position = { 312, 48.6, -68 } } end,
        begin = function() talk_to("Oliver", "Any curios today?") end },
    { name = "on the kitchen counter", game = function() return { position = BY_THE_COOKBOOK } end,
        begin = function() open_cookbook() start_recipe "Cookie Pour" end },
    { name = "at the cookbook", begin = function() open_cookbook() end, game = function()
        return { position = BY_THE_COOKBOOK, records = { Food = { unlocked = { true, true, true }, made = { true, true, true } } } }
    end },
    { name = "with a chair on the cursor", begin = function() take_out("Cute", "Cute Chair") end, game = function()
        return { position = { 308, 48.6, -45 }, records = bag_records { { "Cute Chair", 9 }, { "Cute Bed", 3 }, "Radio Speaker", "Cute Lucky Cat" } }
    end },
    { name = "in bed", game = function() return { position = { 305, 51.9, -42 } } end, begin = function() use "Basic Bed/Sleeper" end },
    { name = "on a big cat", game = function() return { position = { 322, 48.6, -61 } } end, begin = function() get_on "Wisteria" end },
    { name = "with every potion", game = function() return { records = every_potion() } end, begin = function() open_bag "Potions" end },
    { name = "on the broom, with a floating cat", game = function() return { records = every_potion() } end, begin = function()
        spray("Floaty", "Marmalade")
        take_potion "Broomstick"
        get_on "Broomstick"
    end },
    { name = "with a bottle in the hands", game = function() return { records = every_potion() } end, begin = function()
        take_potion "Animal Size"
        approach "Marmalade"
    end },
    { name = "on the sheep", game = function() return { position = { 300, 48.6, -106 } } end, begin = function() get_on "Dumpling" end },
}

for _, name in ipairs { "Yarn Ball", "Feather Wand", "Remote Control Mouse", "Bouncy Ball" } do
    table.insert(MONKEY_STARTS, { name = "with the " .. name, begin = function() use_item(name) end, game = function()
        return { records = bag_records { name, "Wind-up Pangolin", "Runaway Broom", "Kitty Balloon", "Parade Bell" } }
    end })
end
