-- Close by a neighbour, petting a cat at her feet or at the cookbook, with the view right behind her, nobody is drawn
-- see-through: she and they stay solid. The prompt names whom she would greet, whose face the view shows over her head,
-- and the talk frames the two once it begins; once she stands still petting the cat, the view eases round her until it
-- shows past her side. At the book the view stays where she left it, as everywhere she works.

local CAT = "Marmalade"
local SOLID = 0.99 -- opacity
local LOOK_SECONDS = 1.5

-- Watches for a while with the view just turned behind her: neither she nor they may fade on any frame.
local function expect_all_solid(names, where)
    local least = { Player = 1 }
    for _ = 1, LOOK_SECONDS * FRAMES_PER_SECOND // 2 do
        frames(2)
        least.Player = math.min(least.Player, find("Player").opacity)
        for _, name in ipairs(names) do least[name] = math.min(least[name] or 1, find(name).opacity) end
    end
    for name, opacity in pairs(least) do
        expect(opacity >= SOLID, ("%s drawn solid %s, but faded to %.2f"):format(name, where, opacity))
    end
end

-- Her turn of the view is hers: the view eases round only once she has let it be.
local function view_behind_her(what)
    turn_camera(player().yaw)
    strip("swing-" .. what, 6, 12)
end

for _, visit in ipairs { { name = "Malcolm", hour = 10 }, { name = "Kiva", hour = 9.5 } } do
    step("standing close before " .. visit.name .. ", the view behind her")
    start_from { hour = visit.hour }
    walk_to(visit.name, 0.9, 30)
    face(visit.name)
    view_behind_her(visit.name:lower())
    expect_all_solid({ visit.name }, "before " .. visit.name)
    expect_equal(talk_target(), visit.name, "whom the talk prompt offers")
    -- Right before her, with the view behind her, the one the prompt named stood wholly hidden behind her.
    expect_equal(in_the_way(visit.name), nil, ("what hides %s's face while the prompt offers the talk"):format(visit.name))
    shot(visit.name:lower() .. "-offered")
    greet(visit.name)
    expect_all_solid({ visit.name }, "talking to " .. visit.name)
    expect_equal(in_the_way(visit.name), nil, ("what hides %s's face in the talk"):format(visit.name))
    shot(visit.name:lower() .. "-talking")
    converse()
    wait_until("the talk to end", function() return not talking() end, 10)
end

step("petting " .. CAT .. " at her feet, the view behind her")
start_from { hour = 9.23 }
start_petting(CAT)
view_behind_her "petting"
expect_all_solid({ CAT }, "while she pets " .. CAT)
expect(animal(CAT).petted, CAT .. " still petted")
-- Her hand is on its head: it is its body that must show.
expect_equal(in_the_way(CAT, "middle"), nil, "what hides " .. CAT .. " as she pets it")
shot "petting-past-her"
release "Pet"

step "at the cookbook, the view behind her"
start_from { position = BY_THE_COOKBOOK }
walk_to(BY_THE_COOKBOOK, 0.1)
face "Cookbook"
view_behind_her "cookbook"
expect_all_solid({}, "at the cookbook")
expect_equal(player().target, "Cookbook", "what the grab prompt offers")
shot "cookbook-past-her"
