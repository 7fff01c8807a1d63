-- The creator's clothes screen and colour editors.

function open_outfit()
    for _ = 1, 4 do
        if active "Outfit Page" then break end
        if device() == "pad" then press "UITabRight" else choose "Outfit" end
        wait(0.2)
    end
    expect(active "Outfit Page", "the clothes screen shows")
end

local SLOTS = { "Top", "OuterWear", "BottomUnder", "BottomOver", "Shoe", "Socks", "Head", "Hair", "AccEyes", "AccFace",
    "Accessory", "Hand" }

local function place_of(name)
    for index, slot in ipairs(SLOTS) do
        if name == "Slot " .. slot then return (index - 1) // 2, (index - 1) % 2 end
    end
end

local function nudge(x, y)
    move(x, y) frames(2) let_go() frames(3)
end

-- Each tab opens as the stick reaches it. The way is down the right column, since a new game's left one is a ring.
local function steer_to_slot(slot)
    if not place_of(selected()) then press "UICancel" end
    local from_row, from_column = place_of(selected())
    local row, column = place_of("Slot " .. slot)
    if from_column == 0 then nudge(1, 0) end
    for _ = 1, math.abs(row - from_row) do nudge(0, row < from_row and 1 or -1) end
    if column == 0 then nudge(-1, 0) end
    press "UISubmit"
end

function open_slot(slot)
    if not active("Slot " .. slot .. " Page") then
        if device() == "pad" then steer_to_slot(slot) else choose("Slot " .. slot) end
    end
    if device() == "pad" and place_of(selected()) then press "UISubmit" end
    wait(0.2)
end

function slot_of(garment) return find("Outfit Page/" .. garment).path:match "Slot (%w+) Page" end

-- Puts it on, or takes it off.
function wear(slot, name)
    open_slot(slot)
    choose("Garments/" .. name)
    wait(0.2)
end

-- `kind` is Plain, Gradient or Pattern.
function dye(slot, kind)
    open_slot(slot)
    choose "Colouring/Dye"
    wait(0.3)
    choose("Types/" .. kind)
    wait(0.4)
end

local ACTIONS = { Done = "UISubmit", Cancel = "UICancel", ["Use Swatch"] = "UIOption", ["Save to Swatch"] = "UIOption2" }
local ROWS = { ["Use Swatch"] = "Swatch Actions", ["Save to Swatch"] = "Swatch Actions" }

-- One of the buttons at the foot of an editor; a pad presses `action` instead.
function editor_button(editor, name, action)
    if device() == "pad" then
        press(action or ACTIONS[name])
    else
        choose(editor .. "/" .. (ROWS[name] or "Actions") .. "/" .. name)
    end
    wait(0.3)
end

-- In an open colour screen, "Palette" or "Colour Picker": clicks or taps a swatch, which puts its colour on; a pad goes
-- along the row to it, which only picks it out.
function pick_swatch(screen, number)
    if device() == "pad" then
        for _ = 1, 8 do
            if selected() == "Preset " .. number then break end
            press "UITabRight"
        end
    else
        click(screen .. "/Preset " .. number)
    end
    frames(4)
    expect_equal(selected(), "Preset " .. number, "the swatch picked out")
end

-- Picks a swatch out and uses it.
function choose_swatch(screen, number)
    pick_swatch(screen, number)
    editor_button(screen, "Use Swatch")
end

-- In the open colour picker: takes the colour of a preset and keeps it.
function pick_preset(number)
    wait(0.3)
    if device() ~= "pad" then choose("Colour Picker/Preset " .. number) end
    for _ = 1, 8 do
        if selected() == "Preset " .. number then break end
        press "UITabRight"
    end
    editor_button("Colour Picker", "Use Swatch")
    editor_button("Colour Picker", "Done")
end

-- Changes clothes with what a new player owns, and makes a gradient and a pattern.
function dress_up()
    open_outfit()
    wear("Socks", "Knee Socks")
    wear("Hair", "Long Hair")
    expect(not worn "Socks" and worn "Hair".name == "Long Hair", "the socks are off and the hair is long")
    shot "clothes"

    dye("Top", "Gradient")
    choose "First Colour"
    pick_preset(5)
    set_option("Sharpness", 30)
    -- Each of the three ways it can run shows its number, as the other sliders show theirs.
    for _, way in ipairs { 2, 1 } do
        set_option("Direction", way)
        expect(sees(tostring(way), "Direction"), "the direction's number beside its slider")
    end
    expect_texts_fit()
    shot "gradient"
    editor_button("Gradient Editor", "Done", "UICancel")
    expect_equal(worn "Top".dye, "gradient", "the top")
    expect_near(worn "Top".sharpness, 9, 1.5, "its sharpness")
    expect(active "Slot Top Page/Colouring/Dye/Swatch/Gradient", "the Dye chip shows both colours of the gradient")
    shot "gradient-chip"

    dye("BottomOver", "Pattern")
    choose "Choices/Motif"
    wait(0.4)
    choose "Motif 4"
    shot "motifs"
    choose "Food Motifs"
    wait(0.3)
    expect(can_choose "Motif 6" and not can_choose "Motif 7", "the food page ends with its six motifs")
    shot "food-motifs"
    choose "Shape Motifs"
    editor_button("Motif Grid", "Back", "UICancel")
    expect(active "Pattern Designer" and not active "Motif Grid", "one press closes one layer")
    choose "Choices/Colour"
    pick_preset(1)
    set_option("How Many", 24)
    expect_texts_fit()
    shot "pattern"
    editor_button("Pattern Designer", "Done", "UICancel")
    expect(worn "BottomOver".dye == "pattern" and worn "BottomOver".motif == 3, "the skirt has paw prints")
    expect(active "Colouring/Dye/Swatch/Motif", "the Dye chip shows the paw print")
    shot "pattern-chip"
    expect(active "Character Creator", "the creator is still open")
end

-- All that the player wears, to compare before and after.
function outfit()
    local all = {}
    for _, slot in ipairs(SLOTS) do
        local w = worn(slot)
        if w then
            all[#all + 1] = ("%s %s %.3f %.3f %g %g %s"):format(w.name, w.dye, w.hue, w.second_hue, w.sharpness, w.grid, w.motif)
        end
    end
    return table.concat(all, ", ")
end

-- The piece by that name that is on her, rather than on a rail or in the mirror's picture.
function on_her(name)
    for _, each in ipairs(find_all(name)) do
        if each.path:find("^Player/") then return each end
    end
end
