-- Who lives where and does what. Positions are spots of world/village.lua, with an `offset` {right, forward} and a `turn`.

local WEEKEND = { "Saturday", "Sunday" }

local function pastime(name, animation, spot, offset, turn, prop)
    return { name = name, animation = animation, spot = spot, offset = offset, turn = turn, prop = prop }
end

-- A keeper stands out front unless `post` names another spot of the shop, such as "keeper" behind its counter. The
-- place is where she stands: on the way to her post she goes to the place first, and would else step out and back.
local function shop(name, key, animation, offset, prop, post)
    local keep = pastime("Keep Shop", animation, "shop." .. key .. "." .. (post or "front"), offset, 0, prop)
    keep.by_appointment = true
    return { name = name, spot = keep.spot, activities = { keep }, range = 2 }
end

local function home(name, number)
    local door = "home." .. number .. ".doorstep"
    return { name = name, spot = door, offset = { 0, 2 }, range = 2.5, activities = { { name = "Sleep", sleep = true, by_appointment = true, spot = door } } }
end

-- `benches` become the place's own; `range` is how far people wander there when nothing is free.
local places = {
    { name = "Cat Cafe", spot = "cafe", offset = { 0, 3 }, range = 2 },
    { name = "Cafe Tables", spot = "cafe", offset = { 1, 1 }, range = 2 },
    -- On the grass beside the way in, where she is seen from the arch and the door but walked into from neither, and
    -- clear of the corner where Marmalade naps.
    { name = "Cafe Yard", spot = "cafe.door", offset = { 2.8, 4.1 }, range = 1.2, benches = { 1 } },
    { name = "Village Square", spot = "square", offset = { 0, 4.5 }, benches = { 2, 3, 4 }, activities = {
        pastime("Dance", "Dance", "square", { -4.5, 1.5 }, -70), pastime("Wish", "Idle Shy", "fountain", { 3.2, 0 }, -90) } },
    -- Malcolm stands by his crates of produce, so that a shopper at them is within a word of him.
    shop("General Store", "general", "Idle Proud", { 2.1, -0.1 }),
    shop("Toy Stall", "oliver", "Work", { -1.3, 0 }, "paintbrush"),
    shop("Potion Stall", "potion", "Idle Shy", { 1.2, 0 }),
    shop("Flower Stall", "flower", "Idle Arm", { -1.2, 0 }, "posy"),
    -- Zuzu keeps shop inside, behind her counter, where a shopper who walks in looks for her.
    shop("Boutique", "clothes", "Idle Proud", { 0, 0 }, nil, "keeper"),
    { name = "Garden", spot = "garden", offset = { 0, 3 }, range = 2, activities = {
        pastime("Weed", "Pet", "garden.2", { 1, .9 }, -120, "trowel"), pastime("Weed", "Pet", "garden.7", { 1, .9 }, -120, "trowel") } },
    { name = "Duck Pond", spot = "pond.shore", offset = { 0, -2 }, range = 3, activities = {
        pastime("Watch Ducks", "Crouch", "pond.shore"), pastime("Stargaze", "Idle Shy", "pond.shore", { 1.5, -1 }) } },
    home("Kiva's Cottage", 1), home("Oliver's Toadstool", 2), home("Tansy's Farm", 3),
    home("Sorrel's Teapot", 4), home("Zuzu's House", 5), home("Malcolm's Tower", 6),
}

-- A row of a plan holds from its hour until `to`, renewed every hour for anyone not already there. A later row wins
-- over an earlier one.
local function at(from, to, place, activity, more)
    more = more or {}
    return { from = from, to = to, place = place, activity = activity, days = more.days, friendship = more.friendship,
        stands_in_for = more.stands_in_for }
end
local function night(from) return { at(from, 24, "", "Sleep"), at(0, 6, "", "Sleep"), at(6, 7, "") } end
local function buys(hour, more) return at(hour, hour + 1, "Cat Cafe", "Counter", more) end

