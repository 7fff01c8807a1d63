-- The HUD: the clock, the prompts of each device, hiding the interface, and the touch controls.

new_game()

step "the clock and the purse show"
wait_for_text "$"
expect(sees("Monday", "Clock"), "the weekday")
expect(sees(":", "Clock"), "the time")

step "the hints are those of the device"
press "Jump"
wait(1.5)
expect_equal(active "Bottom HUD/Keyboard", device() == "keyboard", "the keyboard's hints")
expect_equal(active "Bottom HUD/Controller", device() == "pad", "the pad's hints")
expect_equal(has_touch_button "Jump", device() == "touch", "the touch buttons")
expect_equal(sees "Esc" ~= nil, device() == "keyboard", "a key cap")
expect(sees "Bag" and not sees "Throw" and not sees "Put Away", "only the prompts of free play")
expect(not sees "Toy" and not sees "Ride" and not sees "On Head", "no prompt with nothing to use it on")
expect_texts_fit()
shot "free-play"

step "Sprint is lit while it is on, and goes out when it is off"
local lamp = device() == "touch" and "Speed Prompt/Touch Button" or "Speed Prompt/Hint"
local unlit = tint(lamp)
-- Long enough for a finger's press to fade from the button, so that only the state is left to tell.
press "Speed"
wait(0.5)
expect(tint(lamp) ~= unlit, "Sprint lit while on")
shot "sprint-on"
press "Speed"
wait(0.5)
expect_equal(tint(lamp), unlit, "Sprint's colour once off")

step "walking and looking at once, then zooming"
move(0, 1)
axis("Camera Horizontal", 1)
wait_until("both axes move", function()
    return action_value "Move Vertical" > 0.9 and action_value "Camera Horizontal" > 0.5
end, 1)
wait(0.3)
shot "steering"
let_go()
frames(5)
expect_equal(action_value "Move Vertical", 0, "the stick after letting go")
axis("Zoom", 1)
wait_until("the zoom moves", function() return action_value "Zoom" > 0 end, 1)
let_go()
frames(5)

