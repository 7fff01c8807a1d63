-- Places are on the counter, in the shrunken player's metres: x along it, z towards the wall.
return {
    -- The kinds that come in pieces, by the size of their colliders. Each has a model in models/ingredients.
    pieces = {
        Egg = { .46, .6, .46 }, Butter = { .62, .34, .38 }, Cheese = { .62, .36, .5 }, Tomato = { .54, .52, .54 },
        Strawberry = { .46, .54, .46 }, Blueberry = { .4, .4, .4 }, Apple = { .52, .52, .52 }, Lemon = { .42, .6, .42 },
        Chocolate = { .6, .16, .4 }, Sugar = { .42, .42, .42 }, Flour = { .5, .56, .5 }, Milk = { .4, .6, .4 },
    },
    -- The kinds that are round from above, whose colliders are too, so that she slides round them as they look.
    round = {
        Egg = true, Tomato = true, Strawberry = true, Blueberry = true, Apple = true, Lemon = true, Flour = true,
        Milk = true,
    },
    -- The kinds that are poured, each from a model of models/kitchen.
    jars = {
        Flour = { model = "flour_jar", color = "fdf0d8", pours = "Powder" },
        Sugar = { model = "sugar_jar", color = "fff0f5", pours = "Coarse" },
        Milk = { model = "milk_bottle", color = "ffffff", pours = "Liquid" },
        Tea = { model = "tea_jar", color = "d98f55", pours = "Liquid" },
        Ketchup = { model = "sauce_jar", color = "ee6a58", pours = "LiquidThick", name = "Tomato Sauce" },
        CoffeeBeans = { model = "coffee_jar", color = "7a4a34", pours = "Liquid", name = "Coffee" },
    },
    -- What every recipe's steps may fetch: in straight rows 1.6 apart, so that a metre's lane runs between them along
    -- the counter and across it, and the player walks through without catching on corners.
    pantry = {
        { "Egg", -8.5, -2.4 }, { "Egg", -8.5, -.8 }, { "Cheese", -8.5, .8 },
        { "Butter", -10.1, -2.4 }, { "Tomato", -10.1, -.8 }, { "Cheese", -10.1, .8 },
        { "Strawberry", -11.7, -2.4 }, { "Strawberry", -11.7, -.8 }, { "Strawberry", -11.7, .8 },
    },
    -- What grows at the garden's spots, in order.
    garden = {
        { "Strawberry", "bush" }, { "Blueberry", "bush" }, { "Tomato", "bush" }, { "Strawberry", "bush" },
        { "Apple", "sapling" }, { "Tomato", "bush" }, { "Blueberry", "bush" }, { "Lemon", "sapling" },
    },
}
