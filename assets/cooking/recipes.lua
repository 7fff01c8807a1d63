-- Saved games refer to recipes by their place in this list: only ever append.
--   dish    a model of models/food and a picture of images/food
--   time    seconds to stay under, for gold and for silver
--   points  points to beat, for gold and for silver
-- Each recipe's scene is listed under its name in src/content/recipes/recipe_scenes.cpp.
return {
    { name = "Cookie", type = "Sweet", price = 8, dish = "cookie", known = true, time = { 120, 210 }, points = { 135, 120 },
      ingredients = { "Flour", "Milk", "Egg", "Egg", "Butter" } },
    { name = "Pizza", type = "Savory", price = 14, dish = "pizza", time = { 90, 160 }, points = { 115, 95 },
      ingredients = { "Flour", "Tomato", "Cheese", "Cheese" } },
    { name = "Berry Tart", type = "Fancy", price = 22, dish = "berry_tart", time = { 76, 140 }, points = { 100, 75 },
      ingredients = { "Milk", "Sugar", "Strawberry", "Strawberry", "Strawberry", "Cream", "Tea" } },
    { name = "Latte", type = "Fancy", price = 12, dish = "latte", time = { 25, 45 }, points = { 8, 6 },
      ingredients = { "CoffeeBeans", "Milk" } },
}
