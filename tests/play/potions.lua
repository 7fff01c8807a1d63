-- Every potion and its undoing, the flying lessons, the weather, and what each start of the world brings.

local LAWN = { 308, 48.58, -54 }

-- A picture from in front of the player, or of an animal beside them.
local function portrait(name, metres, subject)
    wait(1.2)
    if subject then face(subject) end
    turn_camera(player().yaw + (subject and 65 or 165))
    zoom_camera(metres)
    wait(0.3)
    shot("potion-" .. name)
end

local function toggles(name, holds, picture)
    step(name)
    expect(not holds(), "no effect yet")
    take_potion(name)
    expect(holds(), "the effect")
    picture()
    take_potion(name)
    expect(not holds(), "the effect undone")
end

local function toggles_on(animal_name, name, holds, metres)
    step(name)
    spray(name, animal_name)
    expect(holds(), "the effect")
    portrait(name:lower():gsub(" ", "-"), metres or 2.6, animal_name)
    spray(name, animal_name)
    expect(not holds(), "the effect undone")
end

local function hours_in(seconds)
    local before = clock().hour
    wait(seconds)
    return clock().hour - before
end

step "the gifts of every start"
start_from { money = 500, position = { 315, 48.6, -81 } }
for _ = 1, 2 do
    for _, gift in ipairs { "Teleport to Cafe Potion", "Monocle", "Fancy Mustache" } do expect_equal(owned(gift), 1, gift) end
    save_and_restart()
end
expect(not active "Update Notice", "no notice in a game of this version")

step "the shop"
for _, name in ipairs(POTIONS) do
    expect(count_in(shop_stock "potion", name .. " Potion") + owned(name .. " Potion") > 0,
        name .. " can be had")
end
open_shop "potion"
shot "potion-shop"
buy "Broomstick Potion"
close_screen()

step "the broom"
walk_to { 313, 48.5, -73 }
take_potion "Broomstick"
get_on "Broomstick"
hold "Jump"
wait_until("the broom climbs", function() return ride().y > 53 end, 8)
release "Jump"
wait_until("it flies over the square", function()
    steer_to { 304, 53, -72 }
    return flat_distance(ride(), { 304, 53, -72 }) < 3
end, 10)
shot "potion-broomstick"
let_go()

-- Space or A confirms in a screen and also flies the broom up; a finger rests on the screen's button a moment too.
local function confirm_held(button)
    if device() == "touch" then
        local screen, box = screen_box "HUD", screen_box(button)
        local x = ((box.left + box.right) / 2 - screen.left) / (screen.right - screen.left)
        local y = ((box.bottom + box.top) / 2 - screen.bottom) / (screen.top - screen.bottom)
        point_at(x, y, true)
        wait(0.5)
        point_at(x, y, false)
    else
        local key = device() == "pad" and "pad:a" or "key:Space"
        control(key, 1)
        wait(0.5)
        control(key, 0)
    end
    frames(4)
end

local function sinks_after(what, close)
    step(what)
    local height = ride().y
    close()
    wait(0.3)
    expect(ride().y < height, ("the broom to sink, held at %.2f m, not climb to %.2f m"):format(height, ride().y))
end

sinks_after("the confirm that leaves the pause menu stays in it", function()
    open_pause_menu()
    confirm_held "Continue"
    expect(not active "Pause Menu", "back in play")
end)
sinks_after("the confirm that drinks from the Bag stays in it", function()
    open_bag "Potions"
    local slot = point_at_item "Broomstick Potion"
    confirm_held(("%s/%d"):format(grid_cursor().grid, slot + 1))
    expect(not active "Inventory Screen", "the Bag closed")
end)
expect(ride() and active "Broomstick", "a ridden broom stays")

step "teleport"
take_potion "Teleport to Cafe"
wait(0.4)
expect(flat_distance(ride(), { 308, 48.58, -49.94 }) < 1, "broom and rider are at the café's door")
shot "potion-teleport"

-- Every step of so long a drop is longer than she is thick: she must still stop on the ground's face, not sink into it.
step "hopping off the broom high over the square, she lands on the paving and stands on it"
hold "Jump"
wait_until("the broom climbs high over the square", function()
    steer_to { 304, 48.5, -71 }
    return ride().y > 54.5 and flat_distance(ride(), { 304, 48.5, -71 }) < 2
end, 10)
release "Jump"
let_go()
press "Mount"
wait_until("she drops", function() return not ride() and not player().grounded end, 2)
local lowest = math.huge
wait_until("she lands", function()
    lowest = math.min(lowest, player().y)
    return not ride() and player().grounded
end, 5)
for _ = 1, 30 do
    frames(1)
    lowest = math.min(lowest, player().y)
