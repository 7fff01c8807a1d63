-- The latte: its card from the shop, coffee and milk into the cup, art poured freely, and the picture on the dish.

start_from { position = { 297, 48.6, -72 }, money = 300 }

step "buying the card"
open_shop "general"
buy "Latte Recipe"
press "UICancel"
wait_until_free()
expect(book_entry("Latte").unlocked, "the latte is in the book")

step "coffee and milk"
walk_to({ 308, 48.58, -50 }, 0.4, 90)
walk_to(BY_THE_COOKBOOK)
open_cookbook()
if device() == "touch" then
    choose "Fancy Tab"
    choose "Latte"
else
    for _ = 1, 3 do
        if active "Fancy Page" then break end
        press "UITabRight"
        wait(0.1)
    end
end
wait(0.3)
expect(sees("Latte", "Details"), "the latte's page is open")
shot "cookbook"
start_recipe "Latte Pour"
local by_the_mug = player()
lift_from_beside "Coffee Jar"
expect_card_steady_walking({ { 1, 0, 1.2 }, { 0, -1, 0.5 }, { -1, 0, 1.5 }, { 0, 1, 0.6 } }, "card_while_walking")
walk_to(by_the_mug, 0.03)
pour("Coffee Jar", "Recipe/Mug", "coffee")
-- Poured on the counter beside the cup, the milk is told as spilt.
spill_walking_off("Milk Jar", "Recipe/Mug", "milk_spilled")
pour("Milk Jar", "Recipe/Mug")
wait_for_step "Latte Art"

step "pouring the art"
-- Turning the view leaves the pointer wherever it was; at the screen's edge it must not take the jug off the cup.
if device() == "keyboard" then point_at(0.995, 0.5, false) end
use "Latte Art"
wait_until("the jug is out", function() return active "Latte Station/Decorator" end, 2)
wait(0.3)
shot "latte_start"
-- Pouring and stirring lie on the two ends of one control on a pad: each row shows its tool's picture beside it too.
if device() ~= "touch" then
    for _, row in ipairs { "Grab Prompt", "Store Prompt" } do
        expect(active("Latte Controls/" .. row .. "/Hint/Tool Picture"), "a picture of the tool on the row of " .. row)
    end
    expect(not overlap("Latte Controls/Grab Prompt/Hint/Tool Picture", "Latte Controls/Store Prompt/Hint/Tool Picture"),
        "the two rows apart")
end
local function aimed_at_middle(what)
    local box, screen = screen_box "Latte Station/Decorator/Aim", screen_box "Latte Station/Decorator"
    local x = ((box.left + box.right) / 2 - screen.left) / (screen.right - screen.left)
    local y = ((box.bottom + box.top) / 2 - screen.bottom) / (screen.top - screen.bottom)
    expect(math.abs(x - 0.5) < 0.05 and math.abs(y - 0.5) < 0.05, ("%s (it is at %.2f, %.2f)"):format(what, x, y))
end
aimed_at_middle "the jug over the cup to begin with"
if device() == "touch" then
    expect(sees("Touch the cup to pour", "Latte Controls"), "a finger is told where it pours")
else
    expect(sees("Aim the pour", "Latte Controls"), "the prompts say what aims the jug")
end
if device() == "keyboard" then
    local before = sounds_started "pour_loop"
    hold "Grab"
    wait(0.5)
    release "Grab"
    expect(sounds_started "pour_loop" > before, "the first pour, with the mouse left alone, pours into the cup")
    aimed_at_middle "the jug still over the cup until the mouse moves"
    press "Mount"
    wait(0.2)
end
expect(camera().zoom < 0.8, "the camera close over the cup")
-- The colour buttons say that they switch what pours, and the way out says what it does, its key being the menu's
-- everywhere else.
for _, label in ipairs { "Switch to milk", "Switch to chocolate", "Finish the art" } do
    expect(sees_label(label, "Latte Controls"), "the prompt " .. label)
end
if device() == "touch" then
    expect(not has_touch_button "Grab", "only the art's own buttons")
    expect(sees("Touch the cup to pour", "Latte Controls"), "a finger is told that it pours")
end

local DECORATOR = "Latte Station/Decorator"

-- Where the jug pours, in pixels.
local function aim()
    local box = screen_box(DECORATOR .. "/Aim")
    return { (box.left + box.right) / 2, (box.bottom + box.top) / 2 }
end

