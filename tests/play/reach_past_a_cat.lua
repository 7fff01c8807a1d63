-- Beside an animal, facing it roughly, the grab button is for that one, though a cat a step behind her stands nearer by
-- its middle: beside the capybara's head, whose middle lies far along his body, and a little off the dog's side.

local CAT = "Marmalade"
local CASES = { -- degrees round from the way the animal faces to her, metres between middles, her turn off facing it,
    -- and the cat's metres behind her
    { name = "Barnaby", size = 2, home = { 331, 48.6, -85.5 }, side = 0, middle = 1.85, off = 35, cat = 1.5 },
    { name = "Waffles", size = 1, home = { 312, 48.6, -80 }, side = 90, middle = 1.35, off = 20, cat = 1.2 },
}
local CAT_FAR = { x = 300, y = 48.6, z = -60 }
local CAT_ROUND = 160 -- degrees from the way she faces: behind her, a little to one side

local function records(case, cat_at)
    local function at(place) return { x = place[1] or place.x, y = place[2] or place.y, z = place[3] or place.z } end
    return {
        ["Animal " .. case.name] = { team = 2, size = case.size, hasBeenMet = true, position = at(case.home) },
        ["Animal " .. CAT] = { team = 2, size = 1, hasBeenMet = true, position = at(cat_at) },
    }
end

-- Where she stands for the case, from the way the animal faces once loaded: on the ground, and the yaw facing it.
local function spot_beside(case)
    start_from { hour = 13, position = { case.home[1] + 3, case.home[2], case.home[3] + 3 }, records = records(case, CAT_FAR) }
    frames(2) -- before it has moved off
    local way = math.rad(find(case.name).yaw + case.side)
    local at = { case.home[1] + math.sin(way) * case.middle, player().y, case.home[3] + math.cos(way) * case.middle }
    return at, math.deg(math.atan(case.home[1] - at[1], case.home[3] - at[3])) + case.off
end

for _, case in ipairs(CASES) do
    local at, yaw = spot_beside(case)
    local behind = math.rad(yaw + CAT_ROUND)
    local cat = { at[1] + math.sin(behind) * case.cat, at[2], at[3] + math.cos(behind) * case.cat }
    start_from { hour = 13, position = at, yaw = yaw, records = records(case, cat) }
    wait(0.1)
    step(("beside %s, %.2f m from its middle, with %s %.2f m behind her"):format(case.name,
        flat_distance(case.name, player()), CAT, flat_distance(CAT, player())))
    expect(flat_distance(CAT, player()) < flat_distance(case.name, player()), "the cat nearer her by its middle")
    wait(0.5)
    wait_until("the prompt to offer " .. case.name, function() return player().target == case.name end, 1)
    shot("beside-" .. case.name)
    press "Grab"
    wait_until(case.name .. " in her arms", function() return player().holding == case.name end, 3)
    wait_until_free()
end