end
local stands = player().y
expect_near(stands, 48.5, 0.15, "her feet on the square")
expect(lowest > stands - 0.1, ("her feet sunk no deeper than 0.1 m into the paving, not %.2f m"):format(stands - lowest))
expect(logged "was under the land at" == 0, "she was never taken back from under the land")
take_potion "Broomstick"
expect(not active "Broomstick", "the broom has gone")
walk_to { 308, 48.5, -60 }
take_potion "Teleport to Cafe"
expect(flat_distance(player(), { 308, 48.58, -49.94 }) < 0.5, "the player is at the door")

-- Shrunk to cook in the café, she grows back indoors: the view she walked in with is the one she goes out with, by the
-- potion as by the door, rather than the café's tilt pressed in onto her head by the porch.
step "after cooking in the café, the teleport keeps the view she had outdoors"
start_from { hour = 10, position = LAWN, records = { Food = { unlocked = { true, true, true } } } }
zoom_camera(6)
wait(0.5)
local outdoors = camera()
walk_to(BY_THE_COOKBOOK, 0.1)
cook_and_skip()
wait(1)
take_potion "Teleport to Cafe"
wait(1)
local landed = camera()
expect_near(landed.zoom, outdoors.zoom, 0.1, "the zoom she had outdoors")
expect_near(landed.pitch, outdoors.pitch, 2, "the tilt she had outdoors")
expect(landed.frames_player, "her whole figure in the picture")
shot "potion-teleport-after-cooking"

-- One press uses a potion, whichever way it comes: a confirm drinks the one the cursor shows, as a mouse's click or a
-- finger's tap drinks the one it lands on, and the prompt says Use throughout.
local DOOR = { 308, 48.58, -49.94 }
local function lands_at_the_door(how)
    wait_until(how .. ": the bag closes", function() return not active "Inventory Screen" end, 1)
    wait_until(how .. ": her to land at the door", function() return flat_distance(player(), DOOR) < 1 end, 2)
    wait_until_free()
end

-- However the Potions tab comes to show, by the tab keys, on opening, or first after a restart, the same press does
-- the same on every visit. The mouse, resting where looking round left it over the potion's slot as the Bag opens,
-- changes nothing.
step "on every showing of the Potions tab, one confirm, click or tap drinks the potion"
local slot_at
local function drinks_at_one_press(how, show, press_once)
    walk_to { 308, 48.5, -62 }
    show()
    expect(active "Inventory Screen" and grid_cursor().grid == "Potions Grid", how .. ": the Potions tab")
    slot_at = slot_at or screen_box "Potions Grid/1"
    expect(sees("Use", "Footer") and not sees("Select", "Footer"), how .. ": the prompt says Use")
    shot("bag-use-" .. how:gsub(" ", "-"))
    local drink = press_once or confirm_slot
    drink()
    lands_at_the_door(how)
end
drinks_at_one_press("by the tab keys", function()
    open_bag "Toys"
    open_tab "Potions"
end)
drinks_at_one_press("on opening", open_bag)
save_and_restart()
drinks_at_one_press("first after a restart", open_bag)
if device() == "keyboard" then
    drinks_at_one_press("under a resting mouse", function()
        point_at((slot_at.left + slot_at.right) / 2 / 1280, (slot_at.bottom + slot_at.top) / 2 / 720)
        frames(2)
        open_bag()
    end)
    drinks_at_one_press("at a mouse's click", open_bag, function() click "Potions Grid/1" end)
end
if device() == "touch" then
    step "by touch the Use button drinks at one tap too"
    walk_to { 308, 48.5, -62 }
    open_bag()
    expect(sees("Use", "Footer"), "the button says Use")
    choose "Use"
    lands_at_the_door "by the Use button"
end