-- Pours ("pour") or stirs ("stir") along points, shares of the screen, with the cup tilted by `tilt`. The mouse or a
-- finger leads the jug; a pad steers it by stick, with the D-pad pouring up and stirring down.
local function pour_along(points, tool, tilt, picture)
    local pad, touch = device() == "pad", device() == "touch"
    if pad then steer_cursor(points[1], aim, DECORATOR) end
    if tool == "stir" and not pad then hold "Store" end
    if tool == "pour" and device() == "keyboard" then point_at(points[1][1], points[1][2], false) hold "Grab" end
    if pad then axis("Zoom", tool == "pour" and 1 or -1) end
    if tilt and device() == "keyboard" then move(tilt[1], tilt[2]) end
    if tilt and pad then axis("Camera Horizontal", tilt[1]) axis("Camera Vertical", tilt[2]) end
    for index, share in ipairs(points) do
        if pad then steer_cursor(share, aim, DECORATOR) else point_at(share[1], share[2], touch) end
        frames(2)
        if picture and index == 10 then strip(picture, 6, 3) end
    end
    if pad then axis("Zoom", 0) axis("Camera Horizontal", 0) axis("Camera Vertical", 0) else point_at(points[#points][1], points[#points][2], false) end
    if tool == "pour" and device() == "keyboard" then release "Grab" end
    if tool == "stir" and not pad then release "Store" end
    let_go()
    frames(2)
end

local function still(share, count)
    local points = {}
    for i = 1, count do points[i] = { share[1] + (i % 2) * 0.002, share[2] } end
    return points
end

local function line(from, to, count)
    local points = {}
    for i = 0, count do points[#points + 1] = { from[1] + (to[1] - from[1]) * i / count, from[2] + (to[2] - from[2]) * i / count } end
    return points
end

local pours, stirs = sounds_started "pour_loop", sounds_started "mix_loop"
-- A heart: two pools of milk, drawn down to a point, with the cup held level.
pour_along(still({ 0.475, 0.5 }, 20), "pour")
pour_along(still({ 0.525, 0.5 }, 20), "pour")
pour_along(line({ 0.458, 0.5 }, { 0.5, 0.4 }, 12), "pour", nil, "latte_pour")
pour_along(line({ 0.542, 0.5 }, { 0.5, 0.4 }, 12), "pour")
shot "latte_heart"
-- A pad without paddles sets the stream with its triggers, by the gauge's two ends.
if device() == "pad" then
    local function gauge()
        local track, fill = screen_box "Latte Tools/Tools/Nozzle", screen_box "Latte Tools/Tools/Nozzle/Fill"
        return (fill.right - fill.left) / (track.right - track.left)
    end
    local wide = gauge()
    control("pad:lefttrigger", 1)
    frames(4)
    control("pad:lefttrigger", 0)
    frames(2)
    expect(gauge() < wide - 0.2, "the left trigger makes the stream finer")
    control("pad:righttrigger", 1)
    frames(3)
    control("pad:righttrigger", 0)
    frames(2)
    expect(gauge() > wide - 0.2, "and the right one wider again")
end
-- Chocolate dots round it, feathered by a stir.
press "UIOption2"
wait(0.2)
expect(active "Latte Tools/Tools/Flow/Chocolate", "the chocolate is chosen")
local ring = {}
for i = 0, 7 do
    local angle = i * math.pi / 4
    ring[#ring + 1] = { 0.5 + 0.09 * math.cos(angle), 0.47 + 0.14 * math.sin(angle) }
    pour_along(still(ring[#ring], 6), "pour")
end
pour_along(line({ 0.59, 0.47 }, { 0.5, 0.61 }, 10), "stir")
-- Milk again, with the cup tipped so that the foam runs right.
press "UIOption"
wait(0.2)
expect(sounds_started "pour_loop" > pours and sounds_started "mix_loop" > stirs, "the milk pours and stirs aloud")
pour_along(still({ 0.5, 0.36 }, 8), "pour", { 1, 0 })
shot "latte_art"

step "done"
press "Pause"
wait_until("the paper says all is done", function() return sees("All done!", "Instructions") end, 1)
wait_for_results()
shot "latte_results"
expect(read_file "latte_icing0.png", "the art to be kept with the saved game")
close_results()
expect_back_to_normal()

step "the latte in the display case"
open_cookbook()
put_on_display({ { 1, 0 } }, "Case Slot 2")
press "UICancel"
wait_until_free()
local shown = false
for _, thing in ipairs(children "Display Case") do shown = shown or thing.name == "latte" end
expect(shown, "a latte in the case")
walk_to { 310, 48.55, -43.6 }
look_towards "Sales Counter"
turn_camera(110)
zoom_camera(2)
wait(0.5)
shot "latte_case"

step "Oliver buys the latte"
local GOLD = 0
local lattes = { unlocked = { true, false, false, true }, made = { true, false, false, true }, displayCase = { 3 },
    freshStock = { 0, 0, 0, 1 }, highScore = { 0, 0, 0, 9 }, bestTime = { 0, 0, 0, 20 }, bestGrade = { GOLD, GOLD, GOLD, GOLD },
    currentGrade = { GOLD, GOLD, GOLD, GOLD } }
start_from { hour = 10, position = { 308.2, 48.6, -43.6 }, friends = { Oliver = 5 }, records = { Food = lattes } }
face "Counter"
wait_until("Oliver is at the counter", function() return flat_distance("Oliver", "Counter") < 0.3 end, 70)
wait(0.6)
print("takings", money())
expect(money() > 0 and sees("No fresh Latte left", "Sale Notices"), "the latte is sold, and none fresh are left")
shot "latte_sold"
