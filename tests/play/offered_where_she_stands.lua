-- What she stands at and faces, the prompts offer, and the button shown works from there: "Step up to" is never said
-- where she can come no nearer, nor while she is within the reach that a button shown for it needs.

local function expect_no_step_up(what)
    local said = alert() or ""
    expect(not (said:find "Step up" or said:find "Walk up"), what .. ": no word to step up, but \"" .. said .. "\"")
end

-- On her first day Oliver, not met yet, stands at his post by the toy stall between its counter and the round planter.
-- From its end and its back, where a shopper who has met him is greeted a step and a half off, she is greeted too.
local OLIVER_SIDES = { -- degrees round from the way he faces, metres between middles
    { side = "by the counter's end", degrees = 150, metres = 1.9 },
    { side = "behind his shoulder", degrees = 110, metres = 1.9 },
    { side = "at his other shoulder", degrees = -110, metres = 1.9 },
}
for _, case in ipairs(OLIVER_SIDES) do
    start_from { hour = 16.2 }
    wait(1)
    local him, turn = find "Oliver", math.rad(case.degrees)
    local ahead = him.forward
    local way = { x = ahead.x * math.cos(turn) - ahead.z * math.sin(turn), z = ahead.x * math.sin(turn) + ahead.z * math.cos(turn) }
    pcall(walk_to, { him.x + way.x * case.metres, player().y, him.z + way.z * case.metres }, 0.1, 12)
    face "Oliver"
    wait(0.5)
    local apart = flat_distance("Oliver", player())
    local where = ("Oliver not met yet, %s, %.2f m apart"):format(case.side, apart)
    step(where)
    look_towards "Oliver"
    wait_until(where .. ": the talk prompt", function() return talk_target() == "Oliver" end, 2)
    shot(("oliver-%s"):format(case.side:gsub("[^%w]+", "-")))
    press "UISubmit"
    wait_until(where .. ": the talk begins", talking, 2)
    expect_no_step_up(where)
    converse()
    wait_until_free()
end

-- A kitten sitting just beyond a lamp post, which hides her middle from the player's eyes, is no less within reach:
-- the post is thinner than she is, and the prompt offers to lift her.
local POST = { x = 299.6, z = -71.26 } -- the lamp by the round planter on the square's west side
for _, case in ipairs { { side = "north", x = 0, z = 1 }, { side = "east", x = 1, z = 0 } } do
    local mine = { POST.x - case.x * 0.45, 48.58, POST.z - case.z * 0.45 }
    local cat = { x = POST.x + case.x * 0.42, y = 48.6, z = POST.z + case.z * 0.42 }
    step("Biscuit beyond the lamp post, to its " .. case.side)
    start_from { hour = 10.5, day = 2, position = mine,
        records = { ["Animal Biscuit"] = { team = 2, size = 1, hasBeenMet = true, position = cat } } }
    wait(0.3)
    face "Biscuit"
    look_towards "Biscuit"
    wait(0.5)
    local apart = flat_distance("Biscuit", player())
    expect(apart < 1.2, ("Biscuit still beyond the post, %.2f m off"):format(apart))
    wait_until(("Biscuit offered past the post, %.2f m off"):format(apart),
        function() return player().target == "Biscuit" end, 1)
    shot("biscuit-beyond-post-" .. case.side)
    press "Grab"
    wait_until("Biscuit lifted", function() return player().holding == "Biscuit" end, 2)
    expect_no_step_up "lifting Biscuit past the post"
end

-- Coming up to a big cat with a potion in her hands, she is offered the spray from wherever the ride is offered, which
-- shows beside it: the two buttons shown both work from there.
local WISTERIA = { x = 318, y = 48.6, z = -61 }
for _, degrees in ipairs { 90, 0, -60 } do
    step(("the potion on Wisteria, come up %d degrees round from her front"):format(degrees))
    start_from { position = { 318, 48.58, -56 }, records = bag_records({ "Animal Size Potion" }, {
        ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = WISTERIA } }) }
    wait(1)
    take_potion "Animal Size"
    local cat, way = find "Wisteria", math.rad(find("Wisteria").yaw + degrees)
    pcall(walk_to, { cat.x + 4 * math.sin(way), cat.y, cat.z + 4 * math.cos(way) }, 0.3, 8)
    wait_until("the ride offered as she comes up", function()
        if ride_offered() == "Wisteria" then return true end
        steer_to "Wisteria"
        frames(2)
        let_go()
        frames(2)
        return false
    end, 8)
    let_go()
    face "Wisteria"
    wait(0.5)
    look_towards "Wisteria"
    shot(("potion-where-ride-offered-%d"):format(degrees))
    local apart = flat_distance("Wisteria", player())
    expect_equal(ride_offered(), "Wisteria", ("the ride still offered, %.2f m from her middle"):format(apart))
    expect_equal(player().target, "Wisteria", ("the spray offered where the ride is, %.2f m from her middle"):format(apart))
    press "Grab"
    wait_until("the bottle is put away", function() return not magic().bottle end, 2)
    expect_no_step_up "spraying Wisteria"
end
