-- Follows Kiva's list from the first cat to the first night, as the tracker tells it.

local QUEST = "Getting Started"

local function reach(entry, what)
    wait_until(what, function() return quest_state(QUEST, entry) == "active" end, 90)
    step(what)
end

-- With the mouse, the cursor turns the view in free play and shows for a talk, where clicks read on and answer.
local function welcome()
    local by_mouse = device() == "keyboard"
    if by_mouse then expect_equal(cursor(), "locked", "the cursor in free play") end
    walk_to("Kiva", 0.95)
    face "Kiva"
    wait_for_text("Talk to Kiva", 2)
    greet "Kiva"
    if not by_mouse then return converse() end
    expect_equal(cursor(), "confined", "the cursor in a talk")
    local first = line().text
    local read_on = try_until(function()
        point_at(0.5, 0.15, true)
        frames(2)
        point_at(0.5, 0.15, false)
        wait(0.3)
        return line() and line().text ~= first
    end, 10)
    expect(read_on, "a click to read on")
    converse "Why the ears?"
    expect_equal(cursor(), "locked", "the cursor after the talk")
    local yaw = camera().yaw
    turn_camera(yaw + 60)
    expect(math.abs(camera().yaw - yaw) > 30, "the mouse to turn the view again")
end

start_from { hour = 9, money = 150 }
welcome()

-- The quest's key lifts the cat she walks up alongside and stops a step off, out of reach ahead: she turns to it. The
-- cat wanders, and something else before her may take the prompt; she tries again from beside it.
local function pick_up_from_beside(name, metres)
    local beside
    for _ = 1, 8 do
        local cat, here = find(name), player()
        local way = { x = cat.x - here.x, z = cat.z - here.z }
        local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
        way.x, way.z = way.x / length, way.z / length
        local stop = { cat.x - way.z * metres, here.y, cat.z + way.x * metres }
        walk_to(stop, 0.2)
        face { stop[1] + way.x * 3, here.y, stop[3] + way.z * 3 }
        beside = try_until(function() return player().target == name and flat_distance(name, player()) > 1.1 end, 0.5)
        if beside then break end
    end
    expect(beside, name .. " offered from a step beside her")
    expect(sees("Pick up " .. name), "the grab prompt named beside the pet hint")
    turn_camera(player().yaw + 150)
    wait(0.3) -- the prompt settles over the cat in the turned view
    shot "cat_beside"
    press "Grab"
    wait_until("the player holds " .. name, function() return player().holding == name end, 3)
    wait_until_free()
end

reach(1, "a cat")
-- The card sends her to the front yard, and a pin there shows the cat, small beside the can.
wait_until("a pin on the yard's cat", function() return pointed_to "Marmalade" end, 3)
expect(flat_distance("Marmalade", "Watering Can") < 4, "the pinned cat in the front yard, by the can")
pick_up_from_beside("Marmalade", 1.3)
expect(not pointed_to "Marmalade", "no pin over the cat in her arms")
reach(2, "a home for it")
choose_team "Cafe"
-- Let go at her feet, the cat stands before her with the view behind her: she is not made a ghost for it.
for _ = 1, 30 do
    frames(1)
    local drawn = find("Player").opacity
    expect(drawn > 0.99, ("her solid by the cat she put down%s, but drawn at %.2f"):format(
        player().target == "Marmalade" and ", which she is offered to pick up" or "", drawn))
end
reach(3, "cookies")
walk_to(BY_THE_COOKBOOK)
open_cookbook()
start_recipe "Cookie Pour"
bake_cookies()
close_results()

-- The oven puts them on show, which is the case step done as well.
reach(5, "a customer")
expect_equal(quest_state(QUEST, 4), "success", "the case step")
wait_for_text "Wait for a villager to buy one"
local purse = money()
reach(6, "a chair")
expect(money() > purse, "the first takings")
-- Bought by someone she sees at the case, the money rising over it.
expect(flat_distance("Kiva", "Counter") < 0.5, "Kiva at the counter as she pays")
expect(on_screen("Kiva/Head").ahead > 0, "Kiva before the camera")
expect(sees("+$" .. math.floor(money() - purse), "Sale Money"), "the takings rising by the case")
expect(not sees("while you were", "Sale Notices"), "no word of her being away")
-- The customer's bubble and the sale's notice come at once; from the first frame she speaks, she keeps off it.
for frame = 1, 12 do
    expect(#texts "Barks/Bark" == 0 or not overlap("Barks/Bark", "Sale Notices"), "the bubble clear of the notice")
    if frame == 6 then shot "first_sale" end
    frames(1)
end
wait_until("Kiva takes a seat", function() return find("Kiva").x < 306.5 end, 20)
open_shop "general"
buy "Basic Chair"
close_screen()
walk_to { 308, 48.55, -45.5 }
place_piece("Basic", "Basic Chair", { 307, 48.55, -43.5 })
stop_decorating()

-- Kiva is told before the night, which ends the list.
reach(8, "telling Kiva")
purse = money()
talk_to "Kiva"
expect_equal(money(), purse + 300, "the purse, with the Welcome Fund")
reach(7, "bed")
use "Basic Bed/Sleeper"
-- The day turns in the dark, which ends the list; she gets up once the morning has faded up.
wait_until("the list done", function() return quest_state(QUEST) == "success" end, 5)
wait_until("offered to get up", function() return sees_label "Stand up" end, 3)
press "Jump"
wait_until_free()

-- A chair put down in the yard, where Decorate is offered too, counted for nothing, and nothing said why.
step "a chair in the yard is not in the café, and the list says so"
local TO_THE_CHAIR = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "success",
    ["6"] = "active" }
