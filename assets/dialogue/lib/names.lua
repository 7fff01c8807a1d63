-- What conversations may name, for the check that runs when they are baked.

local functions = {}
local function taking(kind, list) for name in list:gmatch("%w+") do functions[name] = kind end end

-- Functions, by what their first argument names.
taking("", [[PlayerName Random ShowAlert Translate GetVariable SetVariable AddRemoveMoney ChairTypes TurnInAnimal
    StoreCurios CallFirstCustomer FurnitureTypeCafe FurnitureTypeBag FurnitureTypeYard HaveAnimal AnimalInCafe
    UpdateTracker Upstairs]])
taking("actor", [[Friendship AddFriendship Meet JustMet Chat Whereabouts GetActorField SetActorField GetStatus SetStatus
    GetRelationship SetRelationship IncRelationship DecRelationship]])
taking("quest", "StartQuest AdvanceQuest TurnIn FinishQuest AtEntry QuestState SetQuestState EntryState SetEntryState")
taking("item", "PlayerHasItem GiveItemToPlayer GiveItems TakeItemFromPlayer FurnitureInCafe UsePotion")
taking("recipe", "GiveRecipe FreshFood OnDisplay")
taking("food type", "FreshFoodType")
taking("kind of animal", "HaveAnimalType AnimalTypeCafe")
taking("shop", "OpenStore")

local recipes = {}
for i, recipe in ipairs(require "cooking/recipes") do recipes[i] = recipe.name end

-- The baker adds the items.
return {
    functions = functions,
    names = {
        command = { "Face", "Focus", "Delay" },
        expression = { "Default", "Happy", "Smile", "Talk", "Sad", "Angry", "Surprised", "Wink", "Sleep" },
        shop = { "general", "potion", "flower", "oliver", "clothes" },
        ["food type"] = { "Sweet", "Savory", "Fancy" },
        ["kind of animal"] = { "Cat", "Dog", "Raccoon", "RedPanda", "Deer", "Fox", "Bunny", "Bear", "Pig", "Dragon", "Capybara",
            "Horse", "Bird", "Ferret", "Elephant", "Lizard", "Goat", "Sheep", "Possum", "Cow" },
        recipe = recipes,
    },
}
