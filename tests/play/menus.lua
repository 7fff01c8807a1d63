-- From the title into the world and back with nothing lost, whatever the disk does.

local DAMAGED = "That save is damaged"

local function look(name)
    wait(0.4)
    expect_texts_fit()
    if device() == "keyboard" or name:find "^en" then shot(name) end
end

local function look_at_option_pages(language, place)
    for _, page in ipairs { "Options", "Sound", "Controls" } do
        choose(page)
        look(("%s-%s-%s"):format(language, place, page:lower()))
        back()
    end
end

-- A tap at pixels of a window that size, by the mouse or a finger.
local function tap_at(x, y, width, height)
    point_at(x / width, y / height, true)
    frames(2)
    point_at(x / width, y / height, false)
    wait(0.3)
end

-- On the open Options page: a click opens only the row it lands on, though the row beside it is chosen and swells,
-- and a click between rows opens nothing.
local function expect_clicks_on_their_rows(width, height)
    local page, where = "Options Window/", ("at %dx%d"):format(width, height)
    local function at_rest(row, beside)
        focus(beside)
        wait(0.4)
        return screen_box(page .. row)
    end
    local language, quality, invert =
        at_rest("Language", "Quality"), at_rest("Quality", "Language"), at_rest("Invert Camera", "Language")
    local middle = (language.bottom + language.top) / 2
    local cases = {
        { "on Language's far end", "Quality", language.right - 4, middle, "Language" },
        { "on Quality's near end", "Language", quality.left + 4, middle, "Quality" },
        { "just beside Language", "Language", language.right + 2, middle },
        { "just beside Quality", "Quality", quality.left - 2, middle },
        { "between Language and Invert Camera", "Language", (language.left + language.right) / 2,
            (language.bottom + invert.top) / 2 },
    }
    for _, case in ipairs(cases) do
        local what, chosen, x, y, opens = table.unpack(case)
        focus(chosen)
        wait(0.4)
        tap_at(x, y, width, height)
        local told = ("%s with %s chosen %s"):format(what, chosen, where)
        expect_equal(active "Language/Dropdown List", opens == "Language", "the Language list " .. told)
        expect_equal(active "Quality/Dropdown List", opens == "Quality", "the Quality list " .. told)
        if opens and device() == "touch" then
            -- A finger closes a list by a tap beside it.
            tap_at(width / 2, height * 0.05, width, height)
        elseif opens then
            back()
        end
        expect(not active "Dropdown List", "the list closed " .. told)
        expect(sees "Invert Camera", "the page still open " .. told)
    end
end

local function look_at_title(language)
    look(language .. "-title")
    choose "Load Game"
    look(language .. "-slots")
    back()
    look_at_option_pages(language, "title")
end

local function look_at_world(language)
    look(language .. "-hud")
    open_pause_menu()
    look(language .. "-pause")
    back()
end

-- Whether a text on the screen, or under `within`, matches the Lua pattern.
local function reads_like(pattern, within)
    for _, text in ipairs(texts(within)) do
        if text:find(pattern) then return true end
    end
    return false
end

-- A tap at a time, until the entry is chosen.
local function go_to(entry, key)
    for _ = 1, 30 do
        if selected() == entry then return end
        control(key, 1) frames(2) control(key, 0) frames(2)
    end
    expect_equal(selected(), entry, "reached by " .. key)
end

-- Opens a page by its entry and backs out of it again: the choice lands on that entry.
local function backs_out_onto(page)
    local pad = device() == "pad"
    go_to(page, pad and "pad:dpdown" or "key:Down")
    local confirm, back_key = pad and "pad:a" or "key:Return", pad and "pad:b" or "key:Escape"
    control(confirm, 1) frames(2) control(confirm, 0)
    wait(0.3)
    control(back_key, 1) frames(2) control(back_key, 0)
    wait(0.3)
    expect_equal(selected(), page, "back on the entry that opened " .. page)
end

-- What the Controls page's way back says it does: "Back", or "Cancel" while a row waits for a control.
local function footer_says(label)
    local other = label == "Back" and "Cancel" or "Back"
    return sees(label, "Footer") and not sees(other, "Footer")
end

