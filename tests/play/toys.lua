-- Fetch, tug of war and chase, and a turn with every other toy.

local CAT = "Marmalade"
local YARD = { 306.5, 48.55, -54 }
local TOYS = { "Yarn Ball", "Squeaky Bone", "Feather Wand", "Laser Pointer", "Remote Control Mouse", "Wind-up Pangolin",
    "Runaway Broom", "Kitty Balloon", "Parade Bell", "Bouncy Ball", "Catnip Sprig" }

-- Stands in the café's yard, facing along it, with the toy equipped.
local function equip(name)
    step(name)
    use_item(name)
    wait_until_free()
    walk_to(YARD)
    face { 320, 48.5, -55 }
    turn_camera(8)
    expect(not toy().out, "a new toy starts put away")
end

local function take_toy_out()
    press "Use Toy"
    wait(0.3)
    expect(toy().out, "the toy is out")
end

local function expect_put_away()
    wait_until_free()
    expect(not toy().out, "the toy is put away")
    expect(not playing(CAT), "the cat goes back to its own business")
end

local function put_away()
    press "Use Toy"
    expect_put_away()
end

-- The presses, taps, clicks and pushes of a stick that `doing` makes.
function inputs_made(doing)
    local made, plain = 0, { press = press, hold = hold, click = click, choose = choose, move = move }
    local function counted(name) return function(...) made = made + 1 return plain[name](...) end end
    press, hold, click, choose = counted "press", counted "hold", counted "click", counted "choose"
    move = function(x, y)
        if x ~= 0 or y ~= 0 then made = made + 1 end
        return plain.move(x, y)
    end
    local ok, fault = pcall(doing)
    press, hold, click, choose, move = plain.press, plain.hold, plain.click, plain.choose, plain.move
    if not ok then error(fault, 0) end
    return made
end

local function expect_chased(reach)
    wait_until("the cat gets to the toy", function()
        return playing(CAT) and flat_distance(CAT, toy().target) < (reach or 0.9)
    end, 10)
end

step "buy a toy"
start_from { money = 25, hour = 13, position = { 312, 48.6, -68 } }
if device() == "touch" then
    expect(not has_touch_button "Use Toy", "no Toy button before there is a toy")
else
    press "Use Toy"
    wait_for_alert "Oliver sells them at his toy stall"
end
open_shop "oliver"
shot "toy-shop"
buy "Yarn Ball"
wait_until("the yarn is in the bag", function() return owned "Yarn Ball" == 1 end, 3)
close_screen()
wait_until_free()

step "the first toy bought is ready to play with, without a visit to the Bag"
expect(toy() and not toy().out, "the yarn chosen, put away")
if device() == "touch" then expect(has_touch_button "Use Toy", "a Toy button for the yarn") end
shot "toy-bought"

step "a toy's prompt stands clear of a talk"
-- From standing to the toy in hand: the toy key.
local FROM_STANDING_TO_TOY_IN_HAND = 1
local made = 0
walk_to("Oliver", 0.95)
-- The word to throw stands by the toy in her hand, not off in the air over whoever she stands by.
local function expect_throw_by_the_toy()
    local word, at, screen = screen_box(GRAB_PROMPT), on_screen(toy()), screen_box "HUD"
    local near = (screen.top - screen.bottom) / 6
    local across = math.max(0, word.left - at.x, at.x - word.right)
    local up = math.max(0, word.bottom - at.y, at.y - word.top)
    expect(across < near and up < near, ("Throw by the toy, not %.0f by %.0f pixels off"):format(across, up))
end

face "Oliver"
made = made + inputs_made(take_toy_out)
expect(made <= FROM_STANDING_TO_TOY_IN_HAND,
    ("the toy in hand in %d inputs or fewer, but %d"):format(FROM_STANDING_TO_TOY_IN_HAND, made))
wait_until("Oliver can be talked to", function() return talk_target() == "Oliver" end, 2)
wait(0.2)
expect(active "Context Prompts/Grab Prompt" and active "Context Prompts/UISubmit Prompt", "both prompts show")
expect(not overlap("Context Prompts/Grab Prompt", "Context Prompts/UISubmit Prompt"), "the two prompts apart")
expect_throw_by_the_toy()
shot "toy-by-oliver"
press "Use Toy"
wait_until_free()

start_from { position = YARD, records = bag_records(TOYS) }
zoom_camera(3.2)

equip "Yarn Ball"
take_toy_out()
expect_equal(toy().label, "Throw", "the prompt")
expect_throw_by_the_toy()
shot "toy-yarn"
local throw = function() press "Grab" end
if device() == "touch" then
    -- The button under her thumb says what it does to the ball, as the word by the ball does.
    local says = {}
    for _, button in ipairs(touch_buttons()) do says[button.text] = true end
    expect(says.Throw and not says.Use, "the grab button says Throw, not Use")
    throw = function() tap_button "Throw" end
end
expect_sound("throw", throw, 1)
wait_until("the ball flies", function() return flat_distance(toy(), player()) > 2.5 end, 2)
wait_until("the cat has it", function() return toy().in_mouth_of == CAT end, 10)
wait_until("the cat brings it back", function() return flat_distance(CAT, player()) < 1.3 end, 10)
wait(0.7)
face(CAT)
wait_for_text("Take Toy", 2)
shot "toy-fetch"

step "tug of war"
press "Grab"
wait(1)
expect(toy().tug and player().paused, "a tug of war holds the player")
expect_equal(toy().label, "Take It Back", "the prompt in a tug")
if device() ~= "touch" then expect(sees_label "Tug", "the way to tug is shown") end
local stood, ends = player(), {}
for i, side in ipairs { -1, 1 } do
    move(side, 0)
    wait(0.6)
    ends[i] = animal(CAT)
    expect(distance(toy(), CAT .. "/Mouth") < 0.2, "the cat hangs on")
