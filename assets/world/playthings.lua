-- What lies about the village for the player to pick up: its kind, x, z and yaw. content/world/village_play.cpp has the
-- kinds. Each lies clear of the places where animals rest, which would otherwise stand in it.
return {
    { "Hand Bell", 310.4, -50.2, 0 },
    { "Beach Ball", 305.8, -53.4, 0 },
    { "Watering Can", 310.2, -53.8, 110 },
    { "Watering Can", 284.6, -83, 200 },
    { "Petal Basket", 302.6, -82.6, 20 },
    { "Pumpkin", 278.2, -88.9, 30 },
    { "Pumpkin", 279.4, -89.1, -20 },
    { "Pumpkin", 273.6, -73.4, 100 },
    { "Compass", 304.6, -64, 70 },
    { "Rubber Duck", 335.6, -84.6, 140 },
    { "Beach Ball", 343, -84.5, 40 },
    { "Beach Ball", 301, -110, 0 },
}
