-- Saved on a bench or closed in bed, the game goes on with her standing beside the seat or the bed, free to walk.

local FLOOR, UPPER = 48.55, 51.85
local BY_THE_BENCH, OFF_ACROSS_THE_YARD = { 316.5, FLOOR, -52 }, { 314, FLOOR, -55 }
local BESIDE_THE_BED, ACROSS_THE_ROOM = { 303.9, UPPER, -44.5 }, { 306.5, UPPER, -44.5 }

-- Continued: where she got up from, standing and free, and off she walks.
local function walks_off_from(stood, seat, away, name)
    expect(not player().sitting and not player().paused, "standing and free")
    expect(flat_distance(player(), stood) < 0.3, "beside " .. seat .. " where she stood")
    expect(player().y < stood.y + 0.2, "on the floor, not up on " .. seat)
    shot(name)
    walk_to(away, 0.4, 15)
    expect(flat_distance(player(), away) < 0.5, "walked off")
end

start_from { hour = 10, position = BY_THE_BENCH }

step "sat on a bench, saved and quit"
approach "Bench 1/Seat"
local stood = player()
press "Grab"
-- Offered the seat from beside or behind it, she walks round to its front first, and sits down from there.
wait_until("sitting", function()
    if player().sitting then return true end
    stood = player()
end, 6)
wait(1)
expect(flat_distance(player(), stood) > 0.3, "on the seat")
shot "1-on-the-bench"

step "the button that closes the pause menu does not also get her up"
open_pause_menu()
-- Space confirms as well as jumping; on a pad A does both.
if device() == "keyboard" then
    control("key:Space", 1) frames(2) control("key:Space", 0)
else
    choose "Continue"
end
wait(0.5)
expect(not active "Pause Menu" and player().sitting, "the menu closed, and her still on the bench")
save_and_quit()

step "continued beside the bench"
restart()
continue_game()
walks_off_from(stood, "the bench", OFF_ACROSS_THE_YARD, "2-beside-the-bench")

step "a press held as she gets up in the morning does not put her back to bed"
start_from { hour = 22, position = BESIDE_THE_BED }
approach "Basic Bed/Sleeper"
local prompt = screen_box "Context Prompts/Grab Prompt"
local night = clock().day
press "Grab"
wait_until("the morning", function() return clock().day == night + 1 end, 6)
wait(2)
-- Lying in bed the jump button gets her up, and the screen says only that: one button, one meaning.
wait_until("the way up offered", function() return sees_label "Stand up" end, 3)
expect(not sees_label "Jump", "no Jump named beside Stand up while she lies in bed")
shot "2-waking-in-bed"
local morning = clock().day
press "Jump"
wait(0.2)
-- On touch the finger lands where the bed's prompt is about to show.
local function press_across_waking(down)
    if device() ~= "touch" then return (down and hold or release)("Grab") end
    local screen = screen_box "HUD"
    local x, y = (prompt.left + prompt.right) / 2, (prompt.bottom + prompt.top) / 2
    point_at((x - screen.left) / (screen.right - screen.left), (y - screen.bottom) / (screen.top - screen.bottom), down)
end
press_across_waking(true)
wait_until_free()
wait(0.5)
press_across_waking(false)
wait(3)
expect(not player().sitting and clock().day == morning, "up, and still the same morning")
shot "3-up-in-the-morning"

step "in bed when the window closes"
start_from { hour = 22, position = BESIDE_THE_BED }
approach "Basic Bed/Sleeper"
stood = player()
press "Grab"
wait_until("lying down", function() return player().sitting and player().paused end, 3)
wait(1.5)
shot "4-in-bed"
close_window()
expect(wants_to_quit(), "the game to end")

step "continued beside the bed"
restart()
continue_game()
walks_off_from(stood, "the bed", ACROSS_THE_ROOM, "5-beside-the-bed")
shot "6-across-the-room"

