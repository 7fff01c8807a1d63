-- Standing against a cat, before her, at either side or at her back, the grab button lifts it: she is never told to step
-- up to one she touches. The first cat of a new game a little off her, at her left, her right or just behind her
-- shoulder, within her arms, is lifted too, as she stands or walks by it, and she turns to it; two metres off, the
-- button says to step up to it.

local CAT = "Domino"
local TOUCHING_METRES = 0.6 -- between middles: her body against the cat's
local SIDES = { -- degrees from the way she faces to the cat
    { side = "before her", degrees = 0 },
    { side = "at one side", degrees = 90 },
    { side = "at the other side", degrees = -90 },
    { side = "at her back", degrees = 180 },
}

-- Against the cat, turned so that it is that many degrees round from straight ahead; whether she touches it then.
local function stand_against(degrees)
    pcall(walk_to, CAT, 0.05, 10) -- as far as it lets her
    local me, cat = player(), find(CAT)
    local heading = math.atan(cat.x - me.x, cat.z - me.z) - math.rad(degrees)
    face { me.x + math.sin(heading), me.y, me.z + math.cos(heading) }
    wait(0.3)
    return flat_distance(CAT, player()) < TOUCHING_METRES
end

-- Right beside somebody the grab button is theirs, and Put Down is not offered: she steps off from them first.
local function let_down()
    for _ = 1, 4 do
        if sees_label "Put Down" then break end
        local me = player()
        pcall(walk_to, { me.x + math.random(-2, 2), me.y, me.z + math.random(-2, 2) }, 0.3, 3)
        wait(0.3)
    end
    press "Grab"
    wait_until(CAT .. " let down", function() return not player().holding end, 3)
    wait(1)
end

start_from { hour = 13 }
for _, case in ipairs(SIDES) do
    step(("touching %s, %s"):format(CAT, case.side))
    local touching = false
    for _ = 1, 3 do -- a cat may wander off as she turns
        touching = stand_against(case.degrees)
        if touching then break end
    end
    expect(touching, ("against %s, %s"):format(CAT, case.side))
    shot(("against-%s"):format(case.side:gsub(" ", "-")))
    press "Grab"
    wait(0.3)
    expect(not (alert() or ""):find "Step up", ("no word to step up to %s, %s"):format(CAT, case.side))
    wait_until(CAT .. " in her arms", function() return player().holding == CAT end, 3)
    wait_until_free()
    wait(1)
    let_down()
end

local FIRST_CAT = "Marmalade"
local CAN = { 310.2, 48.6, -53.8 } -- the front yard's watering can, which the cat keeps clear of
local CAT_AT = { CAN[1] + 2.2, CAN[2], CAN[3] - 1.6 }
local YAW = 90 -- along the yard
local STEP_UP = "Step up to " .. FIRST_CAT .. " to pick them up"
-- Degrees round from the way she faces, to her right, and metres between middles. Just behind her shoulder a step off,
-- out of her sight, the prompt does not name it.
local ROUND_HER = {
    { side = "at her left", degrees = -85, metres = 1.0 },
    { side = "at her right", degrees = 80, metres = 1.15 },
    { side = "just behind her shoulder", degrees = 150, metres = 1.3, unnamed = true },
}

-- A new game's first step, coming into the yard with the cat that many degrees round from the way she faces.
local function first_cat_round_her(degrees, metres)
    local way = math.rad(YAW + degrees)
    start_from {
        hour = 13,
        money = 150,
        yaw = YAW,
        position = { CAT_AT[1] - math.sin(way) * metres, CAT_AT[2], CAT_AT[3] - math.cos(way) * metres },
        quests = { ["Getting Started"] = { state = "active", entries = { ["1"] = "active" } } },
        records = { ["Animal " .. FIRST_CAT] = { team = 2, size = 1, hasBeenMet = true,
            position = { x = CAT_AT[1], y = CAT_AT[2], z = CAT_AT[3] } } },
    }
    wait(0.5)
end

-- How far round from the way she faces the cat lies, or where it lay, to her right, in degrees.
local function bearing_of_cat(spot)
    local me, cat = player(), spot or find(FIRST_CAT)
    return (math.deg(math.atan(cat.x - me.x, cat.z - me.z)) - me.yaw + 540) % 360 - 180
end

