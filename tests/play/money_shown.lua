-- The purse reads all she has at every moment, and the latest change of money shows beside it, with its own sign.

local GOLD = 0
local SQUARE = { 308, 48.6, -68 }
local READ_SECONDS = 1 -- a change shown for less is not read
local SALE_SHOWN_WITHIN = 3 -- seconds from the money coming in

local function cookies(stock)
    return { unlocked = { true }, made = { true }, displayCase = { 0 }, freshStock = { stock }, highScore = { 150 },
        bestTime = { 60 }, bestGrade = { GOLD }, currentGrade = { GOLD } }
end

local FIRST_SALE_TO_COME = { ["Getting Started"] = { state = "active",
    entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "active" } } }

-- The purse as the screen reads it, in whole dollars.
local function purse_shown()
    local text = sees("$", "Purse")
    return text and tonumber((text:gsub("[^%d%-]", "")))
end

-- Watches the purse and the change beside it frame by frame while `until_done` holds not: the purse must read all she
-- has in every frame. Gives the changes shown in turn, each with the seconds it was up; gains in a row add up on one.
local function watch_changes(until_done, seconds, picture)
    local shown, current = {}, nil
    local gives_up = now() + seconds
    while not until_done() do
        expect(now() < gives_up, "the changes of money to be over")
        local change, purse = change_shown(), purse_shown()
        if purse then expect_equal(purse, math.floor(money()), "the purse, all she has") end
        local adds_up = current and change and current.amount > 0 and change >= current.amount
        if change and not (current and (change == current.amount or adds_up)) then
            current = { amount = change, since = now(), up = 0 }
            shown[#shown + 1] = current
        elseif not change then
            current = nil
        end
        if current then
            local was_up = current.up
            current.amount, current.up = change, now() - current.since
            if picture and was_up < 0.5 and current.up >= 0.5 then shot(("%s-%d"):format(picture, #shown)) end
        end
        frames(1)
    end
    return shown
end

-- The changes seen were those wanted, in that order; the last one up long enough to read.
local function expect_changes(what, seen, wanted)
    local listed = {}
    for _, change in ipairs(seen) do listed[#listed + 1] = ("%+d for %.1fs"):format(change.amount, change.up) end
    local same = #seen == #wanted
    for i, amount in ipairs(wanted) do same = same and seen[i].amount == amount end
    expect(same, what .. ": " .. table.concat(listed, ", "))
    if #seen > 0 then
        expect(seen[#seen].up >= READ_SECONDS, ("%+d up long enough to read"):format(seen[#seen].amount))
    end
end

step "a sale while she stands at the cookbook shows its card and the takings beside the purse"
start_from { money = 150, hour = 12.5, position = BY_THE_COOKBOOK, friends = { Kiva = 5 },
    records = { Food = cookies(4) }, quests = FIRST_SALE_TO_COME }
approach "Cookbook"
expect(sees_label "Cook", "the cookbook offered")
local paid_at
local seen = watch_changes(function()
    if not paid_at and money() > 150 then paid_at = now() end
    return paid_at and now() - paid_at > SALE_SHOWN_WITHIN
end, 120)
local takings = money() - 150
expect(#seen == 1 and seen[1].amount == takings and seen[1].since - paid_at < 0.2,
    ("the takings of %d shown as they come"):format(takings))
expect(sees("+" .. takings, "Sale Notices") and sees("Cookie sold", "Sale Notices"), "the sale's card")
expect(not sees("while you were", "Sale Notices"), "no word of her being away, by the cookbook in the café")
shot "sale-by-the-cookbook"

-- At Malcolm's she buys a chair as Kiva pays at the café: the price and then the takings show beside the purse, which
-- goes down and then up with them.
step "buying as a sale comes in shows both"
start_from { money = 182, hour = 11, position = SQUARE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
local piece = on_display("general")[1]
walk_to("Walk-in general", 1)
approach(piece.slot)
wait_until("Kiva nearly at the counter", function() return flat_distance("Kiva", "Counter") < 1.2 end, 120)
local start, bought_at = money(), nil
local changes = watch_changes(function()
    if not bought_at then
        press "Grab"
        bought_at = now()
    end
    return now() - bought_at > 1 and change_shown() == nil and purse_shown() == money()
end, 20, "bought-as-a-sale-came")
local price = math.floor(piece.price)
expect_changes("the price, then the takings", changes, { -price, money() - start + price })
expect(sees("Sold while you were out", "Sale Notices"), "the sale's card says where she was")

-- Takings that come in while a shop is open count at once in its purse, and what she pays there too; their card
-- waits for the shop to go.
step "takings that come in as a shop opens count at once in the shop's purse, and their card shows once it goes"
start_from { money = 182, hour = 11, position = SQUARE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
walk_to("Malcolm", 1.2)
-- A few steps from it, so that she pays while Malcolm talks, and the takings come to the purse as his shop opens.
wait_until("Kiva on her way to the counter", function() return flat_distance("Kiva", "Counter") < 3 end, 120)
local before_sale = money()
talk_into_shop "general"
wait_until("the takings of a sale made during the talk", function() return money() > before_sale end, 30)
local takings = money() - before_sale
-- A player takes in the shop before choosing, long enough that her presses are no more of the talk's.
wait(2)
expect(sees("$" .. math.floor(money()), "Store general/Shop Screen"), "the shop's purse with the takings")
shot "sale-behind-the-shop"
local cheapest = stacks "general Grid"
table.sort(cheapest, function(a, b) return a.price < b.price end)
buy(cheapest[1].name)
wait(0.5)
expect_equal(money(), before_sale + takings - math.floor(cheapest[1].price), "the money after buying")
expect(sees("$" .. math.floor(money()), "Store general/Shop Screen"), "the shop's purse down by the price at once")
close_screen()
wait_until("the sale's card", function() return sees("Cookie sold", "Sale Notices") end, 5)
expect(sees("+" .. takings, "Sale Notices"), "the sale's card with its takings")
shot "sale-told-after-the-shop"

-- Two things bought in Malcolm's shop, whose window hides the purse: once the shop has gone the purse reads at once
-- what the shop said, with the last price beside it, and counts nothing down again.
step "after a shop the purse reads what the shop said at once"
start_from { money = 500, hour = 13, position = SQUARE }
open_shop "general"
local wares = stacks "general Grid"
table.sort(wares, function(a, b) return a.price < b.price end)
local first, second = wares[1], wares[2]
buy(first.name)
wait(1)
buy(second.name)
local LONGER_THAN_THE_LINE = 6 -- seconds
wait(LONGER_THAN_THE_LINE)
expect(change_shown() == nil, "no change beside a purse hidden by the shop")
local paid = money()
expect_equal(paid, 500 - math.floor(first.price) - math.floor(second.price), "the money after both")
expect(sees("$" .. math.floor(paid), "Store general/Shop Screen"), "the shop's purse")
press "UICancel"
local behind_the_shop = watch_changes(function()
    return not active "Store general/Shop Screen" and change_shown() == nil
end, 15, "after-the-shop")
expect_changes("the last price", behind_the_shop, { -math.floor(second.price) })

-- Paused as soon as the shop has gone, the menu stands over a purse that reads what she has, and the prices the shop
-- already told do not tick it down again after.
step "the pause menu's purse reads the money she has"
start_from { money = 500, hour = 13, position = SQUARE }
open_shop "general"
local ware = stacks("general Grid")[1]
buy(ware.name)
local left = money()
expect_equal(left, 500 - math.floor(ware.price), "the money after buying")
press "UICancel"
wait_until("the shop gone", function() return not active "Store general/Shop Screen" end, 3)
open_pause_menu()
frames(2)
expect_equal(purse_shown(), left, "the purse beside the pause menu")
shot "purse-in-the-pause-menu"
choose "Continue"
wait_until("the menu gone", function() return not active "Pause Menu" end, 2)
local watched_till = now() + 2
local after = watch_changes(function() return now() > watched_till end, 5)
expect_changes("no price told again after the pause", after, {})