step "just after dawn the bed offers the same sleep as at night, and turned from it, how to sleep"
start_from { hour = 6.25, position = BESIDE_THE_BED }
approach "Basic Bed/Sleeper"
expect(sees_label "Save & Sleep" and not sees_label "Save & Sleep till Tomorrow", "the bed's own offer, as at night")
shot "7-the-morning-offer"
local today = clock().day
local by_the_bed = player()
face { by_the_bed.x, UPPER, by_the_bed.z - 2 }  -- her back to the bed
wait(0.5)
expect(not sees_label "Save & Sleep", "no offer with her back to the bed")
press "Grab"
wait_for_alert "Turn to face the bed to sleep"
local past = texts_past_edges "Alert Line"
expect(#past == 0, "the alert's words on its face, not past its rounded ends: " .. table.concat(past, " | "))
shot "8-turned-from-the-bed"
expect(not player().sitting and clock().day == today, "still up, on the same day")

-- With a toy out the bed is not offered, as the toy has the use button: a press says what stands in the way, not that
-- she should turn to the bed she faces.
step "with a toy out at the bed, she is told to put it away to sleep"
start_from { hour = 22, position = BESIDE_THE_BED, records = bag_records { "Yarn Ball" } }
approach "Basic Bed/Sleeper"
press "Use Toy"
wait(0.3)
expect(toy().out, "the toy is out")
expect(not sees_label "Save & Sleep", "no offer of the bed over the toy")
press "Grab" -- thrown, the yarn is out of her hand but the toy still out: no Throw, and still no bed
wait(2)
expect(toy().out and not sees_label "Save & Sleep", "the toy out, thrown, and no offer of the bed")
shot "8a-thrown"
press "Grab"
wait_for_alert "Put your toy away to sleep"
shot "8b-toy-at-the-bed"
press "Use Toy"
wait(0.5)
expect(not toy().out and sees_label "Save & Sleep", "put away, the bed is offered")

-- Lying on her back, her head rests raised on the pillow: what she wears on it, such as cat ears, stands up clear of
-- the pillow, seen from the bed's foot, rather than sinking out of sight behind her head.
step "her cat ears show as she lies in bed"
start_from { hour = 22, position = BESIDE_THE_BED, records = bag_records { "Cat Ears" } }
press "CharacterCreator"
wait(0.5)
open_outfit()
wear("Head", "Cat Ears")
leave_creator()
wait_until_free()
approach "Basic Bed/Sleeper"
turn_camera(find("Basic Bed").yaw + 180) -- from the bed's foot, looking up it at her face
press "Grab"
wait_until("lying down", function() return player().sitting and player().paused end, 3)
wait(1.5)
local PILLOW_TOP = 0.075 -- metres above where she lies
local ears = drawn_bounds(on_her "Cat Ears")
local clear = (ears.min.y - find("Basic Bed/Sleeper").y - PILLOW_TOP) / (ears.max.y - ears.min.y)
expect(clear > 1 / 3, ("her ears standing clear of the pillow, %.0f%% of their height above it"):format(clear * 100))
shot "ears-in-bed"

step "a cat on her head is set down beside the bed before she lies down, and is there in the morning"
local CAT = "Domino"
local cat_by_the_bed = { team = 1, size = 1, hasBeenMet = true, position = { x = 304.6, y = UPPER, z = -44.8 } }
start_from { hour = 22, position = BESIDE_THE_BED, records = { ["Animal " .. CAT] = cat_by_the_bed } }
pick_up(CAT)
press "Store"
wait_until("the cat on her head", function() return player().on_head == CAT end, 3)
approach "Basic Bed/Sleeper"
local bedtime = clock().day
press "Grab"
wait_until("lying down", function() return player().sitting and player().paused end, 3)
expect(not player().on_head and not player().holding, "the cat neither on her head nor in her arms in bed")
local function on_the_floor_by_the_bed()
    local cat = animal(CAT)
    return math.abs(cat.y - UPPER) < 0.1 and flat_distance(cat, "Basic Bed/Sleeper") < 1.6
end
expect(on_the_floor_by_the_bed(), "the cat on the floor beside the bed")

step "falling asleep, the screen fades to dark, the day turns in the dark, and it fades up on the morning"
strip("9-falling-asleep", 8, 8)
local dark_at_dawn
local seen = {}
-- The alert that the game saved and the new day's banner come together, and must both be read: one after the other,
-- never one over or under the other.
local function watch_the_notices()
    local saved, banner = active "Alert Line/Alert" and reads(alert() or "", "Game Saved!"), active "New Day Banner"
    expect(not (active "Alert Line/Alert" and banner), "one notice at a time, not the new day's banner with another")
    if saved then seen.saved = true end
    if banner then
        expect(seen.saved, "the saved game's note before the new day's banner")
        seen.banner = true
    end
end
wait_until("the morning", function()
    -- Nothing gets her up, nor shows how to, until it is light again: on touch there is no button to press.
    if device() ~= "touch" then press "Jump" end
    expect(not sees_label "Jump", "no Jump named while she sleeps")
    expect(player().sitting and not sees_label "Stand up", "still asleep in the dark")
    watch_the_notices()
    if clock().day == bedtime + 1 then
        dark_at_dawn = find("Sleep Fade/Veil").opacity
        return true
    end
end, 3)
expect(dark_at_dawn > 0.95, ("the screen dark as the day turns, not %.2f"):format(dark_at_dawn))
strip("10-waking", 8, 10)
wait_until("light again", function()
    watch_the_notices()
    return not active "Sleep Fade/Veil"
end, 2)
wait_until("the new day's banner in its turn", function()
    watch_the_notices()
    return seen.banner
end, 3)
wait_until("offered to get up once it is light", function() return sees_label "Stand up" end, 0.5)
expect(on_the_floor_by_the_bed() and animal(CAT).pose == "Sleep", "the cat asleep where she set it down")
shot "11-morning-with-the-cat"
press "Jump"
wait_until_free()
expect(on_the_floor_by_the_bed(), "the cat by the bed as she gets up")

-- With the cat put down by the bed, the bed's side offered only the cat, and in the morning a press meant for the cat
-- could sleep the day away: the nearer one, or the one she faces, is offered, and the button does what it names.
step "beside the cat, the bed is offered from its side and its foot, and turned to the cat, the cat"
local cat_at_the_head = { team = 1, size = 1, hasBeenMet = true, position = { x = 303.0, y = UPPER, z = -44.6 } }
start_from { hour = 9, position = BESIDE_THE_BED, records = { ["Animal " .. CAT] = cat_at_the_head } }
local BED_MIDDLE = { 303.4, UPPER, -43.4 }
for _, stand in ipairs { { name = "side", at = { 303.5, UPPER, -44.4 } }, { name = "foot", at = { 304.7, UPPER, -43.4 } } } do
    walk_to(stand.at, 0.3, 10)
    face(BED_MIDDLE)
    wait(0.5)
    expect(player().target == "Sleeper" and sees_label "Save & Sleep",
        "facing the bed from its " .. stand.name .. ", the bed offered, not the cat")
    shot("14-bed-from-its-" .. stand.name)
end
walk_to({ 303.5, UPPER, -44.4 }, 0.3, 10)
face(animal(CAT))
wait(0.5)
expect(sees_label("Pick up " .. CAT) and not sees_label "Save & Sleep", "turned to the cat, the cat offered")
shot "15-turned-to-the-cat"
local that_day = clock().day
press "Grab"
wait_until("the cat in her arms", function() return player().holding == CAT end, 3)
expect(not player().sitting and clock().day == that_day, "the cat lifted, and no day slept away")

step "a save that fails as she goes to bed says so over the dark, and the night passes all the same"
start_from { hour = 22, position = BESIDE_THE_BED }
approach "Basic Bed/Sleeper"
allow_error "Can't create file"
break_data_folder(true)
local night_of_the_failure = clock().day
press "Grab"
wait_until("dark", function() return (find("Sleep Fade/Veil").opacity or 0) > 0.95 end, 3)
expect(reads(alert() or "", "Could not save! Is the disk full?") and active "Alert Line/Alert",
    "the failed save told over the dark")
shot "12-failed-save-in-the-dark"
wait_until("the morning", function() return clock().day == night_of_the_failure + 1 end, 2)
break_data_folder(false)

-- Zoomed out over the yard, the camera's near plane before the open house cut the blossom tree beside it in two, and
-- what was left of its crown lay across the morning view as a bare pink shape.
step "woken with the view over the yard, no treetop shows cut open"
start_from { hour = 22, position = BESIDE_THE_BED }
turn_camera(30)
zoom_camera(10)
approach "Basic Bed/Sleeper"
press "Grab"
wait_until("offered to get up once it is light", function() return sees_label "Stand up" end, 12)
wait(1)
shot "13-morning-over-the-yard"
expect(not find("Heart Village/Trees/tree_blossom/Leaves").shown, "no cut crown of the blossom tree in the view")
