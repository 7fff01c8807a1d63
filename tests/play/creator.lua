-- The first five minutes: a name, a character, the flight and the welcome; and the same person after a restart.

-- The on-screen keyboard has fewer kinds of bracket.
local NAME = device() == "keyboard" and '<b>"{1}[f]*é*' or 'Zoé"(%)'

local function next_tab()
    press "UITabRight"
    wait(0.7)
    expect_texts_fit()
end

local function chosen(button) return active(button .. "/Chosen") end

local SKINS = 15

-- The most common of a list's values.
local function usual(values)
    local counts, best = {}, values[1]
    for _, value in ipairs(values) do
        counts[value] = (counts[value] or 0) + 1
        if counts[value] > counts[best] then best = value end
    end
    return best
end

-- The skin swatches that read as the one in use, watched for a moment: with the rose frame and tick, a face tinted
-- apart from the others', or on touch, where there is no cursor, one that swells. The keys' focus shows as a butter
-- ring round its swatch, pulsing, and only that.
local function skins_lit()
    local lit = {}
    for _ = 1, 40 do
        local tints, widths = {}, {}
        for i = 1, SKINS do
            local box = screen_box("Skin " .. i)
            tints[i], widths[i] = tint("Skin " .. i), math.floor(box.right - box.left + 0.5)
        end
        local plain_tint, plain_width = usual(tints), usual(widths)
        for i = 1, SKINS do
            local swells = device() == "touch" and math.abs(widths[i] - plain_width) > 1
            if chosen("Skin " .. i) or tints[i] ~= plain_tint or swells then lit[i] = true end
        end
        frames(1)
    end
    local names = {}
    for i = 1, SKINS do
        if lit[i] then names[#names + 1] = "Skin " .. i end
    end
    return table.concat(names, ", ")
end

-- Nothing of the garden behind her sits on her outline: the arch's round sign read as a clip in her hair.
local function shot_of_her(name)
    expect(not boxes_overlap(drawn_box "Creator Stage/rose_arch", drawn_box "Preview"), ("the arch clear of her in the %s view"):format(name))
    shot(name)
end

local function open_picker(button)
    choose(button)
    wait_until("the colour picker opens", function() return active "Colour Picker" end, 1)
    wait(0.4)
end

-- Slides the picker's first bar along.
local function change_hue()
    move(1, 0)
    wait(0.6)
    let_go()
end

local function pick_another_hue()
    if device() == "touch" then choose "Hue" else change_hue() end
end

step "a blank name is not taken"
wait_for_title()
choose "New Game"
wait_for_text("What's your name?", 20)
wait(0.5)
shot "name"
if device() ~= "keyboard" then
    -- The letters alone would not tell it: a name's first is a capital whichever way the keys write.
    local PLAIN, FOCUSED = "fffcf6", "ffa9c2" -- a key's face, and with the focus
    local function lit() return tint "Capitals" ~= PLAIN and tint "Capitals" ~= FOCUSED end
    local function switch_capitals()
        if device() == "pad" then press "UIOption" else choose "Capitals" end
        wait(0.3)
    end
    expect(lit(), "the shift key lit, as the keys start in capitals")
    switch_capitals()
    expect(not lit() and texts("Key a")[1] == "a", "the shift key plain once the keys write small letters")
    shot "name-small-letters"
    switch_capitals()
    expect(lit() and texts("Key a")[1] == "A", "the shift key lit again with capitals")
    shot "name-capitals"
end
expect_sound("ui_error", function() type_into("Your name", "  ") end)
wait(0.3)
expect(active "Name Entry" and player().paused, "to be asked still")
expect(sees("Type a name first", "Name Entry"), "to be told why")
expect_equal(option_value "Your name", "", "the field, without the spaces that could not be seen")
expect_texts_fit()

step "a name can be taken back"
type_into("Your name", " Bo ")
expect(not sees "Type a name first", "the reminder gone once there is a name")
choose "Confirm Name/No"
wait(0.4)
expect_equal(option_value "Your name", "Bo", "the name typed before, without spaces at its ends")

step "a name is only ever a name"
type_into("Your name", NAME)
wait(0.4)
expect(sees(NAME, "Confirm Name"), "the name as it was typed")
choose "Confirm Name/Yes"
wait(0.5)
expect(not sees "say hello", "the letter to be typed out slowly")
choose "Continue"
wait(0.2)
expect(sees("Dear " .. NAME) and sees "say hello", "the whole letter at the first press")
shot "letter"
choose "Continue"
wait(1)
expect(active "Character Creator" and not sees "Bag", "the creator, and no HUD")

step "a tab opens on its choices"
expect_equal(skins_lit(), "Skin 2", "the skin in use alone lit as chosen, the focus on the first swatch apart")
if device() ~= "touch" then
    -- The keys and the pad start on the swatches, so that two steps right and confirm choose one.
    expect_equal(selected(), "Skin 1", "the focus on the first swatch as the creator opens")
    for _ = 1, 2 do move(1, 0) frames(3) let_go() frames(3) end
    expect(active "Skin 3/Cursor" and not active "Skin 1/Cursor", "the ring moved along with the keys")
    press "UISubmit"
    wait(0.1)
    expect(chosen "Skin 3" and active "Skin", "the swatch chosen, and the skin's page still open")
    shot "skin-focus"
end

step "what turns the preview and what finishes, on this device"
-- Only the mouse turns it on a keyboard, by a drag over it; the pad's stick; a finger.
expect_equal(active "Turn Hint/Mouse Button", device() == "keyboard", "the mouse's button beside Drag to Turn")
if device() == "keyboard" then
    expect(sees("P", "Creator Tabs/Done"), "Done to show the key that leaves from inside a tab")
    expect(sees_label "Back", "Escape named as the way back to the sections")
elseif device() == "pad" then
    expect(sees("Turn", "Turn Hint") and not sees("Drag", "Turn Hint"), "the stick, not a drag, named to turn it")
end

step "turn the preview"
local yaw = find("Preview").yaw
if device() == "pad" then
    axis("Camera Horizontal", 1)
    wait(0.3)
    let_go()
    expect(math.abs(find("Preview").yaw - yaw) > 20, "the stick to turn it")
    axis("Camera Horizontal", -1)
    wait(0.3)
    let_go()
else
    drag("Creator Window", 0, -30)
    expect_equal(find("Preview").yaw, yaw, "its yaw after a drag elsewhere")
    drag("Preview Area", 60, 0)
    expect(math.abs(find("Preview").yaw - yaw) > 20, "a drag to turn it")
    drag("Preview Area", -60, 0)
end

step "the body"
choose "Skin 7"
wait(0.1)
expect(chosen "Skin 7" and not chosen "Skin 2", "the skin in use to be marked")
expect_equal(skins_lit(), "Skin 7", "the swatch chosen alone lit")
if device() ~= "touch" then
    -- The keys' cursor shows apart from the tick, on whichever swatch it is.
    focus "Skin 8"
    wait(0.1)
    expect(active "Skin 8/Cursor" and not active "Skin 7/Cursor", "a ring round the swatch the keys are on")
    expect_equal(skins_lit(), "Skin 7", "the swatch in use alone lit as chosen, the ring apart")
    shot "skin-cursor"
    focus "Skin 7"
end
shot_of_her "skin"
choose "Figure"
set_option("Belly", 0.7)
set_option("Cheeks", 1)
local belly = option_value "Belly"
shot_of_her "shape"
choose "Poses"
choose "Shy Pose"
choose "Aeroplane Run"
wait(0.6)
expect(chosen "Shy Pose" and chosen "Aeroplane Run" and not chosen "Easy Pose", "the chosen styles to be marked")
shot_of_her "poses"

step "the face"
next_tab()
choose "Eyelash 2"
choose "EyeBase 4"
expect(chosen "Eyelash 2" and not chosen "Eyelash 1", "the new eyes to be marked")
shot_of_her "eyes"
choose "Pupils"
choose "Eye 4"
choose "Smile"
choose "Mouth 3"
choose "Rosy Cheeks"
choose "Blush 3"
expect(not chosen "Blush 3", "the blush that was worn to come off")
choose "Blush 1"
choose "Accessory3 2"
choose "Extras"
choose "Accessory1 2"

step "one press closes one layer"
open_picker "Accessory1 Picker"
pick_another_hue()
press "UICancel"
wait(0.3)
expect(not active "Colour Picker" and not active "Confirm Creator", "only the picker to close")
open_picker "Accessory1 Picker"
pick_another_hue()
shot "picker"
press "UISubmit"
wait(0.3)
expect(not active "Colour Picker" and chosen "Accessory1 2", "only the picker to close")

step "the hair"
next_tab()
choose "Styles/Bob"
shot_of_her "hair"
choose "Hair Colour"
if device() ~= "touch" then
    wait(0.1)
    expect(sees_label "Back", "the way back named on the hair's colours, as on every page it leaves")
    -- The key beside Any Colour stays while the focus is still on the tab that opened the page, and does what it says.
    expect(active "Hair Colour Page/Row/UIOption Prompt", "the key for Any Colour shown on the hair's colours")
    shot "hair-colours"
    press "UIOption"
    wait_until("Any Colour opened by its key", function() return active "Type Picker" or active "Colour Picker" end, 1)
    press "UICancel"
    wait_until("Any Colour closed", function() return not active "Type Picker" and not active "Colour Picker" end, 1)
end
choose "Hair 12"

step "the clothes"
open_outfit()
if device() ~= "touch" then
    wait(0.3)
    expect_equal(selected(), "Cafe Shirt", "the focus on the clothes as the wardrobe opens")
    -- Down keeps to the clothes, past the tabs beside them: through a top not owned yet, which tells where it is
    -- sold, to the Dye button.
    move(0, -1) frames(3) let_go() frames(3)
    expect_equal(selected(), "Summer Top", "down from the shirt, to the top below it")
    expect(sees("Summer Top", "Where Sold"), "the note to name the top not owned")
    move(0, -1) frames(3) let_go() frames(3)
    expect_equal(selected(), "Dye", "down again, past the tabs beside the clothes")
end
dress_up()
shot_of_her "dressed"
local dressed = outfit()

step "ask to finish, think again, and finish"
if device() ~= "touch" then
    -- Escape on the keys is "Pause" as well as the way back; a pad's way back is B alone.
    local back = device() == "pad" and "UICancel" or "Pause"
    press "UITabRight"
    choose "Figure"
    focus "Belly"
    wait(0.1)
    expect(sees_label "Back", "the way back named, out to the sections, not to Done")
    press(back)
    wait(0.3)
    expect(not active "Confirm Creator" and selected() == "Figure", "the way back to go back to the sections first")
    expect(sees_label "Back", "the way back named on the sections too, where it leaves as Done does")
    if device() == "keyboard" then
        -- Done names its own key here too, as on every tab and under the mouse: P leaves from anywhere.
        expect(sees("P", "Creator Tabs/Done") and not sees("Esc", "Creator Tabs/Done"), "Done to show P, which leaves")
    end
    shot "shape-on-the-tabs"
    press(back)
    wait(0.4)
    expect(active "Confirm Creator", "the second press of the way back to ask to finish")
    choose "Not yet"
    wait(0.3)
    -- From inside a tab, the key on Done leaves at once.
    choose "Poses"
    focus "Shy Pose"
    wait(0.1)
    expect(sees_label "Back", "the focus inside the poses, where the way back steps back")
    if device() == "keyboard" then control("key:P", 1) frames(3) control("key:P", 0) else press "Pause" end
else
    leave_creator()
end
if device() ~= "touch" then
    wait(0.4)
    expect(sees("Select", "Confirm Creator") and sees("Cancel", "Confirm Creator"), "the keys that answer")
    shot "ask-to-finish"
end
choose "Not yet"
wait(0.3)
expect(active "Character Creator", "the creator to stay")
leave_creator()
choose "Let's go!"

step "the flight"
wait(0.5)
expect(flat_distance(camera(), player()) > 50, "the camera to start far off")
-- Nobody strolling round the square is made out ahead of the view as it flies over, or stands where she lands, to be
-- taken for her.
local STROLLERS = { "Rambler", "Birdwatcher", "Day Tripper" }
local MADE_OUT = 0.05  -- of the picture's height, a figure that catches the eye
local LANDING_ROOM = 4  -- metres
local screen = screen_box "HUD"
local width, height = screen.right - screen.left, screen.top - screen.bottom
for tick = 1, 19 do
    for _, name in ipairs(STROLLERS) do
        local box, ahead = drawn_box(name), on_screen(name).ahead
        local across = ((box.left + box.right) / 2 - screen.left) / width
        local ahead_in_the_middle = ahead > 0 and box.top - box.bottom > MADE_OUT * height and math.abs(across - 0.5) < 0.25
        expect(not ahead_in_the_middle, ("%s clear of the middle of the flight's view, not %.0f%% across"):format(name, across * 100))
        expect(flat_distance(name, player()) > LANDING_ROOM, name .. " clear of where she lands")
    end
    if tick == 7 then shot "flight" end
    wait(0.5)
end

step "the welcome"
wait_until("Kiva says hello", talking, 20)
wait(1.5)
expect(flat_distance("Kiva", player()) < 2.5 and player().paused, "Kiva to have waited at the door")
shot "welcome"
expect(hear_welcome():find(NAME, 1, true), "Kiva to say the name")
expect_equal(quest_state "Getting Started", "active", "the first quest")
expect(sees "Bag", "the HUD")
walk_to { 308, 48.5, -55.5 }
zoom_camera(2.2)
turn_camera(player().yaw + 180)
shot "in-the-world"
strip("blink", 8, 36)

step "the same person after a restart"
save_and_restart()
local saved = saved_records(0)
expect_equal(saved.Player.playerName, NAME, "the saved name")
expect_equal(json.encode(saved.Face.slotCurrent), "[0,3,0,0,1,2,-1,0,-1,1,-1,1]", "the saved face")
expect_near(saved.Face.skinColor.g, 0x7a / 255, 0.001, "the saved skin")
expect(math.abs(saved.Face.color[10].r - 0x9a / 255) + math.abs(saved.Face.color[10].b - 0xe0 / 255) > 0.05, "a new paint")
expect_near(saved.Clothes.gradients[14].color1.r, 0x8a / 255, 0.001, "the saved hair colour")
expect_equal(outfit(), dressed, "the outfit")

press "CharacterCreator"
wait(1)
expect(active "Character Creator" and player().paused, "the creator to open in play")
shot "again"
choose "Figure"
expect_near(option_value "Belly", belly, 0.001, "the belly")
choose "Poses"
expect(chosen "Shy Pose" and chosen "Aeroplane Run", "the styles")
next_tab()
expect(chosen "Eyelash 2", "the eyes")
leave_creator()
expect(not active "Character Creator" and not active "Pause Menu" and time_scale() == 1, "play to go on")
wait_until_free()
save_and_quit()
for _, key in ipairs { "Face", "Clothes" } do
    expect_equal(json.encode(saved_records(0)[key]), json.encode(saved[key]), "the record " .. key)
end
