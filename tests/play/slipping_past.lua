-- Tansy keeps her stall beside a round planter, with a slot between them narrower than the player: walking into it,
-- she slips past Tansy and out at its far side, rather than being held there until she backs out. Past her, with Tansy
-- faded out of the camera's way, no prompt names her over nobody; the talk button still turns the player to her.

local KEEPER = "Tansy"
local OUT_METRES = 1.6 -- from the slot's middle, either side of it

local function nearest(name, to)
    local best, metres = nil, math.huge
    for _, thing in ipairs(find_all(name)) do
        local d = flat_distance(thing, to)
        if d < metres then best, metres = thing, d end
    end
    return best
end

start_from { hour = 13, day = 2, friends = { Tansy = 5 } }
wait(2)
local her, planter = find(KEEPER), nearest("planter", KEEPER)
expect(flat_distance(her, planter) < 1.6, "the planter beside Tansy's post")
local middle = { x = (her.x + planter.x) / 2, z = (her.z + planter.z) / 2 }
local across = { x = planter.x - her.x, z = planter.z - her.z }
local length = math.sqrt(across.x ^ 2 + across.z ^ 2)
local through = { x = -across.z / length, z = across.x / length } -- along the slot
local y = player().y
local faded_frames = 0

-- For a moment after slipping past: the talk prompt names Tansy only while she shows.
local function expect_prompt_truthful(where)
    for _ = 1, 20 do
        frames(3)
        local gone = find(KEEPER).opacity < 0.05
        if gone then faded_frames = faded_frames + 1 end
        if gone and not talk_target() then
            expect(not sees("Talk to " .. KEEPER), where .. ": no talk prompt naming Tansy while she is faded away")
        end
    end
end

for _, way in ipairs { 1, -1 } do
    step(("into the slot between Tansy and the planter, from its %s"):format(way > 0 and "one side" or "other side"))
    local from = { middle.x - through.x * way * OUT_METRES, y, middle.z - through.z * way * OUT_METRES }
    local to = { middle.x + through.x * way * OUT_METRES, y, middle.z + through.z * way * OUT_METRES }
    pcall(walk_to, from, 0.3, 20)
    wait(0.5)
    pcall(walk_to, to, 0.3, 5)
    shot(("slipped-past-%d"):format(way))
    expect(flat_distance(player(), to) < 0.6,
        ("out at the slot's far side (%.2f m short of it)"):format(flat_distance(player(), to)))
    expect_prompt_truthful(("past her, %s"):format(way > 0 and "one way" or "the other way"))
    -- Touch has no talk button until the prompt shows.
    if device() ~= "touch" then
        press "UISubmit"
        wait_until("she turns to Tansy and the talk begins", talking, 3)
        shot(("talking-past-%d"):format(way))
        converse()
        wait_until_free()
        wait(1)
    end
end
expect(faded_frames > 0, "Tansy faded out of the camera's way once the player was past her")
