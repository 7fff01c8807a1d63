-- Practice is offered to a player who turns to the kitchen counter, not to one who walks along it on her way to the
-- cookbook: down the stairs, or in from the door, she is offered the book and nothing before it.

local COOKED = { Food = { unlocked = { true, true, true }, made = { true, true, true } } }
local FLOOR = 48.58
local BOOK_REACH = 1 -- metres from where she stands to use the book

-- Holds the stick at the book until it is offered, and tells whatever the prompt offered on the way.
local function walk_to_the_book(shots)
    local offered = {}
    steer_to(BY_THE_COOKBOOK)
    local frames = 0
    try_until(function()
        steer_to(BY_THE_COOKBOOK)
        local target = player().target
        if target then offered[#offered + 1] = target end
        frames = frames + 1
        if frames % 12 == 0 then shot(("%s-%d"):format(shots, frames)) end
        return target == "Cookbook" or flat_distance(player(), BY_THE_COOKBOOK) < BOOK_REACH / 4
    end, 8)
    let_go()
    face "Cookbook"
    wait(0.3)
    return offered
end

local STARTS = {
    { name = "from-the-stairs", at = { 309.6, FLOOR, -39.4 } },
    { name = "along-the-counter", at = { 311.7, FLOOR, -39.6 } },
    { name = "from-the-door", at = { 308, FLOOR, -47.4 } },
}

for _, start in ipairs(STARTS) do
    step(("walking %s to the cookbook, she is offered the book and no practice"):format(start.name:gsub("-", " ")))
    start_from { hour = 10.4, position = start.at, records = COOKED }
    wait(0.3)
    local offered = walk_to_the_book(start.name)
    for _, target in ipairs(offered) do
        expect(target ~= "Practice Start", ("no practice offered on the way to the book, %s"):format(start.name))
    end
    expect_equal(player().target, "Cookbook", "what the prompt offers at the book")
end

step "turned to the counter, she is offered practice and it begins"
start_from { hour = 10.4, position = { 311.7, FLOOR, -39.9 }, records = COOKED }
face "Kitchen Counter"
wait(0.3)
use "Practice Start"
wait_for_text "Egg 0/2"
shot "practising"
