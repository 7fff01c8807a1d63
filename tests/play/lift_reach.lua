-- Standing against a cat, before her, at either side or at her back, the grab button lifts it: she is never told to step
-- up to one she touches.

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
