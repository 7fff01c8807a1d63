-- Kiva's welcome, left early at each point where a newcomer might take leave: the list is there all the same.

local QUEST = "Getting Started"
local LINES_BEFORE_QUESTION = 4
local FACING_DEGREES = 25 -- how far aside from the player Kiva may look as she welcomes her
local LENS_DEGREES = 35 -- how far aside from the opening's fixed view her face may turn, which shows it from the side
local ANSWERED = "It's been a very quiet cat café." -- the line her question's answers reply to

-- Reads on past that many of her lines, as a player presses on.
local function read_on(lines)
    for _ = 1, lines do
        wait_until("a line to read", function() return line() ~= nil end, 5)
        local said = line().text
        -- The first press may only show the whole line.
        wait_until("the next line or the question", function()
            press "UISubmit"
            wait(0.35)
            return not line() or line().text ~= said
        end, 5)
    end
end

-- The opening's view stays put through the welcome: where she stands is what shows her face.
local function expect_her_face_shown(where)
    local head, view = find "Kiva/Head", camera()
    local aside = (head.yaw - math.deg(math.atan(view.x - head.x, view.z - head.z)) + 540) % 360 - 180
    expect(math.abs(aside) < LENS_DEGREES, string.format("her face turned to the view %s, not %.0f degrees aside", where, aside))
    local cover = in_the_way "Kiva"
    expect(not cover, string.format("her face in sight %s, not behind %s", where, cover))
    local over = talk_panel_over "Kiva/Head"
    expect(not over, string.format("her face clear of the talk %s, not under %s", where, over))
end

local function take_leave(where)
    wait(0.5)
    shot("leaving-" .. where)
    press "UICancel"
    wait_until("the talk ends", function() return not talking() end, 2)
    wait_until_free()
    wait(0.5)
end

local function expect_the_list(where)
    expect_equal(quest_state(QUEST), "active", "Kiva's list, left " .. where)
    expect_equal(quest_state(QUEST, 1), "active", "its first step, left " .. where)
    expect(friendship "Kiva" > 0, "Kiva to count as met, left " .. where)
    wait_for_text("pick it up", 3)
    shot("list-" .. where)
end

step "the letter, hurried just as it finishes"
wait_for_title()
choose "New Game"
wait_until("a name is asked for", function() return active "Name Entry" end, 20)
wait(0.3)
type_into("Your name", "Pip")
choose "Confirm Name/Yes"
-- A press meant to hurry the letter as it types its last words only shows it whole, as in a talk.
wait_until("the letter's last words", function() return shows "say hello" end, 15)
choose "Continue"
wait(0.3)
expect(active "Letter" and not active "Character Creator", "the letter still up after the press that hurried it")
shot "letter-whole"
choose "Continue"
wait_until("the creator opens at the next press", function() return active "Character Creator" end, 1)
restart()

step "leaving at her very first line, as the game opens"
new_game_until_welcome()
expect(line() and reads(line().text, "You're here!"), "the welcome to begin")
-- She turns to the newcomer, not to the road she waved at.
wait(1)
for _, part in ipairs { "Kiva", "Kiva/Head" } do
    local at, her = find(part), player()
    local aside = (at.yaw - math.deg(math.atan(her.x - at.x, her.z - at.z)) + 540) % 360 - 180
    expect(math.abs(aside) < FACING_DEGREES, string.format("%s turned to her, not %.0f degrees aside", part, aside))
end
shot "welcome-begins"
take_leave "first-line"
expect_the_list "first-line"

