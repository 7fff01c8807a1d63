-- Random input from several starting points. Nothing may break, and backing out must always give control back.
-- MONKEY_MINUTES sets the length of the whole run. MONKEY_PART, such as "2/4", plays only the second of every four
-- starting points, so that the parts of one run can go side by side.

local MINUTES = tonumber(os.getenv "MONKEY_MINUTES") or 20
local PART, PARTS = (os.getenv "MONKEY_PART" or "1/1"):match "^(%d+)/(%d+)$"
PART, PARTS = tonumber(PART), tonumber(PARTS)
assert(PART and PART >= 1 and PART <= PARTS, "MONKEY_PART is a part and how many there are, such as 2/4")
local ROUND_SECONDS = 30

local BUTTONS = { "Jump", "Speed", "Grab", "Grab", "Grab", "Store", "Pet", "Mount", "Use Toy", "Inventory", "Animal Menu",
    "CharacterCreator", "Furniture Mode", "Grab Furniture", "Rotate Left", "Rotate Right", "Store Furniture",
    "Hold To Move Object", "Flip", "Pause", "UISubmit", "UISubmit", "UISubmit", "UICancel", "UICancel", "UIOption",
    "UIOption2", "UITabLeft", "UITabRight", "Enter" }
-- A player backs out with cancel, pressed a few times, and only then tries another button. A confirm between every two
-- cancels could open again, for ever, what each cancel closes: a dye editor's first button opens its picker.
local CANCELS_IN_A_ROW = 3
local WAYS_OUT = { "UISubmit", "Pause", "Jump", "Mount", "Store", "Furniture Mode", "Inventory", "Use Toy" }
local BACK_OUT_ATTEMPTS = 200

-- Each part plays its own random input.
math.randomseed(seed() * PARTS + PART - 1, #device())

local function chance(share) return math.random() < share end
local function push() return math.random() * 2 - 1 end
local function can_press(action) return device() ~= "touch" or has_touch_button(action) end

local function poke()
    point_at(math.random(), math.random(), true)
    frames(math.random(4))
    point_at(math.random(), math.random(), chance(0.5))
    frames(2)
    point_at(math.random(), math.random(), false)
end

local function tap()
    local x, y = math.random(), math.random()
    point_at(x, y, true)
    frames(2)
    point_at(x, y, false)
end

local function push_a_button()
    local action = any(BUTTONS)
    if not can_press(action) then return end
    hold(action)
    frames(chance(0.85) and math.random(4) or math.random(90))
    release(action)
end

local function upset_the_machine()
    local upset = math.random(3)
    -- A window away from its player hears no keys or touches: she comes back to it before she plays on.
    if upset == 1 then
        lose_focus()
        frames(math.random(120))
        regain_focus()
    end
    if upset == 2 then resize(table.unpack(any { { 960, 540 }, { 1024, 768 }, { 1680, 720 }, { 1280, 720 } })) end
    if upset == 3 and device() == "pad" then plug_pad(false) frames(5) plug_pad(true) end
end

local function act()
    local roll = math.random()
    if roll < 0.5 then push_a_button()
    elseif roll < 0.72 then move(push(), push())
    elseif roll < 0.8 then move(0, 0)
    elseif roll < 0.87 then axis(any { "Camera Horizontal", "Camera Vertical" }, chance(0.4) and push() or 0)
    elseif roll < 0.995 then if device() ~= "pad" then any { tap, tap, poke }() end
    else upset_the_machine() end
    frames(math.random(14))
end

local function in_control()
    return scene() == WORLD and time_scale() == 1 and not talking() and not player().paused
end

local function tap_a_way_out()
    for _, label in ipairs { "No", "Done" } do
        if can_choose(label) then return choose(label) end
    end
    -- Nothing to tap by name, as beside an open list, which covers the rest of the screen.
    tap()
end

local function back_out()
    let_go()
    frames(2)
    for attempt = 0, BACK_OUT_ATTEMPTS do
        if scene() ~= WORLD then return false end
        if in_control() then return true end
        if can_choose "Stop cooking" then choose "Stop cooking" wait(0.4) end
        local round, turn = attempt // (CANCELS_IN_A_ROW + 1), attempt % (CANCELS_IN_A_ROW + 1)
        local action = turn < CANCELS_IN_A_ROW and "UICancel" or WAYS_OUT[round % #WAYS_OUT + 1]
        -- On a pad, cancel also opens the wallpaper, so a fixed order could go round for ever.
        if furniture_cursor() then action = any { "Furniture Mode", "UICancel" } end
        if talking() then converse() elseif can_press(action) then press(action) else tap_a_way_out() end
        wait(0.4)
    end
    error("backing out does not give control back; the screen has: " .. table.concat(texts(), " | "))
end

local function check()
    expect(not first_lost(), "a finite pose for " .. tostring(first_lost()))
    expect(money() >= 0, "no debts")
    expect(player().y > -20, "the player above the sea's floor")
    -- Taken back to the door, she is safe, but whatever let her sink under the land is still a fault.
    expect(logged "was under the land at" == 0, "the player never under the land")
end

local function play_round()
    local ends = now() + ROUND_SECONDS
    while now() < ends and scene() == WORLD do act() end
    if back_out() then return check() end
    -- It found "Save and Quit".
    continue_game()
end

-- The rounds go round the starting points in turn, so a part plays as many from each as the whole run would.
local function play_from(index, start)
    step(start.name)
    let_go()
    start_from(start.game())
    if start.begin then start.begin() end
    local rounds = math.max(MINUTES * 60 // ROUND_SECONDS, #MONKEY_STARTS)
    for _ = index, rounds, #MONKEY_STARTS do play_round() end
    if not player().tiny then save_and_quit() end
    write_file("after_start_" .. index, read_file "save_0.dat")
    -- Whatever it did to the options must not trip up the next start.
    write_file("save_6.dat", "")
    write_file("preferences.json", "[]")
    for slot = 4, 5 do write_file("save_" .. slot .. ".dat", "") end
end

for index = PART, #MONKEY_STARTS, PARTS do play_from(index, MONKEY_STARTS[index]) end
