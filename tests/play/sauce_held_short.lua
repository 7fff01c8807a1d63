-- The sauce poured first, by a player who stops where the jar over her head is drawn over the base and her hair meets
-- its rim: seen from behind, that is a step short of it. Holding the pour button there walks her the step, to where
-- the pour is offered, with no word to step up; pressed again, it pours the sauce onto the base with nothing spilt.
-- Let go on the way, she stops and is told to step up. Touch shows no pour button a step short: she walks on until it
-- shows.

local JAR, BASE = "Tomato Sauce Jar", "Pizza Base"
-- Of her sizes from the base's rim: where her head meets its rim in the picture, and where it is a way short of it.
local SHORT_SIZES, FAR_SIZES = 1.5, 2

start_pizza_at_the_book()
pick_up(JAR)

local base, size = find(BASE), find("Player").scale
local box = drawn_bounds(BASE)
local rim = (box.max.x - box.min.x) / 2
local function stop_short(way, sizes)
    local short = rim + sizes * size
    walk_to({ base.x + way[1] * (short + size), base.y, base.z + way[2] * (short + size) }, 0.01)
    face(BASE)
    move(0, 0.5) -- on up to there at a walk, as a player does, and stops
    wait_until("she is at the jar's length", function() return flat_distance(BASE, player()) <= short end, 2)
    let_go()
    wait(0.3)
    expect(boxes_overlap(drawn_box(JAR), drawn_box(BASE)), "the jar drawn over the base")
    expect(not pour_offered(), ("no pour offered yet, %.3f m from the middle"):format(flat_distance(BASE, player())))
end

local spills = sounds_started "cook_miss"
if device() ~= "touch" then
    step "let go on the way, she stops a step nearer, told to step up"
    stop_short(towards_camera(), FAR_SIZES)
    shot "short"
    local from = flat_distance(BASE, player())
    hold "Grab"
    frames(6)
    release "Grab"
    wait_for_alert("Step up to " .. BASE .. " to pour", 1)
    wait(0.5)
    expect(not player().pouring, "nothing poured, let go")
    expect(flat_distance(BASE, player()) < from, "a little nearer than she stood")
    expect(not pour_offered(), "still short of it")
end

step "held where her hair meets the rim, she steps up to where it pours"
stop_short(towards_camera(), SHORT_SIZES)
if device() == "touch" then
    wait_until("the pour is offered", function()
        steer_to(BASE)
        return pour_offered()
    end, 4)
    let_go()
else
    hold "Grab"
    wait_until("she steps up to where the pour is offered", pour_offered, 2)
    frames(10)
    expect(not player().pouring, "no stream before the press where it lands")
    release "Grab"
    frames(2)
    expect(not sees "Step up", "no word to step up once she has")
    expect(pour_offered(), "the pour still offered where she stopped")
    shot "stepped_up"
end
hold "Grab"
wait_until("she pours", function() return player().pouring end, 2)
shot "pouring"
wait_until("the sauce is all poured", function() return not player().holding end, 8)
release "Grab"
expect(find(BASE .. "/Liquid").shown, "the sauce on the base")
expect_equal(sounds_started "cook_miss", spills, "spills heard")
shot "sauced_first"