-- A keeper sets off for her shop the hour before it opens, so that she is behind it when its sign says.
-- The counter serves one at a time, so no two plans buy in the same hour; and every hour from 7 to 20 somebody does,
-- so that she who waits in her café by day sees a sale within the hour or so. Kiva, who spends her early morning in
-- the café's yard, is the first through the door at 7, an hour after waking, so that a case stocked first thing sells
-- while she still stands by it. Only those she has met keep a plan, so
-- Kiva, who keeps no shop, buys `stands_in_for` each neighbour, in their hours, until she has met them: no keeper
-- leaves her counter for another's hour. People start the game at their `post`.
-- The last customer comes at 20, and at 21 the village goes home, as the list's bed step says; Sorrel alone, who
-- brews all night, keeps her stall open.
local villagers = {
    {
        name = "Kiva", color = "e0567c", voice = "talk_high", home = "Kiva's Cottage", post = { spot = "cafe.door", offset = { 2.8, 4.1 }, turn = -60 },
        plan = { night(22), at(7, 21, "Village Square"), at(6, 8, "Cafe Yard"), at(12, 13, "Cafe Yard"), at(21, 22, ""), at(9, 11, "Flower Stall", nil, { days = WEEKEND }),
            at(19, 20, "Cafe Yard"), buys(7), buys(8), buys(11), buys(14), buys(17), buys(19), buys(20),
            buys(9, { stands_in_for = "Tansy" }), buys(10, { stands_in_for = "Oliver" }), buys(12, { stands_in_for = "Malcolm" }),
            buys(13, { stands_in_for = "Zuzu" }), buys(15, { stands_in_for = "Oliver" }), buys(16, { stands_in_for = "Tansy" }),
            buys(18, { stands_in_for = "Sorrel" }) },
    },
    {
        name = "Malcolm", color = "a8603c", voice = "talk_low", home = "Malcolm's Tower", post = "General Store",
        plan = { night(21), at(6, 7, "General Store"), at(7, 19, "General Store", "Keep Shop"), at(19, 21, "Village Square"),
            at(18, 19, "Flower Stall", nil, { days = { "Friday" } }), buys(12) },
    },
    {
        name = "Oliver", color = "e07b26", voice = "talk_tiny", home = "Oliver's Toadstool", post = "Toy Stall",
        plan = { night(21), at(6, 7, "Toy Stall"), at(7, 18, "Toy Stall", "Keep Shop"), at(18, 21, "Village Square"), buys(10), buys(15) },
    },
    {
        name = "Sorrel", color = "6d5bb0", voice = "talk_mid", home = "Sorrel's Teapot", post = "Potion Stall",
        plan = { at(2, 6, "", "Sleep"), at(6, 7, ""), at(7, 8, "Potion Stall"), at(8, 24, "Potion Stall", "Keep Shop"), at(0, 2, "Duck Pond", "Stargaze"), buys(18) },
    },
    {
        name = "Tansy", color = "4f9f62", voice = "talk_mid", home = "Tansy's Farm", post = "Flower Stall",
        plan = { night(21), at(6, 7, "Garden"), at(7, 8, "Flower Stall"), at(8, 18, "Flower Stall", "Keep Shop"), at(18, 21, "Garden"), buys(9), buys(16) },
    },
    {
        name = "Zuzu", color = "b03f78", voice = "talk_high", home = "Zuzu's House", post = "Boutique",
        plan = { night(21), at(7, 8, "Boutique"), at(8, 19, "Boutique", "Keep Shop"), at(19, 21, "Village Square"),
            at(19, 21, "Duck Pond", nil, { days = WEEKEND }), buys(13) },
    },
}

-- Strollers walk between neighbouring points of this loop, {x, z}.
local walk = {
    { 308, -62 }, { 296, -61.5 }, { 285, -60.5 }, { 278, -64 }, { 277, -73 }, { 280, -79.6 }, { 290, -81 }, { 297, -79 },
    { 299.5, -74.6 }, { 304, -78 }, { 308, -80.5 }, { 312, -78 }, { 316.5, -74.6 }, { 319.5, -79 }, { 324, -80.6 },
    { 331, -81.5 }, { 336, -76 }, { 337.5, -66 }, { 332, -60.5 }, { 320, -61 },
}

local strollers = {
    { name = "Rambler", model = "rambler", color = "d9782d", voice = "talk_low", start = 3 },
    { name = "Birdwatcher", model = "birdwatcher", color = "4f9f62", voice = "talk_mid", start = 11 },
    { name = "Day Tripper", model = "day_tripper", color = "4f8fd0", voice = "talk_high", start = 19 },
}

return { places = places, villagers = villagers, walk = walk, strollers = strollers }
