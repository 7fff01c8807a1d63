-- On every screen the window changes size, loses focus and, on a pad, loses the pad for a moment. The screen stays as it
-- was, or is paused until she goes on, fits the new window, and the next steps go on with the same hands.

local SIZES = { { 960, 540 }, { 1680, 720 }, { 1024, 768 }, { 1280, 720 } }

-- What may change by itself meanwhile: clocks, counts and timers.
local function lasting(text) return not text:find "%d" end

-- A line that was being written out may have grown meanwhile.
local function still_shown(text, now)
    for _, shown in ipairs(now) do
        if shown:find(text, 1, true) then return true end
    end
end

-- `passing` are texts that fade by themselves.
local function missing_texts(before, passing)
    local now, gone = texts(), {}
    for _, text in ipairs(before) do
        local stays = lasting(text) and not still_shown(text, passing)
        if stays and not still_shown(text, now) then gone[#gone + 1] = text end
    end
    return gone
end

-- Away from the window nothing goes on unseen: the clock stands, and where play ran, its pause menu shows and stays
-- on coming back, until she goes on herself. Icing or drawing on a latte waits for her by itself.
local function away(here)
    local drawing = active "Decorator" or active "Latte Station/Decorator"
    local running = here == WORLD and time_scale() > 0 and (player().tiny or not player().paused) and not talking()
        and not drawing
    local menu = here == WORLD and player().tiny and "Cooking Pause Menu" or "Pause Menu"
    lose_focus()
    frames(3)
    if running then expect(active(menu), "the " .. menu:lower() .. " on losing the window") end
    local hour = here == WORLD and clock().hour
    wait(2)
    if hour then expect_equal(clock().hour, hour, "the clock while away") end
    regain_focus()
    frames(3)
    if not running then return end
    expect(active(menu) and time_scale() == 0, "still paused on coming back")
    choose "Continue"
    wait_until("play goes on", function() return not active(menu) and time_scale() > 0 end, 2)
end

local function upset(screen)
    step("upsetting " .. screen)
    let_go()
    frames(2)
    local shown, here, paused = texts(), scene(), nil
    -- Passers-by's calls fade by themselves, and so do the first moments' hints on how to get about.
    local passing = find "Barks" and texts "Barks" or {}
    for _, hints in ipairs(find_all "Beginner Hints") do
        for _, text in ipairs(texts(hints.path)) do passing[#passing + 1] = text end
    end
    -- Once the pad is touched again, a key's cap in a footer gives way to the pad's button.
    if device() == "pad" then
        for _, cap in ipairs(find_all "Key") do
            for _, text in ipairs(texts(cap.path)) do passing[#passing + 1] = text end
        end
    end
    if here == WORLD then paused = player().paused end
    for _, size in ipairs(SIZES) do
        resize(size[1], size[2])
        frames(2)
        expect_texts_fit()
    end
    away(here)
    if device() == "pad" then
        plug_pad(false)
        frames(5)
        plug_pad(true)
        frames(5)
        -- Until the pad is touched again the game shows the keyboard's ways, as it did while the pad was out.
        axis("Camera Horizontal", 1)
        frames(2)
        axis("Camera Horizontal", 0)
        frames(5)
    end
    expect_equal(scene(), here, "the scene")
    if paused ~= nil then expect_equal(player().paused, paused, "whether the player waits") end
    local gone = missing_texts(shown, passing)
    expect(#gone == 0, "the screen as it was; gone: " .. table.concat(gone, " | "))
    if device() == "keyboard" or device() == "touch" then shot((screen:gsub("%W+", "_"))) end
end

local function option_pages(place)
    for _, page in ipairs { "Options", "Sound", "Controls" } do
        choose(page)
        wait(0.4)
        upset(place .. ", " .. page:lower())
        back()
    end
end

wait_for_title()
upset "the title"
choose "Load Game"
wait(0.3)
upset "the slots"
back()
option_pages "from the title"

choose "New Game"
wait_until("a name is asked for", function() return active "Name Entry" end, 20)
wait(0.3)
upset "the name entry"
give_name "Pip"
upset "the creator"
open_outfit()
upset "the creator's outfit"
leave_creator()
upset "the creator's farewell"
choose "Let's go!"
wait(2)
upset "the flight over the village"
wait_until("Kiva says hello", talking, 30)
upset "the welcome"
converse()
wait_for_scene(WORLD)
wait_until_free()
wait(0.5)
upset "free play"

open_pause_menu()
upset "the pause menu"
option_pages "from the pause menu"
back()
wait_until("play goes on", function() return time_scale() == 1 end, 2)

press "CharacterCreator"
wait_until("the wardrobe opens", function() return active "Character Creator" end, 2)
wait(0.4)
upset "the wardrobe"
leave_creator()
wait_until_free()

open_bag()
upset "the bag"
close_screen()

start_decorating()
upset "furniture mode"
stop_decorating()

step "a shop and a talk"
start_from { position = { 301, 48.6, -81 }, money = 150 }
open_shop "flower"
upset "the shop"
close_screen()
greet "Oliver"
wait(0.5)
upset "a conversation"
converse()
wait_until_free()

step "a talk's answers pressed beside, then chosen at the same rhythm"
-- Presses made at the answers after she stopped paging set no beat that turns her choice down for ever.
start_from { position = { 301, 48.6, -81 } }
greet "Oliver"
listen()
expect(#responses() > 0, "his answers")
wait(1)
for _ = 1, 2 do
    -- The grab button, or a tap on the sky, pages a talk but picks no answer.
    if device() == "touch" then
        point_at(0.5, 0.9, true)
        frames(2)
        point_at(0.5, 0.9, false)
    else
        press "Grab"
    end
    wait(0.65)
end
converse()
wait_until_free()

step "a dye editor"
start_from { records = bag_records { "Sun Hat" } }
press "CharacterCreator"
wait_until("the wardrobe opens", function() return active "Character Creator" end, 2)
wait(0.4)
open_outfit()
wear("Head", "Sun Hat")
dye("Head", "Pattern")
upset "the pattern designer"
-- A pad's confirm would open the motifs, which hold the selection; its cancel closes the designer, as the keys' does.
if device() == "touch" then choose "Pattern Designer/Actions/Done" else press "UICancel" end
wait(0.3)
expect(not active "Pattern Designer", "the designer closes")
leave_creator()
wait_until_free()

step "a ride"
start_from { position = { 322, 48.58, -61 } }
get_on "Wisteria"
move(0, 1)
wait(1)
upset "riding a big cat"
expect(ride() and ride().seated, "still riding")
get_off()

step "the cookbook and the cookie"
start_from { position = BY_THE_COOKBOOK }
open_cookbook()
upset "the cookbook"
start_recipe "Cookie Pour"
upset "pouring"
pour("Flour Jar", "Recipe/Bowl")
pour_from_beside("Milk Jar", "Recipe/Bowl")
wait_for_step "Cookie Gather"
upset "gathering"
for _, name in ipairs { "Egg", "Egg", "Butter" } do throw_in(name, "Recipe/Bowl") end
wait_for_step "Cookie Mix"
deliver("Recipe/Bowl", "Mixer")
wait_until("the mixer starts", function() return cooking().dial end, 3)
upset "mixing"
expect_beside("Mixer Dial/Dial", "Mixer", 260)
watch_one_push()
mix(9)
wait_for_step "Cookie Bake"
upset "baking"
-- The click that let play go on was the menu's: her own press for the tray comes a beat after it, as a hand's does,
-- not as a second press of the same click.
wait(0.7)
deliver("Tray", "Oven Mouth")
enter_wheel()
upset "the oven's wheel"
run_wheel()
wait_for_results()
upset "the results"
close_results()

step "the latte"
start_from { position = BY_THE_COOKBOOK, records = { Food = { unlocked = { true, false, false, true }, made = { true, false, false, false } } } }
open_cookbook_page "Fancy"
start_recipe "Latte Pour"
pour("Coffee Jar", "Recipe/Mug")
pour("Milk Jar", "Recipe/Mug")
wait_for_step "Latte Art"
use "Latte Art"
wait_until("the jug is out", function() return active "Latte Station/Decorator" end, 2)
wait(0.3)
upset "the latte art"
if device() ~= "touch" or has_touch_button "Pause" then press "Pause" else choose "Done" end
wait_until("the art is done", function() return not active "Latte Station/Decorator" and not player().paused end, 3)
wait(0.3)
press "Pause"
wait_until("the recipe's menu shows", function() return active "Cooking Pause Menu" end, 1)
wait(0.3)
upset "the recipe's pause menu"
choose "Skip recipe"
choose "Yes"
wait_for_results()
close_results()

step "the berry tart"
start_from { position = BY_THE_COOKBOOK, records = { Food = { unlocked = { true, false, true }, made = { true, false, false } } } }
open_cookbook_page "Fancy"
start_recipe "Tart Pour"
-- The milk is measured by eye: poured until it is too much, and let go.
start_pouring("Milk Jar", "Pot")
wait_for_text("Too much Milk", 8)
release "Grab"
wait_until("the jar has done its job", function() return not player().holding end, 1)
pour("Sugar Jar", "Pot")
wait_for_step "Tart Simmer"
begin_test "Bellows"
upset "simmering"
work_the_bellows()
wait_for_step "Tart Berries"
upset "the berries"
for _ = 1, 3 do throw_in("Strawberry", "Recipe/Tart") end
wait_for_step "Tart Tea"
upset "the tea"
-- The jar stays in the hands from one cup to the next.
start_pouring("Tea Jar", "Cup 1")
wait(2.5)
release "Grab"
wait(0.5)
pour("Tea Jar", "Cup 2")
wait_for_step "Tart Pipe"
begin_test "Pogo"
upset "the pogo"
press "Jump"
for _ = 1, 6 do
    wait(0.6)
    wait_until("the pogo lands", function() return cooking().beat > 0.95 end, 2)
    press "Jump"
end
wait_for_step "Tart Icing"
use "Icing Bag"
wait_until("the icing tools are out", function() return active "Decorator" end, 2)
wait(0.3)
upset "the icing"
press "Pause"
wait_for_results()
close_results()

step "the pizza"
start_from { position = BY_THE_COOKBOOK, records = { Food = { unlocked = { true, true }, made = { true, false } } } }
open_cookbook()
if device() == "touch" then choose "Savory Tab" else press "UITabRight" end
wait(0.3)
start_recipe "Pizza Toss"
use "Dough Ball"
wait_until("the test begins", function() return cooking().testing end, 1)
wait(0.4)
upset "tossing the dough"
press "Pause"
wait(0.3)
-- Skipping cannot be undone, so it asks; the answer that keeps the dish is the one ready.
choose "Skip recipe"
wait_until("skipping asks first", function() return sees "serve the dish as it is now" end, 1)
if device() == "pad" then expect_equal(selected(), "Keep cooking", "the answer ready to press") end
choose "Keep cooking"
wait(0.3)
expect(active "Cooking Pause Menu" and cooking().testing, "keeping on leaves the dish as it was")
choose "Skip recipe"
choose "Yes"
wait_for_results()
close_results()
