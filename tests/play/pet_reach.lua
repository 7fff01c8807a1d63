-- The pet hint shows only where holding Pet strokes the animal: a small one a step from its middle, a big one a step
-- from its flank. Further off the hint is gone, and a hold says to step up to it. While she pets a small one at her
-- feet, the view behind her shows it through her.

local CAT = "Marmalade"
local CAN = { 310.2, 48.6, -53.8 } -- the front yard's watering can, which the cat keeps clear of
local CAT_AT = { CAN[1] + 2.2, CAN[2], CAN[3] - 1.6 }
local YAW = 90 -- along the yard
local BIG = "Barnaby"
local BIG_AT = { 331, 48.6, -84 }

-- Metres from her middle to the nearest side of what the animal draws, on the ground.
local function to_flank(name)
    local box, me = drawn_bounds(name), player()
    local dx = math.max(box.min.x - me.x, 0, me.x - box.max.x)
    local dz = math.max(box.min.z - me.z, 0, me.z - box.max.z)
    return math.sqrt(dx * dx + dz * dz)
end

-- Stands that many metres from the animal, facing it: from its middle for a small one, its flank for a big one.
local function stand_off(name, metres, big)
    for _ = 1, 3 do
        local at, me = find(name), player()
        local way = { x = me.x - at.x, z = me.z - at.z }
        local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
        local out = metres
        if big then out = metres + (length - to_flank(name)) end
        pcall(walk_to, { at.x + way.x / length * out, me.y, at.z + way.z / length * out }, 0.05, 10)
        face(name)
        look_towards(name)
        wait(0.5)
        local off = big and to_flank(name) or flat_distance(name, player())
        if math.abs(off - metres) < 0.25 then return off end
    end
    return big and to_flank(name) or flat_distance(name, player())
end

local function expect_petted_near(name, metres, big)
    local off = stand_off(name, metres, big)
    local where = ("%s %.2f m off"):format(name, off)
    step("petting " .. where)
    wait_until("the pet hint for " .. where, function() return pet_shown(name) end, 2)
    shot(("pet-near-%s"):format(name))
    hold "Pet"
    wait_until(name .. " petted from " .. where, function() return animal(name).petted end, 5)
    return where
end

local function expect_told_to_step_up(name, metres, big)
    local off = stand_off(name, metres, big)
    local where = ("%s %.2f m off"):format(name, off)
    step("out of reach of " .. where)
    wait(0.3)
    expect(not pet_shown(name), "no pet hint for " .. where)
    if device() == "touch" then return end -- no Pet button to hold
    hold "Pet"
    wait_for_alert("Step up to " .. name .. " to pet them", 1)
    shot(("pet-far-%s"):format(name))
    wait(1)
    expect(not animal(name).petted, "nothing petted from " .. where)
    release "Pet"
    wait(0.5)
end

-- A small cat in the yard, a few steps off, then at hand; the view behind her as she pets.
start_from {
    hour = 13,
    yaw = YAW,
    position = { CAT_AT[1] - 4, CAT_AT[2], CAT_AT[3] },
    records = { ["Animal " .. CAT] = { team = 2, size = 1, hasBeenMet = true,
        position = { x = CAT_AT[1], y = CAT_AT[2], z = CAT_AT[3] } } },
}
wait(0.5)
expect_told_to_step_up(CAT, 3.5)
expect_petted_near(CAT, 1.1)
turn_camera(player().yaw)
wait(1)
expect_equal(in_the_way(CAT), nil, "what hides " .. CAT .. " as she pets it, the view behind her")
shot "petting-seen-past-her"
strip("petting-strip", 5, 10)
release "Pet"
wait_until(CAT .. " let be", function() return not animal(CAT).petted end, 2)

-- The capybara by the pond: his flank keeps her off further than a cat's middle does.
start_from { hour = 13, position = BIG_AT }
wait(1)
expect_told_to_step_up(BIG, 3, true)
expect_petted_near(BIG, 0.8, true)
release "Pet"
wait_until(BIG .. " let be", function() return not animal(BIG).petted end, 2)
