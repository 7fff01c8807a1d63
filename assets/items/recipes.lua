-- Recipe cards. Buying one puts its recipe in the cookbook.
return {
    { id = 800, name = "Pizza Recipe", type = "Recipe", model = "food/pizza_card", price = 90, shops = { "general" }, always = true,
      description = "Toss it, top it, run it through the oven. A savoury page for your cookbook." },
    { id = 801, name = "Berry Tart Recipe", type = "Recipe", model = "food/berry_tart_card", price = 180, shops = { "general" }, always = true,
      description = "Warm custard, strawberries and one pogo stick. A fancy page for your cookbook." },
    { id = 802, name = "Latte Recipe", type = "Recipe", model = "food/latte_card", price = 120, shops = { "general" }, always = true,
      description = "Coffee, milk and a steady hand: pour a heart, or a cat. A fancy page for your cookbook." },
}
