-- What a potion does goes by its id. It is never used up; most are undone by a second go.

local function potion(id, name, aim, model, price, description, more)
    local row = more or {}
    row.id, row.name, row.price, row.description = id, name .. " Potion", price, description
    row.type, row.subtype, row.model, row.view = "Potion", "Potion" .. aim, "potions/" .. model, { 14, 10 }
    row.shops = row.shops or { "potion" }
    return row
end

return {
    potion(1, "Animal Size", "Animal", "size", 60, "Makes a small friend big enough to ride, or a big one small enough to cuddle.",
        { always = true }),
    potion(2, "Night", "World", "night", 40, "Uncork it and the stars come out. They don't mind."),
    potion(3, "Day", "World", "day", 40, "Eight in the morning, whenever you feel up to it."),
    potion(4, "Rain", "World", "rain", 45, "A cloud of your very own. It brings a big friend, and puddles. Another sip sends it home."),
    potion(5, "Clear Sky", "World", "clear", 20, "Politely asks your cloud to go home."),
    potion(6, "Snow", "World", "snow", 45, "A small winter that follows you about. Another sip sends it home."),
    potion(40, "Broomstick", "Self", "broom", 300, "Calls a flying broom, or sends it away. Hold Jump to climb.", { always = true }),
    potion(48, "Stop Time", "World", "stop", 90, "For afternoons too nice to end. Another sip lets the clock go on."),
    potion(49, "Fast Time", "World", "fast", 90, "Hurries the day along. Another sip calms it down."),
    -- Everyone is also given this one.
    potion(50, "Teleport to Cafe", "Self", "home", 10, "Takes you home to the café's door from anywhere. Tastes of your own doormat, in a good way.",
        { title = "Teleport to Café Potion" }),
    potion(86, "Magic Hair", "Self", "hair", 120, "A rainbow moves into your hair and will not sit still."),
    potion(128, "Dreamer", "Animal", "dreamer", 160, "Shows what an animal dreams of. It is mostly stars."),
    potion(135, "Floaty", "Animal", "floaty", 140, "One friend at a time forgets about the ground. They drift down to the bottle for another spray."),
    potion(148, "Cat", "Self", "cat", 250, "Understand your staff better. You may keep your hat."),
    potion(149, "Inversion", "World", "inversion", 70, "Every colour tries being its opposite."),
    potion(150, "Royal Flower", "Animal", "royal", 150, "Purple robes and a lily crown. They always knew."),
    potion(184, "Sundae", "Self", "sundae", 110, "Your Sundae best, with a cherry on top."),
    potion(225, "Power Makeover", "Self", "makeover", 200, "Blazing hair, shining eyes, and no further powers at all."),
    potion(255, "Dance", "Self", "dance", 50, "Goes straight to the feet. Malcolm is said to know more steps."),
    potion(285, "Griffin", "Animal", "griffin", 220, "Brings out the lion in any bird. Only birds have one."),
    potion(290, "Outline", "World", "outline", 70, "The world as it looked before it was coloured in."),
    potion(343, "Big Head", "Animal", "big_head", 55, "More head to pat."),
    potion(344, "Small Head", "Animal", "small_head", 55, "Holds exactly as many thoughts as before."),
}
