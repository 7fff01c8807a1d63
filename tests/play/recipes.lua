-- Buying and cooking the other recipes; a burnt pan, a skipped run, an iced tart, practice and the garden.

start_from { position = { 297, 48.6, -72 }, money = 300 }

step "buying the recipe cards"
open_shop "general"
buy "Pizza Recipe"
buy "Berry Tart Recipe"
press "UICancel"
wait_until_free()
expect(book_entry("Pizza").unlocked and book_entry("Berry Tart").unlocked, "both recipes are in the book")

step "harvesting"
use "Apple Plant"
wait(0.4)
shot "harvest"
wait_until("the apples are gathered", function() return gathered "Apple" == 4 end, 8)

step "a newcomer at the counter is led to the book"
walk_to({ 308, 48.58, -50 }, 0.4, 90)
walk_to(position "Practice Start", 0.5)
face "Kitchen Counter"
wait(0.5)
expect(player().target ~= "Practice Start", "no practice before the first dish from the book")
expect(pointed_to "Cookbook", "an arrow leads to the cookbook")

-- Skipped as soon as it starts, the results show while she stands at full size by the book, the camera outside the
-- café's wall.
step "a pizza, skipped at once"
walk_to(BY_THE_COOKBOOK)
turn_camera(-97)
open_cookbook_page "Savory"
start_recipe "Pizza Toss"
press "Pause"
wait_until("the recipe's menu shows", function() return active "Cooking Pause Menu" end, 1)
wait(0.3)
choose "Skip recipe"
wait_until("skipping asks first", function() return sees "serve the dish as it is now" end, 1)
choose "Yes"
wait_for_results()
shot "skipped_at_once"
close_results()
expect_back_to_normal()

step "a pizza, skipped half-way"
open_cookbook_page "Savory"
start_recipe "Pizza Toss"
toss_dough()
walk_past_to("Cheese", "Egg", "past_the_egg")
put_down()
throw_in("Cheese", "Pizza Base")
pick_up "Tomato Sauce Jar"
press "Pause"
wait(0.4)
shot "paused"
choose "Skip recipe"
wait_until("skipping asks first", function() return sees "serve the dish as it is now" end, 1)
shot "skip_question"
choose "Yes"
wait_for_results()
shot "skipped"
close_results()
expect_back_to_normal()
expect(not find "Tomato Sauce Jar" and not scene_loaded "Pizza Recipe", "nothing of the recipe is left")
local skipped = book_entry "Pizza"
expect(skipped.made and skipped.stock == 0 and skipped.time == 0, "a skipped dish counts as made, with no stock or record")

step "a pizza, burnt"
open_cookbook()
local started = now()
start_recipe "Pizza Toss"
toss_dough "tossing"
shot "branches"
-- Each cheese's pin stands over it or close beside it, pointing down at it, though the paper is just above.
for _, piece in ipairs(children "Pantry") do
    if piece.name == "Cheese" and pointed_to(piece) then
        local box, tip = bubble_box(piece), on_screen(bubble_point(piece))
        local x, y = (box.left + box.right) / 2, (box.bottom + box.top) / 2
        expect(y > tip.y, "the cheese's pin above it, pointing down")
        expect(math.abs(x - tip.x) < 1.5 * (box.right - box.left), "the cheese's pin close by it")
    end
end
expect_kitchen_follows_language("Deutsch", "in_german")
expect_kitchen_follows_language("Default")
expect_bubbles_clear_of_paper()
walk_round_the_marked("Pantry", "among_the_toppings")
throw_at("Pizza Base", frontmost_piece "Egg", towards_camera())
wait(2)
expect_equal(cooking().points, 20, "the score after a wrong ingredient")
throw_in("Cheese", "Pizza Base")
expect_faced_offered_over_one_beside("Cheese", "cheese_before_her")
throw_in("Cheese", "Pizza Base")
throw_in_from_aside("Tomato", "Pizza Base", 0.45, 45, "from_aside")
wait_for_step "Pizza Sauce"
spill_beside("Tomato Sauce Jar", "Pizza Base", "spilled")
-- The sauce shows on the base and pours aloud.
local pours = sounds_started "pour_loop"
pour_from_beside("Tomato Sauce Jar", "Pizza Base", "sauce")
expect(find("Pizza Base/Liquid").shown, "the sauce on the base")
expect(sounds_started "pour_loop" > pours, "the sauce pours aloud")
wait_for_step "Pizza Bake"
-- A step short of the belt, the put-down says it goes on the belt, and there it goes.
set_down_on("Pizza Base", "Oven Mouth", "Put on Belt", "put_on_belt")
wait(0.5)
expect(cooking().belt, "the pizza is on the belt")
expect(sees "until the bar fills", "the card says how long to run")
run_right_from_behind_the_mouth "from_behind_the_mouth"
run_wheel(0.45)
wait_for_text("Burning!", 10)
wait(2)
shot "burning"
-- The moment the bar fills, a word over the pan says it is done, and that the burn cost the bonus.
wait_until("the bake is done", function()
    local here = player()
    steer_to { here.x, here.y, here.z - 1 }
    return sees "Baked, but burnt"
end, 10)
let_go()
local clock = expect_done_at_once "burns it"
strip("baked_burnt", 6, 8)
shot "baked_burnt_word"
-- Running on once the bar had filled, she ran out of the wheel and off along the counter as the pizza came out: she
-- stays in it until the step is over.
local wheel, pictured = find "Wheel", false
wait_until("the pizza is out and the cook over", function()
    local here = player()
    steer_to { here.x, here.y, here.z - 1 }
    if not cooking().playing then return true end
    expect(flat_distance(here, wheel) < 0.08,
        ("her in the wheel while the pizza comes out, but %.2f m from its middle"):format(flat_distance(here, wheel)))
    if not pictured then strip("running_on_in_the_wheel", 6, 10) pictured = true end
    expect_clock_stopped(clock)
end, 12)
let_go()
run_wheel()
wait_for_results()
expect_time_taken(started)
shot "pizza"
local pizza = book_entry "Pizza"
expect(pizza.stock == 4 and pizza.score <= 114 and pizza.grade > 0, "a burnt pizza earns no bonus and no gold")
close_results()
expect_back_to_normal()

