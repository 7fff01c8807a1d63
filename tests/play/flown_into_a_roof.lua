-- Flown on the broom up into a shop's roof, from above its room or in at its eaves, the lens sat in the tiles and the
-- picture was one flat colour: the roof she is in is drawn see-through, as it is while she stands in the shop.

local GROUND = 48.58
local ROOF = "Heart Village/Buildings/Shop clothes/Roof"

local function in_box(place, box)
    return place.x > box.min.x and place.x < box.max.x and place.y > box.min.y and place.y < box.max.y
        and place.z > box.min.z and place.z < box.max.z
end

-- Flies at that height towards the place, climbing or sinking as need be, until she is there.
local function fly_to(place, seconds)
    wait_until(("the broom at %.1f %.1f %.1f"):format(place[1], place[2], place[3]), function()
        steer_to(place)
        if ride().y < place[2] then hold "Jump" else release "Jump" end
        return flat_distance(ride(), place) < 0.6 and math.abs(ride().y - place[2]) < 0.3
    end, seconds or 15)
    release "Jump"
    let_go()
end

-- The roof's box, measured from ground level by the shop's open front.
local roof = { min = { x = 320.8, y = 51.3, z = -78.1 }, max = { x = 328.6, y = 55.0, z = -69.9 } }
local middle = { (roof.min.x + roof.max.x) / 2, 0, (roof.min.z + roof.max.z) / 2 }
for _, case in ipairs {
    { name = "over its room", at = { middle[1], roof.min.y + 1.5, middle[3] } },
    { name = "at its eaves", at = { middle[1], roof.min.y + 0.5, roof.max.z - 0.3 } },
} do
    step(("flown into the roof %s, the roof is drawn see-through and the lens does not show its inside"):format(case.name))
    start_from { hour = 15, position = { middle[1], GROUND, roof.max.z + 6 }, records = bag_records { "Broomstick Potion" } }
    local drawn = find(ROOF).box
    expect(math.abs(drawn.min.y - roof.min.y) < 0.2 and math.abs(drawn.max.z - roof.max.z) < 0.2, "the roof where it was measured")
    take_potion "Broomstick"
    get_on "Broomstick"
    fly_to({ middle[1], roof.max.y + 1.5, roof.max.z + 3 })
    fly_to(case.at)
    local middle_of_her = player()
    middle_of_her.y = middle_of_her.y + 0.8
    expect(in_box(middle_of_her, roof), "she is in the roof")
    for _ = 1, FRAMES_PER_SECOND do
        frames(1)
        local lens = camera()
        expect(lens.cut ~= ROOF, "the lens's near plane never cuts the roof open")
        expect(find(ROOF).opacity < 0.5, ("the roof drawn see-through round her, not at opacity %.2f"):format(find(ROOF).opacity))
    end
    shot("in-the-roof-" .. case.name:gsub(" ", "-"))
end
