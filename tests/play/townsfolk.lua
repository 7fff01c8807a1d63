-- Meets everybody, does two quests, and finds it all remembered after a restart.

local NEIGHBOURS = { "Oliver", "Zuzu", "Sorrel", "Tansy", "Malcolm" }
local GRAB_PROMPT, TALK_PROMPT = "Context Prompts/Grab Prompt", "Context Prompts/UISubmit Prompt"
local ALERT_SECONDS = 2.5  -- how long a word on the alert line shows

new_game()

step "Kiva's welcome"
if friendship("Kiva") == 0 then talk_to("Kiva", "Why the ears?") end
expect_equal(quest_state("Getting Started", 1), "active", "the first step")
wait_for_text "Find a cat and pick it up"

step "taking a quest"
greet "Kiva"
wait(1)
expect(player().paused and not clock().moving, "the player and the clock to wait for the talk")
listen()
expect_texts_fit()
shot "responses"
converse "Need a hand?"
wait_for_text "Greet Malcolm, Oliver, Sorrel, Tansy and Zuzu (5 to go)"
shot "tracker"
expect_card_lit "The Welcome Committee"

-- A hurried player presses on through a talk and past its end; on a touch screen she taps where the talk prompt was.
-- At its answers a press of her hurry picks none, and she presses again.
step "pressing on past the end of a talk"
walk_to("Kiva", 0.95, 60)
face "Kiva"
wait_until("the prompt offers Kiva", function() return talk_target() == "Kiva" end, 5)
local prompt_box, whole = screen_box(TALK_PROMPT), screen_box "HUD"
local tap_x = (prompt_box.left + prompt_box.right) / 2 / (whole.right - whole.left)
local tap_y = (prompt_box.bottom + prompt_box.top) / 2 / (whole.top - whole.bottom)
local function press_on()
    if device() ~= "touch" then return press "UISubmit" end
    point_at(tap_x, tap_y, true)
    frames(2)
    point_at(tap_x, tap_y, false)
end
press_on()
wait_until("the talk begins", talking, 2)
while talking() do
    local offered = responses()
    if #offered > 0 then choose_answer(offered[#offered], offered) else press_on() end
    frames(8)
end
for _ = 1, 5 do
    press_on()
    frames(8)
    expect(not talking(), "a press past the talk's end not to start another")
end
wait(1)
expect_equal(talk_target(), "Kiva", "Kiva offered again once the presses stop")
press "UISubmit"
wait_until("a talk begins again", talking, 2)

step "leaving a talk"
wait(0.5)
expect(sees "Goodbye", "the way out of a talk to show")
shot "goodbye"
press "UICancel"
frames(4)
expect(not talking(), "the way back to end the talk")
wait(0.5)
expect(not active "Pause Menu", "the press that ended the talk not to open the menu")
expect(not player().paused, "the player free to go")
if device() == "keyboard" then
    wait(1)
    greet "Kiva"
    wait(0.5)
    choose "Goodbye"
    frames(4)
    expect(not talking(), "a click on Goodbye to end the talk")
end

-- Further than a step behind her nobody is offered, and the talk button says to step up to them, as a turn alone would
-- not do; right at her back, with nobody before her, it turns her round to them and they talk.
local function greet_from_behind(name)
    -- On touch there is no talk button to press while nobody is offered, and on the pad it is the jump button: a jump
    -- does something, so it says nothing.
    if device() == "keyboard" then
        walk_to(name, 1.6, 120)
        face_past(name, 180)
        wait(1)
        expect_equal(talk_target(), nil, "whom the prompt offers a step behind her")
        expect(flat_distance(name, player()) > 1.5, "further off than a step")
        local hint = "Step up to " .. name .. " to talk"
        press "UISubmit"
        wait_until("a word to step up to them", function() return sees(hint) end, 1)
        shot "turn-to-talk"
        expect(not talking(), "no talk begun with her back turned")
        -- Once she is offered, the prompt says it all: the word goes with the prompt's first frame, though still on its
        -- time.
        local told_at = now()
        walk_to(name, 0.8, 120)
        wait_until("the prompt to offer her", function() return talk_target() == name end, 1)
        frames(2)
        expect(now() - told_at < ALERT_SECONDS, "the word still on its time")
        expect(not sees(hint), "the word to step up gone once the prompt offers her")
    end
    for _ = 1, 4 do
        walk_to(name, 0.8, 120)
        face_past(name, 180)
        if try_until(function() return talk_target() == name end, 1) then break end
    end
    expect_equal(talk_target(), name, "whom the prompt offers behind her")
    expect(sees("Talk to " .. name), "the prompt to name " .. name)
    shot "behind-her"
    press "UISubmit"
    wait_until("the talk begins", talking, 2)