step "a berry tart"
-- Game seconds that a first tart, cooked as the hints say and with this run's slips, keeps under: a newcomer's tart
-- should not drag on.
local MILK_MEASURE_SECONDS, SIMMER_SECONDS, TART_SECONDS = 4.2, 10, 66
local MEASURES_ALIKE = 0.15 -- share of the milk's time by which the sugar's may differ
open_cookbook_page "Fancy"
shot "fancy_page"
start_recipe "Tart Pour"
local tart_started = now()
start_pouring("Milk Jar", "Pot")
local milk_held = now()
wait_for_text("Too much Milk", 8)
local measured = now() - milk_held
expect(measured < MILK_MEASURE_SECONDS, ("the milk's measure full in %.1f s of pouring"):format(measured))
wait(0.3)
shot "too_much"
expect_cards_clear_of_bubbles()
expect_bubbles_clear_of_paper()
release "Grab"
wait_until("the jar has done its job", function() return not player().holding end, 1)
-- The two measures' bars look alike, so they fill alike: the sugar's is as full as the milk's in the same time.
start_pouring("Sugar Jar", "Pot")
local sugar_held = now()
wait_for_text("Too much Sugar", 8)
local sugar_measured = now() - sugar_held
expect(math.abs(sugar_measured - measured) < MEASURES_ALIKE * measured,
    ("the sugar's measure full in %.1f s of pouring, the milk's in %.1f s"):format(sugar_measured, measured))
-- Set down at once, the jar stays on the counter rather than going by itself.
release "Grab"
frames(1)
put_down()
wait_for_step "Tart Simmer"
wait(0.5)
shot "simmer_card"
expect(active "Card Start" and not active "Card Keys", "the card names only the key that begins the test")
-- Carried to the bellows and set down there, the jar under her hand does not take the button from the step's Pump.
use "Sugar Jar"
wait_until("the jar in her hands again", function() return player().holding == "Sugar Jar" end, 2)
walk_to("Bellows", 0.15)
face "Bellows"
put_down()
wait_until("the bellows offered", function() return player().target == "Bellows" end, 1)
expect(sees_label "Pump", "the prompt says Pump, not to pick the jar up again")
shot "jar_by_the_bellows"
-- The card's key is the one held at the bellows: the same key by the same name, card and prompt.
local card_words = texts "Card Start"
begin_test "Bellows"
local simmer_started = now()
if device() == "keyboard" then
    expect(sees(card_words[1], "Skill Test"), ("the bellows held by the card's key %q"):format(card_words[1] or ""))
end
local pumps, overheated = 0, false
while cooking().testing do
    hold "Grab"
    if not overheated then
        -- Held past the green at first and let go cold, with the bar part-filled: it waits for the green, and says so
        -- in its own colour.
        wait_until("the flame burns", function() return (cooking().heat or 0) > 0.88 end, 5)
        release "Grab"
        wait_until("the flame is cold", function() return (cooking().heat or 1) < 0.3 end, 5)
        expect(cooking().testing and cooking().progress < 1, "the bar waits short of full out of the green")
        expect(sees_label("Back to the green!", "Skill Test"), "the prompt says to bring the flame back")
        wait(1)
        expect_equal(cooking().step, "Tart Simmer", "the step waits for the green")
        shot "simmer_waits"
        overheated = true
        hold "Grab"
    end
    wait_until("the heat rises", function() return (cooking().heat or 1) > 0.76 end, 5)
    expect(not sees_label("Back to the green!", "Skill Test"), "in the green the prompt is the key's own")
    release "Grab"
    pumps = pumps + 1
    if pumps == 3 then shot "simmering" end
    wait_until("the heat falls", function() return (cooking().heat or 0) < 0.6 end, 5)
