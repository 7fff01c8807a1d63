-- Buys from each kind of shop, is refused, uses the bag and the chest, and finds it all again after a restart.

local SQUARE = { 308, 48.6, -68 }

local function listing(list)
    local lines = {}
    for _, stack in ipairs(list) do lines[#lines + 1] = stack.name .. " x" .. stack.count end
    table.sort(lines)
    return table.concat(lines, ", ")
end

local function first_furniture(list)
    for _, stack in ipairs(list) do
        if stack.type == "Furniture" then return stack end
    end
    error("there is no furniture on sale", 2)
end

-- Runs `act`, and expects the purse and the bag to change by that many of the item.
local function expect_bought(units, thing, act)
    local purse, had = money(), owned(thing.name)
    act()
    expect_equal(money(), purse - units * thing.price, "the money after asking for " .. thing.name)
    expect_equal(owned(thing.name), had + units, "how many " .. thing.name .. " the bag holds")
end

-- What was bought is told beside the shop's window, never over its wares.
local function expect_notices_clear_of(key)
    local notices = children "New Items"
    expect(#notices > 0, "a notice of what was bought")
    for _, window in ipairs(children("Store " .. key .. "/Shop Screen")) do
        if window.name:match "Window$" then
            for _, notice in ipairs(notices) do
                expect(not overlap(notice, window), ("the notice %s clear of the window"):format(notice.name))
            end
        end
    end
end

-- How many of the ware the keeper's screen has left, today's display and the days after's.
local function left_in_stock(key, ware)
    local left = 0
    for _, record in ipairs(shop_stock(key)) do
        if record.id == ware.id then left = left + record.count end
    end
    return left
end

local function enter_counter()
    talk_to("Oliver", "Any curios today?")
    wait_until("the counter takes input", function() return active "Counter Screen" and time_scale() < 1 end, 4)
    wait(0.5)
end

local function expect_all_refuse(alert_text)
    open_shop "flower"
    local plant, stock = first_furniture(stacks "flower Grid"), listing(shop_stock "flower")
    expect_bought(0, plant, function() choose_item(plant.name) end)
    wait_for_alert(alert_text)
    -- Told below the window, since at the top of the screen it would cover the shop's name.
    for _, part in ipairs { "Store flower/Shop Screen/Flower Stall Window", "Store flower/Shop Screen/Footer" } do
        expect(not overlap("Alert Line/Alert", part), "the alert clear of " .. part)
    end
    expect(not active "Purchase", "no question is asked")
    expect_equal(listing(shop_stock "flower"), stock, "the stock")
    close_screen()

    local piece, shown = on_display("general")[1], #on_display "general"
    expect_bought(0, piece, function() use(piece.slot) end)
    wait_for_alert(alert_text)
    expect_equal(#on_display "general", shown, "the pieces on display")

    enter_counter()
    expect_bought(0, item "Cute Lucky Cat", function() press "UISubmit" end)
    expect(not sees "SOLD!", "the curio is still for sale")
    close_screen()
end

step "short of money"
start_from { money = 1, hour = 13, position = SQUARE }
open_bag "Furniture"
expect(sees "No furniture in your Bag", "an empty catalogue says so")
expect(not sees("Use", "Inventory Screen/Footer"), "nothing is offered for use")
shot "empty"
open_tab "Toys"
expect(sees "No toys yet. Oliver sells them", "an empty toy box says where toys come from")
expect(not sees("Use", "Inventory Screen/Footer") and not sees("Select", "Inventory Screen/Footer"),
    "no toy is offered for use")
expect_texts_fit()
shot "no-toys"
close_screen()
expect_all_refuse "Not enough moneys"

step "a bag whose only potion went to the chest"
start_from { hour = 13, position = BY_THE_COOKBOOK }
use "Storage Chest"
wait(0.4)
open_tab "Potions"
choose_item("Teleport to Cafe Potion", "Bag Potions Grid")
close_screen()
open_bag "Potions"
expect(sees "No potions yet. Sorrel sells them", "an empty potion tab says where potions come from")
shot "no-potions"
close_screen()

-- Below a shop's window, the notices of what was bought, the refusal and the shop's prompts share the foot of the
-- screen: none covers another, and each still reads.
local function expect_foot_shared(shop, where)
    local notices = {}
    for _, notice in ipairs(children "New Items") do
        if notice.active then notices[#notices + 1] = notice end
    end
    expect(#notices > 0, "a notice of what was bought, " .. where)
    local prompts = {}
    for _, prompt in ipairs(children(shop .. "/Footer")) do
        if prompt.active then prompts[#prompts + 1] = prompt end
    end
    expect(#prompts > 0, "the shop's prompts, " .. where)
    for _, notice in ipairs(notices) do
        for _, prompt in ipairs(prompts) do
            expect(not overlap(notice, prompt), ("the notice %s clear of %s, %s"):format(notice.name, prompt.name, where))
        end
        if active "Alert Line/Alert" then
            expect(not overlap("Alert Line/Alert", notice), ("the alert clear of the notice %s, %s"):format(notice.name, where))
        end
    end
    if active "Alert Line/Alert" then
        expect(not overlap("Alert Line/Alert", shop .. "/Footer"), "the alert clear of the shop's prompts, " .. where)
    end
    for _, part in ipairs { "New Items", "Alert Line", shop .. "/Footer" } do expect_texts_readable(part, where) end
end

step "short of money just after buying, the refusal stands clear of the notices of what was bought"
do
    open_shop "general"
    local wares = stacks "general Grid"
    close_screen()
    -- Recipes, whose notices are the widest: one of them tells of a new design too.
    table.sort(wares, function(a, b)
        if (a.type == "Recipe") ~= (b.type == "Recipe") then return a.type == "Recipe" end
        return a.price < b.price
    end)
    local first, second, third = wares[1], wares[2], wares[3]
    local dear = wares[4]
    for i = 4, #wares do
        if wares[i].price > dear.price then dear = wares[i] end
    end
    local SHOP = "Store general/Shop Screen"
    -- A phone held upright, as well as the usual window.
    for _, size in ipairs { { 1280, 720 }, { 720, 1280 } } do
        local at = ("at %dx%d"):format(size[1], size[2])
        start_from { money = first.price + second.price + third.price + dear.price - 1, hour = 13, position = SQUARE }
        resize(size[1], size[2])
        open_shop "general"
        for _, ware in ipairs { first, second, third } do
            buy(ware.name)
            wait(0.3)
        end
        expect_foot_shared(SHOP, "with three wide notices " .. at)
        shot(("three-notices-%d"):format(size[1]))
        local purse = money()
        choose_item(dear.name)
        wait_for_alert "Not enough moneys"
        expect_equal(money(), purse, "the money after asking for " .. dear.name)
        -- Frame by frame from the moment the refusal shows, as it pops in and settles.
        for _ = 1, 30 do
            expect_foot_shared(SHOP, "as the refusal shows " .. at)
            frames(1)
        end
        shot(("poor-after-buying-%d"):format(size[1]))
        close_screen()
    end
    resize(1280, 720)
end

step "with a full bag"
local heaps = {}
for i = 1, #children "Furniture Grid/Slots" do heaps[i] = { "Cute Lucky Cat", 999 } end
start_from { money = 5000, hour = 13, position = SQUARE, records = bag_records(heaps) }
expect_all_refuse "No room in your bag"

-- As a player presses confirm: on touch, the first response, the question's Yes, the card under a shop's cursor or a
-- tap anywhere.
local function confirm_once()
    local cursor = grid_cursor()
    if device() ~= "touch" then
        press "UISubmit"
    elseif active "Purchase" then
        click "Purchase/Yes"
    elseif cursor and cursor.grid then
        confirm_slot()
    elseif #responses() > 0 then
        choose(responses()[1])
    else
        point_at(0.5, 0.5, true)
        frames(2)
        point_at(0.5, 0.5, false)
    end
end

-- Confirm pressed on through a talk, hurried or at a skimming pace of about once a second, stops at each of its
-- answers and picks none. An answer that asks for the shop, picked once she has looked, opens it, where the presses
-- that run on ask about nothing, with Buy faded; once the button is left alone, a press asks, with Yes ready at once,
-- and the next press buys.
-- Longer than the slowest pace that still counts as paging on, by half as much again (seconds).
local LEFT_ALONE = 2.5

local function ware_under_cursor(key)
    for _, stack in ipairs(stacks(key .. " Grid")) do
        if stack.slot == grid_cursor().slot then return stack end
    end
    error("no ware under the cursor", 2)
end

local MASHED = {
    { "Oliver", "oliver", 3 / 60, "Show me your toys." },
    { "Malcolm", "general", 0.45, "Let me see the furniture." },
    { "Malcolm", "general", 0.85, "Let me see the furniture." },
    { "Tansy", "flower", 1, "What's in bloom?" },
    { "Tansy", "flower", 1.3, "What's in bloom?" },
}
for _, case in ipairs(MASHED) do
    local keeper, key, apart, asks_for_shop = table.unpack(case)
    step(("mashing confirm through a talk with %s, %.2f s apart"):format(keeper, apart))
    start_from { money = 5000, hour = 11, position = SQUARE }
    local purse, toys = money(), listing(stacks "Toys Grid")
    local SHOP = "Store " .. key .. "/Shop Screen"
    local function mash()
        confirm_once()
        wait(apart)
    end
    -- A player notices that the talk waits a moment after it does.
    local function mash_on(seconds)
        local stops = now() + seconds
        while now() < stops do mash() end
    end
    greet(keeper)
    local gives_up = now() + 40
    while now() < gives_up do
        while #responses() == 0 and not active(SHOP) and now() < gives_up do mash() end
        if active(SHOP) then break end
        mash_on(1.5)
        local offered = responses()
        expect(#offered > 0 and not active(SHOP), "the talk's answers still asked after mashing on")
        local mashed_opacity = find("Talk Screen/Responses").opacity
        -- She stops to read them.
        wait(2)
        local read_opacity = find("Talk Screen/Responses").opacity
        expect(mashed_opacity < read_opacity - 0.2,
            ("the answers faded while mashing on, at %.2f, and clear once read, at %.2f"):format(mashed_opacity, read_opacity))
        if apart > 0.5 and device() == "keyboard" then shot(("answers-read-%s-%s"):format(key, apart)) end
        local answer, for_shop = offered[1], false
        for _, response in ipairs(offered) do
            if response == asks_for_shop or response == translated(asks_for_shop) then
                answer, for_shop = response, true
            end
        end
        choose_answer(answer, offered)
        if for_shop then
            wait_until("the shop opens", function() return active(SHOP) end, 3)
            break
        end
    end
    mash_on(1.5)
    expect(active(SHOP), "the shop that the talk asked for")
    local BUY = SHOP .. "/Footer/UISubmit Prompt"
    expect(not active "Purchase", "no question while the presses run on")
    expect(find(BUY).opacity < 0.9, ("Buy faded while the presses run on, at %.2f"):format(find(BUY).opacity))
    if apart > 0.5 then shot(("mashed-into-%s"):format(key)) end
    expect_equal(money(), purse, "the purse")
    expect_equal(listing(stacks "Toys Grid"), toys, "the toys in the bag")
    wait(LEFT_ALONE)
    expect(find(BUY).opacity > 0.99, "Buy clear once the button has been left alone")
    local asked = ware_under_cursor(key)
    confirm_once()
    wait(0.3)
    expect(active "Purchase" and find("Purchase/Yes").opacity > 0.99, "a press once left alone to ask, Yes ready")
    expect_bought(1, asked, function()
        confirm_once()
        frames(2)
    end)
    close_screen()
end

-- Pressed on unevenly in a hurry, confirm keeps no beat but never stops to read: run on from Malcolm's talk into his
-- shop, it asks about nothing and buys nothing, and Buy stays faded while the presses run on. Once the button is left
-- alone to read, Buy comes clear, a press asks and one press more buys: a keyed Yes or a click on it alike.
local UNEVEN = { 0.5, 1.2, 0.3, 1.5, 0.9, 1.4, 0.6, 1.3 }
-- Longer than any gap of a run of pressing on, as long as a reader takes (seconds).
local RUN_LEFT = 2
step "pressing on unevenly through Malcolm's talk and into his shop asks about nothing"
start_from { money = 5000, hour = 11, position = SQUARE }
local purse = money()
local SHOP = "Store general/Shop Screen"
local BUY = SHOP .. "/Footer/UISubmit Prompt"
greet "Malcolm"
local presses, in_shop, gives_up = 0, 0, now() + 40
while in_shop < 8 and now() < gives_up do
    if active(SHOP) then in_shop = in_shop + 1 end
    confirm_once()
    presses = presses + 1
    wait(UNEVEN[(presses - 1) % #UNEVEN + 1])
end
expect(active(SHOP) and not active "Purchase", "the shop that the pressing on asked for, asking nothing")
expect_equal(money(), purse, "the purse after pressing on unevenly")
expect(find(BUY).opacity < 0.9, ("Buy faded while the presses run on, at %.2f"):format(find(BUY).opacity))
shot "pressed-on-unevenly"
wait(RUN_LEFT)
expect(find(BUY).opacity > 0.99, "Buy clear once the button has been left alone")
confirm_once()
wait(0.3)
expect(active "Purchase" and find("Purchase/Yes").opacity > 0.99, "a press once left alone to ask, Yes ready")
shot "pressed-on-unevenly-read"
expect_bought(1, ware_under_cursor "general", function()
    if device() == "keyboard" then click "Purchase/Yes" else confirm_once() end
    frames(2)
end)
close_screen()

-- A player who has read the talk taps once, as soon as Buy shows clear: the tap asks, the way back closes the
-- question and then the shop, and the talk is over.
for _, key in ipairs { "general", "oliver" } do
    step("one tap in the " .. key .. " shop, once Buy shows clear, asks; the way back leaves")
    start_from { money = 5000, hour = 11, position = SQUARE }
    local SHOP = "Store " .. key .. "/Shop Screen"
    talk_into_shop(key)
    wait_until("Buy clear", function() return find(SHOP .. "/Footer/UISubmit Prompt").opacity > 0.99 end, 3)
    local ware = ware_under_cursor(key)
    if device() == "touch" then click(("%s Grid/%d"):format(key, ware.slot + 1)) else press "UISubmit" end
    wait(0.1)
    expect(active "Purchase" and sees(ware.name, "Purchase"), "the one tap to ask about " .. ware.name)
    if device() == "touch" then choose "Purchase/No" else press "UICancel" end
    wait(0.2)
    expect(active(SHOP) and not active "Purchase", "the way back to close only the question")
    close_screen()
    expect(not active(SHOP) and not talking(), "the way back again to leave the shop and the talk")
end

-- The card under the highlight is the selection, and another becomes it as a player reaches it: the mouse over it, a
-- tap on it, a push of the stick. A tap asks about the card it lands on at once, as a click there does.
step "a card reached by hover, tap or stick is the selection, and the next press or the tap asks about it"
start_from { money = 5000, hour = 11, position = SQUARE }
talk_into_shop "general"
local SHOP = "Store general/Shop Screen"
wait_until("Buy clear", function() return find(SHOP .. "/Footer/UISubmit Prompt").opacity > 0.99 end, 3)
local first = ware_under_cursor "general"
local other
for _, stack in ipairs(stacks "general Grid") do other = other or stack.slot ~= first.slot and stack end
local card = ("general Grid/%d"):format(other.slot + 1)
if device() == "keyboard" then
    local screen, box = screen_box "HUD", screen_box(card)
    local x, y = (box.left + box.right) / 2, (box.bottom + box.top) / 2
    point_at(0.5, 0.97, false)
    frames(2)
    local function mouse_to(dx)
        point_at((x + dx - screen.left) / (screen.right - screen.left), (y - screen.bottom) / (screen.top - screen.bottom),
            false)
        frames(3)
    end
    mouse_to(0)
    expect_equal(grid_cursor().slot, other.slot, "the highlight on the card under the mouse")
    -- The keys take it away while the mouse rests there; the mouse moving on the card brings it back.
    move(other.slot % grid_cursor().width == 0 and 1 or -1, 0)
    frames(3)
    move(0, 0)
    frames(3)
    expect(grid_cursor().slot ~= other.slot, "the keys moving the highlight off the card under the resting mouse")
    mouse_to(6)
    expect_equal(grid_cursor().slot, other.slot, "the highlight back on the card the mouse moves over")
    shot "hovered-card"
    press "UISubmit"
elseif device() == "pad" then
    point_at_item(other.name, "general Grid")
    press "UISubmit"
else
    click(card)
end
wait(0.1)
expect(active "Purchase" and sees(other.name, "Purchase"), "the question about " .. other.name .. ", asked at once")
shot "asked-of-reached-card"
if device() == "touch" then choose "Purchase/No" else press "UICancel" end
wait(0.2)
close_screen()

-- The press that ends the talk, still on its way as the shop shows, is the talk's, and so is one soon after it:
-- neither asks about the chair under the cursor, and Buy shows them held. Once Buy is clear a press asks, and the
-- question, its Yes ready, is answered by the next.
step "the talk's last presses do not ask in the shop that they open"
start_from { money = 5000, hour = 11, position = SQUARE }
talk_into_shop "general"
local BUY = "Store general/Shop Screen/Footer/UISubmit Prompt"
local asked_of = ware_under_cursor "general"
local function press_on_ware()
    if device() == "touch" then click(("general Grid/%d"):format(asked_of.slot + 1)) else press "UISubmit" end
end
press_on_ware()
frames(2)
expect(active "Store general/Shop Screen" and not active "Purchase", "no question from the talk's press")
wait(0.4)
press_on_ware()
wait(0.1)
expect(not active "Purchase" and find(BUY).opacity < 0.9, "a press soon after, held, and Buy faded to show it")
wait_until("Buy clear", function() return find(BUY).opacity > 0.99 end, 3)
press_on_ware()
wait(0.1)
expect(active "Purchase" and find("Purchase/Yes").opacity > 0.99, "a press once Buy is clear to ask, Yes ready")
wait(0.3)
expect_bought(1, asked_of, function()
    if device() == "touch" then choose "Purchase/Yes" else press "UISubmit" end
    frames(2)
end)
close_screen()

-- A reader presses every two seconds at Sorrel's question, whether she read her talk at that beat or hurried through
-- it: the first press in the stall asks about the potion under the cursor, and her first press at the question buys
-- it, the one potion.
local READER = 2
for _, talk_gaps in ipairs { { READER }, UNEVEN } do
    step(("paging Sorrel's talk %s, then pressing every %d s at her stall's question"):format(
        #talk_gaps == 1 and "at a reader's beat" or "unevenly in a hurry", READER))
    start_from { money = 5000, hour = 11, position = SQUARE, friends = { Sorrel = 5 } }
    local SHOP = "Store potion/Shop Screen"
    greet "Sorrel"
    local presses, gives_up = 0, now() + 40
    while not active(SHOP) and now() < gives_up do
        confirm_once()
        presses = presses + 1
        wait(talk_gaps[(presses - 1) % #talk_gaps + 1])
    end
    expect(active(SHOP), "Sorrel's stall, that her first answer asks for")
    local purse = money()
    wait(READER)
    confirm_once()
    frames(2)
    expect(active "Purchase" and money() == purse, "the first press in the stall to ask, and buy nothing")
    local asked = ware_under_cursor "potion"
    wait(READER)
    expect(find("Purchase/Yes").opacity > 0.99, "Yes clear for a reader")
    if #talk_gaps == 1 then shot "question-read-at-a-beat" end
    expect_bought(1, asked, function()
        confirm_once()
        frames(2)
    end)
    expect(not active "Purchase", "the question answered")
    close_screen()
end

step "a question asked off the beat waits out confirm pressed on as it shows"
start_from { money = 5000, hour = 11, position = SQUARE }
open_shop "oliver"
-- She takes in the stall before she asks.
wait(RUN_LEFT)
local purse = money()
confirm_once()
wait_until("a question off the beat", function() return active "Purchase" end, 1)
local ware = ware_under_cursor "oliver"
for _ = 1, 4 do
    confirm_once()
    frames(3)
end
expect(active "Purchase", "the question still waits after confirm pressed on as it showed")
expect_equal(money(), purse, "the purse after confirm pressed on")
wait(0.3)
shot "question-read"
confirm_once()
frames(2)
expect_equal(money(), purse - ware.price, "the purse, at once after a press once the question was read")
close_screen()

step "the daily shops"
start_from { money = 5000, hour = 11, position = SQUARE }
open_shop "flower"
local plant = first_furniture(stacks "flower Grid")
expect_bought(0, plant, function()
    choose_item(plant.name)
    wait(0.4)
    shot "confirm"
    if device() == "touch" then choose "Purchase/No" else press "UICancel" end
end)
expect(active "Shop Screen" and not active "Purchase", "saying no leaves the shop open")
expect_bought(2, plant, function() buy(plant.name) buy(plant.name) end)
expect_equal(count_in(stacks "flower Grid", plant.name), plant.count - 2, "what the shop has left")
wait(0.5)
shot "daily"
expect_texts_fit()
close_screen()
for _, key in ipairs { "potion", "clothes", "oliver", "general" } do
    open_shop(key)
    for _, ware in ipairs(stacks(key .. " Grid")) do
        point_at_item(ware.name)
        -- A tap on a card asks about it; the question taken back leaves the card chosen.
        if active "Purchase" then
            choose "Purchase/No"
            wait(0.2)
        end
        expect(sees("$" .. math.floor(ware.price), "Details"), "the price of " .. ware.name)
        -- One press or click on the card asks to buy it, and its tag says so.
        expect(sees("Buy $" .. math.floor(ware.price), key .. " Grid"), "the chosen card's tag reads as its Buy button")
        expect_texts_fit()
    end
    if #stacks(key .. " Grid") <= 6 then
        local card, slot = screen_box(key .. " Grid"), screen_box(children(key .. " Grid/Slots")[1])
        expect((slot.top - slot.bottom) > (card.top - card.bottom) / 4, "a short stock's slots fill the panel")
    end
    shot(key)
    local ware = stacks(key .. " Grid")[1]
    if ware.type ~= "Recipe" then
        expect_bought(1, ware, function() buy(ware.name) end)
        wait(0.3)
        expect_notices_clear_of(key)
    end
    close_screen()
end

step "notices of what was bought, beside the window at other sizes"
for _, size in ipairs { { 1024, 768 }, { 2340, 1080 }, { 960, 540 } } do
    resize(size[1], size[2])
    open_shop "clothes"
    local wares = stacks "clothes Grid"
    for i = 1, 2 do buy(wares[i].name) end
    wait(0.3)
    expect_notices_clear_of "clothes"
    shot(("notices-%dx%d"):format(size[1], size[2]))
    close_screen()
end
resize(1280, 720)

step "pressing on as a shop opens"
greet "Tansy"
listen()
choose_answer("What's in bloom?", responses())
-- The shop takes a moment to open, in which the player is still beside the keeper.
local gives_up = now() + 2
while not active "Store flower/Shop Screen" and now() < gives_up do
    if device() ~= "touch" or has_touch_button "UISubmit" then press "UISubmit" end
    frames(1)
end
wait(0.5)
expect(active "Store flower/Shop Screen", "the shop that was asked for opens")
expect(not talking(), "no conversation goes on behind the shop")
close_screen()

step "the walk-in shops"
for _, key in ipairs { "general", "clothes" } do
    local piece, shown = on_display(key)[1], #on_display(key)
    walk_to("Walk-in " .. key, 1)
    wait(1.5)
    shot("walk-in-" .. key)
    approach(piece.slot)
    shot("walk-in-tag-" .. key)
    -- One press buys here, with no question, so the tag says what it buys.
    expect(sees("Buy " .. piece.name .. " $" .. math.floor(piece.price)), "the prompt names the ware and its price")
    expect_texts_fit()
    local kept = left_in_stock(key, piece)
    expect(key ~= "clothes" or kept > 0, "the garment on the mannequin is of Zuzu's own stock")
    expect_bought(1, piece, function() use(piece.slot) end)
    expect_equal(#on_display(key), shown - 1, "the pieces on display")
    -- The keeper's screen sells from the same stock as her floor.
    expect_equal(left_in_stock(key, piece), math.max(kept - 1, 0), "how many of " .. piece.name .. " her screen has left")
    -- Pressed again in a hurry, or held on past the purchase and walked on to the next piece, then let go and pressed
    -- again at once, the presses meant for the one bought buy nothing more.
    local purse, next_piece = money(), on_display(key)[1]
    if device() == "touch" then
        for _ = 1, 3 do
            expect(not sees "Buy ", "no ware offered the moment after one was bought")
            if has_touch_button "Grab" then press "Grab" end
            wait(0.25)
        end
    else
        hold "Grab"
        walk_to(next_piece.slot, 0.9)
        expect(not sees "Buy ", "no ware offered while the button is held on from a purchase")
        release "Grab"
        wait(0.1)
        press "Grab"
        wait(0.3)
    end
    expect_equal(money(), purse, "the money after pressing on past a purchase")
    expect_equal(#on_display(key), shown - 1, "the pieces on display after pressing on past a purchase")
    shot("walk-in-bought-" .. key)
    -- Left alone a moment, the floor offers its wares again, one press each.
    wait(1)
    approach(next_piece.slot)
    expect(sees "Buy ", "the next ware offered once the button is left alone")
    shot("walk-in-next-" .. key)
end

step "the counter"
enter_counter()
shot "counter"
if device() == "touch" then choose "Next" else move(1, 0) frames(3) let_go() end
wait_for_text "Fish Globe"
expect_bought(1, item "Water Snow Globe", function()
    press "UISubmit"
    wait(0.2)
    -- A sold stand offers nothing to buy; a key pressed again anyway buys nothing more.
    if device() == "touch" then
        expect(not has_touch_button "UISubmit", "no Buy on a sold stand")
    else
        expect(not sees("Buy", "Counter Screen/Footer"), "no Buy on a sold stand")
        press "UISubmit"
    end
end)
expect(sees "SOLD!", "the stand says that it is sold")
close_screen()
wait(1)
expect(camera().zoom > 3, "the camera has drawn back again")
shot "after-counter"

step "every tab of the bag"
open_bag()
for _, tab in ipairs { "Toys", "Potions" } do
    open_tab(tab)
    expect_equal(grid_cursor().grid, tab .. " Grid", "the grid shown")
    -- A confirm uses the potion or the toy under the cursor at once, as a click or a tap on it does.
    expect(sees("Use", "Inventory Screen/Footer") and not sees("Select", "Inventory Screen/Footer"),
        ("the first of the %s says Use"):format(tab:lower()))
    expect(not sees("No " .. tab:lower() .. " yet"), "no note of an empty tab over the " .. tab:lower())
    shot(tab:lower())
end
if device() ~= "touch" then
    -- Keys may be tapped twice within one frame; a pad's buttons come a frame apart at the quickest.
    local right, each = "key:Right", 0
    if device() == "pad" then right, each = "pad:dpright", 1 end
    local start = grid_cursor()
    local column = start.slot % start.width
    for _ = 1, 2 do control(right, 1) frames(each) control(right, 0) frames(each) end
    frames(2)
    local wanted = start.slot - column + (column + 2) % start.width
    expect_equal(grid_cursor().slot, wanted, "two slots along the potions for two quick taps")
end
open_tab "Furniture"
wait(0.3)
expect(sees("Open", "Inventory Screen/Footer") and sees("Cloud set", "Sets/Cloud"), "a set reads as one, and confirming opens it")
expect(sees("Water set", "Sets/Water") and not sees("Fish Globe", "Sets/Water"),
    "a set she has one piece of still reads as a set, since confirming it opens the set")
shot "catalogue"
choose "Sets/Water"
expect_bought(0, item "Water Snow Globe", function() choose_item "Water Snow Globe" end)
expect(sees "The fish is porcelain", "the description shows, and furniture stays in the bag away from home")
shot "set"
expect(not sees("Open", "Inventory Screen/Footer"), "in a set, the prompt no longer says Open")
press "UICancel"
expect(can_choose "Sets/Water", "back at the sets")
close_screen()

step "the chest"
local plants = owned(plant.name)
use "Storage Chest"
wait(0.4)
for _, tab in ipairs { "Potions", "Toys", "Clothes", "Furniture" } do open_tab(tab) end
choose_item("Water Snow Globe", "Bag Furniture Grid")
for _ = 1, 2 do choose_item(plant.name, "Bag Furniture Grid") end
choose_item(plant.name, "Chest Furniture Grid")
shot "chest"
expect_texts_fit()
close_screen()
expect_equal(owned "Water Snow Globe", 0, "globes in the bag")
expect_equal(owned(plant.name), plants - 1, "plants in the bag")
expect_equal(count_in(stacks "Chest Furniture Grid", plant.name), 1, "plants in the chest")

step "a restart"
local function belongings()
    local all = { money(), listing(stacks "Chest Furniture Grid"), listing(shop_stock "flower") }
    for _, grid in ipairs { "Furniture", "Potions", "Toys", "Clothes" } do all[#all + 1] = listing(stacks(grid .. " Grid")) end
    return table.concat(all, "; ")
end
local before = belongings()
save_and_restart()
expect_equal(belongings(), before, "the money, the grids and the stock")

step "Zuzu keeps the Boutique from behind its counter, where a shopper who walks in finds her"
-- Before the counter, facing her across it.
local BOUTIQUE_COUNTER = { 325.6, 48.6, -74 }
start_from { money = 5000, hour = 10, position = SQUARE }
wait(0.5)
expect(sees("Camera", "Play Controls"), "the way to turn the view named in the square")
walk_to("Walk-in clothes", 1)
walk_to(BOUTIQUE_COUNTER, 0.2, 20)
wait(0.5)
expect(flat_distance("Zuzu", "Walk-in clothes") < 2.5, "Zuzu inside her shop")
expect_equal(talk_target(), "Zuzu", "who a shopper at the counter may talk to")
-- Inside, the view holds one angle so the shop is seen whole: no hint may offer to turn it.
expect(not sees("Camera", "Play Controls"), "no way to turn the view named while it holds still in the shop")
shot "boutique-counter"
-- From anywhere across the open front, Zuzu is in view and the floor to her counter is clear: walking straight in from
-- either corner, she comes to the counter past nothing for sale, to talk to Zuzu, not round the back.
for _, corner in ipairs { { "the middle", 0 }, { "the north corner", 2.8 }, { "the south corner", -2.8 } } do
    start_from { hour = 10, position = { 318.5, 48.6, -74 + corner[2] } }
    face "Zuzu"
    wait(0.3)
    local head = on_screen "Zuzu/Head"
    expect(head.ahead > 0 and find("Zuzu").opacity > 0.9, "Zuzu in plain view from " .. corner[1] .. " of the front")
    walk_to(BOUTIQUE_COUNTER, 0.3, 12)
    wait(0.3)
    expect(flat_distance(player(), BOUTIQUE_COUNTER) < 0.5, "her at the counter, walked in from " .. corner[1])
    expect_equal(talk_target(), "Zuzu", "whom she may talk to at the counter, come from " .. corner[1])
    expect(not sees "Buy ", "no ware offered at the counter, come from " .. corner[1])
end
shot "boutique-walked-in"
-- A game saved at her counter goes on with her behind it, not stepping out front and back in.
start_from { hour = 10, position = BOUTIQUE_COUNTER, friends = { Zuzu = 10 } }
wait(3)
face("Zuzu")
frames(4)
expect(not reads(alert() or "", "stepped out"), "no word that Zuzu has stepped out")
expect(flat_distance("Zuzu", "Places/Boutique/Keep Shop") < 0.3, "Zuzu behind her counter")
expect_equal(talk_target(), "Zuzu", "who a shopper at the counter may talk to at once")

-- Every tile of a shop's grid holds a ware, or says that its ware is sold out.
local function expect_no_blank_tile(key, when)
    local slots, wares = #children(key .. " Grid/Slots"), #stacks(key .. " Grid")
    local notes = 0
    for _, slot in ipairs(children(key .. " Grid/Slots")) do
        for _, part in ipairs(children(slot.path)) do notes = notes + (part.name == "Sold Out" and part.active and 1 or 0) end
    end
    expect_equal(wares + notes, slots, "the tiles that hold a ware or say it is sold out, " .. when)
end

step "the next day"
local curios = {}
for id = 900, 913 do curios[#curios + 1] = { itemID = id, itemValue = 2 } end
start_from { money = 5000, hour = 23.5, position = { 318, 48.6, -82 },
    records = { ["Store potion"] = { items = curios, version = 200 } } }
open_shop "potion"
local yesterday, day = listing(stacks "potion Grid"), clock().day
expect_equal(#stacks "potion Grid", 6, "a day's display")
-- The last of one ware bought, its tile says so; the next day a ware of the new display takes it.
local sold = stacks("potion Grid")[1]
for _ = 1, sold.count do
    buy(sold.name)
    wait(0.3)
end
expect(sees("Sold out", "Store potion/Shop Screen/Body"), "the sold-out tile says so")
expect_no_blank_tile("potion", "once a ware is sold out")
close_screen()
wait_until("the day changes", function() return clock().day ~= day end, 60)
open_shop "potion"
expect(listing(stacks "potion Grid") ~= yesterday, "the shop shows new stock")
expect_equal(#stacks "potion Grid", 6, "the next day's display")
expect_no_blank_tile("potion", "the next day")
expect(not sees("Sold out", "Store potion/Shop Screen/Body"), "no word of yesterday's sold-out ware")
shot "next-day"
close_screen()

-- A recipe card is how the cookbook grows: each is on Malcolm's shelf every day until it is bought, and the slot of
-- one bought holds a ware again the next day.
step "every recipe card on Malcolm's shelf each day until it is bought"
start_from { money = 5000, hour = 13, position = SQUARE }
local cards
for day = 1, 4 do
    open_shop "general"
    local on_shelf = {}
    for _, ware in ipairs(stacks "general Grid") do
        if ware.type == "Recipe" then on_shelf[#on_shelf + 1] = ware.name end
    end
    table.sort(on_shelf)
    cards = cards or on_shelf
    expect(#cards >= 3, "Malcolm's recipe cards on the first day")
    local unowned = {}
    for _, card in ipairs(cards) do
        if not book_entry((card:gsub(" Recipe$", ""))).unlocked then unowned[#unowned + 1] = card end
    end
    expect_equal(table.concat(on_shelf, ", "), table.concat(unowned, ", "), "the recipe cards on day " .. day)
    expect_no_blank_tile("general", "on day " .. day)
    shot(("recipes-day-%d"):format(day))
    if unowned[1] then buy(unowned[1]) wait(0.3) end
    close_screen()
    -- The next day, from the game she saved.
    save_and_quit()
    local records = saved_records(0)
    records.Clock.Day, records.Clock.Hour24 = records.Clock.Day + 1, 13
    write_save(0, records)
    restart()
    continue_game()
end

-- The cursor left on a ware just sold out still tells what it was, never a blank pane.
local function expect_sold_out_pane(key, name)
    local pane = "Store " .. key .. "/Shop Screen/Body/Details"
    expect(sees(name, pane) and sees("Sold out", pane), "the pane to show the " .. name .. " as sold out")
    expect(not sees("$", pane), "no price for what cannot be bought")
end

step "the last of a ware"
-- Two toys, one of them the last, and one flower pot that is the shop's whole stock.
local LAST, NEXT, POT = 301, 302, 903
start_from {
    money = 5000, hour = 11, position = SQUARE,
    records = {
        ["Store oliver"] = { items = { { itemID = LAST, itemValue = 1 }, { itemID = NEXT, itemValue = 3 } }, version = 200 },
        ["Store flower"] = { items = { { itemID = POT, itemValue = 1 } }, version = 200 },
    },
}
open_shop "oliver"
local wares, last = stacks "oliver Grid", item "Squeaky Bone"
expect_equal(count_in(wares, last.name), 1, "the squeaky bones left")
local bought_at = point_at_item(last.name)
expect_bought(1, last, function() buy(last.name) end)
wait(0.2)
expect(sees("In your Bag"), "the purchase says where it went")
local after = stacks "oliver Grid"
expect_equal(#after, #wares - 1, "the wares left")
expect_equal(grid_cursor().slot, bought_at, "the cursor stays on what was bought")
expect(sees("Sold out", "Store oliver/Shop Screen/Body"), "the last one's slot says so")
expect_sold_out_pane("oliver", last.name)
-- Pressed on, as a player mashing confirm does: nothing else is asked about, nor bought.
local purse = money()
for _ = 1, 2 do
    if device() == "touch" then click(("oliver Grid/%d"):format(bought_at + 1)) else press "UISubmit" end
    wait(0.2)
end
expect(not active "Purchase", "no question about another ware")
expect_equal(money(), purse, "the purse after pressing on")
expect_equal(#stacks "oliver Grid", #after, "the wares after pressing on")
shot "last-one"
if device() == "keyboard" then
    -- The mouse chooses the card it passes over, as in every other menu, and its tag turns into the Buy button.
    local screen = screen_box "HUD"
    for _, ware in ipairs { after[#after], after[1] } do
        local card = screen_box(("oliver Grid/%d"):format(ware.slot + 1))
        point_at(((card.left + card.right) / 2 - screen.left) / (screen.right - screen.left),
            ((card.bottom + card.top) / 2 - screen.bottom) / (screen.top - screen.bottom))
        wait(0.2)
        expect_equal(grid_cursor().slot, ware.slot, "the card under the mouse")
        expect(sees("Buy $" .. math.floor(ware.price), "oliver Grid"), "the hovered card's tag reads as its Buy button")
        expect(not active "Purchase", "hovering buys nothing")
    end
    shot "hovered"
    -- A click on a ware asks about it, even when the keys have since moved the cursor from under the mouse.
    local ware = after[1]
    local under_mouse = ("oliver Grid/%d"):format(ware.slot + 1)
    click(under_mouse)
    wait(0.2)
    expect(active "Purchase" and sees(ware.name, "Purchase"), "a click asks about its ware")
    press "UICancel"
    wait(0.2)
    move(1, 0) frames(3) let_go() frames(3)
    expect(grid_cursor().slot ~= ware.slot, "the keys moved the cursor away")
    click(under_mouse)
    wait(0.2)
    expect(active "Purchase", "a click on a ware that the cursor is not on asks too")
    press "UICancel"
    wait(0.2)
end
close_screen()
for key, where in pairs { general = "In your cookbook", clothes = "In your Wardrobe" } do
    open_shop(key)
    local ware
    for _, stack in ipairs(stacks(key .. " Grid")) do ware = ware or stack.type ~= "Furniture" and stack end
    buy(ware.name)
    wait(0.2)
    expect(sees(where), ware.name .. " says where it went")
    if count_in(stacks(key .. " Grid"), ware.name) == 0 then
        expect(sees("Sold out", "Store " .. key .. "/Shop Screen/Body"), "the last one's slot says so")
        expect_sold_out_pane(key, ware.name)
    end
    shot("sold-out-" .. key)
    close_screen()
end
open_shop "flower"
local pot = stacks("flower Grid")[1]
expect_bought(1, pot, function() buy(pot.name) end)
wait(0.2)
expect(sees "All sold out", "an empty shop says that it is sold out")
expect(not sees("Buy", "Store flower/Shop Screen/Footer"), "nothing is offered to buy")
shot "sold-out"
close_screen()

-- In the evening the cookbook still sends the player to Malcolm; his crates say when he is there.
step "a shop whose keeper is away"
start_from { hour = 20.5, position = { 303, 48.6, -70 }, friends = { Malcolm = 5 } }
expect(actor_field("Malcolm", "CurrentLocation") ~= "General Store", "Malcolm away from his shop")
walk_to({ 294.6, 48.6, -77 }, 1.2, 30)
wait_for_alert("Malcolm keeps this shop from", 3)
expect(reads(alert(), "from 7:00 AM to 7:00 PM"), "the alert to give his hours")
-- He sells wherever he is met, so the hours are no word that he will not.
expect(reads(alert(), "wherever you find them"), "the alert to say he may be asked elsewhere")
wait(0.5)
-- A long alert wraps between the clock's corner and the buttons rather than reach over either.
for _, panel in ipairs { "Clock Corner", "Menu Prompts" } do
    expect(not overlap("Alert Line/Alert", panel), "the alert clear of the " .. panel)
end
shot "keeper-away"

-- Within his hours he has only stepped out, off to the café for his lunch: the crates say he will be back, and while a
-- quest wants him a bubble leads to him.
step "a shop whose keeper has stepped out in its hours"
start_from { hour = 12, position = { 303, 48.6, -70 }, friends = { Malcolm = 5 },
    quests = { ["A Second Opinion"] = { state = "active", entries = { ["1"] = "active" } } } }
wait_until("Malcolm off to his lunch", function() return actor_field("Malcolm", "CurrentLocation") ~= "General Store" end, 20)
walk_to({ 294.6, 48.6, -77 }, 1.2, 30)
wait_for_alert("Malcolm has stepped out. Back soon!", 3)
expect(not reads(alert(), "Come back then"), "no hours named while the shop is open")
wait_until("a bubble to lead to Malcolm", function() return pointed_to "Malcolm" end, 3)
shot "keeper-stepped-out"

-- Carrying the cat his quest asks for to his stall while he buys his morning bite: the stall says he will be back, and
-- it is true; the bubble leads to him at the café, and he takes the cat there.
step "Oliver out at the café while his quest's cat is brought to his stall"
start_from { hour = 9.9, day = 2, position = { 312, 48.6, -70 }, friends = { Oliver = 5 },
    quests = { ["Quality Control"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } } }
wait_until("Oliver off to the café", function() return actor_field("Oliver", "CurrentLocation") ~= "Toy Stall" end, 60)
pick_up "Marmalade"
walk_to("Places/Toy Stall/Keep Shop", 2, 40)
wait_for_alert("Oliver has stepped out. Back soon!", 3)
wait_until("a bubble to lead to Oliver", function() return pointed_to "Oliver" end, 3)
shot "oliver-stepped-out"
expect(talk_to("Oliver"):find("prefers the box"), "Oliver to take the cat where he is")
expect_equal(quest_state("Quality Control"), "success", "Oliver's quest")
put_down()
wait_until("Oliver back at his stall", function() return actor_field("Oliver", "CurrentLocation") == "Toy Stall" end, 200)
expect(clock().hour < 12, ("him back within the hour he was out, at %.2f"):format(clock().hour))

-- On Fridays Malcolm goes on to Tansy's flowers for the last hour of his day: his crates name his hours rather than
-- promise him back.
step "a keeper gone on elsewhere until closing"
start_from { hour = 18.1, day = 5, position = { 303, 48.6, -70 }, friends = { Malcolm = 5 } }
wait_until("Malcolm off to the flowers", function() return actor_field("Malcolm", "CurrentLocation") ~= "General Store" end, 20)
walk_to({ 294.6, 48.6, -77 }, 1.2, 30)
wait_for_alert("Malcolm keeps this shop from", 3)
expect(not reads(alert(), "Back soon"), "no promise that he is back before closing")
shot "keeper-gone-till-closing"

-- A game continued by a shop out of its hours is not told them unasked, as if she had just walked up; and the keeper,
-- caught there on her way home, still sells to whoever talks to her.
step "a game continued by a shop out of its hours"
start_from { hour = 21.05, position = { 302, 48.6, -80 }, friends = { Tansy = 5 } }
wait(1)
expect(not reads(alert() or "", "keeps this shop"), "no hours named to a game continued by the shop: " .. (alert() or ""))
open_shop "flower"
expect(#stacks "flower Grid" > 0, "Tansy's flowers on sale out of her hours")
close_screen()

-- A game saved by a keeper's counter is continued with her standing there, before the story has heard her walk in.
step "a keeper at her counter when a game saved by it goes on"
start_from { hour = 10, position = { 303, 48.6, -70 }, friends = { Sorrel = 5 } }
walk_to("Sorrel", 1.0, 40)
save_and_quit()
continue_game()
wait(1)
expect(not reads(alert() or "", "stepped out"), "no word that the keeper at hand has stepped out")

-- The wardrobe keeps one colour for each slot, and a new garment takes its slot's colour: the shop's picture shows it
-- in that colour, so that what is sold is what comes.
step "a garment on sale shows in the colour it comes in"
start_from { money = 5000, hour = 11, position = SQUARE }
open_shop "clothes"
local garment
for _, ware in ipairs(stacks "clothes Grid") do
    if ware.type == "Clothes" and (not garment or ware.name == "Bobble Hat") then garment = ware end
end
expect(garment and garment.picture_hue, "a garment on sale, its picture dyed")
point_at_item(garment.name)
wait(0.5)
shot "garment-in-its-colour"
buy(garment.name)
wait(0.3)
close_screen()
press "CharacterCreator"
wait(0.5)
open_outfit()
open_slot(garment.worn_in)
wear(garment.worn_in, garment.name)
expect_near(worn(garment.worn_in).hue, garment.picture_hue, 0.02, "the worn " .. garment.name .. "'s hue")
shot "garment-worn"
leave_creator()

-- Reaching in from outside the general store's open front for a ware on the plinth by its corner, with the view turned
-- along the front, the corner's post and lantern hid the ware and only its tag said what she was buying.
step "reaching in past the general store's front corner, the ware she is offered is seen"
start_from { money = 500, hour = 10, position = { 297, 48.6, -78 } }
local by_the_corner
for _, piece in ipairs(on_display "general") do
    local slot = find(piece.slot)
    if math.abs(slot.x - 293) < 0.3 and math.abs(slot.z + 75.3) < 0.3 then by_the_corner = piece end
end
expect(by_the_corner, "a ware on the plinth by the front corner")
walk_to({ 294.4, 48.6, -76.0 }, 0.2)
face(by_the_corner.slot)
for _, yaw in ipairs { -20, -35, -50 } do
    turn_camera(yaw)
    wait(1)
    local where = ("with the view turned to %d"):format(yaw)
    expect(sees("$" .. math.floor(by_the_corner.price)), "the ware offered, its price on its tag, " .. where)
    local hidden = in_the_way(by_the_corner.slot, "middle")
    expect(not hidden, ("nothing between the lens and the ware %s, but %s"):format(where, tostring(hidden)))
    expect(camera().frames_player, "her feet and head in the picture " .. where)
    shot(("ware-by-the-corner%d"):format(yaw))
end

-- Behind a walk-in shop's counter is the keeper's: round either end of it she is held off where the counter's back
-- begins, from wall to wall. A stall is open at the back, to be walked in under its awning.
step "pushing in behind a counter from every side, she is kept out"
local HER_RADIUS, GIVE = 0.24, 0.05 -- metres: her capsule's, and what it may press into a collider's skin
local KEEPER_SIDES = {
    -- The keeper's side in the shop's frame, x to its right and z to its open front; then where she sets off from and
    -- the point behind the counter that she pushes at, and whether nothing stands on the way for her to come up to it.
    walk_in = { box = { -3.25, 3.25, -2.75, -1.58 }, ways = {
        { { 0, 2 }, { 0, -2.1 } }, { { -2, 2 }, { -2.3, -2.2 }, true }, { { 2, 2 }, { 2.3, -2.2 }, true },
        { { -2.8, -0.4 }, { -1, -2.2 } }, { { 2.2, -0.9 }, { 1, -2.2 } } } },
}
local function in_shop(shop, x, z)
    local s, c = math.sin(math.rad(shop.yaw)), math.cos(math.rad(shop.yaw))
    return { shop.x + x * c + z * s, 48.6, shop.z - x * s + z * c }
end
-- How far her middle lies inside the keeper's side grown by her radius: above nought, she is in it.
local function depth_in(box, shop)
    local here = player()
    local dx, dz = here.x - shop.x, here.z - shop.z
    local s, c = math.sin(math.rad(shop.yaw)), math.cos(math.rad(shop.yaw))
    local x, z = dx * c - dz * s, dx * s + dz * c
    return math.min(x - box[1], box[2] - x, z - box[3], box[4] - z) + HER_RADIUS
end
for _, name in ipairs { "clothes", "general" } do
    local shop = find("Shop " .. name)
    local side = KEEPER_SIDES.walk_in
    for i, way in ipairs(side.ways) do
        start_from { hour = 10, position = in_shop(shop, way[1][1], way[1][2]) }
        wait(0.3)
        local goal, deepest = in_shop(shop, way[2][1], way[2][2]), -math.huge
        for frame = 1, 3 * FRAMES_PER_SECOND do
            if frame % 6 == 1 then steer_to(goal) end
            frames(1)
            deepest = math.max(deepest, depth_in(side.box, shop))
        end
        let_go()
        local what = ("behind the %s counter, pushing in from %.1f, %.1f"):format(name, way[1][1], way[1][2])
        if i == 1 then shot(("keeper-side-%s"):format(name)) end
        expect(deepest < GIVE, ("her kept out %s, but she was %.2f m in"):format(what, deepest))
        if way[3] then expect(deepest > -0.2, ("her up against the keeper's side %s, but %.2f m off"):format(what, -deepest)) end
    end
end