end
shot "toy-tug"
let_go()
expect(distance(ends[1], ends[2]) > 0.08, "the cat is dragged from side to side")
expect(distance(player(), stood) < 0.02, "the player stays put")
press "Grab"
wait_until_free()
expect(not toy().tug and not toy().in_mouth_of and distance(toy(), "Player/HandR") < 0.2, "the ball is back in the hand")
put_away()

-- Thrown, the ball flies the way she faces, whichever way she has turned, and not off to one side of it; the view,
-- looking at her from the side, comes round after it and keeps it in the picture as it flies and lands.
step "the yarn ball flies the way she faces, and is kept in view"
local ON_HEADING = 15 -- degrees either side of her heading; it leaves from the hand at her side
local FLIGHT_AND_LANDING = 2 -- seconds from the throw
for _, throw in ipairs { { heading = 0, view = 90 }, { heading = 120, view = 30 }, { heading = 240, view = -100 } } do
    local here = player()
    face { here.x + math.sin(math.rad(throw.heading)), here.y, here.z + math.cos(math.rad(throw.heading)) }
    turn_camera(throw.heading + throw.view)
    take_toy_out()
    here = player()
    press "Grab"
    local ball_off, thrown_at = nil, now()
    expect_kept_in_picture(("thrown facing %d degrees, seen from %+d, the ball"):format(throw.heading, throw.view),
        function()
            if not ball_off and flat_distance(toy(), here) > 1.2 then ball_off = position(toy()) end
            return toy().path
        end, FLIGHT_AND_LANDING, throw.heading == 0 and "toy-throw" or nil)
    expect(ball_off, "the ball is off")
    local off = math.abs((math.deg(math.atan(ball_off.x - here.x, ball_off.z - here.z)) - here.yaw + 540) % 360 - 180)
    expect(off < ON_HEADING, ("thrown facing %d degrees, the ball flies %.0f degrees off it"):format(throw.heading, off))
    put_away()
end

equip "Squeaky Bone"
take_toy_out()
expect_sound("toy_squeak", function() press "Grab" end, 12)
for _ = 1, 4 do
    wait(1)
    expect(toy().in_mouth_of and flat_distance(toy(), player()) < 12, "it is kept, but not far away")
end
put_away()

for _, name in ipairs { "Feather Wand", "Laser Pointer" } do
    equip(name)
    hold "Use Toy"
    wait(1)
    expect(toy().out and player().paused, "aiming holds the player")
    expect_chased()
    local before = toy().target
    move(-1, 0)
    wait(0.5)
    move(0, 0)
    wait(0.6)
    expect(flat_distance(toy().target, before) > 0.3, "the stick moves what is chased")
    expect_chased()
    wait(0.5)
    shot("toy-" .. name:match("%a+"):lower())
    release "Use Toy"
    expect_put_away()
end

equip "Catnip Sprig"
walk_to(CAT, 1)
hold "Use Toy"
wait(1.5)
expect(playing(CAT) and animal(CAT).speed < 0.05, "the cat stands spellbound")
release "Use Toy"
expect_put_away()

equip "Remote Control Mouse"
take_toy_out()
stood = player()
wait_until("the mouse drives off", function()
    steer_to { 314, 48.5, -55 }
    return flat_distance(toy(), stood) > 4
end, 5)
shot "toy-mouse"
let_go()
expect_chased()
expect(distance(player(), stood) < 0.02 and flat_distance(camera(), toy()) < 5, "the camera goes with the mouse")
put_away()

equip "Wind-up Pangolin"
take_toy_out()
wait(3)
expect(flat_distance(toy(), player()) > 2.5 and not active "pangolin_ball", "it walks off")
expect_chased(1.5)
shot "toy-pangolin"
expect_sound("toy_boing", nil, 3)
expect(active "pangolin_ball", "it has rolled up")
put_away()

equip "Runaway Broom"
take_toy_out()
local start = toy()
wait_until("the broom flies off", function() return flat_distance(toy(), start) > 1.5 end, 5)
expect_chased(1.5)
shot "toy-broom"
put_away()

equip "Kitty Balloon"
local function air_time()
    local began = now()
    press "Jump"
    wait(0.2)
    wait_until("the player lands", function() return player().grounded end, 10)
    wait(0.3)
    return now() - began
end
local plain = air_time()
take_toy_out()
wait(1)
expect(find("Balloon").y > player().y + 1.3, "the balloon floats")
shot "toy-balloon"
expect(air_time() > plain + 0.1, "the player floats too")
hold "Jump"
for _ = 1, 6 do
    wait(0.15)
    expect(find("Balloon").y > player().y + 1.3, "the balloon leads her up, clear of her head")
end
release "Jump"
wait_until("the player lands", function() return player().grounded end, 15)
put_away()

equip "Bouncy Ball"
take_toy_out()
wait(1)
expect(player().overhead, "the ball is lifted")
expect_sound("toy_bounce", function() press "Grab" end, 3)
expect_chased(1.2)
put_away()

equip "Parade Bell"
take_toy_out()
walk_to(CAT, 2)
wait(1.2)
walk_to("Biscuit", 2)
wait(2)
expect(playing(CAT) and playing "Biscuit" and flat_distance(CAT, player()) < 3, "everyone passed falls in")
shot "toy-parade"
put_away()
expect(not playing "Biscuit", "the parade ends")
