-- What a prompt offers is what she can see and reach: a cat hidden on the screen is not offered to pet, the piece at
-- her hand is the one named to pick up, and a planter in the way is not walked into on the word to step up.

local function pet_offered(name)
    if device() == "touch" then return has_touch_button "Pet" end
    return sees("Hold to Pet " .. name)
end

step "a cat that the Boutique hides on the screen is not offered to pet"
start_from { hour = 10, position = { 320.5, 48.6, -75 } }
wait(1)
turn_camera(290)
wait(0.5)
local seen = on_screen "Domino"
expect(flat_distance("Domino", player()) < 5, "Domino a few steps off")
expect(seen and seen.ahead > 0 and seen.x > 0 and seen.x < 1280 and seen.y > 0, "Domino's place within the picture")
expect(((in_the_way "Domino") or ""):find "Shop clothes", "the Boutique between the camera and Domino")
expect(not pet_offered "Domino", "no offer to pet a cat the picture does not show")
shot "cat_behind_the_boutique"
-- On touch there is no Pet button to press at all.
if device() ~= "touch" then
    hold "Pet"
    wait(1)
    expect(not animal("Domino").petted, "the pet button leaves the hidden cat alone")
    release "Pet"
end
turn_camera(240)
wait(0.5)
-- In the picture but a few steps off, she is offered it once she steps up.
walk_to("Domino", 1.2, 5)
wait_until("the offer to pet Domino, now in the picture", function() return pet_offered "Domino" end, 1)
shot "cat_in_view"
hold "Pet"
wait_until("Domino is petted", function() return animal("Domino").petted end, 5)
release "Pet"
wait(1)

step "in the kitchen the piece at her hand is named, not a marked one beyond it"
start_from { position = BY_THE_COOKBOOK }
open_cookbook()
start_recipe "Cookie Pour"

step "seen from behind her, the flour over a step and a half off at her side looks within reach and is offered; two steps off it is not"
local flour, size = find "Flour Jar", find("Player").scale
local function expect_offered_at_her_side(offered, picture)
    local metres = flat_distance(flour, player()) / size
    local round = turn_to "Flour Jar"
    expect(round > 60, ("the flour at her side, %.2f of her metres off, %.0f degrees round"):format(metres, round))
    expect(metres > 1.5, ("the flour over a step and a half off, but it is %.2f of her metres off"):format(metres))
    expect_equal(player().target == "Flour Jar", offered, ("the flour offered %.2f of her metres off"):format(metres))
    expect_equal(not not sees "Pick up Flour", offered, ("Pick up Flour shown %.2f of her metres off"):format(metres))
    if picture then shot(picture) end
end
-- Walked up along the counter's front, she stops with the flour at her side. The walk's last small step may have been
-- in towards the counter, facing her at the flour: then she turns back along it with taps, as a player would.
local side = towards_camera()
local at = { flour.x + side[1] * 1.57 * size, flour.y, flour.z + side[2] * 1.57 * size }
walk_to({ at[1] + side[2] * 3 * size, at[2], at[3] - side[1] * 3 * size }, 0.01)
walk_to(at, 0.003)
local on_along = { at[1] - side[2] * 100 * size, at[2], at[3] + side[1] * 100 * size }
for _ = 1, 30 do
    if turn_to(on_along) < 10 then break end
    steer_to(on_along)
    frames(1)
    let_go()
    frames(10)
