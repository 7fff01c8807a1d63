-- The furniture sets. `soft` pieces can be walked through, `flattens` presses the yard's grass flat, and a piece that
-- stands `apart` is neither merged with its neighbours nor recoloured. `parts` names what each of a piece's colours
-- dyes, in the order of their first use in its model; their texts are "Part NAME" in texts/house.txt.

local function piece(id, name, price, shops, description, more)
    local row = more or {}
    row.id, row.name, row.type, row.price, row.shops, row.description = id, name, "Furniture", price, shops, description
    row.model = "furniture/" .. name:lower():gsub(" ", "_")
    return row
end

return {
    piece(400, "Basic Chair", 40, { "general", "showroom" }, "Four legs, one cushion, no surprises.", { always = true, parts = { "Frame", "Cushion" } }),
    piece(401, "Basic Stool", 25, { "general" }, "Has never once fallen over. Twice, yes.", { parts = { "Frame", "Cushion" } }),
    piece(402, "Basic Table", 70, { "general", "showroom" }, "The gingham hides the crumbs.", { always = true, parts = { "Frame", "Cloth", "Checks" } }),
    piece(403, "Basic Bed", 180, { "general" }, "Sleeps one person, or one cat lying sideways.", { flattens = true, parts = { "Frame", "Heart", "Posts", "Sheets", "Blanket", "Trim" } }),
    piece(404, "Basic Shelf", 110, { "general" }, "Comes with books that somebody meant to read.", { parts = { "Frame", "Back", "Books", "Boxes", "More Books", "Other Books", "Pots", "Soil", "Plant" } }),
    piece(405, "Basic Lamp", 60, { "general" }, "A warm glow, and bobbles for batting.", { parts = { "Stand", "Shade", "Bobbles" } }),
    piece(406, "Basic Wall Clock", 45, { "general" }, "It is always nearly dinner time.", { parts = { "Frame", "Dial", "Ears", "Dots", "Hands" } }),
    piece(407, "Basic Carpet", 55, { "general" }, "Braided from five very long scarves.", { view = { 20, 55 }, parts = { "Edge", "Stripes", "Ring", "Middle" } }),

    piece(408, "Cute Chair", 65, { "general", "showroom" }, "It loves you back.", { always = true, parts = { "Frame", "Cushion", "Heart" } }),
    piece(409, "Cute Table", 95, { "general" }, "Dressed up, and hoping for cake.", { parts = { "Frame", "Skirt", "Bows" } }),
    piece(410, "Cute Sofa", 190, { "general" }, "Seats two. Purrs if you listen hard.", { parts = { "Cushions", "Body", "Ears", "Face", "Cheeks" } }),
    piece(411, "Cute Bed", 280, { "general" }, "For sweet dreams, with extra sugar.", { flattens = true, parts = { "Frame", "Heart", "Blanket" } }),
    piece(412, "Cute Wall Bunting", 30, { "general", "flower" }, "Every day is somebody's birthday.", { parts = { "String", "Bows", "Flags", "More Flags", "Middle Flag" } }),
    piece(413, "Cute Cat Basket", 50, { "general", "showroom" }, "Almost as good as the box it came in.", { soft = true, parts = { "Basket", "Cushion", "Bow" } }),

    piece(414, "Radio Speaker", 120, { "oliver", "showroom" }, "Two stations, and both are the good one.", { apart = true }),
    piece(415, "Rad Cat Throne", 450, { "oliver" }, "You may borrow it while the cat is out.", { parts = { "Base", "Frame", "Cushion", "Bolt" } }),
    piece(416, "Rad Chair", 85, { "oliver" }, "Sitting down has never been so loud.", { parts = { "Frame", "Seat", "Star" } }),
    piece(417, "Rad Wall Bolt", 90, { "oliver" }, "Strikes the same wall all night.", { parts = { "Star", "Ring", "Bolt" } }),
    piece(418, "Rad Carpet", 75, { "oliver" }, "Part rug, part dance floor.", { view = { 20, 55 }, parts = { "Edge", "Middle", "Checks" } }),

    piece(419, "Spooky Chair", 85, { "potion" }, "He only wants to look over your shoulder.", { parts = { "Frame", "Cushion", "Wings", "Ears", "Eyes", "Fangs" } }),
    piece(420, "Spooky Table", 120, { "potion" }, "A ghost who likes to feel useful.", { parts = { "Ghost", "Face", "Cheeks", "Top" } }),
    piece(421, "Spooky Pumpkin Lamp", 55, { "potion" }, "Bright, for a vegetable.", { parts = { "Pumpkin", "Glow", "Hat" } }),
    piece(422, "Spooky Wall Bats", 40, { "potion" }, "They just hang around.", { parts = { "Bats", "Wings", "Ears", "Eyes", "Fangs" } }),

    piece(423, "Flower Chair", 75, { "flower", "showroom" }, "Check for bees before sitting.", { parts = { "Stem", "Petals", "Cushion" } }),
    piece(424, "Flower Table", 100, { "flower" }, "Nine petals: it loves you.", { parts = { "Stem", "Petals", "Middle" } }),
    piece(425, "Flower Vase", 20, { "flower" }, "Three blooms that never wilt.", { parts = { "Vase", "Stems", "Flower", "Middles", "Second Flower", "Third Flower" } }),
    piece(426, "Flower Carpet", 65, { "flower" }, "The one flower you are meant to tread on.", { view = { 20, 55 }, parts = { "Petals", "Inner Petals", "Middle" } }),

    piece(427, "Succulent Chair", 80, { "flower" }, "Shaved smooth, we promise.", { parts = { "Pot", "Soil", "Cushion", "Cactus", "Flower", "Middle" } }),
    piece(428, "Succulent Pot", 20, { "flower" }, "Thrives on being forgotten.", { parts = { "Pot", "Soil", "Face", "Cheeks", "Plant" } }),
    piece(429, "Succulent Cactus", 70, { "flower" }, "Always ready for a hug.", { parts = { "Pot", "Soil", "Cactus", "Face", "Cheeks", "Flower", "Middle" } }),
    piece(430, "Succulent Wall Shelf", 50, { "flower" }, "Just out of reach of paws. So far.", { parts = { "Shelf", "String", "Pot", "Soil", "Plant", "Cactus" } }),

    piece(431, "Egg Chair", 80, { "general", "showroom" }, "Soft in the middle.", { parts = { "Shell", "Yolk" } }),
    piece(432, "Egg Table", 105, { "general" }, "Sunny side up.", { parts = { "Stand", "Top", "Yolk" } }),
    piece(433, "Egg Chick Lamp", 45, { "general" }, "Freshly hatched, and already up all night.", { parts = { "Shell", "Chick", "Eyes", "Beak" } }),
    piece(434, "Egg Carpet", 60, { "general" }, "Nobody dropped it. It is meant to be there.", { view = { 20, 55 }, parts = { "Egg", "Yolk", "Face", "Cheeks" } }),

    piece(435, "Citrus Chair", 70, { "general", "showroom" }, "Please do not squeeze.", { parts = { "Legs", "Slice", "Ring" } }),
    piece(436, "Citrus Table", 100, { "general" }, "A slice of summer on a straw.", { parts = { "Base", "Stripes", "More Stripes", "Rind", "Slice" } }),
    piece(437, "Citrus Tree", 85, { "flower" }, "Gives you lemons. The rest is up to you.", { parts = { "Pot", "Rim", "Soil", "Trunk", "Leaves", "Lemons" } }),

    piece(438, "Toe Bean Chair", 110, { "oliver", "showroom" }, "Be held by a very large paw.", { parts = { "Paw", "Toe Beans" } }),
    piece(439, "Toe Bean Carpet", 70, { "oliver" }, "Something enormous walked through here.", { view = { 20, 55 }, parts = { "Paw", "Toe Beans" } }),
    piece(440, "Toe Bean Cat Tree", 140, { "oliver" }, "Two lookouts and a thing on a string.", { parts = { "Base", "Posts", "Cushions", "Toe Beans", "String", "Toy" } }),
    piece(441, "Toe Bean Oliver Plush", 95, { "oliver" }, "Oliver as a kitten. He sewed it himself.", { parts = { "Body", "Fur", "Face", "Bow", "Ears", "Goggles" } }),

    piece(442, "Cloud Chair", 115, { "general", "showroom" }, "Fair weather, with a chance of naps.", { parts = { "Cloud", "Cushion", "Star" } }),
    piece(443, "Cloud Bed", 340, { "general" }, "Wake up at the end of the rainbow.", { flattens = true, parts = { "Clouds", "Rainbow", "Trim", "Third Band", "Blanket" } }),
    piece(444, "Cloud Wall Rainbow", 55, { "general" }, "No rain required.", { parts = { "Rainbow", "Second Band", "Third Band", "Inner Band", "Clouds" } }),
    piece(445, "Cloud Moon Lamp", 60, { "potion" }, "Never wanes.", { parts = { "Cloud", "Moon", "Star" } }),

    piece(446, "Garden Bench", 120, { "flower" }, "For watching things grow.", { flattens = true, parts = { "Slats", "Frame", "Flower", "Middle" } }),
    piece(447, "Garden Chair", 55, { "flower" }, "Does not mind a little rain.", { parts = { "Frame", "Cushion", "Leaves", "Flower", "Middle" } }),
    piece(448, "Garden Parasol Table", 160, { "flower" }, "Keeps the sun off the icing.", { flattens = true, parts = { "Frame", "Top", "Stripes", "Knob" } }),
    piece(449, "Garden Planter", 60, { "flower" }, "A flower bed that travels.", { flattens = true, parts = { "Box", "Legs", "Leaves", "Flowers", "Middles", "More Flowers" } }),

    piece(450, "Lilypad Chair", 85, { "potion" }, "Floats on the smallest of ponds.", { parts = { "Water", "Stem", "Lily Pad", "Petals", "Inner Petals" } }),
    piece(451, "Lilypad Table", 110, { "potion" }, "The notch is for your spoon.", { parts = { "Water", "Stem", "Lily Pad", "Petals", "Middle" } }),
    piece(452, "Lilypad Carpet", 70, { "potion" }, "A pond that keeps your socks dry.", { view = { 20, 55 }, parts = { "Water", "Lily Pad", "Small Pad", "Flower", "Middle" } }),
    piece(453, "Lilypad Lamp", 50, { "potion" }, "Opens by day, glows by night.", { parts = { "Lily Pad", "Petals", "Middle" } }),

    piece(454, "Mushroom Chair", 60, { "potion", "showroom" }, "A toadstool, toad not included.", { parts = { "Stem", "Cap", "Spots", "Face" } }),
    piece(455, "Mushroom Table", 100, { "potion" }, "It was smaller when we ordered it.", { parts = { "Stems", "Cap", "Spots", "Little Cap" } }),
    piece(456, "Mushroom Lamp", 75, { "potion" }, "Picked at midnight, still shining.", { parts = { "Stems", "Cap", "Spots", "Little Cap" } }),
    piece(457, "Mushroom Cat House", 150, { "potion" }, "Cats love to sleep just outside it.", { flattens = true, parts = { "Stem", "Cap", "Spots", "Door", "Mat" } }),

    piece(458, "Water Shell Chair", 120, { "general" }, "You are the pearl.", { parts = { "Base", "Shell", "Cushion", "Stripes" } }),
    piece(459, "Water Fish Tank", 170, { "oliver" }, "Television for cats.", { parts = { "Cabinet", "Fish", "Water", "Sand", "Eyes", "Little Fish", "Weeds" } }),
    piece(460, "Water Fountain", 300, { "flower" }, "A fish with one very good trick.", { flattens = true, parts = { "Stone", "Water", "Fish", "Eyes" } }),
    piece(461, "Water Wall Ring", 35, { "general" }, "In case of spilt milk.", { parts = { "Ring", "Stripes" } }),
}
