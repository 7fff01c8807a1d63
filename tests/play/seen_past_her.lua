-- Whoever the talk prompt offers, and whoever she talks to, is never lost behind her: with the view behind her, beside
-- her or before her, at a stall, in the square and in the café's yard, the prompt names them while she stays drawn solid,
-- never see-through for their sake, and once the talk has begun their face is on screen and uncovered.

local FRIENDS = { Kiva = 10, Malcolm = 10, Oliver = 10, Sorrel = 10, Tansy = 10, Zuzu = 10 }
local SETTLE = 1.5 -- seconds: the talk's swing is over
local NEAR = 1.3 -- metres from them that she stands
local VIEWS = { { "behind her", 0 }, { "beside her", 90 }, { "before her", 180 } } -- degrees from her heading
local VISITS = {
    { name = "Tansy", hour = 15.6, sides = { 0, 120, 240 } }, -- at her stall
    { name = "Oliver", hour = 11, sides = { 0, 120, 240 } }, -- in the square
    { name = "Kiva", day = 2, hour = 7.18, sides = { 120 } }, -- about the café's yard, first thing
}

local function in_view(name)
    local at, screen = on_screen(name .. "/Head"), screen_box "HUD"
    return at.ahead > 0 and at.x > screen.left and at.x < screen.right and at.y > screen.bottom and at.y < screen.top
end

local offered_faded, offers, talks = {}, 0, 0
for _, visit in ipairs(VISITS) do
    for _, side in ipairs(visit.sides) do
        for _, view in ipairs(VIEWS) do
            local name, where = visit.name, ("from %d with the view %s"):format(side, view[1])
            step(("%s offered a talk and talked to %s"):format(name, where))
            start_from { day = visit.day, hour = visit.hour, friends = FRIENDS }
            local at, turn = find(name), math.rad(side)
            pcall(walk_to, { at.x + NEAR * math.sin(turn), at.y, at.z + NEAR * math.cos(turn) }, 0.3, 20)
            face(name)
            turn_camera(player().yaw + view[2])
            wait(1)
            if talk_target() == name then
                offers = offers + 1
                local opacity = find("Player").opacity
                if opacity < 0.99 then offered_faded[#offered_faded + 1] = ("%s %s, to %.2f"):format(name, where, opacity) end
                if view[2] == 0 then shot(("%s-offered-%d"):format(name, side)) end
            end
            greet(name)
            wait(SETTLE)
            talks = talks + 1
            expect(in_view(name), ("%s's face on screen %s"):format(name, where))
            expect_equal(in_the_way(name), nil, ("what covers %s's face %s"):format(name, where))
            if view[2] == 0 then shot(("%s-talking-%d"):format(name, side)) end
            converse()
            wait_until("the talk to end", function() return not talking() end, 10)
        end
    end
end
expect(offers >= 9, ("the prompt to offer the talk as she faces them, but it did %d times"):format(offers))
expect(#offered_faded == 0, "her drawn solid while a talk is offered: " .. table.concat(offered_faded, "; "))