end
wait(0.3)
expect_offered_at_her_side(true, "flour_at_her_side")
walk_to({ flour.x + side[1] * 2.2 * size, flour.y, flour.z + side[2] * 2.2 * size }, 0.003)
local here = player()
face { here.x - side[2], here.y, here.z + side[1] }
wait(0.3)
expect_offered_at_her_side(false)
pour("Flour Jar", "Recipe/Bowl")
approach "Milk Jar"
pour_from_beside("Milk Jar", "Recipe/Bowl")
wait_for_step "Cookie Gather"
local butter, tomato = nearest_piece "Butter", nearest_piece "Tomato"
expect(pointed_to(butter) and not pointed_to(tomato), "a bubble marks the butter, not the tomato")
-- Beyond the tomato from the butter, facing both: the tomato a step ahead, the butter two pieces on.
local along = { x = tomato.x - butter.x, z = tomato.z - butter.z }
local length = math.sqrt(along.x ^ 2 + along.z ^ 2)
walk_to({ tomato.x + along.x / length * 0.075, tomato.y, tomato.z + along.z / length * 0.075 }, 0.01)
face(butter)
wait(0.5)
expect_equal(player().target, "Tomato", "what is offered with the tomato at her hand and the butter beyond")
expect(sees "Pick up Tomato" and not sees "Pick up Butter", "the prompt names the tomato")
local view = camera().yaw
turn_camera(view + 70) -- from beside her, where the tomato shows by her hand
wait(0.4)
expect_equal(player().target, "Tomato", "what is offered as the view turns")
shot "tomato_at_her_hand"
turn_camera(view)
press "Grab"
wait_until("she lifts the tomato", function() return player().holding == "Tomato" end, 2)
press "Store"
wait_until("the tomato is put down", function() return not player().holding end, 2)
press "Pause"
wait(0.3)
choose "Stop cooking"
wait_until("the player grows back", function() return not player().tiny end, 6)