end
expect(overheated, "the flame was let burn once")
wait_for_step "Tart Berries"
expect(now() - simmer_started < SIMMER_SECONDS, ("the custard simmered in %.1f s"):format(now() - simmer_started))
expect_bubbles_clear_of_paper()
-- A walk round the pieces here would cost the run its grade: the berries' bubbles are looked at from where she stands.
expect_bubbles_over_their_own "as the berries are wanted"
-- The berries lie in the pantry's far row: the player walks straight through the lanes between the pieces to them.
for _ = 1, 3 do throw_in("Strawberry", "Recipe/Tart") end
wait_for_step "Tart Tea"
start_pouring("Tea Jar", "Cup 1")
wait(2.5)
release "Grab"
wait(0.5)
shot "tea"
expect(cooking().step == "Tart Tea" and not pointed_to "Cup 1", "one full cup is not enough")
-- On past the second cup, so that the first goes off the screen: its bar, kept in view at the edge, stays off the
-- second's.
local function expect_cup_bars_apart()
    local bars = tea_bars()
    expect(not boxes_overlap(bars[1], bars[2]), "each cup's bar, paper and all, clear of the other's")
end
expect_cup_bars_apart()
local first, second = position "Cup 1", position "Cup 2"
walk_to({ 2 * second.x - first.x, second.y, 2 * second.z - first.z }, 0.05)
wait(0.5)
expect_cup_bars_apart()
shot "tea_walked_on"
pour("Tea Jar", "Cup 2")
wait_for_step "Tart Pipe"
wait(0.6)
shot "pipe_card"
for _, card in ipairs(find_all "Hints") do
    if card.active and card.parent == "Anchor" then
        expect(not boxes_overlap(screen_box(card), drawn_box "Recipe/Tart"), "the card leaves the tart in view")
    end
end
expect(active "Card Start" and not active "Card Keys", "the card names only the key that gets her on the pogo")
begin_test "Pogo"
press "Jump"
for hop = 1, 6 do
    wait(0.6)
    if hop == 2 then
        for _, side in ipairs { "L", "R" } do
            local grip = side == "L" and "Handlebar/Left Grip" or "Handlebar/Right Grip"
            expect_near(distance("Player/Hand" .. side, grip), 0, 0.06, "the hands on the handlebar")
        end
        strip("pogo-hands", 6, 6)
    end
    if hop == 5 then shot "piping" end
    wait_until("the pogo lands", function() return cooking().beat > 0.95 end, 2)
    if hop == 3 then
        -- Dawdling at the landing: the hop goes on, and she is told that it came too late.
        local points = cooking().points
        wait_until("the beat is long past", function() return cooking().beat > 1.7 end, 2)
        expect_sound("cook_miss", function() press "Jump" end, 0.5)
        wait(0.15)
        expect(sees("Almost!", "Feedback"), "the late hop shows the lowest grade")
        expect_equal(cooking().points, points, "the points after a late hop")
        shot "late_hop"
    else
        press "Jump"
    end
end

step "icing the tart, for as long as it takes"
wait_for_step "Tart Icing"
local cooked = now() - tart_started
expect(cooked < TART_SECONDS, ("the tart ready to ice %.0f s after it began"):format(cooked))
use "Icing Bag"
wait_until("the icing tools are out", function() return active "Decorator" end, 2)
wait(0.3)
expect_near(camera().zoom, 0.75, 0.05, "the camera's distance from the tart")
if device() == "touch" then
    expect(not has_touch_button "Grab", "only the icing's own buttons")
    expect(sees("Touch the cake to draw", "Icing Controls"), "a finger is told that it draws")
