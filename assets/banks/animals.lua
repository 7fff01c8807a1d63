-- Petting takes its sounds from a bank's second list.
local function animal(calls, happy, extra)
  return { { "Random", calls }, { "Petting", happy }, { "Splash Small", "splash_small" }, { "Splash Big", "splash_big" }, extra }
end

return {
  Cat = animal("cat_call", "cat_happy", { "Purr", "cat_purr_loop" }),
  Dog = animal("dog_call", "dog_happy"),
  Bunny = animal("bunny_call", "bunny_happy"),
  Bird = animal("bird_call", "bird_happy"),
  Duck = animal("duck_call", "duck_call", { "Quack", "duck_call" }),
  Raccoon = animal("raccoon_call", "raccoon_happy"),
  Fox = animal("fox_call", "fox_happy"),
  Pig = animal("pig_call", "pig_happy"),
  RedPanda = animal("red_panda_call", "red_panda_happy"),
  Capybara = animal("capybara_call", "capybara_happy"),
}