-- Right before the door, the chair stands where she lands and in her way in.
step "the teleport lands her beside a chair standing on the doormat, with the way in clear"
local BEFORE_DOOR, INDOORS = { 308, 48.58, -49.6 }, -47.5
start_from { position = LAWN, records = bag_records({ "Flower Chair" }, every_potion()) }
start_decorating()
place_piece("Flower", "Flower Chair", BEFORE_DOOR)
stop_decorating()
local chair = pieces_named("Flower Chair")[1]
expect(flat_distance(chair, BEFORE_DOOR) < 0.3, "the chair stands before the door")
walk_to { 308, 48.5, -60 }
turn_camera(0)
use_item "Teleport to Cafe Potion"
wait_until("her to land at the door", function() return flat_distance(player(), DOOR) < 1.5 end, 2)
expect(flat_distance(player(), chair) > 0.45, "her beside the chair, not in it")
wait_until_free()
move(0, 1)
wait_until("her to walk straight in", function() return player().z > INDOORS end, 4)
let_go()
shot "potion-teleport-beside-chair"

step "the sheep floats, and can be ridden home"
start_from { position = { 300, 48.6, -106 }, records = every_potion() }
spray("Floaty", "Dumpling")
wait_until("the sheep floats", function() return animal("Dumpling").y > player().y + 1.5 end, 5)
spray("Floaty", "Dumpling")
wait(2)
walk_to { 303, 48.5, -103 }
get_on "Dumpling"
take_potion "Teleport to Cafe"
wait(0.5)
expect(distance(ride(), { 308, 49.2, -49.94 }) < 1 and flat_distance(player(), ride()) < 0.5, "sheep and rider are at the door")

start_from { position = LAWN, records = every_potion() }
open_bag "Potions"
shot "potion-bag"
close_screen()
local top = magic().top
toggles("Magic Hair", function() return magic().hair == "magic" end, function() portrait("magic-hair", 2.4) end)
toggles("Power Makeover", function() return magic().hair == "makeover" and magic().power end, function() portrait("makeover", 2.4) end)
toggles("Cat", function() return active "Cat Form" end, function() portrait("cat", 2.8) end)
toggles("Sundae", function() return magic().hat == "Sundae Hat" and magic().top == "Sundae Top" end, function() portrait("sundae", 2.8) end)
expect_equal(magic().top, top, "the top after the sundae")
toggles("Inversion", function() return magic().inverted end, function() portrait("inversion", 4.5) end)
toggles("Outline", function() return magic().outlines end, function() portrait("outline", 4.5) end)

step "dance"
expect_sound("potion_magic", function() take_potion "Dance" end)
wait_until("the player dances", function() return player().state == "RobotDance" end, 1)
strip("potion-dance", 6, 20)
expect_equal(player().state, "RobotDance", "the player, two seconds on,")
wait_until("the dance ends", function() return player().state ~= "RobotDance" end, 12)

step "time"
local usual = hours_in(1)
toggles("Stop Time", function() return hours_in(1) == 0 end, function() shot "potion-stop-time" end)
toggles("Fast Time", function() return hours_in(1) > 5 * usual end, function() shot "potion-fast-time" end)
take_potion "Night"
expect_near(clock().hour, 20, 0.1, "the hour")
portrait("night", 4.5)
take_potion "Day"
expect_near(clock().hour, 8, 0.1, "the hour")
portrait("day", 4.5)

local CAT = "Marmalade"
step "a potion for an animal says what it waits for"
start_from { position = LAWN, records = bag_records { "Dreamer Potion", "Yarn Ball" } }
open_bag "Potions"
if device() == "touch" then
    -- A tap drinks: the panel tells of the potion the Bag opens on, the first in it.
    local opens_on
    for _, stack in ipairs(stacks "Potions Grid") do
        if stack.slot == grid_cursor().slot then opens_on = stack.name end
    end
    expect_equal(opens_on, "Dreamer Potion", "the potion the Bag opens on")
    expect(sees "Never runs out", "the bag says a potion is kept")
else
    point_at_item "Dreamer Potion"
    expect(sees "Never runs out", "the bag says a potion is kept")
    point_at_item "Teleport to Cafe Potion"
    expect(sees "Takes you home to the café's door from anywhere", "the bag says where the given potion takes her")
