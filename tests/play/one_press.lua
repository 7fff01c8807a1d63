-- One press does one thing. The first press on a line still typing shows it whole and the next moves on, however
-- quick; the press that ends a talk or uses something from the Bag is that screen's alone, and so is the same button
-- pressed again at once; a new press once she has the world in view again is hers.

local RAMBLER, SORREL = "Rambler", "Sorrel"
local AT_ONCE = 0.1   -- seconds: a hurried second press
local QUICK = 0.12    -- seconds after the first press's end: a quick second press, yet one of its own
local A_NEW_PRESS = 0.8 -- seconds: a press made on seeing the world again, after letting go
local AIRBORNE = 0.3  -- metres above where she stood: a jump

-- The highest she gets above `ground` within `seconds`.
local function rise_within(seconds, ground)
    local top = ground
    local stop = now() + seconds
    while now() < stop do
        top = math.max(top, player().y)
        frames(1)
    end
    return top - ground
end

local function the_line_typing()
    return wait_until("the line typing", function() return line() and line().typing end, 2)
end

start_from { hour = 9.5 }

step "a one-line talk: the first press shows the whole line, the second closes it, quick as it may be"
for _, gap in ipairs { QUICK, 0.4 } do
    greet(RAMBLER)
    the_line_typing()
    press "UISubmit"
    frames(1)
    expect(talking() and line() and not line().typing, "the whole line shown at the first press")
    if gap == QUICK then shot "line-shown-whole" end
    wait(gap)
    press "UISubmit"
    wait_until(("the talk closed by the second press, %.2f s after the first"):format(gap), function()
        return not talking()
    end, 0.5)
    wait(1.5)
end

-- Space confirms and jumps, and so does A on a pad; on touch the jump is a button of its own, away from the talk.
step "the press that ends a talk, pressed again at once, does not also jump"
local closer = device() == "touch" and "UISubmit" or "Jump"
greet(RAMBLER)
wait_until("the line typed out", function() return line() and not line().typing end, 4)
wait(0.5)
local ground = player().y
press(closer)
wait_until("the talk closed", function() return not talking() end, 0.5)
if device() ~= "touch" then
    wait(AT_ONCE)
    press "Jump"
    expect(rise_within(0.8, ground) < AIRBORNE, "no jump from the press run on from the talk's end")
    shot "no-jump-after-talk"
end
-- Beside someone the jump button would greet them, or wait for the talk bubble: a few steps off it is a jump again.
local here, them = player(), position(RAMBLER)
walk_to({ here.x + (here.x - them.x) * 3, here.y, here.z + (here.z - them.z) * 3 }, 0.5, 10)
wait_until("nobody offered", function() return not talk_target() end, 5)
ground = player().y
press "Jump"
expect(rise_within(0.8, ground) > AIRBORNE, "a jump from a new press once the talk is gone")
wait(1)

-- Read through with confirm at a steady beat, the press after the last line, and those run on after it, are the
-- talk's; one made a moment later talks again. On touch the finger taps on where Next was, then the talk bubble.
step "confirm pressed steadily through Kiva's talk ends it and begins no other; a press a moment later greets her"
local STEADY = 0.3 -- seconds between presses, reading on at a steady beat
local RUN_ON = 3   -- presses on the same beat after the talk has ended
local next_at
-- On touch, the talk's choices are tapped, and where no button shows the finger taps on where Next was.
local function press_on()
    if talking() then next_at = screen_box "Talk Screen/Footer" end
    if device() ~= "touch" or has_touch_button "UISubmit" then return press "UISubmit" end
    if talking() and #responses() > 0 then return choose(responses()[1]) end
    local x, y = (next_at.right - 60) / 1280, (next_at.bottom + next_at.top) / 2 / 720
    point_at(x, y, true)
    frames(2)
    point_at(x, y, false)
