return {
  Player = {
    { "Jump", "jump" }, { "Land", "land" }, { "Splash Small", "splash_small" }, { "Splash Big", "splash_big" },
    { "Swim", "swim_loop" }, { "Glide", "glide_loop" }, { "Sit", "sit" }, { "Eat", "eat" }, { "Grab", "pick_up" },
    { "Drop", "drop" }, { "Throw", "throw" }, { "Pour", "pour_loop" }, { "Poof", "poof" },
  },
  Objects = {
    { "Grab", "pick_up" }, { "Drop", "drop" }, { "Throw", "throw" }, { "Place", "place" }, { "Poof", "poof" },
    { "Impact Soft", "impact_soft" }, { "Impact Wood", "impact_wood" }, { "Impact Metal", "impact_metal" },
    { "Impact Glass", "impact_glass" }, { "Pour", "pour_loop" }, { "Pour Dry", "pour_dry_loop" },
    { "Door Open", "door_open" }, { "Door Close", "door_close" }, { "Door Bell", "door_bell" }, { "Open", "chest_open" },
    { "Switch", "switch" }, { "Rustle", "rustle" }, { "Splash Small", "splash_small" }, { "Splash Big", "splash_big" },
  },
  Toys = {
    { "Squeak", "toy_squeak" }, { "Ball Bounce", "toy_bounce" }, { "Boing", "toy_boing" }, { "Jingle", "toy_jingle" },
    { "Whistle", "toy_whistle" }, { "Pop", "toy_pop" }, { "Reel", "reel_loop" }, { "Throw", "throw" },
  },
  Kitchen = {
    { "Mix", "mix_loop" }, { "Mixer", "mixer_loop" }, { "Oven", "oven_loop" }, { "Oven Door", "oven_door" },
    { "Ding", "ding" }, { "Sizzle", "sizzle_loop" }, { "Boil", "boil_loop" }, { "Egg", "egg_crack" }, { "Chop", "chop" },
    { "Squish", "squish" }, { "Plop", "plop" }, { "Sprinkle", "sprinkle" }, { "Pour", "pour_loop" },
    { "Pour Dry", "pour_dry_loop" }, { "Good", "cook_good" }, { "Great", "cook_great" }, { "Miss", "cook_miss" },
    { "Catch Success", "cook_great" }, { "Catch Fail", "cook_miss" }, { "Spring", "toy_boing" }, { "Drop", "drop" },
    { "Impact Metal", "impact_metal" }, { "Poof", "poof" },
  },
  Potions = {
    { "Cork", "potion_cork" }, { "Drink", "potion_drink" }, { "Spray", "potion_spray" }, { "Magic", "potion_magic" },
    { "Shrink", "shrink" }, { "Grow", "grow" }, { "Poof", "poof" },
  },
  Nature = { { "Rain", "rain_loop" }, { "Stream", "stream_loop" }, { "Waves", "waves_loop" } },
}
