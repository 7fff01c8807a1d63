-- Ornaments: small pieces of furniture from all round the square.

local function curio(id, name, title, model, price, shops, description)
    return { id = id, name = name, title = title, type = "Furniture", model = "curios/" .. model, price = price,
        shops = shops, description = description }
end

return {
    curio(900, "Cute Lucky Cat", "Lucky Cat", "lucky_cat", 45, { "counter" }, "Waves at money. Money seldom waves back."),
    curio(901, "Water Snow Globe", "Fish Globe", "fish_globe", 60, { "counter" }, "The fish is porcelain. Please tell the cats."),
    curio(902, "Rad Tin Rocket", "Tin Rocket", "tin_rocket", 80, { "counter" }, "Has never left the table, but thinks about it."),
    curio(903, "Flower Tulip Tub", "Tulip Tub", "tulip_tub", 20, { "flower", "showroom" }, "Three tulips who get on very well."),
    curio(904, "Succulent Cactus Cat", "Cactus Cat", "cactus_cat", 25, { "flower", "showroom" }, "The one cat you should not pet."),
    curio(905, "Citrus Lemon Sapling", "Lemon Sapling", "lemon_sapling", 55, { "flower", "showroom" }, "When life is slow with the lemons."),
    curio(906, "Garden Sunflower Can", "Sunflower Can", "sunflower_can", 30, { "flower", "general" }, "Left out one spring, and look what happened."),
    curio(907, "Lilypad Frog Dish", "Frog Dish", "frog_dish", 35, { "flower", "potion" }, "A small pond with a contented landlord."),
    curio(908, "Mushroom Night Light", "Mushroom Night Light", "mushroom_light", 40, { "potion", "showroom" }, "Glows softly. Not for soup."),
    curio(909, "Spooky Ghost Candle", "Ghost Candle", "ghost_candle", 30, { "potion" }, "More shy than frightening."),
    curio(910, "Egg Alarm Clock", "Egg Clock", "egg_clock", 35, { "general", "oliver" }, "Wakes you sunny side up."),
    curio(911, "Toe Bean Yarn Basket", "Yarn Basket", "yarn_basket", 25, { "general", "clothes", "showroom" }, "It was a tidy basket for almost a minute."),
    curio(912, "Basic Book Stack", "Book Stack", "book_stack", 15, { "general" }, "All half read, with the tea still on top."),
    curio(913, "Cloud Hat Boxes", "Hat Boxes", "hat_boxes", 30, { "clothes" }, "Made for hats. Used by cats."),
}