-- The prompt to delete the chosen slot.
local function offers_delete() return sees("Delete", "Footer") end

-- The controls the footer names on this device, in the order of its labels: pressing them must do what they say.
local CONFIRM = { keyboard = { "key:Return", "Enter" }, pad = { "pad:a" } }
local BACK = { keyboard = { "key:Escape", "Esc" }, pad = { "pad:b" } }

local function tap_control(name)
    control(name, 1) frames(2) control(name, 0)
    wait(0.3)
end

-- That the footer names the label with the device's control: a key's cap reads before its label; a pad's is a picture.
local function expect_footer_names(pair, label, where)
    local shown = texts "Footer"
    local at
    for i, text in ipairs(shown) do
        if text == label then at = i end
    end
    expect(at, ("the footer of %s to say %s (it says %s)"):format(where, label, table.concat(shown, " | ")))
    if pair[2] then expect_equal(shown[at - 1], pair[2], ("the key named for %s on %s"):format(label, where)) end
end

-- In the pause menu and on a page of it, the footer names Select and Back, and their controls do just that.
local function expect_pause_footers_work()
    local confirm, back_with = CONFIRM[device()], BACK[device()]
    open_pause_menu()
    expect_footer_names(confirm, "Select", "the pause menu")
    expect_footer_names(back_with, "Back", "the pause menu")
    expect_equal(selected(), "Continue", "the entry highlighted first")
    tap_control(confirm[1])
    expect(not active "Pause Menu", "Select on Continue to go back to play")
    open_pause_menu()
    tap_control(back_with[1])
    expect(not active "Pause Menu", "Back to leave the pause menu")
    open_pause_menu()
    go_to("Options", device() == "pad" and "pad:dpdown" or "key:Down")
    tap_control(confirm[1])
    expect(sees "Invert Camera", "Select on Options to open its page")
    expect_footer_names(confirm, "Select", "the Options page")
    expect_footer_names(back_with, "Back", "the Options page")
    expect_equal(selected(), "Language", "the row highlighted first")
    tap_control(confirm[1])
    expect(active "Language/Dropdown List", "Select to open the highlighted Language list")
    tap_control(back_with[1])
    expect(not active "Language/Dropdown List", "Back to close the list")
    tap_control(back_with[1])
    expect(active "Pause Menu" and not sees "Invert Camera", "Back to leave the page for the pause menu")
    tap_control(back_with[1])
end

step "the first title"
wait_for_title()
-- A pad plugged in before the game began, and nothing pressed yet: the title names the pad's buttons, not keys.
if device() == "pad" then
    expect(sees_label("Select", "Footer") and not sees_label("Enter", "Footer"),
        ("the title's footer in the pad's buttons (it says %s)"):format(table.concat(texts "Footer", " | ")))
end
expect(not can_choose "Continue", "nothing to continue")
expect(active "Owner" and not active "Player Figure", "the café's owner waving, with no save")
choose "Load Game"
if device() ~= "touch" then
    focus "Slot 1"
    expect(not offers_delete(), "no prompt to delete an empty slot")
end
back()
wait_until("the title tune plays", function() return hearing "title" end)
look_at_title "en"

step "the Language list opens inside its window and below the page's title"
-- A small window, the usual one, 4:3 and a window taller than wide.
for _, size in ipairs { { 960, 540 }, { 1280, 720 }, { 1024, 768 }, { 720, 1280 } } do
    resize(size[1], size[2])
    wait(0.3)
    choose "Options"
    choose "Language"
    wait(0.5)
    local where = ("at %dx%d"):format(size[1], size[2])
    local list, window = screen_box "Dropdown List/Options", screen_box "Options Window"
    expect(not overlap("Options Window/Heading", "Dropdown List/Options"), "the title clear of the list " .. where)
    expect(list.left >= window.left and list.right <= window.right and list.bottom >= window.bottom
        and list.top <= window.top, "the list inside the window " .. where)
    if size[2] == 720 then look "en-title-language" end
    -- A finger closes it by a tap beside it, which the list's page lies under.
    if device() == "touch" then
        point_at(0.5, 0.95, true)
        frames(2)
        point_at(0.5, 0.95, false)
        wait(0.3)
    else
        back()
    end
    expect(not active "Dropdown List", "the list closed " .. where)
    expect(sees "Invert Camera", "the page still open once the list closes " .. where)
    back()