start_from { hour = 11, position = { 306, 48.6, -53 }, variables = { dishesSold = 1 },
    quests = { [QUEST] = { state = "active", entries = TO_THE_CHAIR } }, records = bag_records { { "Basic Chair", 2 } } }
place_piece("Basic", "Basic Chair", { 304, 48.6, -53.5 })
stop_decorating()
wait(1)
expect_equal(quest_state(QUEST, 6), "active", "the chair step, with a chair in the yard")
expect(sees("Chairs in the yard are not in your café", "Quest Tracker"), "the card saying why it does not count")
shot "chair_in_the_yard"
walk_to { 308, 48.55, -45.5 }
place_piece("Basic", "Basic Chair", { 307, 48.55, -43.5 })
stop_decorating()
reach(8, "telling Kiva, with a chair in the café")

-- Cookies in stock but none on show: the step asks for the case, and filling a slot calls the first customer.
local AT_THE_CASE = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "active" }
local function baked(on_show)
    return { unlocked = { true }, made = { true }, displayCase = { on_show and 0 or -1 }, freshStock = { 6 },
        highScore = { 150 }, bestTime = { 60 }, bestGrade = { 0 }, currentGrade = { 0 } }
end
local function at_the_case(on_show)
    start_from { hour = 9, position = BY_THE_COOKBOOK, friends = { Kiva = 5 },
        quests = { [QUEST] = { state = "active", entries = AT_THE_CASE } }, records = { Food = baked(on_show) } }
end

step "a case with no cookies in it"
at_the_case(false)
wait_for_text("put the cookies in a slot of the display case", 2)
wait(1)
shot "case_step"
expect_equal(quest_state(QUEST, 4), "active", "the case step, with nothing on show")
open_cookbook()
put_on_display({ { 1, 0 } }, "Case Slot 2")
press "UICancel"
wait_until_free()
reach(5, "a customer, after filling the case")
purse = money()
reach(6, "the first sale")
expect(money() > purse, "the first takings")

-- A game saved at that step by an older version, when the oven's cookies did not count.
step "an older save at the case step, with cookies on show"
at_the_case(true)
reach(5, "caught up on loading")
purse = money()
reach(6, "the first sale")
expect(money() > purse, "the first takings")

-- Saved after the case was filled and before anyone bought: on loading, Kiva comes again for the first sale.
step "a game saved while the first customer was to come"
start_from { hour = 9, position = BY_THE_COOKBOOK, friends = { Kiva = 5 },
    quests = { [QUEST] = { state = "active", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
        ["4"] = "success", ["5"] = "active" } } }, records = { Food = baked(true) } }
purse = money()
reach(6, "the first sale")
expect(money() > purse, "the first takings")
expect(flat_distance("Kiva", "Counter") < 0.5, "Kiva at the counter as she pays")

-- The first sale came while she stood in the kitchen after cooking, turned from the case, and nothing on screen said
-- so: the notice shows whichever way she looks, and says nothing of her being away.
step "the first sale, made while her back is to the case, is told on screen"
start_from { hour = 9, position = BY_THE_COOKBOOK, friends = { Kiva = 5 },
    quests = { [QUEST] = { state = "active", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
        ["4"] = "success", ["5"] = "active" } } }, records = { Food = baked(true) } }
local case_at, here = position "Display Case", player()
face { 2 * here.x - case_at.x, here.y, 2 * here.z - case_at.z }  -- her back to the case
turn_camera(player().yaw)
purse = money()
wait_until("the first sale", function() return money() > purse end, 60)
wait(0.5)
expect(active "Sale Notices/Sale Notice" and sees("+" .. math.floor(money() - purse), "Sale Notices"),
    "the sale's notice on screen")
expect(not sees("while you were", "Sale Notices"), "no word of her being away")
shot "first_sale_from_the_kitchen"

-- Told Kiva in the afternoon and greeting the square in the evening, she took Oliver's errand: the list's card folded to
-- its title, and nothing on screen said that bed was what the day still asked.
step "the bed's step stays on its card while Oliver's errand and the greetings are under way"
local BED = "sleep in your bed upstairs"
start_from { hour = 18.5, friends = { Kiva = 20, Malcolm = 5 },
    quests = { [QUEST] = { state = "active", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
        ["4"] = "success", ["5"] = "success", ["6"] = "success", ["7"] = "active", ["8"] = "success" } },
        ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
wait_for_text(BED, 3)
talk_to("Oliver", "Need a hand?")
wait_until("Oliver's errand on the cards", function() return sees("Pick up a cat", "Quest Tracker") end, 3)
wait(0.5)
expect(sees(BED, "Quest Tracker"), "the bed's step still on the list's card")
expect(sees("Greet Sorrel", "Quest Tracker"), "the greetings still told")
shot "bed_step_with_errands"
