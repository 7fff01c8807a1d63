-- The start of a new game.
return {
    -- From the meadow, over the bridge and past the fountain to the café's gate.
    flight = {
        { 299, 55, -126 }, { 303.5, 53.6, -114 }, { 307.5, 52.2, -103 }, { 308.5, 52, -92 }, { 309.4, 53.6, -83 },
        { 308.4, 53.8, -76 }, { 308, 52, -70 }, { 308, 51.3, -65.5 }, { 308, 51.2, -62.5 },
    },
    flight_seconds = 10,
    -- Where Kiva waits: in sight as the player lands, out of the way to the door, and ahead of her, so that turned to
    -- her she shows her face to the view, which holds still through the welcome, above the choices at its question.
    kiva = { at = { 309.3, -50.6 }, yaw = 205 },
    -- Where on their walk round the square the visitors are as it begins: off to its sides, so that none is seen
    -- alone by the fountain or at the gate, ahead of the view, and taken for the newcomer.
    strollers = { { "Rambler", 3 }, { "Birdwatcher", 6 }, { "Day Tripper", 16 } },
    -- Who waves along the way.
    greeters = {
        { "human/example_gardener", at = { 305, -104 }, yaw = 200, does = "Wave" },
        { "human/example_baker", at = { 310.6, -91 }, yaw = 195, does = "Cheer" },
        { "human/example_scholar", at = { 306, -86 }, yaw = 165, does = "Wave" },
    },
}