-- Touch has no button for this: with everything hidden there would be no way back.
if device() ~= "touch" then
    step "the interface hides in two steps and comes back"
    press "Hide UI"
    expect(not sees "$" and sees "Bag", "the main HUD to hide first")
    press "Hide UI"
    expect_equal(#texts(), 0, "the number of texts left")
    press "Hide UI"
    expect(sees "$" and sees "Bag", "everything back")

    step "the beginner's hints go by themselves"
    expect(sees "Sprint", "the hints at first")
    wait_until("they are gone", function() return not sees "Sprint" end, 30)
end

step "a screen's way back is a button, for a mouse as for a finger"
local BACK = "UICancel Prompt/Touch Button"
open_pause_menu()
choose "Options"
expect(active(BACK), "the Back button")
expect(device() ~= "keyboard" or sees("Esc", BACK), "the key inside the button")
if device() == "pad" then press "UICancel" else click(BACK) end
wait(0.3)
expect(not sees "Quality" and sees "Save and Quit", "the pause menu again")
if device() == "pad" then press "UICancel" else click(BACK) end
wait(0.3)
expect(not sees "Save and Quit" and time_scale() == 1, "free play again")

step "an absurd fortune reads as a sum"
start_from { money = 1e30 }
wait_for_text("$999,999,999", 2)
expect_texts_fit()
shot "fortune"

step "it fits narrow and wide windows"
for _, size in ipairs {{1024, 768, "narrow"}, {1680, 720, "wide"}} do
    resize(size[1], size[2])
    expect_texts_fit()
    shot(size[3])
end

step "four quest cards keep clear of the first hints, and of the stick, each with its step where the screen has room"
local ACTIVE = { state = "active", entries = { ["1"] = "active" } }
-- The step to do now of each quest, in the order of UNDER_WAY.
local STEPS = { "every village cat", "Place three different chairs", "Carry a bird to Sorrel", "Ask Malcolm for his favourite colour" }
local UNDER_WAY = { "The Cat Census", "Sitting Pretty", "Flying Lessons", "A Second Opinion", "Quality Control", "The Nibbler", "Midnight Snack", "The Welcome Committee" }
-- Every quest under way has its card, whole or only its title, or is counted in the last one.
local function every_quest_told(count, at)
    local titled = 0
    for i = 1, count do
        if sees(UNDER_WAY[i], "Quest Tracker") then titled = titled + 1 end
    end
    local rest = translated("More Quests"):gsub("{count}", tostring(count - titled))
    expect(titled == count or sees(rest, "Quest Tracker"), "every quest titled or counted in the last card" .. at)
end
-- The cards reach down towards the controls before any folds to its title.
local function expect_every_step(at)
    for _, text in ipairs(STEPS) do expect(sees(text, "Quest Tracker"), ("%q on its card%s"):format(text, at)) end
end
start_from { quests = { ["The Cat Census"] = ACTIVE, ["Sitting Pretty"] = ACTIVE, ["Flying Lessons"] = ACTIVE, ["A Second Opinion"] = ACTIVE } }
local below = ({ keyboard = "Keyboard/Beginner Hints", pad = "Controller/Beginner Hints", touch = "Touch Glass/Base" })[device()]
for _, size in ipairs {{1280, 720, "cards"}, {960, 540, "cards-small"}, {1024, 768, "cards-narrow"}, {800, 600, "cards-800"}} do
    resize(size[1], size[2])
    wait(0.3)
    local at = (" at %dx%d"):format(size[1], size[2])
    expect(sees("every village cat", "Quest Tracker"), "the first card whole" .. at)
    every_quest_told(4, at)
    if size[1] == 1280 then expect_every_step(at) end
    expect(device() == "touch" or sees("Move", below), "the hints" .. at)
    expect(not overlap("Quest Tracker", below), "the cards clear of " .. below .. at)
    shot(size[3])
end

step "six quest cards keep clear too: the first whole, the rest only titled or counted where there is no room"
start_from { quests = { ["The Cat Census"] = ACTIVE, ["Sitting Pretty"] = ACTIVE, ["Flying Lessons"] = ACTIVE, ["A Second Opinion"] = ACTIVE, ["Quality Control"] = ACTIVE, ["The Nibbler"] = ACTIVE } }
resize(1280, 720)
wait(0.3)
expect(sees("every village cat", "Quest Tracker"), "the first card whole")
every_quest_told(6, "")
expect(not overlap("Quest Tracker", below), "six cards clear of " .. below)
shot "six-cards"

step "the quest just advanced shows its next step in its place, and the others keep theirs"
start_from { quests = { ["Sitting Pretty"] = ACTIVE, ["Quality Control"] = ACTIVE, ["Flying Lessons"] = ACTIVE, ["A Second Opinion"] = ACTIVE } }
resize(1280, 720)
wait(0.3)
expect(sees("Place three different chairs", "Quest Tracker"), "the first card whole at first")
pick_up "Marmalade"
wait_until("the next step of Oliver's quest", function() return sees("Carry the cat to Oliver", "Quest Tracker") end, 5)
expect(sees("Place three different chairs", "Quest Tracker") and sees("Carry a bird to Sorrel", "Quest Tracker"),
    "the other cards whole with a cat in her arms")
shot "advanced-quest-whole"

step("with one to eight quests under way, at every size and standing tall, the cards stop well above " .. below)
local TALL = { 720, 1280 }
for count = 1, #UNDER_WAY do
    local quests = {}
    for i = 1, count do quests[UNDER_WAY[i]] = ACTIVE end
    start_from { quests = quests }
    for _, size in ipairs { TALL, table.unpack(SCREEN_SIZES) } do
        resize(size[1], size[2])
        wait(0.3)
        local at = (" with %d at %dx%d"):format(count, size[1], size[2])
        -- 24 pixels at 720p, and as much more or less as the HUD is drawn larger or smaller.
        local margin = 24 * math.min(size[1] / 1280, size[2] / 720)
        local gap = screen_box("Quest Tracker").bottom - screen_box(below).top
        expect(gap >= margin - 1, ("a gap of %.0f px, no less than %.0f, above %s%s"):format(gap, margin, below, at))
        every_quest_told(count, at)
        if count == #UNDER_WAY and (size[1] == 1280 or size == TALL) then shot(("eight-cards-%d"):format(size[1])) end
    end
end
resize(1280, 720)

step "a notice of a new design keeps clear of the offer to talk, and waits unseen through a pause"
start_from {
    hour = 11, money = 500, position = { 308, 48.6, -68 },
    records = { ["Store oliver"] = { items = { { itemID = 62, itemValue = 1 } }, version = 200 } },
}
resize(960, 540)
-- What is earned just after a load comes from the saved game, and is not announced.
wait(5)
open_shop "oliver"
buy "Remote Control Mouse"
close_screen()
local TALK, NOTICE = "Context Prompts/UISubmit Prompt", "New design in the Wardrobe!"
-- Stepping aside brings Oliver to the left of the screen, where the offer over his head would meet the notices.
local under = false
for _ = 1, 10 do
    if under then break end
    move(0.6, 0)
    frames(12)
    let_go()
    frames(2)
    if sees "Talk to Oliver" then
        local head, offer = on_screen(position "Oliver"), screen_box(TALK)
        expect(not overlap(TALK, "New Items"), "the offer to talk clear of the notices")
        if not under and head.x - (offer.right - offer.left) / 2 < screen_box("New Items").right then
            under = true
            shot "notice-beside-talk"
        end
    end
end
expect(under and sees(NOTICE), "Oliver to have come under the notices while they show")
local past = texts_past_edges "New Items"
expect(#past == 0, "past the notice's rounded edge: " .. table.concat(past, " | "))
open_pause_menu()
expect(not sees(NOTICE) and not sees "-90", "no notice or change of money over the pause menu")
shot "paused-without-notices"
wait(4)
choose "Continue"
wait(0.2)
expect(sees(NOTICE), "the notice back for the rest of its time")

step("with four quest cards, the notices of a new design and a toy keep clear of the cards and of " .. below)
for _, size in ipairs {{1280, 720, "notices-under-cards"}, {800, 600, "notices-under-cards-800"}} do
    start_from {
        hour = 11, money = 500, position = { 308, 48.6, -68 },
        quests = { ["The Cat Census"] = ACTIVE, ["Sitting Pretty"] = ACTIVE, ["Flying Lessons"] = ACTIVE, ["A Second Opinion"] = ACTIVE },
        records = { ["Store oliver"] = { items = { { itemID = 62, itemValue = 1 } }, version = 200 } },
    }
    resize(size[1], size[2])
    wait(5)
    open_shop "oliver"
    buy "Remote Control Mouse"
    close_screen()
    wait(0.5)
    local at = (" at %dx%d"):format(size[1], size[2])
    expect(sees("New design in the Wardrobe!") and sees("Remote Control Mouse", "New Items"), "both notices" .. at)
    expect(not overlap("New Items", "Quest Tracker"), "the notices clear of the cards" .. at)
    expect(not overlap("New Items", below), "the notices clear of " .. below .. at)
    expect(device() == "touch" or sees("Move", below), "the hints still there" .. at)
    shot(size[3])
end
resize(1280, 720)

step "in the café, every hint of the first moments shows whole at every size the window takes, upright too"
-- The screens' row at the top, and how to get about: the keys' or the pad's list, or on touch the buttons themselves.
local TOP = device() == "touch" and "Touch Menus" or "Menu Prompts"
local WAYS = { keyboard = { "Move", "Camera", "Jump", "Sprint" }, pad = { "Move", "Camera", "Jump", "Sprint" },
    touch = { "Camera" } }
start_from { hour = 10, position = { 308.2, 48.6, -43.6 } }
wait_for_text("Decorate", 8)
for _, size in ipairs { { 800, 600 }, { 1024, 768 }, { 1280, 720 }, { 1920, 1080 }, { 720, 1280 } } do
    resize(size[1], size[2])
    wait(0.3)
    local at = (" at %dx%d"):format(size[1], size[2])
    for _, word in ipairs { "Decorate", "Wardrobe", "Bag", "Menu" } do expect(sees(word, TOP), word .. " at the top" .. at) end
    for _, word in ipairs(WAYS[device()]) do expect(sees(word, "Play Controls"), word .. " among the hints" .. at) end
    expect(device() ~= "touch" or (has_touch_button "Jump" and has_touch_button "Speed"), "the buttons to get about" .. at)
    expect(not overlap(TOP, "Purse") and not overlap(TOP, "Clock"), "the row clear of the clock and the purse" .. at)
    expect_texts_fit()
    shot(("cafe-%dx%d"):format(size[1], size[2]))
end
resize(1280, 720)

step "Decorate and Done stand with the screens' buttons, leaving the café's near corner to the room"
start_from { hour = 10, position = { 308.2, 48.6, -43.6 } }
wait_for_text("Decorate", 8)
local TOP_ROW = device() == "touch" and "Touch Menus" or "Menu Prompts"
expect(sees("Decorate", TOP_ROW) and not sees("Decorate", "Play Controls/Prompts"), "Decorate beside the Wardrobe")
shot "decorate"
start_decorating()
expect(sees("Done", TOP_ROW) and not sees("Done", "Play Controls/Prompts"), "Done where Decorate was")
expect_texts_fit()
shot "decorating"
stop_decorating()

-- The pause menu stands the world still and has the screen: what belongs to play waits behind it, rather than
-- move round its panels or show through beside them.
step "over the pause menu, neither the new day's banner nor the offer to pick up a cat; both come back after"
local NEAR_THE_COUNTER = { 308.2, 48.6, -43.6 }
local CAT = "Domino"
start_from { hour = 23.97, position = NEAR_THE_COUNTER, records = { ["Animal " .. CAT] = { team = 1, size = 1,
    hasBeenMet = true, position = { x = 308.9, y = 48.6, z = -43.2 } } } }
wait_until("the new day's banner", function() return active "New Day Banner" end, 10)
expect(#texts_past_edges "New Day Banner" == 0, "the banner's words on its face")
approach(CAT)
local PICK_UP = "Pick up " .. CAT
expect(sees(PICK_UP), "the offer to pick up the cat")
open_pause_menu()
for _, page in ipairs { "Paused", "Controls" } do
    if page ~= "Paused" then choose(page) wait(0.4) end
    expect(not active "New Day Banner", "no new day's banner over or under the menu's " .. page .. " page")
    expect(not sees(PICK_UP), "no offer in the world beside the menu's " .. page .. " page")
    shot("paused-" .. page:lower())
end
local LONGER_THAN_THE_BANNER = 8 -- seconds
wait(LONGER_THAN_THE_BANNER)
press "UICancel"
wait(0.3)
press "UICancel"
wait_until("back in play", function() return not active "Pause Menu" end, 2)
wait_until("the banner back for the rest of its time", function() return active "New Day Banner" end, 1)
wait_until("the offer back", function() return sees(PICK_UP) end, 2)
shot "banner-back-after-pause"
local back_at = now()
wait_until("the banner gone", function() return not active "New Day Banner" end, 10)
expect(now() - back_at <= 6, ("the banner gone within a few seconds, not %.1f"):format(now() - back_at))

-- With a toy out the play controls are hers no less, and a screen that takes the controls hides them under it.
step "a screen opened with a toy out hides the play controls under it"
start_from { position = { 306.5, 48.55, -54 }, records = bag_records { "Yarn Ball" } }
use_item "Yarn Ball"
wait_until_free()
press "Use Toy"
wait_until("the toy out", function() return toy().out end, 1)
expect(active "Play Controls", "the play controls in play, the toy out")
press "CharacterCreator"
wait_until("the wardrobe open", function() return time_scale() < 1 end, 2)
wait(0.5)
expect(not active "Play Controls", "no play controls over the wardrobe")
shot "wardrobe-toy-out"
leave_creator()
wait_until("back in play", function() return active "Play Controls" end, 2)
expect(toy().out, "the toy still out")
talk_into_shop "oliver"
wait(0.3)
expect(not active "Play Controls", "no play controls under the shop")
shot "shop-toy-out"