end
shot "teleport-in-the-bag"
close_screen()
use_item "Yarn Ball"
wait_until_free()
press "Use Toy"
wait_until("the yarn is out", function() return toy().out end, 1)
expect(sees_label(device() == "touch" and "Put Away" or "Put Toy Away"), "the toy's button says how it goes away")
use_item "Dreamer Potion"
wait_for_alert("Put your toy away to use a potion", 2)
expect(not magic().bottle and toy().out, "no bottle while the toy is out")
press "Use Toy"
wait_until("the yarn is away", function() return not toy().out end, 1)
use_item "Dreamer Potion"
wait_for_alert("Walk up to an animal to use the potion on it", 6)
expect(magic().bottle, "the bottle in the hands")
shot "potion-waits-for-an-animal"

start_from { position = LAWN, records = every_potion() }
step "a bottle can be put away"
take_potion "Dreamer"
approach(CAT)
expect(sees_label("Use Potion On " .. CAT), "the prompt names the cat")
-- Both hands hold the bottle: nothing offers to pet the cat, nor does Pet pet it.
local function pet_offered()
    if device() == "touch" then return has_touch_button "Pet" end
    return sees_label("Hold to Pet " .. CAT)
end
expect(not pet_offered(), "no Pet with the bottle in both hands")
shot "bottle-by-the-cat"
if device() ~= "touch" then
    hold "Pet"
    wait(0.8)
    expect(not animal(CAT).petted and magic().bottle, "Pet held pets nothing and keeps the bottle")
    release "Pet"
end
portrait("bottle", 2.4)
press "Store"
expect(not magic().bottle, "the hands are empty")
look_towards(CAT)
wait_until("Pet offered again", pet_offered, 1)

step "with a cat on her head, a bottle says it is for an animal on the ground, and the key puts the bottle away first"
pick_up(CAT)
press "Store"
wait_until("the cat on her head", function() return player().on_head == CAT end, 3)
take_potion "Dreamer"
wait_for_alert("Walk up to an animal on the ground to use the potion on it", 2)
local put_away = device() == "touch" and "Put Away" or "Put Potion Away"
expect(sees_label(put_away) and not sees_label "Take Down", "the key says it puts the bottle away, not the cat down")
turn_camera(player().yaw + 150)
wait(0.3)
shot "bottle-with-a-cat-on-her-head"
press "Store"
expect(not magic().bottle and player().on_head == CAT, "the bottle away and the cat still on her head")
wait_until("Take Down offered", function() return sees_label "Take Down" end, 1)
press "Store"
wait_until("the cat taken down", function() return player().on_head ~= CAT end, 3)
wait_until("the cat in her arms", function() return player().holding == CAT end, 3)
wait(1)
press "Grab"
wait_until("the cat set down", function() return not player().holding end, 3)
wait(1)
step "a bottle taken out with the cat in reach offers the spray, with no word to walk up to an animal"
approach(CAT)
take_potion "Dreamer"
wait_until("the spray offered", function() return sees "Use Potion On" end, 1)
for _ = 1, FRAMES_PER_SECOND do
    expect(not (alert() or ""):find "Walk up", "no word to walk up with the cat offered, but " .. tostring(alert()))
    frames(1)