end

-- In the order that Kiva names them.
local STILL_TO_GREET = { "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
local SWITCH_METRES = 3  -- how much nearer another must be before the bubble moves to her

-- Zuzu's quest, once taken, sends her to Malcolm with a bubble of its own.
local function wanted_elsewhere(name)
    return name == "Malcolm" and quest_state("A Second Opinion", 1) == "active"
end

-- One bubble, to somebody not yet greeted and about the nearest of them.
local function expect_bubble_to_the_nearest()
    wait(1)
    local led, nearest, any = {}, math.huge, nil
    for _, name in ipairs(STILL_TO_GREET) do
        nearest = math.min(nearest, distance(name, player()))
        if pointed_to(name) then
            any = any or name
            if not wanted_elsewhere(name) then led[#led + 1] = name end
        end
    end
    expect(#led <= 1, "one bubble to the neighbours still to greet, found " .. #led)
    local greeting = led[1] or any
    expect(greeting, "a bubble to one of the neighbours still to greet")
    expect(distance(greeting, player()) <= nearest + SWITCH_METRES, "the bubble to lead to the nearest of them")
    for _, name in ipairs(NEIGHBOURS) do
        if friendship(name) > 0 and not wanted_elsewhere(name) then
            expect(not pointed_to(name), "no bubble to " .. name .. ", already greeted")
        end
    end
end

for count, name in ipairs(NEIGHBOURS) do
    step("meeting " .. name)
    expect_equal(friendship(name), 0, "a stranger's friendship")
    expect_bubble_to_the_nearest()
    shot("before-" .. name:lower())
    if name == "Malcolm" then greet_from_behind(name) else greet(name) end
    expect_equal(line().speaker, name, "the speaker")
    wait(2)
    expect_texts_fit()
    shot(name:lower())
    local said = name == "Zuzu" and converse "Need a hand?" or converse()
    -- Met last, with Zuzu's question for him under way, he answers it as they meet: nobody needs asking twice.
    if name == "Malcolm" then expect(said:find("Pink", 1, true), "Malcolm to own up as they meet") end
    expect(friendship(name) > 0, name .. " to be a friend now")
    expect_equal(variable("neighboursMet"), count, "the neighbours met")
    for i, left in ipairs(STILL_TO_GREET) do
        if left == name then table.remove(STILL_TO_GREET, i) end
    end
    if #STILL_TO_GREET > 0 then
        wait_for_text(("Greet %s (%d to go)"):format(table.concat(STILL_TO_GREET, ", "):gsub(", (%w+)$", " and %1"), #STILL_TO_GREET))
    end
end
shot "tracker-report"
expect(pointed_to "Kiva", "a bubble to lead back to Kiva")

-- All the way round, the bubble to Kiva passes along every edge of the screen, by the clock and the menu buttons.
step "the bubble round the screen's edge"
local heading = camera().yaw
for turn = 30, 360, 30 do
    turn_camera(heading + turn)
    frames(3)
    expect_bubbles_clear_of_hud()
    if turn % 90 == 0 then shot("bubble-round-" .. turn) end
end

step "a passer-by"
walk_to("Rambler", 0.95, 60)
wait_until("the prompt offers her", function() return talk_target() == "Rambler" end, 5)
frames(2)
expect(sees_label "Talk" and not sees "Talk to Malcolm", "a stranger's prompt to give no name, not the last one met")
greet "Rambler"
wait(1)
expect(sees("Rambler", "Speaker Name"), "her name plate to say what she is, in the game's language")
shot "passer-by"
expect(converse() ~= "", "the rambler to say something")

-- Past arm's length she is out of reach, but while her prompt still shows, the talk button greets her.
step "a passer-by walking on"
local BEYOND_REACH = 1.6  -- metres, more than her talk trigger and the player's reach together
local function greet_as_she_leaves()
    walk_to("Rambler", 0.95, 60)
    let_go()
    try_until(function() return not sees "Talk" or distance("Rambler", player()) > BEYOND_REACH end, 10)
    if not sees "Talk" then return false end
    press "UISubmit"
    frames(3)
    expect(talking(), "the prompt seen to greet her")
    converse()
    return true
end
local greeted = false
for _ = 1, 6 do
    greeted = greet_as_she_leaves()
    if greeted then break end
end
expect(greeted, "a prompt still shown as she walked out of reach")

-- As she walks on, the prompt goes with her reach: while it shows it names someone in reach, and stands by them when
-- they are in the picture, never over an empty path or over the scenery she left.
step "a passer-by's prompt goes as she walks on"
local NEAR_THEM = 60  -- pixels from what is drawn of them to the prompt's nearest edge
local watched = now()
while now() - watched < 4 do
    frames(5)
    if active(TALK_PROMPT) then
        local whom = talk_target()
        expect(whom, "a talk prompt with nobody offered")
        if whom then
            expect(distance(whom, player()) <= BEYOND_REACH + 0.5,
                ("the talk prompt still out for %s, %.1f m off"):format(whom, distance(whom, player())))
            if in_picture(whom) then
                local across, up = boxes_apart(screen_box(TALK_PROMPT), drawn_box(whom))
                expect(across <= NEAR_THEM and up <= NEAR_THEM,
                    ("the talk prompt by %s, not %.0f px across and %.0f up from them"):format(whom, across, up))
            end
        end
    end
end

-- His talk prompt, where it would fall on the quest panel in the top left, moves off it and stays on the screen.
step "a prompt beside the quest panel"
local TALK_MARKER = "Townsfolk Markers/Talk Marker"
local panel, screen = screen_box "Clock Corner", screen_box "HUD"
-- Whether the prompt, centred on its place as it would be if nothing moved it, would cover the panel.
local function would_cover(spot, prompt)
    local half_width, half_height = (prompt.right - prompt.left) / 2, (prompt.top - prompt.bottom) / 2
    return spot.ahead > 0 and boxes_overlap({ left = spot.x - half_width, right = spot.x + half_width,
        bottom = spot.y - half_height, top = spot.y + half_height }, panel)
end
local under = false
local NEAR_HIM = 60  -- pixels from what is drawn of him to the prompt's nearest edge
-- From before his crates, east of him, wherever the last talk left her: once he is back from his noon visit to the
-- café's counter, which a quicker walk round the village may not have waited for. His noon hour over, at one he
-- takes up his shop again, stepping out to it and back, so not before.
local SHOP_AGAIN_HOUR = 13
wait_until("Malcolm back at his crates", function()
    return clock().hour >= SHOP_AGAIN_HOUR and actor_field("Malcolm", "CurrentLocation") == "General Store"
end, 60)
-- Her place is taken from his, so not while he still steps about his crates.
wait_until("Malcolm standing still", function()
    local was = position "Malcolm"
    wait(0.5)
    return flat_distance(was, position "Malcolm") < 0.02
end, 20)
local keeper = position "Malcolm"
walk_to({ keeper.x + 0.65, keeper.y, keeper.z + 0.1 }, 0.1, 60)
walk_to("Malcolm", 0.95, 60)
-- Held off by his things a little past arm's length, she is offered a talk once she turns to him.
face(position "Malcolm")
look_towards "Malcolm"
local facing = camera().yaw
-- Close behind her and looking up, with him at her left, his head is seen in the top left.
tilt_camera(-15)
-- The nearer the camera, the farther out his head: the pad's camera keeps a little more room. Every view is tried.
for _, view in ipairs { { 1.2, 90 }, { 1.2, 100 }, { 1.2, 110 }, { 1.2, 120 }, { 1.2, 130 },
    { 0.9, 100 }, { 0.9, 110 }, { 0.9, 120 }, { 0.7, 110 }, { 0.7, 120 } } do
    zoom_camera(view[1])
    turn_camera(facing + view[2])
    frames(2)
    if talk_target() == "Malcolm" and active(TALK_PROMPT) then
        local feet = position "Malcolm"
        local prompt = screen_box(TALK_PROMPT)
        under = would_cover(on_screen { feet.x, feet.y + 1.75, feet.z }, prompt) or under
        expect(not overlap(TALK_PROMPT, "Clock Corner"), "the talk prompt to keep clear of the quest panel")
        -- Kept off the panel and his bubble, it still stands by him, not off by the markers across the picture.
        local across, up = boxes_apart(prompt, drawn_box "Malcolm")
        expect(across <= NEAR_HIM and up <= NEAR_HIM,
            ("the talk prompt by him, not %.0f px across and %.0f up from him"):format(across, up))
        expect(not overlap(TALK_MARKER, "Clock Corner"), "the bubble over him to keep clear of it, tail and all")
        expect_bubbles_clear_of_hud()
        expect(prompt.left >= screen.left and prompt.bottom >= screen.bottom and prompt.right <= screen.right
            and prompt.top <= screen.top, "the talk prompt to stay on the screen")
    end
end
shot "prompt-by-panel"
expect(under, "his prompt to have had its place over the panel")
-- With the view held, once it has eased to a stop, it stays where it is frame after frame, not flitting between two
-- places by him.
wait(1.5)
if talk_target() == "Malcolm" and active(TALK_PROMPT) then
    local before = screen_box(TALK_PROMPT)
    for _ = 1, 40 do
        frames(1)
        local now = screen_box(TALK_PROMPT)
        expect(math.abs(now.left - before.left) < 3 and math.abs(now.bottom - before.bottom) < 3,
            ("the talk prompt steady by the panel, not jumping from %.0f, %.0f to %.0f, %.0f"):format(before.left,
                before.bottom, now.left, now.bottom))
        before = now
    end
end

step "Zuzu's errand"
expect(talk_to("Tansy"):find("Mud"), "Tansy to answer")
wait_for_text "Bring Zuzu the news"
local purse = money()
talk_to "Zuzu"
expect_equal(quest_state("A Second Opinion"), "success", "Zuzu's quest")
expect_equal(money(), purse + 200, "the purse")

step "reporting back"
talk_to "Kiva"
wait_for_alert "Quest complete!"
shot "complete"
expect_equal(quest_state("The Welcome Committee"), "success", "Kiva's quest")
-- The notice of the design it earned may name it; the tracker does not.
expect(not sees("The Welcome Committee", "Quest Tracker"), "the tracker to drop a finished quest")
wait_for_text("Pick up every village cat", 3)
expect_equal(quest_state("The Cat Census"), "active", "Kiva's next quest, on the tracker")

step "no prompt over a talk as it begins, nor over the shop it asks for"
local function prompt_shown() return active(GRAB_PROMPT) or active(TALK_PROMPT) end
greet "Malcolm"
expect(not prompt_shown(), "the talk prompt gone the moment the talk begins")
shot "talk-begins"
listen()
choose_answer("Let me see the furniture.", responses())
local flashed = false
wait_until("the shop opens", function()
    flashed = flashed or prompt_shown()
    return active "Store general/Shop Screen"
end, 3)
expect(not flashed, "no prompt between the talk and the shop")
close_screen()

step "a restart"
local fondness, savings = friendship("Zuzu"), money()
expect(fondness > 30, "a quest to warm a friendship")
save_and_restart()
expect_equal(friendship("Zuzu"), fondness, "Zuzu's friendship")
expect_equal(money(), savings, "the purse")
expect_equal(quest_state("A Second Opinion"), "success", "Zuzu's quest")
wait_for_text "Find a cat and pick it up"
expect(not talk_to("Zuzu"):find("I am Zuzu"), "Zuzu to remember the player")

step "the list follows Malcolm"
local entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "success", ["6"] = "active" }
start_from { hour = 20.7, friends = { Malcolm = 5 }, quests = { ["Getting Started"] = { state = "active", entries = entries } } }
wait_for_text("Buy a chair from Malcolm, by the fountain", 30)
expect(sees "sleep until morning", "advice for a shopper out late")
expect(not sees "You have a chair", "no word of a chair not yet bought")
expect(pointed_to "Malcolm", "a bubble to point to him")
-- On his way home the list names no place, and never the fountain once he has left it.
local SQUARE_REACH = 13 -- metres from the middle of the square to its farthest bench, and a step
wait_until("Malcolm is home", function()
    if sees "Malcolm, by the fountain" then
        expect(flat_distance("Malcolm", "Places/Village Square") < SQUARE_REACH, "Malcolm by the fountain while the list says so")
    end
    return actor_field("Malcolm", "CurrentLocation") == "Malcolm's Tower"
end, 90)
wait_for_text("Buy a chair from Malcolm, at Malcolm's Tower", 1)
expect(not pointed_to "Malcolm", "no bubble to point to somebody asleep")

step "no night advice once the chair is bought"
start_from { hour = 21.3, quests = { ["Getting Started"] = { state = "active", entries = entries } }, records = bag_records { "Basic Chair" } }
wait_for_text("place it from your Bag", 30)
expect(not sees "sleep until morning", "no advice to wait for a shop already used")
expect(sees "You have a chair now. In your café, place it", "the list to own up to the purchase, and to say where a chair counts")
expect(not sees "Buy a chair" and not sees "Malcolm", "no word of buying it, nor of where Malcolm is, once his chair is bought")

step "Kiva's advice once the chair is bought"
start_from { hour = 10, position = { 308, 48.58, -48 }, friends = { Kiva = 5 },
    quests = { ["Getting Started"] = { state = "active", entries = entries } }, records = bag_records { "Basic Chair" } }
local advice = talk_to("Kiva", "What should I do next?")
expect(advice:find "open your Bag and set it down" and not advice:find "Buy one", "advice to place the chair, not to buy one: " .. advice)

-- A shopper who walks up to Malcolm's crates of produce, as to a stall's counter, can talk to him from there.
step "Malcolm from his crates"
start_from { hour = 10, position = { 299, 48.6, -77 }, friends = { Malcolm = 5 } }
wait_until("Malcolm keeps shop", function() return actor_field("Malcolm", "CurrentLocation") == "General Store" end, 30)
wait(3)
local CRATES = { 294.6, 48.6, -77 }
face(CRATES)
steer_to(CRATES)
wait(1)
wait_until("she stops", function() return player().speed < 0.05 end, 10)
let_go()
frames(10)
expect(flat_distance(player(), CRATES) < 1.2, "her to stand at the crates")
shot "at-the-crates"
expect_equal(talk_target(), "Malcolm", "whom the prompt offers at his crates")
press "UISubmit"
wait_until("the talk begins", talking, 2)
expect_equal(line().speaker, "Malcolm", "the speaker")

-- Beyond the end of his crates, where they hold her two steps off, she is offered the talk over them.
step "Malcolm over the end of his crates"
converse()
local CRATES_END = { 294.0, 48.6, -77.9 }
walk_to(CRATES_END, 0.2, 20)
face "Malcolm"
steer_to "Malcolm"
wait(1.5)
let_go()
frames(10)
expect(flat_distance(player(), "Malcolm") > 1.8, "the crates to hold her off")
shot "over-the-crates"
expect_equal(talk_target(), "Malcolm", "whom the prompt offers over his crates")
press "UISubmit"
wait_until("the talk begins", talking, 2)
converse()

-- One who chases a villager on her way, catches up and presses Talk, at her back or beside her, gets the talk.
step "catching up with a villager on his way"
-- Past his stall from the café, so that he walks away from her.
start_from { hour = 14.97, position = { 319.5, 48.6, -79 }, friends = { Oliver = 5 } }
wait_until("Oliver sets off for the café", function() return actor_field("Oliver", "CurrentLocation") == nil end, 60)
wait(3)
expect(flat_distance(player(), "Oliver") > 6, "him a good way ahead")
local before = position "Oliver"
press "Speed"
try_until(function()
    steer_to "Oliver"
    frames(5)
    return flat_distance(player(), "Oliver") < 1
end, 30)
expect(flat_distance(player(), "Oliver") < 1, "her to catch him up")
expect(flat_distance(before, "Oliver") > 2, "him to walk on as she runs")
shot "caught-up"
expect_equal(talk_target(), "Oliver", "whom the prompt offers as she catches him")
press "UISubmit"
let_go()
wait_until("the talk begins", talking, 2)
local stopped = position "Oliver"
wait(1)
expect(flat_distance(stopped, "Oliver") < 0.1, "him to stop for the talk")
expect_equal(line().speaker, "Oliver", "the speaker")
shot "caught-up-talk"
converse()
press "Speed"

-- A cat about her never stands in for the one she faces: at her feet, in her arms or on her head, the talk is offered
-- and the talk button greets him. The cat is offered to lift once she turns to it.
step "talking with a cat about"
local follower = { ["Animal Domino"] = { team = 0, size = 1, hasBeenMet = true, position = { x = 317.2, y = 48.6, z = -71.6 } } }
start_from { hour = 11.3, position = { 317.5, 48.6, -72.2 }, friends = { Oliver = 5 }, records = follower }
wait_until("Oliver keeps his stall", function() return actor_field("Oliver", "CurrentLocation") == "Toy Stall" end, 60)
wait(2)
local function talk_with_cat(where)
    expect_equal(talk_target(), "Oliver", "whom the prompt offers with the cat " .. where)
    expect(sees "Talk to Oliver", "the talk prompt with the cat " .. where)
    shot("cat-" .. where:gsub(" ", "-"))
    press "UISubmit"
    wait_until("the talk begins with the cat " .. where, talking, 2)
    expect_equal(line().speaker, "Oliver", "the speaker")
    converse()
end
pick_up "Domino"
-- Set down a step short of him, then beside her as she steps up to him, it is nearer her than he is.
local him, here = position "Oliver", player()
local away = math.atan(here.z - him.z, here.x - him.x)
walk_to({ him.x + 1.8 * math.cos(away), here.y, him.z + 1.8 * math.sin(away) }, 0.1, 20)
face "Oliver"
press "Grab"
wait_until("Domino put down", function() return not player().holding end, 3)
local cat = position "Domino"
local side = math.atan(cat.z - him.z, cat.x - him.x) + math.rad(22)
-- Straight at him from further out, so that she stops facing him.
walk_to({ him.x + 2.2 * math.cos(side), here.y, him.z + 2.2 * math.sin(side) }, 0.1, 20)
walk_to({ him.x + 1.2 * math.cos(side), here.y, him.z + 1.2 * math.sin(side) }, 0.05, 20)
wait(0.3)
expect(flat_distance("Domino", player()) < 0.7, "Domino at her feet")
talk_with_cat "at her feet"
face "Domino"
wait_until("the cat offered once she turns to it", function() return player().target == "Domino" end, 2)
pick_up "Domino"
face "Oliver"
wait(0.3)
talk_with_cat "in her arms"
-- Stepping up beside him, the grab button does not put the cat down, and says nothing of it.
local him = position "Oliver"
walk_to({ him.x + 1.5, him.y, him.z - 2.5 }, 0.3, 20)
walk_to("Oliver", 0.7, 10)
frames(5)
expect(sees_label "On Head" and not sees_label "Put Down", "no Put Down offered right beside him")
press "Store"
wait_until("Domino sits on her head", function() return player().on_head == "Domino" end, 3)
face "Oliver"
wait(0.3)
talk_with_cat "on her head"

step "bedtime"
start_from { hour = 22, position = { 285, 48.6, -62 }, friends = { Kiva = 5 } }
wait_until("Kiva is home", function() return actor_field("Kiva", "CurrentLocation") == "Kiva's Cottage" end, 70)
wait(4)
walk_to("Kiva", 1)
frames(10)
expect(not talk_target(), "a sleeper not to be offered for a talk")
shot "asleep"

-- At eight on a Saturday evening Zuzu's plan names the square and then the pond, where she has settled: the pond wins,
-- and she never gets up.
step "Zuzu keeps her place by the pond as the hour strikes"
local SATURDAY = 6
start_from { day = SATURDAY, hour = 19.02, position = { 331, 48.6, -84 }, friends = { Zuzu = 5 } }
local settled
wait_until("Zuzu settles by the pond", function()
    settled = position "Zuzu"
    wait(2)
    return actor_field("Zuzu", "CurrentLocation") == "Duck Pond" and flat_distance(settled, "Zuzu") < 0.01
end, 60)
expect(clock().hour < 20, "her settled before eight")
face "Zuzu"
look_towards "Zuzu"
shot "zuzu-settled"
local moved = 0
while clock().hour < 20.3 do
    frames(10)
    moved = math.max(moved, flat_distance(settled, "Zuzu"))
end
expect(moved < 0.05, "Zuzu to stay by the pond across eight, not " .. moved .. " m off her place")
expect_equal(actor_field("Zuzu", "CurrentLocation"), "Duck Pond", "where she is after eight")
shot "zuzu-still-settled"

-- Keepers set off the hour before their shops open, so that the sign's hours are when they stand behind them.
step "Malcolm behind his crates as his store opens"
start_from { hour = 5.95, position = { 303, 48.6, -70 }, friends = { Malcolm = 5 } }
wait_until("the store's opening hour", function() return clock().hour >= 7.05 end, 90)
expect_equal(actor_field("Malcolm", "CurrentLocation"), "General Store", "where Malcolm is as his store opens")
walk_to({ 294.6, 48.6, -77 }, 1.2, 30)
frames(30)
expect(not reads(alert() or "", "stepped out"), "no word that Malcolm has stepped out once his store is open")

-- Not yet met, Oliver keeps no plan: from before his stall opens to past nine he stands at it, while she walks about
-- the square and up to the café and back, so that she finds him where his bubble and the list say.
step "Oliver at his stall all morning, not yet met"
local STILL_METRES = 0.5  -- how far he may sway about his spot
start_from { hour = 6.5, position = { 317, 48.5, -57.4 } }
local post = find "Oliver"
local function expect_at_his_stall(where)
    expect(flat_distance("Oliver", post) < STILL_METRES, "Oliver at his stall with her " .. where)
    expect_equal(actor_field("Oliver", "CurrentLocation"), "Toy Stall", "where Oliver is said to be with her " .. where)
end
local ROUND = {
    { "beside his stall", { 313, 48.5, -66 } }, { "at the rose arch", { 308, 48.5, -59.5 } },
    { "at the café door", { 308, 48.5, -49.5 } }, { "behind him", { 312.5, 48.5, -66.5 } },
    { "by the fountain", "Fountain" }, { "by the boutique", { 320.5, 48.5, -72 } },
}
while clock().hour < 9.5 do
    for _, leg in ipairs(ROUND) do
        walk_to(leg[2], 3, 60)
        expect_at_his_stall(leg[1])
    end
    wait(20)
    expect_at_his_stall "standing about"
end
expect_equal(friendship "Oliver", 0, "Oliver still a stranger")
shot "oliver-at-his-stall"

-- Two steps on from him, turned away, she has him between the camera and her, faded out of its way: lifted off her,
-- his bubble hung over the path beyond, where nobody stood, and she went after it, away from him. It points from the
-- foot of the screen, as at one behind the lens.
step "the bubble to Oliver faded between the camera and her"
start_from { hour = 8.7, quests = { ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
local oliver = find "Oliver"
walk_to({ oliver.x, oliver.y, oliver.z + 2 }, 0.3, 30)
let_go()
turn_camera(0)
wait(1)
expect(find("Oliver").opacity < 0.5, "Oliver faded out of the camera's way")
local bubble, screen = bubble_box "Oliver", screen_box "HUD"
expect(bubble, "a bubble to Oliver")
expect(bubble.top < (screen.top - screen.bottom) / 3, "the bubble to Oliver at the foot of the screen, not up the path")
shot "oliver-faded-behind-her"

-- In the clothes shop her head stands under the top of the picture, where the alert line is: a word that comes as she
-- greets, such as the bottle's, leaves her hello and the offer to talk to her to be read, and both stay clear of it.
step "Zuzu's hello and a word on the alert line"
start_from { hour = 11, position = { 320, 48.5, -74 }, friends = { Zuzu = 5 }, records = bag_records { "Dreamer Potion" } }
look_towards "Zuzu"
walk_to({ 322.4, 48.5, -74 }, 0.3, 10)
let_go()
expect(not active "Barks/Bark", "no hello before she notices the player")
take_potion "Dreamer"
walk_to({ 323.9, 48.5, -74 }, 0.2, 10)
let_go()
wait_until("her hello beside the word", function() return active "Barks/Bark" and alert() end, 2)
frames(3)
expect(not overlap("Barks/Bark", "Alert Line/Alert"), "her hello clear of the alert line")
for _, marker in ipairs { "Townsfolk Markers/Talk Marker", "Context Prompts/UISubmit Prompt" } do
    if active(marker) then expect(not overlap(marker, "Alert Line/Alert"), marker .. " clear of the alert line") end
end
shot "zuzu-hello-and-a-word"
expect_bark_by "Zuzu"

-- At her stall, come up to from behind, Tansy stood right between the camera and the player and hid her.
step "Tansy between the camera and the player at her stall fades"
start_from { hour = 15.85, friends = { Tansy = 5 } }
walk_to("Tansy", 1.5, 60)
local tansy = find "Tansy"
local ahead = math.rad(tansy.yaw)
walk_to({ tansy.x + 0.6 * math.sin(ahead), tansy.y, tansy.z + 0.6 * math.cos(ahead) }, 0.2, 10)
let_go()
face { tansy.x + 3 * math.sin(ahead), tansy.y, tansy.z + 3 * math.cos(ahead) }
turn_camera(tansy.yaw)
wait(1)
expect_equal(in_the_way(), nil, "nothing between the camera and her with Tansy behind her")
shot "tansy-behind-her"

-- Once she has met all five, Kiva's list of them is out of date: she takes the report in the same talk instead.
local ALL_MET = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 }
local REPORTED = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "success",
    ["6"] = "success", ["7"] = "success", ["8"] = "active" }
for _, case in ipairs {
    { how = "reporting on the first list", quests = { ["Getting Started"] = { state = "active", entries = REPORTED } } },
    { how = "offering a hand", quests = { ["Getting Started"] = { state = "success" } }, answer = "Need a hand?" },
} do
    step("Kiva's neighbours, all met already, " .. case.how)
    start_from { hour = 10, position = { 308, 48.58, -48 }, friends = ALL_MET, quests = case.quests }
    local said = talk_to("Kiva", case.answer)
    expect(not said:find "dying to meet you", "no list of neighbours to meet, all of them met")
    expect(said:find "All five", "the report taken in the same talk")
    expect_equal(quest_state "The Welcome Committee", "success", "Kiva's quest")
end
