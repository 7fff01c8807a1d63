-- The first recipe, from the book to the display case and through a restart.

start_from { position = BY_THE_COOKBOOK }

step "a tap of the stick or a key, at full size"
turn_camera(0)
local village_tap, village_walk = walked_for(0.1), walked_for(0.5)
walk_to(BY_THE_COOKBOOK, 0.1)

step "opening the book"
expect(pointed_to "Cookbook", "an arrow leads a newcomer to the book")
look_towards "Kitchen Counter"
shot "kitchen"
for _, metres in ipairs { 0.7, 0.5 } do
    expect_equal(offered_from("Cookbook", metres), "Cookbook", ("what is offered %.1f m from the book"):format(metres))
end
open_cookbook()
expect(sees("Cookie", "Cookbook Screen") and sees "Not made yet", "the book lists the cookie as new")
expect(not sees "Pizza", "other recipes have to be bought")
expect_texts_fit()
shot "cookbook"

-- A page with nothing on it offers nothing to cook.
local function turn_to(kind, keys)
    if device() == "touch" then choose(kind .. " Tab") else press(keys) end
    wait(0.3)
    expect(active(kind .. " Page"), "the book open at the " .. kind .. " page")
end
turn_to("Savory", "UITabRight")
expect(sees "recipe cards" and not sees "Cook!", "an empty page to send the player shopping, with no way to cook")
expect_equal(selected(), nil, "a display-case slot lit on a page with nothing chosen")
shot "empty_page"
turn_to("Sweet", "UITabLeft")
expect(sees "Cook!", "the way to cook back with the cookie")

step "on the counter"
start_recipe "Cookie Pour"
expect(sees "Recipe" and sees "Menu", "the recipe and the menu are a button away")
expect_near(gravity(), -1, 0.001, "gravity while tiny")
wait(0.5)
-- From behind her the bowl is small between the jars' pins; its card stands beside it, not floating over the shelf.
local bowl_top = drawn_box("Recipe/Bowl").top
for _, card in ipairs(find_all "Hints") do
    if card.active and card.parent == "Anchor" then
        expect(screen_box(card).bottom < bowl_top, "the step's card to stand beside the bowl, not above it")
    end
end
expect_cards_clear_of_bubbles()
-- Each jar's bar shows where it is full: an empty box waits on its end, where the bar fills to; nothing done is ticked.
for _, row in ipairs { "Flour Hint", "Milk Hint" } do
    local mark, bar = screen_box(row .. "/Full Mark"), screen_box(row .. "/Bar")
    expect(active(row .. "/Full Mark") and mark, "a mark where the " .. row .. "'s bar is full")
    expect(picture(row .. "/Full Mark") ~= "icons/check", "the " .. row .. " to read as to do, not with a tick, before a pour")
    expect_near((mark.left + mark.right) / 2, bar.right, 2, "the middle of the " .. row .. "'s mark over its bar's end")
end
shot "start"

step "on the counter, a tap is a short step for her size, she starts gently, and held she soon goes faster"
local spawn = player()
local tap = walked_for(0.1)
expect(tap > 0.03 and tap <= village_tap * 1.1,
    ("a tap carries her %.3f of her size on the counter, %.3f in the village"):format(tap, village_tap))
walk_to(spawn, 0.03)
local walk = walked_for(0.5)
expect(walk < village_walk, ("held half a second, %.2f of her size on the counter, %.2f in the village"):format(walk, village_walk))
walk_to(spawn, 0.03)
local longer = walked_for(1)
expect(longer > walk * 2.2, ("held twice as long, %.2f of her size rather than %.2f"):format(longer, walk))
walk_to(spawn, 0.03)

step "walking round the bowl, the card keeps off the bubbles over the jars, and they off the paper"
local bowl, start, view_yaw = find "Recipe/Bowl", player(), camera().yaw
for _, view in ipairs { { 1, 45 }, { 1, 270 }, { 2, 180 }, { 4, 135 }, { 5, 225 } } do
    local round = view[1] * math.pi / 4
    walk_to({ bowl.x + 0.3 * math.cos(round), bowl.y, bowl.z + 0.3 * math.sin(round) }, 0.03)
    turn_camera(view[2])
    wait(0.4)
    expect_cards_clear_of_bubbles()
    expect_cards_clear_of_her()
    expect_bubbles_clear_of_paper()
    shot(("round_the_bowl_%d_%d"):format(view[1], view[2]))
end
walk_to(start, 0.03)
turn_camera(view_yaw)

step "a jar's width beside a jar, seen from behind her, it is offered"
local milk, side = find "Milk Jar", towards_camera()
walk_to({ milk.x + side[2] * 0.125, milk.y, milk.z - side[1] * 0.125 }, 0.005)
local here = player()
face { here.x - side[1], here.y, here.z - side[2] }
wait_until("the prompt offers the milk", function() return player().target == "Milk Jar" end, 0.5)
expect(sees "Pick up", "the prompt shows")
shot "beside_the_milk"
walk_to(start, 0.03)

step "a jar she stands a comfortable step from, facing it, is offered"
for _, metres in ipairs { 0.7, 0.5 } do
    expect_equal(offered_from("Flour Jar", metres), "Flour Jar", ("what is offered %.1f m from the flour"):format(metres))