local function expect_cat_round_her(case)
    local metres = flat_distance(FIRST_CAT, player())
    expect(math.abs(bearing_of_cat() - case.degrees) < 20 and math.abs(metres - case.metres) < 0.15,
        ("%s %s: %.0f degrees round, %.2f m off"):format(FIRST_CAT, case.side, bearing_of_cat(), metres))
    if case.unnamed then expect(player().target ~= FIRST_CAT, FIRST_CAT .. " not named " .. case.side) end
end

-- She turns to it as the lift begins; walking on with it in her arms, she turns to the way she steers.
local function lift_with_a_press(what)
    local spot = find(FIRST_CAT)
    press "Grab"
    local turned
    wait_until(FIRST_CAT .. " in her arms, " .. what, function()
        turned = turned or (player().holding == FIRST_CAT and bearing_of_cat(spot))
        return turned
    end, 3)
    expect(math.abs(turned) < 35, ("turned to where %s lay, %s"):format(FIRST_CAT, what))
    expect(alert() ~= STEP_UP, ("no word to step up to %s, %s"):format(FIRST_CAT, what))
    wait_until_free()
end

for _, case in ipairs(ROUND_HER) do
    step(("%s %s, within her arms"):format(FIRST_CAT, case.side))
    first_cat_round_her(case.degrees, case.metres)
    expect_cat_round_her(case)
    shot(("first-cat-%s"):format(case.side:gsub(" ", "-")))
    lift_with_a_press(case.side)
    shot(("first-cat-%s-lifted"):format(case.side:gsub(" ", "-")))
end

step(FIRST_CAT .. " at her side as she walks by")
first_cat_round_her(-15, 3)
local beside_her = { CAT_AT[1], CAT_AT[2], CAT_AT[3] + 0.9 }
local goal = { beside_her[1] + 4 * math.sin(math.rad(YAW)), beside_her[2], beside_her[3] + 4 * math.cos(math.rad(YAW)) }
look_towards(goal)
steer_to(goal)
local beside = try_until(function() return bearing_of_cat() < -60 and flat_distance(FIRST_CAT, player()) < 1.3 end, 4)
expect(beside, FIRST_CAT .. " at her side as she walks by")
lift_with_a_press "as she walks by"
let_go()

step(FIRST_CAT .. " two metres before her")
first_cat_round_her(0, 2)
expect_cat_round_her { side = "two metres before her", degrees = 0, metres = 2 }
expect(not player().target, ("nothing offered two metres before %s: %s"):format(FIRST_CAT, tostring(player().target)))
press "Grab"
wait(0.3)
expect_equal(alert(), STEP_UP, "the word two metres off")
expect(not player().holding, "nothing lifted two metres off")
shot "first-cat-two-metres"

-- A big cat's fur stands out past her body: wherever the pet hint names her, coming up to her head, her tail or her
-- side, the grab button names her too and lifts her, as the census and Oliver's expert ask.
local BIG_CAT = "Wisteria"
local BIG_CAT_FROM = { 324, 48.6, -69 }
local STEP_IN_METRES = 0.1
-- From a few steps off, that many degrees round the cat from the way she faces, a short step at a time until the pet
-- hint names her.
local function step_up_till_petting(degrees)
    local at = find(BIG_CAT)
    local way = math.rad(at.yaw + degrees)
    for metres = 2.4, 0.3, -STEP_IN_METRES do
        pcall(walk_to, { at.x + math.sin(way) * metres, player().y, at.z + math.cos(way) * metres }, 0.05, 5)
        face(BIG_CAT)
        wait(0.4)
        if pet_shown(BIG_CAT) then return true end
    end
end
for _, case in ipairs { { side = "her head", degrees = 0 }, { side = "her side", degrees = 90 },
    { side = "her tail", degrees = 180 }, { side = "her other side", degrees = -90 } } do
    local where = ("coming up to %s's %s"):format(BIG_CAT, case.side:sub(5))
    step(where)
    start_from { hour = 7, position = BIG_CAT_FROM,
        quests = { ["Quality Control"] = { state = "active", entries = { ["1"] = "active" } } } }
    wait(1)
    expect(step_up_till_petting(case.degrees), "the pet hint for " .. BIG_CAT .. ", " .. where)
    expect_equal(player().target, BIG_CAT, "the grab prompt as soon as the pet hint, " .. where)
    shot(("big-cat-%s"):format(case.side:gsub(" ", "-")))
    press "Grab"
    wait_until(BIG_CAT .. " in her arms, " .. where, function() return player().holding == BIG_CAT end, 3)
    wait_until_free()
end