end
expect_sound("potion_spray", function() press "Grab" end)
wait_until("the bottle is put away", function() return not magic().bottle end, 2)
spray("Dreamer", CAT)
expect(enchantment(CAT).body ~= "dreamer", "the dream undone")
toggles_on(CAT, "Dreamer", function() return enchantment(CAT).body == "dreamer" and #find_all "Dream Stars" == 1 end)
toggles_on(CAT, "Royal Flower", function() return enchantment(CAT).body == "royal" and animal(CAT).hat == "Lily Crown" end)
toggles_on(CAT, "Big Head", function() return enchantment(CAT).head == 2.5 end)
toggles_on(CAT, "Small Head", function() return enchantment(CAT).head == 0.5 end)
step "Animal Size, and a big cat is lifted overhead"
spray("Animal Size", CAT)
expect(animal(CAT).big, "the effect")
portrait("animal-size", 4, CAT)
pick_up(CAT)
expect(player().overhead and player().holding == CAT, "the big cat overhead")
portrait("big-lifted", 4)
-- Grown, it is no heavier to throw: from behind her, as she throws, it flies a few steps ahead, in the picture.
turn_camera(player().yaw)
wait(0.5)
local from = player()
press "Grab"
wait_until("the cat is thrown", function() return not player().holding end, 3)
local farthest, whole = 0, screen_box "HUD"
for frame = 1, 60 do
    frames(2)
    local seen = on_screen(CAT)
    expect(seen and seen.ahead > 0 and seen.x > whole.left and seen.x < whole.right and seen.y > whole.bottom
        and seen.y < whole.top,
        ("the thrown cat in the picture, %d frames on"):format(frame * 2))
    farthest = math.max(farthest, flat_distance(CAT, from))
    if frame == 8 then shot "potion-big-thrown" end
end
expect(farthest > 2 and farthest < 6, ("the cat thrown a few steps, %.1f m"):format(farthest))
wait(1)
spray("Animal Size", CAT)
expect(not animal(CAT).big, "the effect undone")

step "Floaty, on a cat in the arms"
pick_up(CAT)
take_potion "Floaty"
expect(enchantment(CAT).floats and not player().holding and not magic().bottle, "the cat is let go")
walk_to { 308, 48.5, -60 }
portrait("floaty", 4)
expect(animal(CAT).y > player().y + 1.3 and flat_distance(CAT, player()) < 1.5, "the cat floats along overhead")
spray("Floaty", CAT)
wait_until("the cat lands", function() return animal(CAT).y < 48.7 end, 3)
pick_up(CAT)
put_down()

-- Grown in her arms, the cat fills what stood before her; pushed out of it, she went through the fence, up onto the
-- table under its parasol or against the café's wall, and was lost to sight.
step "a cat grown in her arms stands on the yard's grass beside her, wherever she stood"
local YARD = { min = { 295.3, -57.7 }, max = { 320.7, -49.3 } }
for _, case in ipairs {
    { "facing the table", { 312, 48.58, -53 }, { 313.2, 48.6, -52.6 } },
    { "with the table behind", { 302, 48.58, -52.5 }, { 301.8, 48.6, -53.6 } },
    { "facing the fence", { 303, 48.58, -57.2 }, { 303, 48.6, -60 } },
    { "facing the café's hedge", { 304, 48.58, -50.2 }, { 304, 48.6, -45 } },
    { "beside the bench", { 316.7, 48.58, -53.7 }, { 317.5, 48.6, -52.8 } },
} do
    local what, at, towards = case[1], case[2], case[3]
    start_from { position = at, records = bag_records({ "Animal Size Potion" }, {
        ["Animal " .. CAT] = { team = 1, size = 1, hasBeenMet = true, position = { x = at[1], y = at[2], z = at[3] + 0.7 } } }) }
    pick_up(CAT)
    walk_to(at, 0.3)
    face(towards)
    take_potion "Animal Size"
    wait(2)
    local cat = animal(CAT)
    expect(cat.big and not cat.held, what .. ": the cat has grown and is let go")
    expect_near(cat.y, player().y, 0.15, what .. ": the cat's height, standing on the grass")
    expect(cat.x > YARD.min[1] and cat.x < YARD.max[1] and cat.z > YARD.min[2] and cat.z < YARD.max[2],
        ("%s: the cat inside the yard, at %.1f, %.1f"):format(what, cat.x, cat.z))
    expect(flat_distance(cat, player()) < 3, what .. ": the cat beside her")
    expect_equal(ride_offered(), CAT, what .. ": the ride offered")
end
turn_camera(player().yaw + 150)
wait(0.3)
shot "potion-grown-by-the-bench"

-- Sprayed from afar, the cat was never held or petted, and came back small after Continue, offered to be lifted.
-- Sprayed while the view looks at her face, the animal beyond her would stay hidden behind her as it changes.
step "a potion on an animal behind her from the view brings it round beside her, under a puff"
start_from { position = { 318, 48.58, -58 }, records = bag_records({ "Animal Size Potion" }, {
    ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -61 } } }) }
wait(1)
take_potion "Animal Size"
approach "Wisteria"
-- The spray is offered from where the ride is; up to lifting reach, as the cat is hidden behind her once the view turns.
walk_to("Wisteria", 1.6)
turn_camera(player().yaw + 180)
wait(0.5)
expect(not active "Magic Poofer/Puff", "no puff yet")
press "Grab"
wait_until("a puff over the cat", function() return active "Magic Poofer/Puff" end, 2)
shot "potion-puff-over-the-cat"
wait_until("the bottle is put away", function() return not magic().bottle end, 2)
wait(1)
expect(not animal("Wisteria").big, "the cat has shrunk")
local HER_HALF_METRES = 0.3 -- her hair and skirt either side of her middle
local at, yaw = player(), math.rad(camera().yaw)
local her = on_screen(at)
local aside = on_screen { at.x + math.cos(yaw) * HER_HALF_METRES, at.y, at.z - math.sin(yaw) * HER_HALF_METRES }
local cat = on_screen "Wisteria"
expect(cat.ahead > 0 and math.abs(cat.x - her.x) > math.abs(aside.x - her.x),
    ("the small cat in the picture beside her, not behind her (%.0f px from her middle, her half %.0f px)"):format(
        math.abs(cat.x - her.x), math.abs(aside.x - her.x)))