end
local ring, line = {}, {}
for i = 0, 40 do ring[#ring + 1] = { 0.5 + 0.05 * math.cos(i / 6), 0.48 + 0.09 * math.sin(i / 6) } end
for i = 0, 30 do line[#line + 1] = { 0.42 + i * 0.005, 0.6 } end
local pours, swirls = sounds_started "pour_loop", sounds_started "mix_loop"
ice_along(ring, "draw")
ice_along({ { 0.47, 0.36 }, { 0.47, 0.36 }, { 0.48, 0.36 } }, "pour")
press "UIOption"
ice_along(line, "draw")
for i = 1, #line do line[i][2] = 0.45 end
ice_along(line, "swirl")
expect(sounds_started "pour_loop" > pours and sounds_started "mix_loop" > swirls, "the icing flows and swirls aloud")
shot "icing"
wait(20)
press "Pause"
wait_for_results()
shot "tart"
expect(read_file "berry_tart_icing0.png", "the icing to be kept with the saved game")
expect_equal(book_entry("Berry Tart").grade, 0, "a good run's grade, whatever the time spent icing")
close_results()
expect_back_to_normal()

step "stopping a practice as the checklist says"
use "Practice Start"
wait_for_text "Egg 0/2"
wait(1)
expect(sees("Menu", "Checklist") and not sees("Stop cooking"), "the checklist names what its button opens")
expect(not sees "Recipe", "no recipe paper to offer in practice")
if device() == "keyboard" then expect(sees("Esc", "Checklist"), "the checklist names the key") end
local bubbles = 0
for _, bubble in ipairs(find_all "Arrow Bubble") do
    if bubble.active then
        bubbles = bubbles + 1
        expect(not overlap(bubble, "Checklist Panel"), "the pieces' bubbles clear of the checklist")
    end
end
expect(bubbles > 0, "bubbles over the pieces to fetch")
shot "practice_checklist"
press "Pause"
wait(0.3)
expect(active "Cooking Pause Menu" and time_scale() == 0, "the pause button opens the menu, as in any recipe")
expect(sees "Stop cooking" and sees "Options" and not sees "Skip recipe", "practice has nothing to skip to")
if device() ~= "touch" then expect_equal(selected(), "Stop cooking", "the menu opens on the way out") end
shot "practice_paused"
if device() ~= "touch" then
    -- Its footer names the button that picks an entry, and as the way back the pause button, which B is not here.
    expect(sees("Select", "Footer") and sees("Back", "Footer"), "the cooking pause's footer names Select and Back")
    press "Pause"
    wait(0.3)
    expect(not active "Cooking Pause Menu" and time_scale() == 1, "the control named for Back resumes the practice")
    press "Pause"
    wait(0.3)
end
choose "Continue"
wait(0.3)
expect(player().tiny and time_scale() == 1 and sees("Egg 0/2", "Checklist"), "the practice goes on")
press "Pause"
wait(0.3)
if device() == "touch" then choose "Stop cooking" else press "UISubmit" end
wait_until("the player grows back", function() return not player().tiny end, 4)
wait(0.5)
expect(not active "Cooking Pause Menu" and not active "Pause Menu" and time_scale() == 1, "no menu left")
expect_back_to_normal()

step "practice"
use "Practice Start"
wait_for_text "Egg 0/2"
wait(1)
-- Straight at each piece, as a newcomer walks: along the cloth's lanes, from the front where that is clear, else from
-- a side with no other piece in the way.
local pieces = {}
for _, piece in ipairs(children "Practice") do
    if piece.tag == "Food" then pieces[#pieces + 1] = piece end
end
local function clear_way(piece)
    local front = towards_camera()
    for _, way in ipairs { front, { front[2], -front[1] }, { -front[2], front[1] } } do
        local clear = true
        for _, other in ipairs(pieces) do
            local x, z = other.x - piece.x, other.z - piece.z
            local ahead, aside = x * way[1] + z * way[2], math.abs(x * way[2] - z * way[1])
            if other ~= piece and distance(find(other.path), other) < 0.01 and ahead > 0 and ahead < 0.35 and aside < 0.08 then
                clear = false
            end
        end
        if clear then return way end
    end
    error("a clear way to the " .. piece.name)
end
for _, piece in ipairs(pieces) do
    throw_at("Practice Bowl", piece, clear_way(piece))
    wait(1.5)
end
wait_for_text "Ta-da"
local counter = find("Practice").yaw
wait_until("the camera turns to the dish, as the counter faces", function()
    return math.abs((camera().yaw - counter + 540) % 360 - 180) < 1
end, 1.5)
shot "practice"
local dish, cloth = tagged("Food")[#tagged "Food"], find "Practice Finish"
throw_at("Practice Finish", dish)
-- A practice dish stocks nothing, so nothing says it went into the case; and it goes with the rest of the practice,
-- rather than stand on the pantry's cloth in the way of the next cook.
local told_shelved = false
wait_until("the player grows back", function()
    told_shelved = told_shelved or sees "Now in the display case"
    return not player().tiny
end, 4)
wait(0.5)
told_shelved = told_shelved or sees "Now in the display case"
expect(not told_shelved, "no word that a practice dish went into the display case")
for _, left in ipairs(find_all(dish.name)) do
    expect(not left.active or flat_distance(left, cloth) > 0.5, "the practice dish gone from the pantry's cloth once she is back")
end
expect_back_to_normal()
local cookie = book_entry "Cookie"
expect(cookie.made and cookie.stock == 0 and cookie.time == 0, "a practice dish is made, and takes no other run's results")