step "talking to her again goes on from the list, not from the start"
greet "Kiva"
wait_until("a line to read", function() return line() ~= nil or #responses() > 0 end, 5)
expect(not (line() and reads(line().text, "You're here!")), "no second welcome")
expect(converse("What should I do next?"):find "pick it up", "her advice for the first step")

step "a press while a line types shows all of it, and a second press at once does not skip the next unread"
start_from { hour = 9 }
greet "Kiva"
wait_until("a line typing", function() return line() ~= nil and line().typing end, 5)
local typing = line().text
press "UISubmit"
frames(2)
expect(line() and line().text == typing and not line().typing, "the whole line shown, and still that line")
press "UISubmit"
frames(2)
expect(line() and line().text == typing, "the line kept after a press hard on the first")
shot "line-shown-whole"
wait(0.4)
press "UISubmit"
wait(0.2)
expect(line() and line().text ~= typing, "the next line after a pause")
press "UICancel"
wait_until("the talk ends", function() return not talking() end, 2)

for _, leave in ipairs {
    { where = "before-the-question", lines = LINES_BEFORE_QUESTION - 2 },
    { where = "at-the-question", lines = LINES_BEFORE_QUESTION },
    { where = "after-answering", lines = LINES_BEFORE_QUESTION, answer = "Why the ears?" },
    { where = "at-the-list", lines = LINES_BEFORE_QUESTION, answer = "I can fix that.", after = 2 },
} do
    step("leaving " .. leave.where)
    start_from { hour = 9 }
    expect_equal(quest_state(QUEST), "unassigned", "no list before the welcome")
    greet "Kiva"
    read_on(leave.lines)
    if leave.answer then
        wait_until("the question", function() return #responses() > 0 end, 3)
        choose_answer(leave.answer, responses())
        wait_until("her answer", function() return line() ~= nil end, 3)
        if leave.after then read_on(leave.after) end
    elseif leave.where == "at-the-question" then
        wait_until("the question", function() return #responses() > 0 end, 3)
        expect(sees(ANSWERED, "Talk Panel"), "the answers under the line they reply to")
    end
    take_leave(leave.where)
    expect_the_list(leave.where)
end

step "leaving a neighbour's first hello at its first line still counts the greeting"
start_from { hour = 10, friends = { Kiva = 5 },
    quests = { ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
wait_for_text("Greet Malcolm, Oliver", 3)
greet "Malcolm"
wait_until("his first line", function() return line() ~= nil end, 5)
take_leave "malcolm"
expect(friendship "Malcolm" > 0, "Malcolm to count as met")
wait_for_text("Greet Oliver, Sorrel, Tansy and Zuzu (4 to go)", 3)
shot "list-malcolm"

-- Kiva hands over her next list a line or two after the first is done: the card of who has a quest to give would
-- stand for a moment between the two and give way.
step "from the first list straight to the next, with no card between"
local entries = {}
for i = 1, 7 do entries[tostring(i)] = "success" end
entries["8"] = "active"
start_from { hour = 10, friends = { Kiva = 5, Malcolm = 5 }, quests = { [QUEST] = { state = "active", entries = entries } } }
wait_for_text("Tell Kiva how it went", 3)
greet "Kiva"
local cards = {}
wait_until("the talk to end", function()
    if #responses() > 0 then choose(responses()[#responses()]) elseif line() then press "UISubmit" end
    for _ = 1, 6 do
        frames(3)
        for _, heading in ipairs { "Need a hand?", "Getting Started", "The Welcome Committee" } do
            if sees(heading, "Quest Tracker") and cards[#cards] ~= heading then cards[#cards + 1] = heading end
        end
    end
    return not talking()
end, 30)
expect_equal(quest_state(QUEST), "success", "the first list handed in")
expect_equal(table.concat(cards, " > "), "Getting Started > The Welcome Committee", "the cards shown in turn")
wait_for_text("Greet Oliver, Sorrel, Tansy and Zuzu (4 to go)", 3)
expect(not sees("Need a hand?", "Quest Tracker"), "no card of quest givers")
shot "next-list"

-- The list is hers to give: its card comes up as her welcome ends, never ahead of her naming its first step.
local function expect_no_list_yet(where)
    expect(not sees("pick it up", "Quest Tracker"), "no list on the screen " .. where .. ", before the welcome ends")
end

step "through the whole welcome as the game opens, her face shows, turned to the view and clear of the choices"
forget_saved_games()
restart()
new_game_until_welcome()
local lines = 0
while #responses() == 0 do
    wait_until("a line to read", function() return line() ~= nil or #responses() > 0 end, 5)
    if #responses() > 0 then break end
    lines = lines + 1
    local said = line().text
    wait(0.8)
    expect_her_face_shown("at line " .. lines)
    expect_no_list_yet("at line " .. lines)
    wait_until("the next line or the question", function()
        press "UISubmit"
        wait(0.35)
        return not line() or line().text ~= said or #responses() > 0
    end, 5)
end
wait(0.5)
expect_her_face_shown "at the question"
shot "welcome-question"
expect_no_list_yet "at the question"

step "heard to its end, the welcome leaves her list on the screen"
choose_answer("I can fix that.", responses())
wait_until("the welcome ends", function()
    expect_no_list_yet(line() and ("at \"" .. line().text .. "\"") or "between lines")
    if line() then press "UISubmit" end
    wait(0.35)
    return not talking()
end, 30)
wait_for_text("pick it up", 3)
shot "list-after-the-welcome"
