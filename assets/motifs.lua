-- The motifs of the pattern designer, drawn in images/motifs/. Saves keep a motif's place, so add only at the end of a
-- list; the grid holds fifteen. A motif is `free`, or earned by what its other fields name.
local DOG, RACCOON, RED_PANDA, FOX, BUNNY, PIG, CAPYBARA, BIRD = 1, 2, 3, 5, 6, 8, 10, 12

local function free(names)
    local list = {}
    for name in names:gmatch("%S+") do list[#list + 1] = { name, free = true } end
    return list
end

return {
    free "heart dot star paw flower stripe check diamond triangle wave ring sparkle plaid zigzag moon",
    {
        { "cloud", free = true }, { "drop", free = true }, { "note", free = true },
        { "bow", name = "Kiva", friendship = 10 }, { "tree", name = "Malcolm", friendship = 10 },
        { "mushroom", name = "Oliver", friendship = 10 }, { "potion", name = "Sorrel", friendship = 10 },
        { "tulip", name = "Tansy", friendship = 10 }, { "button", name = "Zuzu", friendship = 10 },
        { "house", quest = "Getting Started" }, { "sun", quest = "The Welcome Committee" },
    },
    {
        { "cat", free = true }, { "fish", free = true }, { "tabby", name = "Marmalade" },
        { "sleepy_cat", name = "Wisteria" }, { "dog", kind = DOG }, { "bunny", kind = BUNNY }, { "bird", kind = BIRD },
        { "fox", kind = FOX }, { "pig", kind = PIG }, { "raccoon", kind = RACCOON }, { "red_panda", kind = RED_PANDA },
        { "capybara", kind = CAPYBARA },
    },
    {
        { "strawberry", free = true }, { "cherry", free = true }, { "teacup", free = true },
        { "cookie", name = "Cookie" }, { "pizza", name = "Pizza" }, { "tart", name = "Berry Tart" },
    },
    {
        { "shirt", item = 600 }, { "sock", item = 650 }, { "boot", item = 661 }, { "mitten", item = 670 },
        { "witch_hat", item = 703 }, { "mustache", item = 761 }, { "mouse", item = 62 },
    },
}
