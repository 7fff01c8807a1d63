-- The first cat of a new game, napping against the front yard's watering can: whatever side she comes from, pressing
-- on towards the cat as the view shows it brings the cat's prompt, and the grab button lifts the cat, not the can;
-- the grab button short of the cat says to step up to it. Facing the can with the cat behind her, the can is hers.

local QUEST = "Getting Started"
local CAN = { 310.2, 48.6, -53.8 }
local CAT = "Marmalade"
local STEP_UP = "Step up to " .. CAT .. " to pick them up"

-- A new game's first step, with the cat curled up against the can on the given side of it.
local function cat_by_the_can(side)
    local cat = { x = CAN[1] + side[1], y = CAN[2], z = CAN[3] + side[2] }
    start_from {
        hour = 9,
        money = 150,
        quests = { [QUEST] = { state = "active", entries = { ["1"] = "active" } } },
        records = { ["Animal " .. CAT] = { team = 2, size = 1, hasBeenMet = true, position = cat } },
    }
    wait(0.5)
end

-- The quest's paw bubble points just over the cat's head, as one over a villager points just over their hair: not
-- half a cat higher, where it reads as the fence's or the mailbox's behind it.
local function expect_paw_just_over(cat)
    local tip, body = on_screen(bubble_point(cat)), drawn_box(cat)
    local tall = body.top - body.bottom
    expect(tip.x > body.left and tip.x < body.right, ("the paw bubble over %s, at %.0f px beside it"):format(cat, tip.x))
    expect(tip.y > body.top - 0.1 * tall and tip.y < body.top + 0.4 * tall,
        ("the paw bubble just over %s's head, %.0f px over it for a body %.0f px tall"):format(cat, tip.y - body.top, tall))
end

local function grab_button_shown() return device() ~= "touch" or has_touch_button "Grab" end

-- Looks at the cat and presses on towards it with the stick, a short step at a time, trying the grab button after each
-- while nothing is offered, as a newcomer would.
local function press_on_towards(cat, picture)
    look_towards(cat)
    face(cat)
    wait(0.4)
    local told = false
    for _ = 1, 10 do
        local target = player().target
        expect(target ~= "Watering Can", ("the can offered as she presses on towards %s, %.2f m from it"):format(cat,
            flat_distance(cat, player())))
        if target == cat then break end
        if not target and grab_button_shown() then
            press "Grab"
            wait(0.2)
            told = told or alert() == "Step up to " .. cat .. " to pick them up"
            expect(not player().holding, "the grab button short of the cat to lift nothing")
        end
        look_towards(cat)
        move(0, 1)
        wait(0.2)
        let_go()
        wait(0.3)
    end
    wait_until("the cat offered", function() return player().target == cat end, 1)
    expect(sees("Pick up " .. cat), "the grab prompt to name the cat")
    if device() == "keyboard" then expect(told, "the grab button short of the cat to say to step up to it") end
    expect(not sees(STEP_UP), "the word to step up gone once the cat is offered")
    shot(picture)
    press "Grab"
    wait_until("she holds the cat", function() return player().holding == cat end, 3)
    wait_until_free()
end

for _, case in ipairs {
    { side = { 0.45, 0 }, from = { CAN[1] - 1.8, CAN[2], CAN[3] } },
    { side = { 0, -0.45 }, from = { CAN[1], CAN[2], CAN[3] + 1.8 } },
    { side = { -0.45, 0 }, from = { CAN[1] + 1.8, CAN[2], CAN[3] + 0.4 } },
} do
    step(("the cat beyond the can, by %.2f, %.2f"):format(case.side[1], case.side[2]))
    cat_by_the_can(case.side)
    pcall(walk_to, case.from, 0.2, 10)
    expect(flat_distance("Watering Can", player()) < flat_distance(CAT, player()), "the can between her and the cat")
    press_on_towards(CAT, ("beyond-the-can-%.1f-%.1f"):format(case.side[1], case.side[2]))
end

for _, size in ipairs { 1, 2 } do
    step(("the paw bubble over the cat, at size %d"):format(size))
    start_from {
        hour = 9,
        position = { CAN[1] - 3.5, CAN[2], CAN[3] - 1.4 },
        quests = { [QUEST] = { state = "active", entries = { ["1"] = "active" } } },
        records = { ["Animal " .. CAT] = { team = 2, size = size, hasBeenMet = true } },
    }
    wait(0.5)
    face(CAT)
    look_towards(CAT)
    wait(0.5)
    expect_paw_just_over(CAT)
    shot(("paw-bubble-size-%d"):format(size))
end

step "at the cat, the can at her elbow"
cat_by_the_can { 0.45, 0 }
pcall(walk_to, { CAN[1] + 0.3, CAN[2], CAN[3] - 0.55 }, 0.1, 10)
face(CAT)
look_towards(CAT)
wait_until("the cat offered", function() return player().target == CAT end, 1)
shot "at-the-cat"
press "Grab"
wait_until("she holds the cat", function() return player().holding == CAT end, 3)

step "facing the can, the cat at her heels"
cat_by_the_can { -1.4, 0 }
pcall(walk_to, { CAN[1] - 0.7, CAN[2], CAN[3] }, 0.1, 10)
face(CAN)
expect(flat_distance(CAT, player()) < 1.5, "the cat at her heels")
wait_until("the can offered", function() return player().target == "Watering Can" end, 1)

step "the can at her feet, the cat steps beyond it"
cat_by_the_can { 3, 0 }
pcall(walk_to, { CAN[1] - 0.7, CAN[2], CAN[3] }, 0.1, 10)
face(CAT)
look_towards(CAT)
expect(flat_distance(CAT, player()) > 3, "the cat steps off beyond the can")
wait_until("the can offered", function() return player().target == "Watering Can" end, 1)
expect(sees "Pick up Watering Can", "the grab prompt to name the can at her feet")
if device() ~= "touch" then expect(not sees("Hold to Pet " .. CAT), "no pet hint for the cat steps off") end
shot "can-at-her-feet-cat-beyond"
press "Grab"
wait_until("she holds the can", function() return player().holding == "Watering Can" end, 3)

step "Domino a few steps ahead by the boutique, hidden by her in the view"
start_from { hour = 9, day = 2, position = { 319, 48.6, -75 } }
wait(0.5)
local domino = find "Domino"
pcall(walk_to, { domino.x, domino.y, domino.z + 2.2 }, 0.2, 10)
press_on_towards("Domino", "domino")
