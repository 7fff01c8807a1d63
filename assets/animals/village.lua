-- The animals of Heart Village, and their places at the café. Points are { x, z }.
--
-- An animal has a `name`, a `kind`, a `model` of models/animals/, a `home`, and what it `drops` when shaken. It may be
-- `big` or `restless` (never rests between walks), and may have a `range` to wander in (5 m), a `yaw`, a `voice` (its
-- kind's sound bank), a `small_scale`, a `big_scale`, a `hat_scale` and, for a raccoon, a `stance`. Ridden, one may `drift`;
-- one that `rolls` is a ball to balance on. A `figure` scales the body around some bones; `still` bones keep the angle
-- they rest at, however the clips swing them. A bird wears a `skin` of images/skins/. One with an `errand` adds 1
-- to that `quest`'s `variable` the first time it is picked up, and runs the `script`.
local PLUMP = { Hips = { 1.35, 1.12, 1.05 }, Spine = { 1.3, 1.1, 1 } }
local FLUFFY = { Tail1 = { 1.3, 1.3, 1.3 }, Tail2 = { 1.5, 1.5, 1.5 }, Tail3 = { 1.5, 1.5, 1.5 } }


local animals = {
    { name = "Marmalade", kind = "Cat", model = "ginger", home = { 312, -55.2 }, range = 2.5, yaw = 100, drops = { "Butter" } },
    { name = "Biscuit", kind = "Cat", model = "tabby", home = { 304, -69 }, figure = PLUMP, drops = { "Flour" } },
    { name = "Domino", kind = "Cat", model = "tuxedo", home = { 319, -78 }, drops = { "Chocolate" } },
    { name = "Meringue", kind = "Cat", model = "snow", home = { 287, -62.5 }, figure = FLUFFY, drops = { "Sugar" } },
    { name = "Pepper", kind = "Cat", model = "smoke", home = { 337, -79 }, drops = { "Milk" } },
    { name = "Quilt", kind = "Cat", model = "patchwork", home = { 312, -106 }, drops = { "Cheese" } },
    { name = "Wisteria", kind = "Cat", model = "lilac", home = { 324, -65 }, big = true, range = 3, drops = { "Blueberry", "Milk" } },
    { name = "Waffles", kind = "Dog", model = "dog", home = { 312, -81.5 }, range = 6, restless = true, drops = { "Cheese" } },
    { name = "Clover", kind = "Bunny", model = "bunny", home = { 282, -86 }, range = 3.5, still = { "Tail1" },
        drops = { "Strawberry" } },
    { name = "Pipit", kind = "Bird", model = "bird", skin = "skins/bird", home = { 296, -111 }, drops = { "Egg" } },
    { name = "Bandit", kind = "Raccoon", model = "raccoon", home = { 295, -67 }, range = 4, stance = 1, drops = { "Chocolate", "Apple" } },
    { name = "Ember", kind = "Fox", model = "fox", home = { 284, -104 }, range = 6, drops = { "Lemon" } },
    { name = "Truffle", kind = "Pig", model = "pig", home = { 274, -81 }, drops = { "Tomato" } },
    { name = "Maple", kind = "RedPanda", model = "red_panda", home = { 338, -68 }, drops = { "Apple" } },
    { name = "Barnaby", kind = "Capybara", model = "capybara", home = { 333, -90 }, big = true, drift = true, range = 6,
        drops = { "Lemon", "Flour" } },
    { name = "Dumpling", kind = "Sheep", model = "sheep", home = { 303, -112 }, big = true, rolls = true, voice = "Capybara", drops = {} },
}

-- Each has a variable of its own, so that none is counted twice after a load.
for _, animal in ipairs(animals) do
    if animal.kind == "Cat" then
        animal.errand = { quest = "The Cat Census", variable = "counted" .. animal.name, script = "CheckCensus()" }
    end
end

local cafe_places, yard_places = {}, {}
for i = 0, 9 do
    cafe_places[i + 1] = { 305 + i % 5, -46.2 + i // 5 * 2.4 }
    yard_places[i + 1] = { ({ 298.5, 301, 304, 312, 316 })[i % 5 + 1], -51.4 - i // 5 * 4 }
end

-- Small café animals stroll between these, and stay `wait` seconds. At one with an `action` they do that meanwhile.
local cafe_waypoints = {
    { 308, -44.5 }, { 306, -46.3 }, { 309.2, -42.2 }, { 305.2, -43.6 }, { 307.2, -41.6 }, { 309.3, -46.8 },
    { 304.2, -42.8, action = "Sleep", wait = { 14, 26 } },
    { 308.8, -40.6, action = "Sleep", wait = { 14, 26 } },
}

return { animals = animals, cafe_places = cafe_places, yard_places = yard_places, cafe_waypoints = cafe_waypoints }