shot "potion-shrunk-beside-her"

step "a cat grown by the potion is still big after Save and Quit and Continue, and offers a ride"
for _, case in ipairs {
    { "sprayed from afar", function(cat) spray("Animal Size", cat) end },
    { "drunk with the cat in her arms", function(cat)
        pick_up(cat)
        take_potion "Animal Size"
    end },
} do
    local what, grow = case[1], case[2]
    start_from { position = { 310, 48.58, -54 }, records = bag_records { "Animal Size Potion" } }
    grow(CAT)
    wait(2)
    expect(animal(CAT).big, what .. ": the cat has grown")
    save_and_restart()
    expect(animal(CAT).big, what .. ": the cat is big after Continue")
    get_on(CAT)
    expect_equal(ride().name, CAT, what .. ": riding the cat after Continue")
    get_off()
end

-- Up on the hedge it sat out of her reach, and the nearest floor to it is the café's upper one, hidden from outside.
step "a big cat thrown onto the café's hedge comes down beside her"
start_from { position = { 304, 48.58, -50.5 }, records = { ["Animal " .. CAT] = { team = 1, size = 2, hasBeenMet = true,
    position = { x = 302.5, y = 48.58, z = -50.5 } } } }
pick_up(CAT)
walk_to({ 304, 48.58, -50.5 }, 0.3)
face { 304, 48.6, -45 }
press "Grab"
wait_until("the cat is thrown", function() return not player().holding end, 3)
wait(3)
local cat = animal(CAT)
expect_near(cat.y, player().y, 0.15, "the cat's height, down on the grass")
expect(flat_distance(cat, player()) < 3 and cat.z < -49.3, ("the cat beside her, at %.1f, %.1f"):format(cat.x, cat.z))
expect_equal(ride_offered(), CAT, "the ride offered")
turn_camera(player().yaw + 150)
wait(0.3)
shot "potion-thrown-at-the-hedge"

-- The sky in the clock shows what falls round her.
local function clock_shows(weather)
    local shows = function()
        return find("Sky Window/Rain Veil").opacity == (weather == "rain" and 1 or 0)
            and find("Sky Window/Snow Veil").opacity == (weather == "snow" and 1 or 0)
    end
    wait_until("the clock to show " .. weather, shows, 3)
end

step "the weather"
start_from { position = { 308, 48.58, -63 }, records = every_potion() }
clock_shows "sun"
toggles("Snow", function() return falling_from "Pet Cloud" == "snow" end, function()
    clock_shows "snow"
    wait(0.5)
    portrait("snow", 4.5)
end)
expect(not hearing "rain_loop", "snow is silent")
clock_shows "sun"
step "rain"
take_potion "Rain"
expect(falling_from "Pet Cloud" == "rain" and falling_from "Village Cloud" == "rain", "both clouds rain")
-- A cloud still growing lets its drops die in the air: the clock shows rain only once one is grown and rains on her.
wait_until("the clock to show rain as the drops reach the ground", function()
    local veil = find("Sky Window/Rain Veil").opacity
    local grown = find("Pet Cloud").scale >= 1 or find("Village Cloud").scale >= 1
    expect(veil == 0 or grown, ("the clock's rain at %.2f under clouds still growing"):format(veil))
    return veil == 1
end, 4)
wait_until("the rain is heard", function() return hearing "rain_loop" end, 1)
local puddle = wait_until("a puddle forms", function()
    for _, each in ipairs(find_all "Puddle") do if each.active then return each end end
end, 12)
portrait("rain", 5)
walk_to(puddle, 0.3)
press "Jump"
wait(0.2)
wait_until("the player lands", function() return player().grounded end, 2)
wait(0.25)
shot "potion-puddle"
wait_until("the puddle is splashed away", function() return not find(puddle).active end, 4)
-- Her own cloud does not come in: it shrinks away at the café's door and is back over her as she steps out again.
walk_to(DOOR, 0.4, 20)
walk_to(BY_THE_COOKBOOK, 0.5, 20)
wait_until("her cloud waits outside", function() return find("Pet Cloud").scale < 0.05 end, 3)
shot "potion-rain-indoors"
walk_to(DOOR, 0.4, 20)
walk_to(LAWN, 0.5, 20)
wait_until("her cloud back over her", function() return find("Pet Cloud").scale >= 1 end, 4)
expect(falling_from "Pet Cloud" == "rain", "still raining")
take_potion "Clear Sky"
wait_until("the small cloud goes", function() return not active "Pet Cloud" end, 2)
portrait("clear-sky", 9)

