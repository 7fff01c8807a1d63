-- Potions, by their names without "Potion".

POTIONS = { "Animal Size", "Night", "Day", "Rain", "Clear Sky", "Snow", "Broomstick", "Stop Time", "Fast Time", "Teleport to Cafe",
    "Magic Hair", "Dreamer", "Floaty", "Cat", "Inversion", "Royal Flower", "Sundae", "Power Makeover", "Dance", "Griffin", "Outline",
    "Big Head", "Small Head" }

-- For the `records` of `start_from`.
function every_potion()
    local names = {}
    for i, name in ipairs(POTIONS) do names[i] = name .. " Potion" end
    return bag_records(names)
end

function take_potion(name)
    use_item(name .. " Potion")
    wait_until("the bag closes", function() return not active "Inventory Screen" end, 1)
    wait_until_free()
end

function spray(name, animal_name)
    take_potion(name)
    expect(magic().bottle, "a bottle in the hands")
    approach(animal_name)
    expect_sound("potion_spray", function() press "Grab" end)
    wait_until("the bottle is put away", function() return not magic().bottle end, 2)
end