step "a planter between her and Kiva is gone round, not walked into"
start_from { hour = 6, friends = { Kiva = 5 }, records = bag_records { "Garden Planter" } }
wait_until("Kiva seated on the yard's bench", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
local kiva, ahead = find "Kiva", find("Bench 1").forward
local function before_her(metres, aside)
    aside = aside or 0
    return { kiva.x + ahead.x * metres - ahead.z * aside, player().y, kiva.z + ahead.z * metres + ahead.x * aside }
end
pcall(walk_to, before_her(4.2), 0.1, 20)
start_decorating()
place_piece("Garden", "Garden Planter", before_her(2.6))
stop_decorating()
pcall(walk_to, before_her(3.9), 0.1, 20)
face "Kiva"
wait(0.5)
expect_equal(talk_target(), nil, "nobody offered with the planter between, far off")
if device() == "keyboard" then
    press "UISubmit"
    wait(0.3)
    expect(reads(alert() or "", "Go round to Kiva to talk"), "the talk button says to go round the planter")
    expect(not reads(alert() or "", "Step up to Kiva to talk"), "no word to step up into the planter")
    shot "go_round"
end
pcall(walk_to, before_her(1.7, 1.2), 0.1, 20)
face "Kiva"
wait_until("the talk offered once round the planter", function() return talk_target() == "Kiva" end, 2)
shot "round_the_planter"
press "UISubmit"
wait_until("the talk begins", talking, 2)
converse()
wait_until_free()

step "Kiva rising from a chair the player put down: while the prompt names her, the talk button greets her"
local function still_for(seconds)
    local before = position "Kiva"
    wait(seconds)
    return flat_distance(before, position "Kiva") < 0.01
end
start_from { hour = 19.5, friends = { Kiva = 5 }, position = { 306, 48.6, -44 }, records = bag_records { { "Cute Chair", 3 } } }
start_decorating()
-- The café's own seats put away, so that she sits on one the player put down.
for _, name in ipairs { "Cute Sofa", "Basic Stool", "Basic Stool" } do
    for _, piece in ipairs(pieces_named(name)) do
        if piece.area == "Ground" then
            take_piece(piece)
            press "Store Furniture"
            wait_until(name .. " put away", function() return not furniture_cursor().piece end, 1)
            break
        end
    end
end
for _, at in ipairs { { 306.5, 48.55, -44.5 }, { 307.5, 48.55, -45.5 }, { 305.5, 48.55, -45.8 } } do
    place_piece("Cute", "Cute Chair", at)
end
stop_decorating()
wait_until("Kiva sits at the café's tables", function() return actor_field("Kiva", "CurrentLocation") == "Cafe Tables" end, 200)
local function her_chair()
    for _, chair in ipairs(pieces_named "Cute Chair") do
        if flat_distance(chair, "Kiva") < 0.5 then return chair end
    end
end
local function stand_before_her()
    wait_until("she is seated", function() return still_for(1) end, 20)
    expect(her_chair(), "Kiva on one of the chairs the player put down")
    walk_to("Kiva", 1.4, 20)
    let_go()
    face "Kiva"
end
stand_before_her()
-- Before her hour to leave she may get up and take another of the chairs: the player goes and
-- stands before her there, so that she rises before the player.
local hour_to_leave = try_until(function()
    if clock().hour >= 21 then return true end
    if flat_distance("Kiva", player()) > 1.6 and still_for(0.5) and her_chair() then stand_before_her() end
    return false
end, 300)
expect(hour_to_leave, "her hour to leave")
wait_until("she gets up", function() return not still_for(0.1) end, 5)
wait_until("the talk prompt names her as she rises", function() return sees "Talk to Kiva" end, 2)
shot "rising_from_the_chair"
press "UISubmit"
wait_until("the talk begins", talking, 1)
converse()
wait_until_free()

step "Malcolm a step behind her: the talk prompt names him, and the talk button turns her and greets him"
start_from { hour = 16, friends = { Malcolm = 5 } }
wait(1)
local malcolm = find "Malcolm"
local function before_him(metres)
    return { malcolm.x + malcolm.forward.x * metres, player().y, malcolm.z + malcolm.forward.z * metres }
end
-- A keeper by her own counter is offered from further round her than anyone else, but not from across the lane.
for _, case in ipairs { { metres = 1.3, talks = true }, { metres = 3.4, talks = false } } do
    pcall(walk_to, before_him(case.metres), 0.05, 10)
    face(before_him(case.metres + 3))
    wait(0.6)
    local gap = flat_distance("Malcolm", player())
    expect(turn_to "Malcolm" > 120, "Malcolm at her back")
    expect_equal(sees "Talk to Malcolm" and true or false, case.talks, ("the talk prompt with him %.2f m behind"):format(gap))
    if case.talks then
        shot "malcolm_at_her_back"
        press "UISubmit"
        wait_until("the talk begins", talking, 3)
        -- A tap on the prompt greets him as he stands.
        if device() ~= "touch" then expect(turn_to "Malcolm" < 45, "she turned to him") end
        converse()
        wait_until_free()
    elseif device() ~= "touch" then -- on touch there is no button to press
        press "UISubmit"
        wait(1)
        expect(not talking(), ("no talk begun with him %.2f m behind and no prompt"):format(gap))
    end
end

step "a jar poured out and gone takes its hints with it at once"
start_from { position = BY_THE_COOKBOOK }
open_cookbook()
start_recipe "Cookie Pour"
wait(0.5)
start_pouring("Flour Jar", "Recipe/Bowl")
wait_until("the jar has done its job", function() return not player().holding end, 8)
shot "jar_gone"
for _, hint in ipairs { "Pour at Bowl", "Pour", "Put Down" } do
    expect(not sees_label(hint), ("the hint %q with the jar gone"):format(hint))
end
release "Grab"

-- Seated, the grab button reaches nothing but the way up: Marmalade put down at her feet is not offered to pick up
-- from the sofa.
step "from a seat no cat at her feet is offered to pick up"
start_from { hour = 12, position = { 303.9, 48.6, -42.4 } }
wait(1)
pick_up "Marmalade"
walk_to({ 303.9, 48.6, -42.4 }, 0.3, 30)
press "Grab"
wait_until("Marmalade put down", function() return not player().holding end, 2)
wait(0.5)
use "Cute Sofa/Seat"
wait_until("she sits", function() return player().sitting end, 4)
local offered = false
for _ = 1, 8 do
    wait(0.25)
    offered = offered or sees "Pick up"
end
expect(flat_distance("Marmalade", player()) < 1.5, "Marmalade still at her feet")
expect(not offered, "no offer to pick up Marmalade from the seat")
-- Nor does a button stand there to tap for nothing.
if device() == "touch" then expect(not has_touch_button "Grab", "no Use button while she sits") end
shot "seated-beside-marmalade"
press "Jump"
wait_until("she stands", function() return not player().sitting end, 3)