step "a shower from the clock"
-- Each region's cloud, and places across the ground it rains on. A shower lasts from one roll of the clock to another:
-- it must not drift off her as she walks under it, nor the clock's sky show sun while it rains on her.
local REGIONS = { ["Village Cloud"] = { { 308, 48.5, -66 }, { 296, 48.5, -62 }, { 318, 48.5, -62 } },
    ["Meadow Cloud"] = { { 308, 48.5, -103 }, { 299, 48.5, -103 }, { 314, 48.5, -105 } } }
start_from { position = { 308, 48.58, -63 }, records = every_potion() }
take_potion "Fast Time"
local shower = wait_until("the clock's roll to bring a shower", function()
    for name in pairs(REGIONS) do if falling_from(name) == "rain" then return name end end
end, 900)
take_potion "Fast Time"
for i, place in ipairs(REGIONS[shower]) do
    walk_to(place, 0.6, 30)
    clock_shows "rain"
    expect(flat_distance(find(shower), player()) < 1, "the shower over her at stop " .. i)
    if i == 2 then strip("potion-shower-walk", 4, 12) end
end
shot "potion-shower"
take_potion "Fast Time"
wait_until("the clock's roll to end the shower", function() return falling_from(shower) ~= "rain" end, 900)
clock_shows "sun"
take_potion "Fast Time"
wait(1.5)
shot "potion-after-the-shower"

step "flying lessons"
local BIRD = "Pipit"
start_from { position = { 313, 48.6, -80 }, friends = { Sorrel = 5, Malcolm = 5 }, records = bag_records({ "Dance Potion", "Animal Size Potion" }, {
    ["Animal " .. BIRD] = { team = 0, size = 1, hasBeenMet = true, position = { x = 312, y = 48.6, z = -80 } } }) }
spray("Animal Size", BIRD)
expect(not animal(BIRD).big, "a bird without lessons stays small")
talk_to("Sorrel", "Could I ride a bird?")
walk_to { 312, 48.5, -80 }
pick_up(BIRD)
talk_to "Sorrel"
expect_equal(quest_state("Flying Lessons", 1), "success", "the lesson")
walk_to { 311, 48.5, -80 }
take_potion "Animal Size"
expect(animal(BIRD).big and quest_state("Flying Lessons", 3) == "active", "the bird has grown")
wait(1)
talk_to "Sorrel"
expect(quest_state "Flying Lessons" == "success" and owned "Griffin Potion" == 1, "the quest's reward")
walk_to { 311, 48.5, -80 }
expect_equal(enchantment(BIRD).skin, "skins/bird", "the bird's feathers")
toggles_on(BIRD, "Griffin", function() return enchantment(BIRD).body == "griffin" and enchantment(BIRD).skin == "skins/griffin" end, 4.5)
expect_equal(enchantment(BIRD).skin, "skins/bird", "the feathers once the griffin has gone")
spray("Griffin", BIRD)
-- Clear of Sorrel's stall: beside her, the pad's jump button greets her rather than taking off.
walk_to({ 306, 48.5, -80 }, 0.5, 20)
get_on(BIRD)
expect(flat_distance(player(), "Sorrel") > 4, "taking off clear of Sorrel")
press "Jump"
wait(0.3)
hold "Jump"
wait_until("the griffin flies", function() return ride().y > 52 end, 6)
shot "potion-griffin-flight"
release "Jump"

step "a dance from a conversation leaves the bag shut"
start_from { position = { 297, 48.6, -74 }, friends = { Malcolm = 5 }, records = bag_records { "Dance Potion" } }
talk_to("Malcolm", "Know any dances?", "The Lathe.")
expect(not active "Inventory Screen", "the bag is shut")
expect_equal(player().state, "TwirlDance", "the dance")

