-- The people, places and quests of Heart Village.

local function villager(name, pronouns, foodType, favouriteFood, description)
  return {
    Name = name, Pronouns = pronouns, Description = description,
    FoodType = foodType, FavoriteFood = favouriteFood, HomeBiome = "Heart Village",
    portrait = "portraits/" .. name:lower(),
  }
end

return {
  variables = { PlayerMoney = 150, BiomesUnlocked = 0, Time = 12, differentChairTypes = 0, neighboursMet = 0 },

  actors = {
    { Name = "Player" },
    villager("Kiva", "she/her", "Sweet", "Cookie", "Head of Welcomes. Has a list for everything, and a list of the lists."),
    villager("Malcolm", "he/him", "Savory", "Cookie", "Carpenter and storekeeper. Says little, and sands it first."),
    villager("Oliver", "he/him", "Sweet", "Cookie", "Inventor of toys. Some of them on purpose."),
    villager("Sorrel", "they/them", "Fancy", "Cookie", "Brews potions all night and regrets it all day."),
    villager("Tansy", "she/her", "Savory", "Cookie", "Florist of fifty years. Gets her gossip from the tulips."),
    villager("Zuzu", "she/her", "Fancy", "Cookie", "Tailor. Has never had a small feeling."),
  },
}
