-- What the player can wear. `owned`: from the start. `from`: for one that is not sold, the wardrobe's line on where it
-- comes from. `covers`: a hat that presses the hair flat, which then shows its `underHat` model. `soft`: a hat that
-- bends to the head. `onBack`: long hair makes way for it, with its `swept` models.
-- `hatLift`: metres that hair standing above the head lifts a hat that leaves it standing.
local rows = {}

local BOUTIQUE, STALL = { "clothes", "boutique" }, { "clothes" }
local SUNDAE = "Comes with a Sundae Potion"  -- which puts on the hat and the top

local function slot(subtype, list)
    for _, row in ipairs(list) do
        row.id, row.name, row.model, row.description = row[1], row[2], "clothes/" .. row[3], row[4]
        row[1], row[2], row[3], row[4] = nil
        row.type, row.subtype, row.view = "Clothes", subtype, row.view or list.view or { 18, 8 }
        row.shops = row.shops or row.price and (list.shops or BOUTIQUE)
        row.owned = row.owned or list.owned
        row.underHat = subtype == "Hair" and row.model .. "_flat" or nil
        rows[#rows + 1] = row
    end
end

slot("Top", {
    { 600, "Cafe Shirt", "cafe_shirt", "Smart enough for customers, soft enough for naps.", owned = true,
      title = "Café Shirt" },
    { 601, "Puff Blouse", "puff_blouse", "The sleeves are mostly air and optimism.", price = 45 },
    { 602, "Striped Tee", "striped_tee", "For sailing, or for standing near the pond.", price = 30 },
    { 603, "Paw Jumper", "jumper", "Comes with the cat hair already on.", price = 55 },
    { 604, "Summer Top", "vest_top", "Zuzu ran out of cloth and called it a style.", price = 25 },
    { 605, "Sundae Top", "sundae_top", "Do not wash warm.", from = SUNDAE },
})
slot("BottomUnder", {
    { 620, "Comfy Shorts", "shorts", "They go with everything, and under most of it.", owned = true },
    { 621, "Cuffed Trousers", "trousers", "Both legs the same length. Zuzu checked.", price = 40 },
    { 622, "Paddling Trousers", "capris", "Ready for a shallow adventure.", price = 35 },
})
slot("BottomOver", {
    { 630, "Pleated Skirt", "pleated_skirt", "Tied at the back with a very serious bow.", owned = true },
    { 631, "Twirl Skirt", "twirl_skirt", "Walking in a straight line would be a waste.", price = 60 },
    { 632, "Baker's Apron", "apron", "Catches nearly half of the flour.", price = 35 },
})
slot("OuterWear", {
    { 640, "Cosy Cardigan", "cardigan", "A hug with sleeves.", price = 65 },
    { 641, "Waistcoat", "waistcoat", "Makes any opinion sound considered.", price = 50 },
    { 642, "Kitten Hoodie", "hoodie", "The ears are for listening behind you.", price = 75 },
})
slot("Socks", { shops = STALL,
    { 650, "Knee Socks", "knee_socks", "A matching pair, for now.", owned = true },
    { 651, "Ankle Socks", "ankle_socks", "Small, but they do their best.", price = 10 },
    { 652, "Woolly Tights", "tights", "Socks that did not know when to stop.", price = 20 },
})
slot("Shoe", { shops = STALL, view = { 35, 22 },
    { 660, "Button Shoes", "shoes", "They know the way to the café.", owned = true },
    { 661, "Puddle Boots", "boots", "Every puddle is an invitation.", price = 45 },
    { 662, "Kitten Slippers", "slippers", "Someone to look at when you are shy.", price = 40 },
})
slot("Hand", { shops = STALL,
    { 670, "Mittens", "mittens", "Good for snowballs and hot trays.", price = 25, icon = "clothes/mittens_icon" },
    { 671, "Bead Bracelets", "bracelets", "Cats consider them a toy you are holding.", price = 20,
        icon = "clothes/bracelets_icon", view = { 0, 40 } },
})
slot("Accessory", { shops = STALL,
    { 680, "Long Scarf", "scarf", "Knitted during a very good story.", price = 30 },
    { 681, "Cat Tail", "cat_tail", "Helps with balance and with fitting in.", price = 70, view = { 90, 5 } },
    { 682, "Kitten Backpack", "backpack", "Holds one sandwich, snugly.", price = 55, view = { 160, 10 }, onBack = true },
    { 683, "Fairy Wings", "wings", "Not rated for flight.", price = 90, view = { 180, 5 }, onBack = true },
})
slot("Head", { view = { 20, 18 },
    { 700, "Sun Hat", "sun_hat", "Your own small patch of shade.", price = 50, covers = true },
    { 701, "Beret", "beret", "Improves any painting you stand beside.", price = 40, covers = true },
    { 702, "Chef Hat", "chef_hat", "The taller the hat, the fluffier the cake.", price = 60, covers = true },
    { 703, "Witch Hat", "witch_hat", "Sorrel says the star is load-bearing.", price = 85, covers = true },
    { 704, "Bobble Hat", "bobble_hat", "Keep the bobble away from the cats.", price = 35, covers = true },
    { 705, "Cat Ears", "cat_ears", "They are not fooled, but they are flattered.", price = 45 },
    { 706, "Lily Crown", "lily_crown", "For the ruler of one small pond.", soft = true,
      from = "For animals, with a Royal Flower Potion" },
    { 707, "Sundae Hat", "sundae_hat", "With a cherry on top.", covers = true, from = SUNDAE },
})
slot("Hair", { owned = true, view = { 25, 8 },
    { 720, "Twintails", "hair_twintails", "Twice the swish." },
    { 721, "Bob", "hair_bob", "Round, like all good things." },
    { 722, "Short Hair", "hair_short", "Dry before the kettle boils." },
    { 723, "Buns", "hair_buns", "Freshly baked." },
    { 724, "Ponytail", "hair_ponytail", "For getting things done.", view = { 60, 8 } },
    { 725, "Long Hair", "hair_long", "Years of patience.",
        swept = { model = "clothes/hair_swept", underHat = "clothes/hair_swept_flat" } },
    { 726, "Topknot", "hair_topknot", "A little taller, at no extra cost." },
    { 727, "Curls", "hair_curls", "A cloud of your own.", hatLift = .07 },
})
slot("AccEyes", { owned = true, view = { 12, 6 },
    { 740, "Circle Glasses", "circle_glasses", "For seeing both sides of a biscuit." },
    { 741, "Oval Glasses", "oval_glasses", "Circles that have relaxed." },
    { 742, "Rectangle Glasses", "rectangle_glasses", "For reading the small print on recipes." },
    { 743, "Cat Eye Glasses", "cat_eye_glasses", "Night vision not included." },
    { 744, "Heart Glasses", "heart_glasses", "Everything looks lovely." },
    { 745, "Rim Glasses", "rim_glasses", "Made for peering over." },
    { 746, "Monocle", "monocle", "Drops out when you are astonished." },
})
slot("AccFace", { owned = true, view = { 0, 6 },
    { 760, "Big Mustache", "big_mustache", "Keeps a little cocoa for later." },
    { 761, "Fancy Mustache", "fancy_mustache", "Twirl responsibly." },
    { 762, "Big Beard", "big_beard", "There may be a kitten in it." },
})

return rows