step "beside Sorrel, a confirm pressed again at once after the Bag's use is still the Bag's, and greets her only after a rest"
start_from { hour = 19, position = { 315.7, 48.5, -81.6 }, friends = { Sorrel = 5 }, records = bag_records { "Dreamer Potion" } }
walk_to("Sorrel", 0.95, 60)
face "Sorrel"
wait_until("the talk prompt names Sorrel", function() return talk_target() == "Sorrel" end, 3)
use_item "Dreamer Potion"
wait_until("the bag closes on the bottle", function() return not active "Inventory Screen" and magic().bottle end, 1)
wait_until("the talk prompt back", function() return talk_target() == "Sorrel" end, 0.4)
if device() == "touch" then
    -- The Bag took only the tap on its slot: the talk bubble, another button, is hers at once.
    press "UISubmit"
    wait_until("the talk begins at once", talking, 3)
else
    press "UISubmit"
    wait(0.5)
    expect(not talking(), "no talk from the press run on from the Bag")
    shot "potion-bag-closed-beside-sorrel"
    wait(1.5)
    press "UISubmit"
    wait_until("the talk begins after a rest", talking, 3)
end
press "UICancel"
wait_until("the talk ends", function() return not talking() end, 2)
press "Store"
wait_until("the bottle put away", function() return not magic().bottle end, 2)

-- Her little winter keeps to her size: in the kitchen its flakes and its cloud are as small beside her as they are
-- out of doors, and near the lens no flake is drawn as a blot, at either size.
local FLAKE_SCREEN_SHARE = 0.06
local FLAKE_METRES = 0.1 -- at her full size

local function expect_flakes_to_her_size(where)
    local widest, highest, seen = 0, 0, 0
    for _ = 1, FRAMES_PER_SECOND * 2 do
        local flakes = flakes "Pet Cloud"
        widest = math.max(widest, flakes.widest_share)
        highest = math.max(highest, flakes.widest_metres)
        seen = math.max(seen, flakes.seen)
        frames(1)
    end
    expect(seen > 5, ("snow falling round her %s, %d flakes seen"):format(where, seen))
    expect(widest < FLAKE_SCREEN_SHARE, ("no flake a blot %s: one is %.2f of the picture"):format(where, widest))
    expect(highest < FLAKE_METRES, ("flakes at her size %s: one is %.2f m at her full size"):format(where, highest))
    local above = flakes("Pet Cloud").above_her
    expect(above > 3 and above < 4.6, ("the cloud over her %s, %.1f m at her full size"):format(where, above))
end

step "snow at her size, out of doors and cooking"
local cooked_with_potions = every_potion()
cooked_with_potions.Food = { unlocked = { true, true, true }, made = { true, true, true } }
start_from { hour = 10, position = { 308, 48.58, -63 }, records = cooked_with_potions }
take_potion "Snow"
wait(3)
expect_flakes_to_her_size "out of doors"
zoom_camera(1.5)
expect_flakes_to_her_size "with the view drawn in"
shot "potion-snow-near-the-lens"
start_from { hour = 10, position = BY_THE_COOKBOOK, records = cooked_with_potions }
take_potion "Snow"
wait(2)
expect_flakes_to_her_size "in the café"
shot "potion-snow-in-the-cafe"
use "Practice Start"
wait_for_text "Egg 0/2"
wait(3)
expect(player().tiny and falling_from "Pet Cloud" == "snow", "snow while she practises")
expect_flakes_to_her_size "cooking"
shot "potion-snow-cooking"
move(0.6, 1)
strip("potion-snow-cooking-walk", 6, 8)
let_go()
press "Pause"
wait(0.3)
choose "Stop cooking"
wait_until("the player grows back", function() return not player().tiny end, 4)
wait(2)
expect_flakes_to_her_size "grown back"
take_potion "Snow"
expect(falling_from "Pet Cloud" == "none", "another sip sends the snow home")

step "an old game gets the update notice"
start_from { records = { ["Store potion"] = { items = {}, version = 150 } } }
wait_until("the notice shows", function() return active "Update Notice" end, 2)
expect(not can_choose "Update Close", "no button before it can have been read")
wait(3.2)
expect_texts_fit()
shot "update-notice"
choose "Update Close"
expect(not active "Update Notice" and time_scale() == 1, "play goes on")
