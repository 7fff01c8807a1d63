-- How the café looks in a new game. A piece is its item's name, x, z, the way it faces, and its height over the floor.
-- None is a chair: the first one is the player's to buy.
local NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270
local WEST_WALL, EAST_WALL, SOUTH_WALL, NORTH_WALL = 302.26, 313.74, -48.14, -38.66
local TABLE = .68

return {
    designs = {
        Wallpaper = { motif = 4, color = "ffc4d2", background = "fff0e6", scale = 22, spacing = 22, tumble = 20 },
        Flooring = { motif = 3, color = "e8be92", background = "f3d2aa", scale = 8, spacing = 40, tumble = 60 },
    },
    ["Ground Floor"] = {
        { "Basic Carpet", 304.4, -42.3, EAST },
        { "Toe Bean Carpet", 308, -45.4, SOUTH },
        { "Cute Sofa", 302.8, -42.6, EAST },
        { "Basic Lamp", 302.7, -43.95, EAST },
        { "Succulent Cactus", 302.75, -40.7, 130 },
        { "Cute Cat Basket", 303.9, -41, 160 },
        { "Toe Bean Cat Tree", WEST_WALL + .45, -45, EAST },
        { "Succulent Pot", 305.45, -40.3, SOUTH, 1.18 },
        { "Garden Planter", 302.6, -47.2, EAST },
        -- Under the stairs' high end, by the lounge: the way along them to their open steps stays clear.
        { "Basic Shelf", 305.05, -40.3, SOUTH },
        { "Basic Table", 304.4, -46.3, NORTH },
        { "Flower Vase", 304.4, -46.3, NORTH, TABLE },
        { "Basic Stool", 303.45, -46.3, EAST },
        { "Basic Stool", 305.35, -46.3, WEST },
        { "Citrus Tree", 306.3, -47.1, NORTH },
        { "Basic Wall Clock", WEST_WALL, -43.4, EAST },
        { "Cute Wall Bunting", 309.2, NORTH_WALL, SOUTH },
    },
    ["Upper Floor"] = {
        { "Basic Bed", 303.35, -43.4, EAST },
        { "Flower Carpet", 305.6, -43.6, EAST },
        { "Basic Lamp", 302.7, -44.5, EAST },
        { "Cloud Wall Rainbow", WEST_WALL, -43.4, EAST },
        { "Basic Shelf", 308, SOUTH_WALL + .22, NORTH },
        { "Egg Chick Lamp", 308.25, SOUTH_WALL + .22, NORTH, 1.18 },
        -- Far enough from the corner that the ways past it to either wall are wider than she is.
        { "Cute Table", 303.7, -46.65, NORTH },
        { "Flower Vase", 303.7, -46.65, NORTH, TABLE },
        { "Basic Stool", 304.65, -46.35, 250 },
        { "Succulent Wall Shelf", EAST_WALL, -43.4, WEST },
    },
    Yard = {
        { "Garden Bench", 297.6, -51, 120 },
        { "Garden Planter", 296.6, -52.6, 100 },
    },
}