end
step "a click or a tap opens only the row it lands on, and nothing between rows"
for _, size in ipairs { { 1280, 720 }, { 960, 540 }, { 2560, 1080 }, { 720, 1280 } } do
    resize(size[1], size[2])
    wait(0.3)
    choose "Options"
    expect_clicks_on_their_rows(size[1], size[2])
    back()
end
resize(1280, 720)
wait(0.3)

if device() == "keyboard" then
    step "Return after the mouse has wandered off the buttons brings back the chosen one"
    point_at(0.8, 0.4)
    point_at(0.5, 0.9)
    expect(not selected(), "the mouse to have taken the selection away")
    press "UISubmit"
    wait(0.2)
    expect_equal(selected(), "New Game", "the selection after Return")
end

-- Both menus go round their column alike, and neither goes round onto the choice that leaves the game.
local function expect_column_goes_round(first, last)
    if device() == "touch" then return end
    local function step_once(y) move(0, y) frames(2) let_go() frames(2) end
    focus(first)
    step_once(1)
    expect_equal(selected(), first, "the choice after Up from " .. first)
    for _ = 1, 8 do
        if selected() == last then break end
        step_once(-1)
    end
    expect_equal(selected(), last, "the last choice, reached going down")
    step_once(-1)
    expect_equal(selected(), first, "the choice below " .. last)
end

step "the title's column goes round, but never up onto Quit"
expect_column_goes_round("New Game", "Quit")

if device() == "keyboard" then
    step "after a click on the title, the next key shows the row it acts on"
    point_at(0.5, 0.9, true)
    frames(2)
    point_at(0.5, 0.9, false)
    wait(0.2)
    move(0, -1) frames(2) let_go() wait(0.2)
    expect(selected(), "a row chosen after a click and a key")
    shot "title-key-after-click"
end

step "a new game chosen by mistake"
choose "New Game"
wait_until("a name is asked for", function() return active "Name Entry" end, 20)
wait(0.3)
expect(can_choose "Back", "a way back from the name")
shot "name-back"
if device() == "pad" then
    press "UISubmit"
    wait(0.2)
    expect(option_value "Your name" ~= "", "a letter from the on-screen keyboard")
    back()
    expect(active "Name Entry" and option_value "Your name" == "", "B deletes the letter before it goes back")
end
back()
wait_for_title()
expect(not can_choose "Continue", "still nothing to continue")
expect(not read_file "save_0.dat", "nothing saved")

step "a new game"
choose "New Game"
wait_for_scene "Loading"
frames(8)
shot "loading"
wait_for_scene(WORLD)
finish_opening()
look_at_world "en"

step "the view looks up when pushed up, until the camera is inverted"
local function pitch_after_pushing_up()
    tilt_camera(20)
    local before = camera().pitch
    axis("Camera Vertical", 0.5)
    wait(0.3)
    axis("Camera Vertical", 0)
    wait(0.3)
    return camera().pitch - before
end
expect(pitch_after_pushing_up() < -1, "the view to look up")
open_pause_menu()
choose "Options"
expect_equal(option_value "Invert Camera", false, "Invert Camera for a new player")
set_option("Invert Camera", true)
back()
back()
expect(pitch_after_pushing_up() > 1, "the inverted view to look down")

step "switching the automatic camera while paused leaves the view behind the menu still, until play goes on"
for _, automatic in ipairs { true, false } do
    open_pause_menu()
    choose "Options"
    local view = camera()
    set_option("Auto Camera", automatic)
    wait(0.3)
    expect(distance(camera(), view) < 0.01, "the view to keep still")
    back()
    back()
    wait(0.3)
    expect_equal(camera().automatic, automatic, "the automatic camera in play")
end

step "hours pass, and the game saves itself"
local morning = clock().hour
expect(not read_file "save_4.dat", "no autosave yet")
wait_until("the autosave shows", function() return active "Autosave Icon" end, 310)
look "en-autosave"
for _, part in ipairs { "Menu Prompts", "Clock Corner", active "Alert Line/Alert" and "Alert Line/Alert" or nil } do
    expect(not overlap("Autosave Icon", part), "the autosave's badge clear of the " .. part)
