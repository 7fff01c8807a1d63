-- The villagers' quests that need an animal, furniture or baking. Whenever one sends her to somebody, a bubble leads
-- to them.

local NOTICE_METRES = 3.5 -- within which someone has seen her coming, and the bubble gives way to their own marker

local function expect_led_to(name)
    wait_until("a bubble to lead to " .. name, function()
        return pointed_to(name) or flat_distance(name, player()) < NOTICE_METRES
    end, 3)
end

start_from { hour = 11, friends = { Oliver = 5, Tansy = 5 } }

step "Oliver's expert"
talk_to("Oliver", "Need a hand?")
pick_up "Marmalade"
wait_for_text "Carry the cat to Oliver"
expect_led_to "Oliver"
press "Grab"
wait_for_text "Pick up a cat"
wait(1)
pick_up "Marmalade"
expect(talk_to("Oliver"):find("prefers the box"), "the expert's verdict")
expect_equal(quest_state("Quality Control"), "success", "Oliver's quest")
walk_to { 312, 48.5, -70 }
press "Grab"
wait(1)

step "Tansy's nibbler"
talk_to("Tansy", "Need a hand?")
-- The bunny is led to, from afar, as anybody a quest needs.
wait_for_text "Catch the bunny"
wait_until("a bubble to lead to the bunny", function() return pointed_to "Clover" end, 3)
shot "nibbler-led-to-the-bunny"
-- The garden's fence has a gate onto the lane beside it: she walks in through it, as a player who sees it would.
local LANE, THROUGH_GATE, IN_GARDEN = { 289.5, -86 }, { 287, -86 }, { 285, -86 }
walk_to({ LANE[1], player().y, LANE[2] }, 0.3, 60)
face { THROUGH_GATE[1], player().y, THROUGH_GATE[2] }
shot "nibbler-garden-gate"
walk_to({ IN_GARDEN[1], player().y, IN_GARDEN[2] }, 0.3, 10)
expect(player().x < THROUGH_GATE[1] - 1, "her inside the garden's fence, through its gate")
pick_up "Clover"
wait_for_text "Carry the bunny to Tansy"
expect(not pointed_to "Clover", "no bubble over the bunny in her arms")
expect_led_to "Tansy"
greet "Tansy"
wait(2)
shot "nibbler"
converse()
expect_equal(quest_state("The Nibbler"), "success", "Tansy's quest")
expect(not player().holding, "Tansy to keep the bunny")
expect_equal(money(), 400, "both rewards")

step "Kiva's census, which a restart does not muddle"
local DONE = { state = "success" }
start_from { hour = 11, day = 3, friends = { Kiva = 5 }, quests = { ["Getting Started"] = DONE, ["The Welcome Committee"] = DONE } }
talk_to("Kiva", "Anything else to do?")
local function count(cat)
    walk_to(cat, 3, 60)
    pick_up(cat)
    press "Grab"
    wait(1)
end
count "Biscuit"
save_and_restart()
count "Biscuit"
wait_for_text "Pick up every village cat (1/7)"
-- Cats wander off between one look and the next: a bubble leads to one not counted yet, never to one counted.
wait_until("a bubble to a cat not yet counted", function()
    for _, cat in ipairs { "Meringue", "Marmalade", "Wisteria", "Pepper", "Domino", "Quilt" } do
        if pointed_to(cat) then return cat end
    end
end, 3)
expect(not pointed_to "Biscuit", "no bubble to Biscuit, counted already")
-- Until the big cat is counted, the step names her: she offers a ride, and a player may not think to lift her.
local BIG_CAT_WORDS = "big Wisteria too"
expect(sees(BIG_CAT_WORDS, "Quest Tracker"), "the step names the big cat")
shot "census-big-cat"
for _, cat in ipairs { "Meringue", "Marmalade", "Wisteria" } do count(cat) end
expect(not sees(BIG_CAT_WORDS, "Quest Tracker"), "no word of the big cat once she is counted")
for _, cat in ipairs { "Pepper", "Domino", "Quilt" } do count(cat) end
wait_for_text "Give Kiva the number"
expect_led_to "Kiva"
walk_to("Kiva", 3, 60)
talk_to "Kiva"
expect_equal(quest_state("The Cat Census"), "success", "Kiva's quest")

