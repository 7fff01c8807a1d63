-- The letter and the creator fit their room in other scripts and in long words, on the smallest screen.

local LANGUAGES = { zh = "中文", zh_trad = "中文（繁體）", ko = "한국어", de = "Deutsch" }

local function look(name)
    wait(0.6)
    expect_layout_sound()
    if name then shot(name) end
end

local function look_at_sections(code, ...)
    for _, section in ipairs { ... } do
        choose(section)
        look(section == "Brows" and code .. "-face")
    end
    press "UITabRight"
    look()
end

for _, code in ipairs { "zh", "zh_trad", "ko", "de" } do
    step(code)
    wait_for_title()
    resize(960, 540)
    set_language(LANGUAGES[code])
    choose "New Game"
    wait_until("a name is asked for", function() return active "Name Entry" end, 20)
    look()
    type_into("Your name", "Pip")
    choose "Confirm Name/Yes"
    wait(0.3)
    -- Once by the mouse or a finger on the paper, which like the key only finishes the typing and then goes on.
    local by_pointer = code == "de" and device() ~= "pad"
    local function go_on()
        if by_pointer then click "Letter/Anywhere" else choose "Continue" end
    end
    go_on()
    look(code .. "-letter")
    expect(sees("Pip", "Letter") and not shows "say hello", "the letter in that language")
    expect(active "Letter" and not active "Character Creator", "the letter still up after the first press")
    go_on()
    look()
    expect(active "Character Creator", "the creator after the second press")

    look_at_sections(code, "Figure", "Poses")
    look_at_sections(code, "Pupils", "Brows", "Smile", "Rosy Cheeks", "Extras")
    look_at_sections(code, "Hair Colour")
    look(code .. "-clothes")
    dye("Top", "Pattern")
    look()
    choose "Choices/Motif"
    wait(0.4)
    choose "Animal Motifs"
    look(code .. "-motifs")
    restart()
end
