-- The furniture sets. `soft` pieces can be walked through, `flattens` presses the yard's grass flat, and a piece that
-- stands `apart` is neither merged with its neighbours nor recoloured.

local function piece(id, name, price, shops, description, more)
    local row = more or {}
    row.id, row.name, row.type, row.price, row.shops, row.description = id, name, "Furniture", price, shops, description
    row.model = "furniture/" .. name:lower():gsub(" ", "_")
    return row
end

return {
    piece(400, "Basic Chair", 40, { "general", "showroom" }, "Four legs, one cushion, no surprises.", { always = true }),
    piece(401, "Basic Stool", 25, { "general" }, "Has never once fallen over. Twice, yes."),
    piece(402, "Basic Table", 70, { "general", "showroom" }, "The gingham hides the crumbs.", { always = true }),
    piece(403, "Basic Bed", 180, { "general" }, "Sleeps one person, or one cat lying sideways.", { flattens = true }),
    piece(404, "Basic Shelf", 110, { "general" }, "Comes with books that somebody meant to read."),
    piece(405, "Basic Lamp", 60, { "general" }, "A warm glow, and bobbles for batting."),
    piece(406, "Basic Wall Clock", 45, { "general" }, "It is always nearly dinner time."),
    piece(407, "Basic Carpet", 55, { "general" }, "Braided from five very long scarves.", { view = { 20, 55 } }),

    piece(408, "Cute Chair", 65, { "general", "showroom" }, "It loves you back.", { always = true }),
    piece(409, "Cute Table", 95, { "general" }, "Dressed up, and hoping for cake."),
    piece(410, "Cute Sofa", 190, { "general" }, "Seats two. Purrs if you listen hard."),
    piece(411, "Cute Bed", 280, { "general" }, "For sweet dreams, with extra sugar.", { flattens = true }),
    piece(412, "Cute Wall Bunting", 30, { "general", "flower" }, "Every day is somebody's birthday."),
    piece(413, "Cute Cat Basket", 50, { "general", "showroom" }, "Almost as good as the box it came in.", { soft = true }),

    piece(414, "Radio Speaker", 120, { "oliver", "showroom" }, "Two stations, and both are the good one.", { apart = true }),
    piece(415, "Rad Cat Throne", 450, { "oliver" }, "You may borrow it while the cat is out."),
    piece(416, "Rad Chair", 85, { "oliver" }, "Sitting down has never been so loud."),
    piece(417, "Rad Wall Bolt", 90, { "oliver" }, "Strikes the same wall all night."),
    piece(418, "Rad Carpet", 75, { "oliver" }, "Part rug, part dance floor.", { view = { 20, 55 } }),

    piece(419, "Spooky Chair", 85, { "potion" }, "He only wants to look over your shoulder."),
    piece(420, "Spooky Table", 120, { "potion" }, "A ghost who likes to feel useful."),
    piece(421, "Spooky Pumpkin Lamp", 55, { "potion" }, "Bright, for a vegetable."),
    piece(422, "Spooky Wall Bats", 40, { "potion" }, "They just hang around."),

    piece(423, "Flower Chair", 75, { "flower", "showroom" }, "Check for bees before sitting."),
    piece(424, "Flower Table", 100, { "flower" }, "Nine petals: it loves you."),
    piece(425, "Flower Vase", 20, { "flower" }, "Three blooms that never wilt."),
    piece(426, "Flower Carpet", 65, { "flower" }, "The one flower you are meant to tread on.", { view = { 20, 55 } }),

    piece(427, "Succulent Chair", 80, { "flower" }, "Shaved smooth, we promise."),
    piece(428, "Succulent Pot", 20, { "flower" }, "Thrives on being forgotten."),
    piece(429, "Succulent Cactus", 70, { "flower" }, "Always ready for a hug."),
    piece(430, "Succulent Wall Shelf", 50, { "flower" }, "Just out of reach of paws. So far."),

    piece(431, "Egg Chair", 80, { "general", "showroom" }, "Soft in the middle."),
    piece(432, "Egg Table", 105, { "general" }, "Sunny side up."),
    piece(433, "Egg Chick Lamp", 45, { "general" }, "Freshly hatched, and already up all night."),
    piece(434, "Egg Carpet", 60, { "general" }, "Nobody dropped it. It is meant to be there.", { view = { 20, 55 } }),

    piece(435, "Citrus Chair", 70, { "general", "showroom" }, "Please do not squeeze."),
    piece(436, "Citrus Table", 100, { "general" }, "A slice of summer on a straw."),
    piece(437, "Citrus Tree", 85, { "flower" }, "Gives you lemons. The rest is up to you."),

    piece(438, "Toe Bean Chair", 110, { "oliver", "showroom" }, "Be held by a very large paw."),
    piece(439, "Toe Bean Carpet", 70, { "oliver" }, "Something enormous walked through here.", { view = { 20, 55 } }),
    piece(440, "Toe Bean Cat Tree", 140, { "oliver" }, "Two lookouts and a thing on a string."),
    piece(441, "Toe Bean Oliver Plush", 95, { "oliver" }, "Oliver as a kitten. He sewed it himself."),

    piece(442, "Cloud Chair", 115, { "general", "showroom" }, "Fair weather, with a chance of naps."),
    piece(443, "Cloud Bed", 340, { "general" }, "Wake up at the end of the rainbow.", { flattens = true }),
    piece(444, "Cloud Wall Rainbow", 55, { "general" }, "No rain required."),
    piece(445, "Cloud Moon Lamp", 60, { "potion" }, "Never wanes."),

    piece(446, "Garden Bench", 120, { "flower" }, "For watching things grow.", { flattens = true }),
    piece(447, "Garden Chair", 55, { "flower" }, "Does not mind a little rain."),
    piece(448, "Garden Parasol Table", 160, { "flower" }, "Keeps the sun off the icing.", { flattens = true }),
    piece(449, "Garden Planter", 60, { "flower" }, "A flower bed that travels.", { flattens = true }),

    piece(450, "Lilypad Chair", 85, { "potion" }, "Floats on the smallest of ponds."),
    piece(451, "Lilypad Table", 110, { "potion" }, "The notch is for your spoon."),
    piece(452, "Lilypad Carpet", 70, { "potion" }, "A pond that keeps your socks dry.", { view = { 20, 55 } }),
    piece(453, "Lilypad Lamp", 50, { "potion" }, "Opens by day, glows by night."),

    piece(454, "Mushroom Chair", 60, { "potion", "showroom" }, "A toadstool, toad not included."),
    piece(455, "Mushroom Table", 100, { "potion" }, "It was smaller when we ordered it."),
    piece(456, "Mushroom Lamp", 75, { "potion" }, "Picked at midnight, still shining."),
    piece(457, "Mushroom Cat House", 150, { "potion" }, "Cats love to sleep just outside it.", { flattens = true }),

    piece(458, "Water Shell Chair", 120, { "general" }, "You are the pearl."),
    piece(459, "Water Fish Tank", 170, { "oliver" }, "Television for cats."),
    piece(460, "Water Fountain", 300, { "flower" }, "A fish with one very good trick.", { flattens = true }),
    piece(461, "Water Wall Ring", 35, { "general" }, "In case of spilt milk."),
}