-- With Kiva's lists done and nothing under way, the tracker names who has a quest to give, and a bubble leads there.
step "after Kiva's lists, where a next quest can be had"
local GIVERS = { "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
wait_for_text("Need a hand?", 3)
for _, name in ipairs(GIVERS) do expect(sees(name, "Quest Tracker"), name .. " named on the tracker") end
expect(not sees("Kiva", "Quest Tracker"), "Kiva, with no list left, not named")
expect_texts_fit()
shot "givers"
local led
wait_until("a bubble to lead to one of them", function()
    for _, name in ipairs(GIVERS) do
        if pointed_to(name) then led = name end
    end
    return led
end, 3)
expect(not pointed_to "Kiva", "no bubble back to Kiva")
greet(led)
listen()
expect(sees("Need a hand?", "Quest Tracker"), "the names to stay up while one of them is asked")
converse "Need a hand?"
expect_equal(quest_state(led == "Sorrel" and "Midnight Snack" or ({ Malcolm = "Sitting Pretty", Oliver = "Quality Control",
    Tansy = "The Nibbler", Zuzu = "A Second Opinion" })[led]), "active", led .. "'s quest")
wait_until("the quest in place of the names", function() return not sees("Need a hand?", "Quest Tracker") end, 3)
wait(1)
for _, name in ipairs(GIVERS) do
    expect(not pointed_to(name) or name == led, "no bubble to another giver with a quest under way")
end
shot "taken"

local records = bag_records { { "Basic Chair", 2 }, { "Cute Chair", 2 }, { "Egg Chair", 2 } }
records.Food = { unlocked = { true }, made = { true } }
start_from { hour = 17, position = { 303, 48.6, -72 }, friends = { Malcolm = 5, Sorrel = 5 }, records = records }

step "Sorrel is only awake in the evening"
talk_to("Sorrel", "Need a hand?")
wait_for_text "Visit Sorrel after 6 in the evening"
expect(not pointed_to "Sorrel", "no bubble to Sorrel before six, when she would not have her")
talk_to "Sorrel"
expect_equal(quest_state("Midnight Snack"), "active", "Sorrel's quest before six")

step "Malcolm's three chairs: those in the yard are not seen through her window"
-- His store showed two kinds on the first days; he says where the others are sold, and again while she looks.
for _, ask in ipairs { "Need a hand?", "See you!" } do
    local said = talk_to("Malcolm", ask)
    expect(said:find "Oliver" and said:find "Tansy" and said:find "Sorrel", "Malcolm to name the stalls selling chairs: " .. said)
end
walk_to { 306, 48.6, -53 }
for count, set in ipairs { "Basic", "Cute", "Egg" } do
    place_piece(set, set .. " Chair", { 301.4 + 1.4 * count, 48.6, -53.5 })
    stop_decorating()
end
wait(1)
expect(sees "Place three different chairs (0/3)", "no chair counted in the yard")
expect(sees("Chairs in the yard are not in your café", "Quest Tracker"), "the card saying why")
shot "chairs-in-the-yard"
walk_to { 308, 48.55, -45.5 }
for count, set in ipairs { "Basic", "Cute", "Egg" } do
    wait_for_text(("Place three different chairs (%d/3)"):format(count - 1))
    place_piece(set, set .. " Chair", { 305.4 + 1.2 * count, 48.55, -43.5 })
    stop_decorating()
end
wait_for_text "Tell Malcolm"
expect_led_to "Malcolm"
shot "tell-malcolm"
talk_to "Malcolm"
expect_equal(quest_state("Sitting Pretty"), "success", "Malcolm's quest")

step "Sorrel's evening"
wait_until("six has struck", function() return clock().hour >= 18 end, 80)
expect_led_to "Sorrel"
talk_to "Sorrel"
expect_equal(quest_state("Midnight Snack"), "success", "Sorrel's quest")

step "Zuzu's second opinion, asked of one after the other"
start_from { hour = 10, friends = { Zuzu = 5, Malcolm = 5, Tansy = 5 } }
talk_to("Zuzu", "Need a hand?")
for _, name in ipairs { "Malcolm", "Tansy", "Zuzu" } do
    expect_led_to(name)
    talk_to(name)
end
expect_equal(quest_state("A Second Opinion"), "success", "Zuzu's quest")

-- Met for the first time, each answers in that same talk, after the greeting: nobody needs asking twice.
step "Zuzu's second opinion, answered at first meetings"
start_from { hour = 10, friends = { Zuzu = 5 } }
talk_to("Zuzu", "Need a hand?")
for _, asked in ipairs { { "Malcolm", "You're the café", "Brown" }, { "Tansy", "The tulips told me", "Mud, dear" } } do
    local name, greeting, answer = table.unpack(asked)
    expect_led_to(name)
    greet(name)
    local said = listen()
    local offered = responses()
    choose_answer(offered[#offered], offered)
    for _ = 1, 30 do
        local shown = line()
        if not shown or shown.text:find(answer, 1, true) then break end
        press "UISubmit"
        wait(0.35)
    end
    wait(1.5)
    shot("first-meeting-answer-" .. name:lower())
    said = said .. "\n" .. converse()
    expect(said:find(greeting, 1, true) and said:find(answer, 1, true), name .. "'s greeting and answer in one talk")
end
wait_for_text "Bring Zuzu the news"
talk_to "Zuzu"
expect_equal(quest_state("A Second Opinion"), "success", "Zuzu's quest, asked at first meetings")

-- One who has done Kiva's lists and Sorrel's first errand is led on to the flying lessons: the tracker names Sorrel
-- under its question, a bubble leads there, and the birdwatcher, whom one who would ride a bird asks first, sends her
-- there too. The tracker's question, asked of Sorrel, gives the lessons.
step "after Kiva's lists and Sorrel's first errand, led to the flying lessons"
local done = {}
for _, quest in ipairs { "Getting Started", "The Welcome Committee", "The Cat Census", "Midnight Snack", "Sitting Pretty",
    "Quality Control", "The Nibbler", "A Second Opinion" } do
    done[quest] = { state = "success" }
end
start_from { hour = 11, position = { 313, 48.6, -80 }, quests = done,
    friends = { Kiva = 60, Malcolm = 20, Oliver = 20, Sorrel = 50, Tansy = 20, Zuzu = 20 } }
wait_for_text("Need a hand?", 3)
expect(sees("Sorrel", "Quest Tracker"), "Sorrel named on the tracker")
expect_led_to "Sorrel"
local function birdwatcher_sends_to_sorrel()
    local shown = line()
    if shown and shown.text:find("Ask Sorrel", 1, true) then return true end
    for _, english in ipairs(shown and in_english(shown.text) or {}) do
        if english:find("Ask Sorrel", 1, true) then return true end
    end
end
greet "Birdwatcher"
wait_until("the birdwatcher's word", birdwatcher_sends_to_sorrel, 6)
wait(3.5)
shot "birdwatcher-sends-to-sorrel"
converse()
talk_to("Sorrel", "Need a hand?")
expect_equal(quest_state("Flying Lessons"), "active", "the flying lessons")
wait_for_text "Carry a bird to Sorrel"
greet "Birdwatcher"
expect(not listen():find("Ask Sorrel", 1, true), "no word of the lessons once they are under way")
converse()

step "Sorrel's flying lessons, with the bird caught in the meadow over the bridge"
local BIRD = "Pipit"
start_from { hour = 10, position = { 313, 48.6, -80 }, friends = { Sorrel = 5 } }
local lesson = talk_to("Sorrel", "Could I ride a bird?")
expect(lesson:find("Tansy's flower stall sells catnip", 1, true), "Sorrel names where to get catnip for a bird that wanders")
wait_for_text "Carry a bird to Sorrel"
-- The bird is out in the meadow, not by its teacher: the bubble leads to it until she holds it.
expect_led_to(BIRD)
expect(not pointed_to "Sorrel", "no bubble back to Sorrel before she has the bird")
local meadow = position(BIRD)
walk_to({ meadow.x + 2, meadow.y, meadow.z + 7 }, 1, 60)
look_towards(BIRD)
-- Stopped a few steps short, as a player does to press: too far to pet it or lift it.
for _ = 1, 6 * FRAMES_PER_SECOND do
    if flat_distance(player(), BIRD) < 2.8 then break end
    steer_to(BIRD)
    frames(1)
end
let_go()
wait(0.5)
local pet_offered = device() == "touch" and has_touch_button "Pet" or sees("Hold to Pet " .. BIRD)
expect(not pet_offered and not sees("Pick up " .. BIRD), "neither Pet nor the lift offered a few steps off")
press "Grab"
wait_for_text("Step up to " .. BIRD .. " to pick them up")
turn_camera(player().yaw + 50)
shot "step-up-to-lift"
local stood = position(BIRD)
wait(4)
expect(flat_distance(stood, BIRD) < 0.4, ("the bird to wait for her, but it hopped %.1f m off"):format(flat_distance(stood, BIRD)))
shot "bird-waits"
pick_up(BIRD)
expect(not sees("Step up to " .. BIRD .. " to pick them up"), "the word to step up gone once she holds it")
expect_led_to "Sorrel"
talk_to "Sorrel"
expect_equal(quest_state("Flying Lessons", 1), "success", "the lesson")
expect_equal(owned "Animal Size Potion", 1, "Sorrel's potion")
-- Back in the meadow, clear of the dog that roams about Sorrel's stall and of the stalls.
walk_to({ meadow.x + 1, meadow.y, meadow.z + 6 }, 0.5, 60)
press "Grab"
wait_until("the bird is set down", function() return not player().holding end, 2)
wait(1)
take_potion "Animal Size"
expect_equal(offered_from(BIRD, 2.2), nil, "no spray offered a few steps off")
look_towards(BIRD)
press "Grab"
wait_for_text("Step up to " .. BIRD .. " to use the potion")
turn_camera(player().yaw + 60)
shot "step-up-to-spray"
approach(BIRD)
expect_sound("potion_spray", function() press "Grab" end)
wait_until("the bird grows", function() return animal(BIRD).big end, 3)
expect_equal(quest_state("Flying Lessons", 3), "active", "the last step")
wait_until("the bottle is put away", function() return not magic().bottle end, 2)
wait(1)
turn_camera(player().yaw + 70)
zoom_camera(5)
shot "bird-grown"
expect_led_to "Sorrel"
talk_to "Sorrel"
expect(quest_state "Flying Lessons" == "success" and owned "Griffin Potion" == 1, "the quest and its reward")

-- The chairs' card, taken after the greetings, once kept only its title when Oliver's was taken, and a continue forgot
-- which came last; the cards taken latest stay whole, and the greetings keep at least their title.
step "the quests taken latest keep their cards whole, after a continue too"
start_from { hour = 11, day = 2, friends = { Malcolm = 5, Oliver = 5 },
    quests = { ["Getting Started"] = { state = "success" },
        ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
talk_to("Malcolm", "Need a hand?")
talk_to("Oliver", "Need a hand?")
local CHAIRS, CAT = "Place three different chairs (0/3)", "Pick up a cat"
local function latest_cards_whole(when)
    wait_until("the cards laid out " .. when, function() return sees(CAT, "Quest Tracker") end, 2)
    expect(sees(CHAIRS, "Quest Tracker"), "Malcolm's chairs still told " .. when)
    expect(sees("The Welcome Committee", "Quest Tracker"), "the greetings folded to their title, not gone, " .. when)
end
latest_cards_whole "once Oliver's was taken"
shot "cards-after-oliver"
save_and_restart()
latest_cards_whole "after a continue"
shot "cards-after-continue"

step "the greetings' card counts Oliver as greeted while he is still talking"
start_from { hour = 11, day = 2, friends = { Malcolm = 5 },
    quests = { ["Getting Started"] = { state = "success" },
        ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
wait_for_text("Greet Oliver, Sorrel, Tansy and Zuzu", 3)
greet "Oliver"
listen()
expect(talking(), "Oliver still talking, with a question for her")
wait_until("the card to drop Oliver", function() return sees("Greet Sorrel, Tansy and Zuzu", "Quest Tracker") end, 1)
shot "greeted-mid-talk"
converse()
