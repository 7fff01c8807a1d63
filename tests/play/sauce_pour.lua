-- The pizza's sauce: a step short of the base, the pour is not offered, and the grab button says to step up rather than
-- spilling the sauce on the counter; walking on, the pour is offered as soon as it would land, and poured there it does.
-- The paper hidden meanwhile takes the toppings' list with it.

local JAR, BASE = "Tomato Sauce Jar", "Pizza Base"
local SHORT_SIZES = 2 -- of her sizes from the base's rim: a step short of where the stream reaches it

start_pizza_at_the_book()
-- The toppings' list is the paper's: hiding the paper hides it too, rather than leave its lines over the kitchen.
press "Inventory"
wait(0.3)
expect(not active "Instructions" and not sees "0/2", "the toppings' list hidden with the paper")
shot "paper_hidden"
press "Inventory"
wait(0.3)
expect(sees "0/2", "the toppings' list back with the paper")
local from_jar = away_from(find(JAR), find(BASE)) -- the way she comes from the jar
use(JAR)
wait_until("she lifts the sauce", function() return player().holding == JAR end, 2)
wait(0.5)

local base, size = find(BASE), find("Player").scale
local box = drawn_bounds(BASE)
local rim = (box.max.x - box.min.x) / 2
for _, way in ipairs { towards_camera(), from_jar } do
    local short = rim + SHORT_SIZES * size
    step(("a step short of the %s, %.1f of her sizes from its rim"):format(BASE, SHORT_SIZES))
    walk_to({ base.x + way[1] * short, base.y, base.z + way[2] * short }, 0.01)
    face(BASE)
    wait(0.3)
    expect(not pour_offered(), ("no pour offered a step short of the %s, %.3f m from its middle"):format(BASE,
        flat_distance(BASE, player())))
    shot "a_step_short"
    if device() ~= "touch" then -- touch has no button to press there
        local spills = sounds_started "cook_miss"
        press "Grab"
        wait_for_alert("Step up to " .. BASE .. " to pour", 1)
        shot "told_to_step_up"
        wait(1)
        expect(not player().pouring and not sees "Spilled!", "nothing poured a step short")
        expect_equal(sounds_started "cook_miss", spills, "spills heard")
        expect_equal(player().holding, JAR, "the sauce still in her hands")
    end
end

step "walking on, poured where the pour is first offered"
local way = towards_camera()
walk_to({ base.x + way[1] * 0.4, base.y, base.z + way[2] * 0.4 }, 0.02)
wait_until("the pour is offered", function()
    steer_to(BASE)
    return pour_offered()
end, 4)
let_go()
wait(0.3)

step "turned round there, her back to the base, the pour is still offered"
local here = player()
face { here.x + (here.x - base.x), here.y, here.z + (here.z - base.z) }
wait(0.3)
expect(turn_to(BASE) > 120, ("the base at her back: %.0f degrees round"):format(turn_to(BASE)))
expect(pour_offered(), "the pour offered with the base at her back")
shot "back_to_the_base"
local spills = sounds_started "cook_miss"
hold "Grab"
wait(1.2)
expect(turn_to(BASE) < 30, ("turned to the base to pour: %.0f degrees off"):format(turn_to(BASE)))
shot "poured_where_offered"
wait_until("the sauce is all poured", function() return not player().holding end, 8)
release "Grab"
expect(find(BASE .. "/Liquid").shown, "the sauce on the base")
expect_equal(sounds_started "cook_miss", spills, "spills heard, poured where it was offered")
