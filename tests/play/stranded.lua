-- A saved place that the player could never leave gives way to the café's door.

for _, case in ipairs { { "under the square", { 308, 40, -75 } }, { "beyond the village's edge", { 200, 60, -75 } } } do
    step(case[1])
    start_from { position = case[2] }
    expect(distance(player(), { 308, 48.5, -52 }) < 1, "the player at the door")
end