end

-- Looking round the counter takes the time a good run has, so the gold is baked in a game begun afresh.
step "baking, from a new cook's first look at the book"
start_from { position = BY_THE_COOKBOOK }
open_cookbook()
local started = now()
start_recipe "Cookie Pour"
bake_cookies(true, true)
expect_time_taken(started)
shot "results"
local entry = book_entry "Cookie"
expect_equal(entry.grade, 0, "a good run's grade")
expect(active "Grade/gold" and sees(tostring(entry.score), "Results"), "the results show the gold star and the score")
expect(sees("under 2:00", "Time Taken Result") and sees("under 3:30", "Time Taken Result"), "the time's goals beside its medals")
expect(sees("over 135", "Score Result") and sees("over 120", "Score Result"), "the score's goals beside its medals")
-- The control its hint names is the one that closes it.
if device() == "touch" then
    close_results()
else
    expect_results_hints_name_done()
    press "UISubmit"
    wait_until_free()
end
expect_back_to_normal()

step "arranging the display case"
local function dishes_on_show()
    local count = 0
    for _, thing in ipairs(children "Display Case") do count = count + (thing.name == "cookie" and 1 or 0) end
    return count
end
-- Plates times the portions each says it holds: what the case offers for sale.
local function portions_on_sale()
    local sum = 0
    for slot = 1, 6 do
        for _, text in ipairs(texts("Case Slot " .. slot)) do sum = sum + (tonumber(text:match "%d+") or 0) end
    end
    return sum
end
expect_equal(dishes_on_show(), 1, "dishes in the case after baking")
open_cookbook()
expect(sees "4 fresh!", "the book shows the batch")
expect_equal(table.concat(texts "Details/Price", " "), "Price 8 x2 = 16", "a gold batch sells at twice the price")
expect_equal(portions_on_sale(), 4, "the portions the case offers after baking")
-- Put on another plate, the batch moves there: the case offers no more than was baked.
put_on_display({ { 1, 0 }, { 0, -1 } }, "Case Slot 5", "case_menu")
expect(active "Cookbook Screen" and not player().tiny, "placing a dish starts no recipe")
expect_equal(portions_on_sale(), 4, "the portions the case offers after placing the dish elsewhere")
expect(sees "4 fresh!", "the book's stock after placing the dish elsewhere")
shot "case_moved"
press "UICancel"
wait_until_free()
expect_equal(dishes_on_show(), 1, "dishes in the case after placing one elsewhere")

step "after a restart"
save_and_restart()
expect_equal(saved_records(0).Food.displayCase[5], 0, "the fifth slot's recipe")
expect_equal(saved_records(0).Food.displayCase[1], -1, "the plate it left")
expect_equal(dishes_on_show(), 1, "dishes in the case")
open_cookbook()
expect(sees "4 fresh!", "the stock is kept")
expect(sees(("%d:%02d"):format(entry.time // 60, entry.time % 60), "Details"), "the best time is kept")
press "UICancel"
wait_until_free()
walk_to { 310, 48.55, -43.6 }
look_towards "Sales Counter"
turn_camera(110)
zoom_camera(3)
shot "display_case"

step "every dish is seen on its own plate from the customers' side of the case"
local DISHES = { "cookie", "pizza", "berry_tart", "latte" }
local all_made = { unlocked = {}, made = {}, displayCase = { 0, 1, 2, 3, -1, -1 }, freshStock = {}, highScore = {},
    bestTime = {}, bestGrade = {}, currentGrade = {} }
for i = 1, #DISHES do
    for key, value in pairs { unlocked = true, made = true, freshStock = 3, highScore = 100, bestTime = 60, bestGrade = 0,
        currentGrade = 0 } do all_made[key][i] = value end
end
start_from { hour = 10, position = { 308.2, 48.6, -45 }, records = { Food = all_made } }
face "Display Case"
wait(1)
local plates = {}
for _, part in ipairs(children "Display Case") do plates[#plates + 1] = part.name == "Plate" and part or nil end
local on_show = {}
for _, part in ipairs(children "Display Case") do on_show[part.name] = part end
local window = screen_box "HUD"
for slot, name in ipairs(DISHES) do
    local dish, plate = on_show[name], plates[slot].box
    expect(dish and dish.active, name .. " in the case")
    local drawn
    for _, part in ipairs(children(dish)) do drawn = drawn or (part.shown and part.box) end
    expect(drawn, name .. " drawn")
    local middle = { (drawn.min.x + drawn.max.x) / 2, drawn.max.y, (drawn.min.z + drawn.max.z) / 2 }
    expect(middle[1] > plate.min.x and middle[1] < plate.max.x and middle[3] > plate.min.z and middle[3] < plate.max.z,
        name .. " over its own plate")
    expect_near(drawn.min.y, plate.max.y, 0.03, name .. " resting on its plate")
    expect(drawn.max.y - drawn.min.y > 0.02, name .. " stands up from its plate")
    local at = on_screen(middle)
    expect(at.ahead > 0 and at.x > window.left and at.x < window.right and at.y > window.bottom and at.y < window.top,
        name .. " in the picture")
end
shot "every_dish_on_show"