end
expect(read_file "save_4.dat", "an autosave")
expect(clock().hour > morning + 3, "hours to have passed")

step "the pause menu stops the clock, and its column goes round, but never up onto Save and Quit"
wait(5)
open_pause_menu()
if device() ~= "touch" then
    expect_equal(selected(), "Continue", "the first choice")
end
expect_column_goes_round("Continue", "Save and Quit")
if device() == "keyboard" then
    -- A click on the window between its rows leaves nothing chosen; the next key must show where it acts.
    local options, sound = screen_box "Pause Menu/Options", screen_box "Pause Menu/Sound"
    local x, y = (options.left + options.right) / 2, (options.bottom + sound.top) / 2
    point_at(x / 1280, y / 720, true)
    frames(2)
    point_at(x / 1280, y / 720, false)
    wait(0.2)
    expect(active "Pause Menu", "the pause menu still open after a click between rows")
    move(0, -1) frames(2) let_go() wait(0.3)
    expect(selected(), "a row chosen after a click and a key")
    shot "pause-key-after-click"
    focus "Continue"
end
local paused_at = clock().hour
wait(2)
expect_equal(clock().hour, paused_at, "the hour")

step "language and volume"
choose "Sound"
set_option("Music", 0.5)
back()
local music = volume "Music"
expect_near(music, -15, 1.6, "the music's volume")
set_language "Deutsch"
expect(sees "Speichern und beenden", "German")
choose "Options"
expect_clicks_on_their_rows(1280, 720)
back()
back()
look_at_world "de"
expect(reads_like("^ ?%d?%d:%d%d$", "Clock") and not reads_like("[AP]M", "Clock"), "a 24-hour clock in German")

step "an unwritable folder keeps the player in the game"
allow_error "Can't create file"
break_data_folder(true)
open_pause_menu()
choose "Save and Quit"
wait_for_alert "Speichern fehlgeschlagen"
look "de-save-failed"
wait(6)
expect_equal(scene(), WORLD, "the scene")
break_data_folder(false)

step "save and quit"
local saved_hour = clock().hour
local saved_clock = shown_clock()
local saved_day = clock().day
choose "Save and Quit"
wait_for_alert "Spiel gespeichert!"
wait_for_title()
expect_near(saved_records(0).Clock.Hour24, saved_hour, 1 / 3600, "the saved hour, as the paused clock showed it")
expect(active "Player Figure" and not active "Owner", "the player's own character waving, once there is a save")

step "everything is there after a restart"
restart()
wait_for_title()
expect(sees "Neues Spiel", "German on the title")
expect_near(volume "Music", music, 0.01, "the music's volume")
look_at_title "de"
choose "Controls"
expect(shows("Leertaste", "Jump Key") and shows("Umschalt links", "Sprint Key"), "the keys named in German")
back()
choose "Load Game"
expect(reads_like "%d%d%.%d%d%.%d%d%d%d %d?%d:%d%d", "the date of the save as German writes it")
expect(reads_like("^Pip\nTag " .. saved_day .. "  ·  %d%d%.%d%d%.%d%d%d%d %d?%d:%d%d$"),
    "whose game it is, above the game's day and the date of its save")
back()
set_language "日本語"
look_at_title "ja"
choose "Load Game"
expect(not reads_like "%d%d%.%d%d%.%d%d%d%d", "no date left as German writes it")
back()
step "Continue goes on at the minute she saved at"
choose "Continue"
wait_for_scene(WORLD)
wait_until_free()
-- A frame or two of the clock running may turn the minute that was about to turn.
local just_before_a_minute = (saved_hour * 60) % 1 > 0.97
expect(shown_clock() == saved_clock or just_before_a_minute,
    ("the clock to show the minute it did when saved (%d), not %d"):format(saved_clock, shown_clock()))
wait(0.5)
look_at_world "ja"
open_pause_menu()
set_language "Default"
choose "Options"
expect_equal(option_value "Invert Camera", true, "Invert Camera after a restart")
set_option("Invert Camera", false)
back()

