-- Every screen a player meets, at every size from 960x540 to 4K and from 4:3 to 21:9, in the languages with the longest
-- words and in one that needs its own letters: nothing cut, overflowing or half hidden, and on touch nothing too small
-- for a finger. Each device takes two languages, and the keyboard a third written in kana, so that together they see
-- seven.

local LANGUAGES = {
    keyboard = { { "de", "Deutsch" }, { "zh", "中文" }, { "ja", "日本語" } },
    pad = { { "fr", "Français" }, { "es", "Español" } },
    touch = { { "pt", "Português" }, { "en", "Default" } },
}
local PICTURED = { [960] = true, [2560] = true }
-- The other three, on the title's pages at the smallest size; the creator sees two of them in `creator_languages`.
local OTHERS = { { "it", "Italiano" }, { "zh_trad", "中文（繁體）" }, { "ko", "한국어" } }
local SMALLEST = { SCREEN_SIZES[1] }

local code

-- Looks at the screen as it is at each size, and keeps a picture of the smallest and the widest. `also` checks more.
local function look(name, sizes, also)
    step(name .. ", " .. code)
    wait(0.4)
    for _, size in ipairs(sizes or SCREEN_SIZES) do
        resize(size[1], size[2])
        wait(0.3)
        expect_layout_sound(("at %dx%d"):format(size[1], size[2]))
        if also then also(("at %dx%d"):format(size[1], size[2])) end
        if PICTURED[size[1]] then shot(("%s-%s-%d"):format(code, name, size[1])) end
    end
    resize(1280, 720)
    wait(0.2)
end

local function look_at_title_pages(sizes)
    for _, page in ipairs { "Options", "Sound", "Controls" } do
        choose(page)
        look(page:lower(), sizes)
        back()
    end
end

local function look_at_title()
    look "title"
    choose "Load Game"
    look "slots"
    back()
    look_at_title_pages()
end

local function look_at_name_entry()
    wait_until("a name is asked for", function() return active "Name Entry" end, 20)
    look "name"
    if device() == "touch" then
        choose "Your name"
        wait(0.5)
        look "typing"
    end
    type_into("Your name", "Pip")
    wait(0.3)
    look "name-confirm"
    choose "Confirm Name/Yes"
    wait(0.3)
    choose "Continue"
    look "letter"
    choose "Continue"
    wait_until("the creator opens", function() return active "Character Creator" end, 1)
end

local function look_at_creator()
    look "body"
    choose "Poses"
    look "poses"
    press "UITabRight"
    look "face"
    press "UITabRight"
    look "hair"
    choose "Hair Colour"
    look "hair-colour"
    press "UITabRight"
    look "outfit"
    dye("Top", "Gradient")
    look "gradient"
    editor_button("Gradient Editor", "Done", "UICancel")
    dye("Top", "Pattern")
    look "pattern"
    choose "Choices/Motif"
    wait(0.4)
    look "motifs"
    editor_button("Motif Grid", "Back", "UICancel")
    editor_button("Pattern Designer", "Done", "UICancel")
end

local function look_at_opening()
    leave_creator()
    look "leave-creator"
    choose "Let's go!"
    wait_until("Kiva says hello", talking, 30)
    look "welcome"
    converse()
    wait_for_scene(WORLD)
    wait_until_free()
    look "hud"
    open_pause_menu()
    look "pause"
    back()
end

-- What the camera shows of some parts of a body, as a box of pixels round them.
local function box_round(parts)
    local box = { left = math.huge, bottom = math.huge, right = -math.huge, top = -math.huge }
    for _, part in ipairs(parts) do
        local seen = on_screen(part)
        box.left, box.right = math.min(box.left, seen.x), math.max(box.right, seen.x)
        box.bottom, box.top = math.min(box.bottom, seen.y), math.max(box.top, seen.y)
    end
    return box
end

-- The cat strolls on now and then: she walks up to it again, and looks once it has stopped.
local function by_the_cat()
    if player().target ~= "Marmalade" then approach "Marmalade" end
    wait_until("Marmalade stops", function() return animal("Marmalade").speed < 0.05 end, 20)
    if player().target ~= "Marmalade" then approach "Marmalade" end
end

-- A prompt over something in reach leaves the player and the animal that it names to be seen.
local function look_at_pick_up_prompt()
    start_from { position = { 310, 48.58, -57 } }
    approach "Marmalade"
    local PLAYER = { "Player/Head", "Player/Chest", "Player/Hips", "Player/HandL", "Player/HandR" }
    local CAT = { "Marmalade", "Marmalade/HeadTop", "Marmalade/Back" }
    look("pick-up", nil, function(size)
        by_the_cat()
        local prompt = screen_box "Context Prompts/Grab Prompt"
        expect(not boxes_overlap(prompt, box_round(PLAYER)), "the prompt to leave the player to be seen " .. size)
        expect(not boxes_overlap(prompt, box_round(CAT)), "the prompt to leave the cat to be seen " .. size)
        expect_prompt_beside "Marmalade"
    end)
end

local function look_at_world()
    look_at_pick_up_prompt()
    -- Cookies baked once and all sold, so that the book explains the longest status it has.
    local sold_out = { Food = { unlocked = { true }, made = { true }, freshStock = { 0 }, highScore = { 150 }, bestTime = { 60 },
        bestGrade = { 1 }, currentGrade = { 1 } } }
    start_from { money = 500, hour = 11, position = BY_THE_COOKBOOK, records = bag_records({ "Cute Chair", "Sun Hat" }, sold_out) }
    open_bag()
    look "bag"
    open_tab "Toys"
    look "no-toys"
    close_screen()
    open_cookbook()
    look "cookbook"
    close_screen()
    use "Storage Chest"
    wait(0.4)
    look "chest"
    close_screen()
    start_decorating()
    take_out("Cute", "Cute Chair")
    press_colour_key()
    choose "Colour 1"
    wait(0.4)
    look "palette"
    press "UISubmit"
    wait(0.2)
    press "UICancel"
    wait(0.2)
    press "Store Furniture"
    stop_decorating()
    open_shop "general"
    look "shop"
    close_screen()
end

for _, language in ipairs(LANGUAGES[device()]) do
    code = language[1]
    -- Each language begins afresh, so that the game that continues is the one just written.
    forget_saved_games()
    restart()
    wait_for_title()
    set_language(language[2])
    look_at_title()
    choose "New Game"
    look_at_name_entry()
    look_at_creator()
    look_at_opening()
    save_and_quit()
    look_at_world()
    save_and_quit()
end

if device() == "keyboard" then
    for _, language in ipairs(OTHERS) do
        code = language[1]
        set_language(language[2])
        look("title", SMALLEST)
        look_at_title_pages(SMALLEST)
    end
end