end
start_from { hour = 6, friends = { Kiva = 5 }, quests = { ["Getting Started"] = { state = "success" } } }
wait_until("Kiva seated", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
greet "Kiva"
local pressed_through = false
for _ = 1, 60 do
    press_on()
    wait(STEADY)
    if not talking() then pressed_through = true break end
end
expect(pressed_through, "the talk ended by pressing on")
shot "kiva-talk-ended"
for run_on = 1, RUN_ON do
    press_on()
    wait(STEADY)
    expect(not talking(), ("no new talk from press %d run on after the end"):format(run_on))
end
shot "no-talk-after-pressing-on"
wait(A_NEW_PRESS + 0.2)
wait_until("the prompt offers Kiva again", function() return talk_target() == "Kiva" end, 2)
press "UISubmit"
wait_until("a new press a moment later greets Kiva", talking, 2)
shot "kiva-greeted-again"
press "UICancel"
wait_until("the talk ends", function() return not talking() end, 3)

step "beside Sorrel, the confirm that used a potion from the Bag greets her only as a new press"
start_from { hour = 19, position = { 315.7, 48.5, -81.6 }, friends = { Sorrel = 5 },
    records = bag_records { { "Dreamer Potion", 2 } } }
walk_to(SORREL, 0.95, 60)
face(SORREL)
wait_until("the talk prompt names Sorrel", function() return talk_target() == SORREL end, 3)

-- The Bag's last press, then the same button again; on touch a tap on a slot, then the talk bubble, another button.
local function use_then_confirm(case)
    open_bag "Potions"
    point_at_item "Dreamer Potion"
    local used = now()
    if case.held then
        hold "UISubmit"
        wait(case.held)
        release "UISubmit"
    elseif device() == "touch" then
        click(("%s/%d"):format(grid_cursor().grid, grid_cursor().slot + 1))
    else
        press "UISubmit"
    end
    wait_until("the bag closes on the bottle", function() return not active "Inventory Screen" and magic().bottle end, 2)
    if case.after then
        wait(math.max(0, case.after - (now() - used)))
        press "UISubmit"
    end
    frames(10)
    return talking()
end

-- The confirm pressed again at once is in potions.lua.
for _, case in ipairs {
    { how = "held on after the use", held = 1.2, talks = false, keys = true },
    { how = "a new press after letting go", after = A_NEW_PRESS, talks = true },
} do
    if not (case.keys and device() == "touch") then
        local talked = use_then_confirm(case)
        expect(talked == case.talks, ("%s: %s"):format(case.how, case.talks and "she greets Sorrel" or "no talk"))
        if not talked then shot("bag-closed-" .. case.how:gsub(" ", "-")) end
        if talked then
            press "UICancel"
            wait_until("the talk ends", function() return not talking() end, 2)
        end
        press "Store"
        wait_until("the bottle put away", function() return not magic().bottle end, 2)
        wait(1.5)
    end
end

step "in the Bag, one press of a tab's key moves one tab, and the ends wrap round"
-- The Bag's order is Furniture, Potions, Toys. In the café it opens on Furniture, whichever tab it was left on.
local TABS = { "Furniture", "Potions", "Toys" }
local function tab_shown()
    local open
    for _, tab in ipairs(TABS) do
        if active("Tab Buttons/" .. tab .. "/Open") then
            expect(not open, ("one tab open, not %s and %s"):format(open, tab))
            open = tab
        end
    end
    return open
end
local function index_of(tab)
    for i, each in ipairs(TABS) do if each == tab then return i end end
end
start_from { hour = 9.5, position = { 308, 48.58, -46 }, records = bag_records { "Teleport to Cafe Potion" } }
for round = 1, 2 do
    open_bag()
    expect_equal(tab_shown(), "Furniture", "the tab the Bag opens on in the café")
    for _, way in ipairs { -1, -1, -1, 1, 1, 1 } do
        local wanted = TABS[(index_of(tab_shown()) - 1 + way) % #TABS + 1]
        if device() == "touch" then
            choose("Tab Buttons/" .. wanted)
        else
            -- Held as a player holds a key, short of its repeat.
            local key = way < 0 and "UITabLeft" or "UITabRight"
            hold(key)
            wait(QUICK)
            release(key)
        end
        wait(0.3)
        expect_equal(tab_shown(), wanted, "the tab after one press " .. (way < 0 and "left" or "right"))
        if round == 1 and way > 0 and wanted == "Toys" then shot "bag-one-tab-on" end
    end
    -- Left on Potions, it still opens on Furniture in the café.
    if device() == "touch" then choose "Tab Buttons/Potions" else press "UITabRight" end
    wait(0.3)
    close_screen()
end

step "behind the Bag the view stands still, whatever the mouse, a finger or the stick does, and after it too"
-- The potion's picture turns by itself; a drag or a push made over the Bag is the Bag's, and the world's camera keeps
-- it neither then nor once the Bag closes.
start_from { hour = 9.5, position = { 308, 48.58, -46 }, records = bag_records { "Teleport to Cafe Potion" } }
wait(0.5)
local still = camera().yaw
open_bag "Potions"
if device() == "pad" then
    axis("Camera Horizontal", 0.8)
    axis("Camera Vertical", 0.5)
    wait(1)
    axis("Camera Horizontal", 0)
    axis("Camera Vertical", 0)
else
    -- The mouse swept across as it turns the view in play, then over the potion's picture and on past the Bag's edge,
    -- as a player tries to turn it.
    if device() == "keyboard" then
        for share = 0.2, 0.8, 0.1 do point_at(share, 0.4) frames(2) end
    end
    point_at_item "Teleport to Cafe Potion"
    frames(4)
    drag("Preview", 260, -60)
end
wait(0.5)
shot "bag-after-a-drag"
expect_near(camera().yaw, still, 0.5, "the view's heading behind the Bag")
close_screen()
wait(0.8)
expect_near(camera().yaw, still, 0.5, "the view's heading once the Bag closes")

step "after Continue in the pause menu, the first press of the grab button is hers, pressed soon or late"
-- On keys and mouse the grab button is E or a click, and Continue is clicked.
local grabs = device() == "keyboard" and { "key:E", "mouse:left" } or { false }
for _, grab in ipairs(grabs) do
    for _, gap in ipairs { QUICK, A_NEW_PRESS } do
        start_from { position = { 308, 48.52, -52.5 }, hour = 12 }
        approach "Watering Can"
        open_pause_menu()
        choose "Continue"
        wait_until("back in play", function() return not active "Pause Menu" end, 1)
        wait(gap)
        if grab then
            control(grab, 1)
            frames(3)
            control(grab, 0)
        else
            press "Grab"
        end
        wait_until(("the can lifted by the first press, %.2f s after Continue"):format(gap), function()
            return player().holding
        end, 1.5)
    end
end