if device() ~= "touch" then
    step "a control is moved, kept and reset"
    local cell, new, shown = "Jump Key", "key:N", "N"
    if device() == "pad" then cell, new, shown = "Jump Pad", "pad:rightstick", "R3" end
    choose "Controls"
    expect(not active "Touch Note", "no word of touch while playing on " .. device())
    expect_equal(texts("Forward Pad")[1], "Left stick", "the stick named on its first row")
    for _, row in ipairs { "Backward Pad", "Left Pad", "Right Pad" } do
        expect_equal(#texts(row), 0, "the stick named once, not again on " .. row)
    end
    if device() == "pad" then
        focus "Jump Key"
        control("pad:a", 1) frames(2) control("pad:a", 0) frames(2)
        expect(texts("Jump Key")[1] ~= "Press a key...", "no wait for a key started from the pad")
    end
    choose(cell)
    control(new, 1) frames(2) control(new, 0) frames(2)
    expect_equal(texts(cell)[1], shown, "the control for jumping")
    back()
    back()
    wait_until_free()
    local ground = player().y
    control(new, 1) frames(2) control(new, 0)
    wait_until("a jump on the control moved to it", function() return player().y > ground + 0.3 end, 1)
    wait(1)
    save_and_restart()
    open_pause_menu()
    choose "Controls"
    expect_equal(texts(cell)[1], shown, "the control after a restart")

    step "resetting every control asks first"
    -- Below the list: the pad walks the whole list to it, and back up to the row to read it.
    local function binding()
        if device() == "pad" then focus(cell) end
        return texts(cell)[1]
    end
    local function choose_reset()
        choose "Reset Controls"
        wait(0.5)
    end
    choose_reset()
    expect(sees "Put every control back the way it came?", "the question")
    shot "reset-question"
    back()
    expect(active "Controls Page" and not sees "Put every control back the way it came?", "still on the controls, the question gone")
    expect_equal(binding(), shown, "the control kept after backing out")
    choose_reset()
    choose "No"
    expect_equal(binding(), shown, "the control kept after No")
    choose_reset()
    choose "Yes"
    wait_for_alert "Controls Reset!"
    expect(binding() ~= shown, "the default control after Yes")

    step "holding Backspace resets them too"
    choose(cell)
    control(new, 1) frames(2) control(new, 0) frames(2)
    expect_equal(texts(cell)[1], shown, "the control moved again")
    control("key:Backspace", 1)
    wait_until("the default control again", function() return texts(cell)[1] ~= shown end, 5)
    control("key:Backspace", 0)

    step "a control that another action had moves that one to the old control, and says so"
    local taken, was, use = "key:E", "Space", "Use Key"
    if device() == "pad" then taken, was, use = "pad:x", "A", "Use Pad" end
    choose(cell)
    control(taken, 1) frames(2) control(taken, 0) frames(2)
    wait_for_text("Use is now on " .. was, 1)
    expect(not overlap("Moved Notice", "Bindings View"), "the notice clear of the controls it tells of")
    focus(use)
    expect_equal(texts(use)[1], was, "the control for using")
    shot "control-moved"
    control("key:Backspace", 1)
    wait_until("the default controls again", function() return texts(use)[1] ~= was end, 5)
    control("key:Backspace", 0)
    back()
end
if device() ~= "touch" then
    step "backing out of a pause page lands on the entry that opened it"
    for _, page in ipairs { "Options", "Sound", "Controls" } do backs_out_onto(page) end
end
if device() ~= "touch" then
    step "quick taps move a row each, and Escape gives up a wait for a key"
    local pad = device() == "pad"
    local keys = pad and { down = "pad:dpdown", confirm = "pad:a", cancel = "pad:start", back = "pad:b" }
        or { down = "key:Down", confirm = "key:Return", cancel = "key:Escape", back = "key:Escape" }
    local column = pad and " Pad" or " Key"
    local waiting = pad and "Press a button..." or "Press a key..."
    -- Taps as quick as a finger makes them: several may fall within one slow frame.
    local function taps(key, count, frames_each)
        for _ = 1, count do
            control(key, 1) frames(frames_each) control(key, 0) frames(frames_each)
        end
    end
    local function choose_by_keys(entry)
        go_to(entry, keys.down)
        taps(keys.confirm, 1, 2)
        wait(0.3)
    end
    choose_by_keys "Controls"
    -- The pad walks without a stick's rows: its column begins at Jump, four rows below the keys' top.
    local top = pad and "Jump Pad" or "Forward Key"
    expect_equal(selected(), top, "the page opened on the column of the device in hand")
    shot "controls-opened"
    -- Up to the top row, on the keys; the pad's Right then reaches its own column's first row.
    go_to("Forward Key", pad and "pad:dpup" or "key:Up")
    if pad then taps("pad:dpright", 1, 2) end
    expect_equal(selected(), top, "the top row")
    -- Keys may be tapped several times within one frame; a pad's buttons come a frame apart at the quickest.
    if not pad then
        taps(keys.down, 4, 0)
        frames(1)
    end
    taps(keys.down, 4, 1)
    expect_equal(selected(), "Pet" .. column, "one row for each quick tap")
    local before = texts("Pet" .. column)[1]
    taps(keys.confirm, 1, 1)
    expect_equal(texts("Pet" .. column)[1], waiting, "the row chosen waits for a new control")
    expect(footer_says "Cancel", "the way back says it gives up the wait")
    expect(not sees("Select", "Footer"), "no Select while the button would be taken as the new control")
    shot "waiting-for-a-key"
    taps(keys.cancel, 1, 2)
    expect(active "Controls Page", "still on the controls after giving up the wait")
    expect_equal(texts("Pet" .. column)[1], before, "the control kept")
    expect_equal(selected(), "Pet" .. column, "still on the row")
    expect(footer_says "Back", "the way back says so again once the wait is given up")
    expect(sees("Select", "Footer"), "Select again once the wait is given up")
    taps(keys.back, 1, 2)
    wait(0.3)
    expect_equal(selected(), "Controls", "back on the entry that opened the controls")
    shot "back-on-controls"
else
    step "on touch the page lists what the buttons on the screen do, and a tap waits for no key"
    choose "Controls"
    expect(active "Touch Note", "a word that the buttons on the screen do these")
    for _, cell in ipairs { "Pet Key", "Pet Pad" } do
        focus(cell)
        local before = texts(cell)[1]
        expect(before, "the control read on " .. cell)
        choose(cell)
        frames(2)
        expect_equal(texts(cell)[1], before, "no wait for a control a finger cannot give, from " .. cell)
        expect(footer_says "Back", "the way back still says so")
    end
    shot "touch-controls"
    back()
    expect(not active "Controls Page", "off the controls by the way back")
end
choose "Save and Quit"
wait_for_title()
if device() ~= "touch" then
    step "backing out of a title page lands on the entry that opened it"
    for _, page in ipairs { "Load Game", "Options", "Controls" } do backs_out_onto(page) end
    shot "title-back-on-controls"
end

step "damaged slots are refused and left alone"
allow_error "labels for Save Data"
allow_error "ApplyData"
local cut_short = read_file "save_0.dat":sub(1, 200)
write_file("save_1.dat", cut_short)
write_save(2, small_save { name = "Moss", hour = "teatime" })
local bad_clock = read_file "save_2.dat"
restart()
wait_for_title()
-- Slot 2, cut short, was written after slot 1, which Continue now goes on with.
local first = saved_records(0).Clock
expect(can_choose "Continue" and sees "Your newest save could not be read", "the title to say Continue passes by the newest save")
local DAYS = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" }
expect(sees(DAYS[(first.Day - 1) % 7 + 1], "Older Save Notice"), "the day that Continue goes on from")
look "en-older-save"
choose "Load Game"
wait_until("the slot says it is damaged", function() return sees("Damaged save", "Slot 2") end)
expect(not sees "New Game 2", "the damaged slot not to pass for an empty one")
choose "Slot 2"
wait_for_alert(DAMAGED)
look "en-damaged"
wait(6)
choose "Slot 3"
wait_for_alert(DAMAGED)
wait_for_title()
expect_equal(read_file "save_1.dat", cut_short, "the file that was cut short")
expect_equal(read_file "save_2.dat", bad_clock, "the file with the bad clock")

step "a slot is deleted, but only after asking"
choose "Load Game"
expect(sees("Damaged save", "Slot 3") and sees("Moss", "Slot 3"), "the refused save marked damaged, and whose it is")
-- Only a slot chosen by keys or pad can be deleted by the prompt; a pointer has the bins.
if device() == "pad" then
    focus "Slot 3"
    expect(offers_delete(), "the prompt to delete a slot with a save")
    focus "Slot 4"
    expect(not offers_delete(), "no prompt for the empty slot")
end
choose "Delete 3"
expect(sees "DELETE Moss", "the question")
look "en-delete"
if device() == "keyboard" then
    -- Asked again by the keys, under the mouse left resting where Yes shows: the mouse takes no focus, and Enter
    -- answers the No that the keys start on.
    local yes = screen_box "Confirm/Yes"
    choose "No"
    wait(0.3)
    point_at((yes.left + yes.right) / 2 / 1280, (yes.bottom + yes.top) / 2 / 720)
    frames(2)
    go_to("Slot 3", "key:Down")
    press "UIOption"
    wait(0.3)
    expect(sees "DELETE Moss", "the question, asked by the keys")
    expect_equal(selected(), "No", "the answer under the keys, with the mouse resting over Yes")
    control("key:Return", 1) frames(2) control("key:Return", 0)
    wait(0.3)
    expect(not sees "DELETE Moss", "the question answered by Enter")
else
    choose "No"
    wait(0.3)
end
expect(read_file "save_2.dat", "the slot to be kept")
choose "Delete 3"
wait(0.3)
choose "Yes"
expect(not read_file "save_2.dat", "the slot to be gone")
expect(sees "New Game 3", "an empty slot")

step "the autosave loads, and later saves go to its player's slot"
choose "Autosave 1"
wait_for_scene(WORLD)
wait_until_free()
if device() ~= "touch" then expect_pause_footers_work() end
expect(clock().hour < saved_hour, "the earlier hour of the autosave")
save_and_quit()
expect(saved_records(0).Clock.Hour24 < saved_hour and not read_file "save_2.dat", "the save in the first slot")

step "closing the window on the title's sound page keeps the change"
choose "Sound"
set_option("Music", 0.2)
wait(0.3)
local quieter = volume "Music"
expect(quieter < music - 3, "the music turned down")
close_window()
restart()
wait_for_title()
expect_near(volume "Music", quieter, 0.01, "the music's volume")
choose "Sound"
expect_near(option_value "Music", 0.2, 0.01, "the slider")
back()

-- Her game so far only autosaved, so no slot of her own held it: closing the window saves it into one, as Save and
-- Quit would, and the title goes on with it.
step "a game left by closing the window is continued from the title"
forget_saved_games()
write_save(4, small_save { name = "Fern", hour = 9 })
restart()
wait_for_title()
expect(not can_choose "Continue", "no Continue from an autosave alone")
choose "Load Game"
choose "Autosave 1"
wait_for_scene(WORLD)
wait_until_free()
local walked_to = { 306, 48.6, -60 }
walk_to(walked_to, 0.4, 30)
local left_at = player()
close_window()
expect(wants_to_quit(), "the game to end")
restart()
wait_for_title()
expect(can_choose "Continue", "Continue after the window was closed")
if device() ~= "touch" then expect_equal(selected(), "Continue", "the choice the title offers first") end
choose "Load Game"
expect(sees("Fern", "Slot 1"), "her game in a slot of its own")
shot "closed-window-slot"
back()
continue_game()
expect(flat_distance(player(), left_at) < 1, "her where the window was closed")
save_and_quit()

-- The row of tabs shows its two keys at its ends: each press of one moves one tab that way, at once and every time.
step "each press of a tab key moves one tab"
local function tab_open(names, open_of)
    for index, name in ipairs(names) do
        if active(open_of(name)) then return index end
    end
end
local function expect_tabs_step(where, names, open_of)
    if device() == "touch" then return end
    local count = #names
    for _, turn in ipairs { { "UITabRight", 1 }, { "UITabRight", 1 }, { "UITabRight", 1 }, { "UITabLeft", -1 }, { "UITabLeft", -1 },
        { "UITabLeft", -1 } } do
        local before = tab_open(names, open_of)
        press(turn[1])
        frames(2)
        local wanted = (before - 1 + turn[2]) % count + 1
        expect_equal(tab_open(names, open_of), wanted, ("%s: %s from %s"):format(where, turn[1], names[before]))
    end
end
start_from { position = { 315, 48.6, -81 }, records = bag_records { "Animal Size Potion", "Yarn Ball", "Basic Chair" } }
press "Inventory"
wait_until("the bag opens", function() return active "Inventory Screen" end, 1)
expect_tabs_step("the bag", { "Furniture", "Potions", "Toys" }, function(tab) return "Tab Buttons/" .. tab .. "/Open" end)
close_screen()
wait_until_free()
press "CharacterCreator"
wait_until("the wardrobe opens", function() return active "Character Creator/Creator Tabs/Creator Window" end, 2)
wait(0.3)
expect_tabs_step("the wardrobe", { "Body", "Face", "Hairdo", "Outfit" }, function(tab)
    return "Character Creator/Creator Tabs/Creator Window/Tabs/Tab Bar/Tab Buttons/" .. tab .. "/Open"
end)
leave_creator()
wait_until_free()

-- In a house the Bag opens on its furniture; elsewhere on the tab it was left on, or on Potions for furniture.
step "the tab the bag opens on"
local BAG_TABS = { "Furniture", "Potions", "Toys" }
local function bag_opens_on()
    open_bag()
    local tab = BAG_TABS[tab_open(BAG_TABS, function(name) return "Tab Buttons/" .. name .. "/Open" end)]
    close_screen()
    wait_until_free()
    return tab
end
start_from { position = BY_THE_COOKBOOK, records = bag_records { "Animal Size Potion", "Yarn Ball", "Basic Chair" } }
expect_equal(bag_opens_on(), "Furniture", "the tab the bag opens on in the café")
open_bag "Toys"
close_screen()
wait_until_free()
expect_equal(bag_opens_on(), "Furniture", "the tab the bag opens on in the café, left on Toys")
start_from { position = { 308, 48.6, -68 }, records = bag_records { "Animal Size Potion", "Yarn Ball", "Basic Chair" } }
expect_equal(bag_opens_on(), "Potions", "the tab the bag opens on in the square, for furniture")
open_bag "Toys"
close_screen()
wait_until_free()
expect_equal(bag_opens_on(), "Toys", "the tab the bag opens on in the square, left on Toys")

start_from { position = BY_THE_COOKBOOK }
use "Cookbook"
wait_until("the book is open", function() return active "Cookbook Screen" end, 1)
-- The first press after the book is up is the book's, however soon it comes.
expect_tabs_step("the cookbook", { "Sweet", "Savory", "Fancy" }, function(kind) return kind .. " Page" end)
press "UICancel"
wait_until_free()

-- Turning the view by the mouse holds the pointer, so that a long move to one side goes on turning it past where the
-- screen's edge would have stopped a free pointer; a menu lets it go.
if device() == "keyboard" then
    step "a long mouse move keeps turning the view"
    start_from { position = { 308, 48.6, -68 } }
    wait(0.5)
    expect_equal(cursor(), "locked", "the pointer held in play")
    local TURNS = 6
    axis("Camera Horizontal", 1)
    for turn = 1, TURNS do
        local before = camera().yaw
        wait(0.5)
        local turned = math.abs((camera().yaw - before + 180) % 360 - 180)
        expect(turned > 5, ("the view still turning, half a second %d into the move (%.1f°)"):format(turn, turned))
        expect_equal(cursor(), "locked", "the pointer held while the view turns")
    end
    axis("Camera Horizontal", 0)
    open_pause_menu()
    expect(cursor() ~= "locked", "the pointer let go in the menu, to click with")
    press "UICancel"
    wait_until("back in play", function() return time_scale() == 1 end, 2)
end
save_and_quit()

step "quit"
choose "Quit"
expect(wants_to_quit(), "the game to end")
