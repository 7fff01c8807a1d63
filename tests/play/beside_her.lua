-- What is beside her keeps to its own button and stays in sight: a cat by the café's stool, or let down at her side,
-- leaves the grab button to the seat it names; on the yard's bench beside Kiva she stays seated through a talk that the
-- way back closes at the first press, Kiva and the bench they share drawn solid and no talk mark left over her
-- afterwards; and Tansy a step off her side by her planter is drawn solid from beside and behind her.

local FLOOR = 48.55
local STOOL, CITRUS = { 305.35, FLOOR, -46.3 }, { 306.3, FLOOR, -47.1 }
local BEHIND_THE_STOOL = { 305.95, FLOOR, -46.3 }
local MARKS = { "Townsfolk Markers/Talk Marker", "Townsfolk Markers/Speech Bubble" }

step "a cat let down by the café's citrus tree"
start_from { hour = 9 }
pick_up "Marmalade"
walk_to({ CITRUS[1] + 0.7, FLOOR, CITRUS[3] + 0.2 }, 0.2, 40)
face(CITRUS)
press "Grab"
wait_until("the cat let go", function() return not player().holding end, 3)
wait(1)

step "the grab button on the stool beside it sits her down"
pcall(walk_to, BEHIND_THE_STOOL, 0.08, 10)
face(STOOL)
wait_until("the grab prompt to name the seat", function() return player().target == "Seat" end, 2)
expect(sees "Sit", "the prompt to read Sit")
shot "1-the-stool-beside-the-cat"
press "Grab"
wait_until("sitting", function() return player().sitting end, 6)
expect(not player().holding, "the cat left where it was")

step "a cat let down at her side leaves the grab button to the stool she faces"
start_from { hour = 9 }
pick_up "Marmalade"
walk_to({ STOOL[1], FLOOR, STOOL[3] + 0.9 }, 0.05, 10)
face { player().x + 1, FLOOR, player().z }
press "Grab"
wait_until("the cat let go", function() return not player().holding end, 3)
wait(1)
face(STOOL)
wait(0.4)
expect(flat_distance("Marmalade", player()) < flat_distance(STOOL, player()), "the cat nearer her than the stool")
expect_equal(player().target, "Seat", "what the grab prompt names, facing the stool with the cat at her side")
expect(sees "Sit", "the prompt to read Sit")
shot "1-the-stool-before-her-the-cat-beside"
press "Grab"
wait_until("sitting", function() return player().sitting end, 6)
expect(not player().holding, "the cat left where it was")

step "sat beside Kiva on the yard's bench"
start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
local free
for _, seat in ipairs(find_all "Seat") do
    local on_the_bench = flat_distance(seat, "Bench 1") < 1
    if on_the_bench and (not free or flat_distance(seat, "Kiva") > flat_distance(free, "Kiva")) then free = seat end
end
approach(free)
press "Grab"
wait_until("sitting", function() return player().sitting end, 6)
wait(1.5)

step "Kiva beside her and the bench under them are drawn solid, from behind them, before them and along the bench"
local ahead = find("Bench 1").yaw
for _, turn in ipairs { 0, 180, 90, 270 } do
    turn_camera(ahead + turn)
    wait(0.8)
    expect_near(find("Kiva").opacity, 1, 0.01, ("Kiva's opacity, the view turned %d degrees from the bench's"):format(turn))
    -- Its back hides much of them from behind; faded, it would leave them sitting on air.
    expect_equal(veils_of "Bench 1/", 0, ("the bench's faded pieces, the view turned %d degrees from it"):format(turn))
    shot(("2-beside-kiva-%d"):format(turn))
end

step "in the talk she stays seated, and the way back closes it at the first press"
press "UISubmit"
wait_until("the talk to begin", talking, 3)
wait(1)
-- The jump button confirms as well; it moves the talk on, and does not get her up.
if has_touch_button "Jump" or device() ~= "touch" then
    press "Jump"
    wait(0.5)
    expect(player().sitting, "her still on the bench")
end
if talking() then
    shot "3-talking-on-the-bench"
    back()
    expect(not talking(), "the talk closed at the first press of the way back")
end
wait(1)
expect(player().sitting, "her still on the bench once the talk is over")
for _, mark in ipairs(MARKS) do expect(not active(mark), "no " .. mark .. " left over Kiva") end
shot "4-after-the-talk"

step "standing by the bench Kiva sits on, the press that ends her talk, pressed again at once, does not sit her down"
start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
greet "Kiva"
-- With the mouse, a click on the world pages a talk, and is the grab button too.
local function page_on()
    if device() ~= "keyboard" then return press "UISubmit" end
    point_at(0.5, 0.7, true)
    frames(2)
    point_at(0.5, 0.7, false)
end
wait_until("the talk to end, pressed on page by page", function()
    if #responses() > 0 then
        choose_answer(responses()[#responses()], responses())
    elseif line() then
        page_on()
        wait(0.3)
    end
    return not talking()
end, 40)
expect_equal(player().target, "Seat", "the seat offered")
-- On touch the tap that paged it comes again on the grab button, which reads Sit.
if device() == "touch" then
    if has_touch_button "Grab" then press "Grab" end
else
    page_on()
end
wait(0.5)
expect(not player().sitting and not talking(), "her standing, and no talk, after the press run on from the talk")
shot "6-after-pressing-on-past-kiva"
wait(1.5)
press "Grab"
wait_until("sitting, once the presses have rested", function() return player().sitting end, 6)

step "Tansy a step off her side, by her planter, is drawn solid from beside and behind her"
start_from { hour = 10, friends = { Tansy = 5 } }
local tansy = find "Tansy"
local right = { x = math.cos(math.rad(tansy.yaw)), z = -math.sin(math.rad(tansy.yaw)) }
pcall(walk_to, { tansy.x + right.x, player().y, tansy.z + right.z }, 0.15, 30)
face "Tansy"
wait(1)
expect(flat_distance("Tansy", player()) < 1.5, "her a step off Tansy's side")
local facing = camera().yaw
-- From behind Tansy she stands squarely between the lens and her, and fades as anyone in the way does.
for _, turn in ipairs { 0, 45, 90, 270, 315 } do
    turn_camera(facing + turn)
    wait(0.8)
    expect_near(find("Tansy").opacity, 1, 0.01, ("Tansy's opacity, the view turned %d degrees"):format(turn))
    if turn == 270 then shot "5-beside-tansy" end
end
