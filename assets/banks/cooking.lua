return {
  Cooking = {
    { "checkoff", "sparkle" }, { "mishap", "cook_miss" }, { "success_perfect", "cook_great" },
    { "success_amazing", "cook_great", volume = 0.8 }, { "success_great", "cook_good" },
    { "success_good", "cook_good", volume = 0.8 }, { "success_almost", "ui_pop" },
    { "oven_hum", "oven_loop", volume = 0.5 }, { "oven_ding", "ding" }, { "Conveyor", "mixer_loop", volume = 0.5 },
  },
  Ingredient = {
    { "Grab", "pick_up" }, { "Throw", "throw" }, { "Impact Soft", "impact_soft" }, { "Impact Hard", "impact_wood" },
    { "Pour Liquid", "pour_loop" }, { "Pour Liquid Thick", "pour_loop" }, { "Pour Powder", "pour_dry_loop" },
    { "Pour Coarse", "pour_dry_loop" },
  },
}
