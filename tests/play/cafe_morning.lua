-- The second morning: she stocks her case early and waits by the counter, and a customer soon comes in and buys. A sale
-- made while she talks out in the village tells her, card and takings together, once the talk is over.

local GOLD = 0
local BY_THE_COUNTER = { 308.2, 48.6, -43.6 }
local BY_MALCOLMS = { 308, 48.6, -68 } -- on the square, before his shop
local GAME_MINUTE = 60 / 50 -- seconds of play, at the clock's own pace
local FIRST_CUSTOMER_WITHIN = 60 -- game minutes from stocking the case at half past six
local TOLD_WITHIN = 2 -- seconds from the talk's end to the card and the takings

local function cookies(stock, on_show)
    return { unlocked = { true, false, false, false }, made = { true, false, false, false },
        displayCase = { on_show and 0 or -1 }, freshStock = { stock, 0, 0, 0 }, highScore = { 141, 0, 0, 0 },
        bestTime = { 67, 0, 0, 0 }, bestGrade = { GOLD, 7, 7, 7 }, currentGrade = { GOLD, 7, 7, 7 } }
end

-- As her first day left it: the list done, Kiva and Malcolm met, one sale made, a few cookies in the book.
local SECOND_DAY = {
    money = 417, day = 2, friends = { Kiva = 25, Malcolm = 5 },
    variables = { dishesSold = 1, daysPlayed = 1, neighboursMet = 1 },
    quests = {
        ["Getting Started"] = { state = "success", entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success",
            ["4"] = "success", ["5"] = "success", ["6"] = "success", ["7"] = "success", ["8"] = "success" } },
        ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } },
    },
}

local function second_day(hour, position, on_show)
    local game = {}
    for key, value in pairs(SECOND_DAY) do game[key] = value end
    game.hour, game.position, game.records = hour, position, { Food = cookies(3, on_show) }
    return game
end

local function in_view(name)
    local at, screen = on_screen(name .. "/Head"), screen_box "HUD"
    return at.ahead > 0 and at.x > screen.left and at.x < screen.right and at.y > screen.bottom and at.y < screen.top
end

step "she puts a cookie in the case at half past six"
start_from(second_day(6.3, BY_THE_COOKBOOK, false))
open_cookbook()
put_on_display({}, "Case Slot 1")
press "UICancel"
wait_until_free()
local cookie_on_show = false
for _, thing in ipairs(children "Display Case") do cookie_on_show = cookie_on_show or (thing.name == "cookie" and thing.active) end
expect(cookie_on_show, "the cookie in the case")

step "waiting by the counter, she sees a customer come in and buy"
walk_to(BY_THE_COUNTER)
face "Counter"
look_towards "Counter"
local stocked_at, purse = clock().hour, money()
expect(stocked_at < 6.75, ("the case stocked by a quarter to seven, at %.2f"):format(stocked_at))
local door = position "Cafe Door/Door Bell"
local inside = flat_distance(door, "Counter")
local customer
wait_until("a customer comes in", function()
    for _, name in ipairs { "Kiva", "Malcolm" } do
        if flat_distance(name, "Counter") < inside then customer = name end
    end
    return customer
end, FIRST_CUSTOMER_WITHIN * GAME_MINUTE)
print(("%s came in at %.2f, %.0f game minutes after the case was stocked"):format(customer, clock().hour,
    (clock().hour - stocked_at) * 60))
wait_until(customer .. " a step inside", function() return flat_distance(customer, "Counter") < inside - 1.5 end, 10)
expect(in_view(customer), customer .. " seen coming in")
shot "customer-comes-in"
strip("customer-walks-up", 6, 20)
wait_until(customer .. " at the counter", function() return flat_distance(customer, "Counter") < 0.3 end, 30)
wait_until("the takings", function() return money() > purse end, 10)
local takings = money() - purse
expect((clock().hour - stocked_at) * 60 < FIRST_CUSTOMER_WITHIN, "the sale within the wait")
wait(0.5)
expect(in_view(customer), customer .. " in view as she pays")
expect(sees("Cookie sold", "Sale Notices") and sees("+" .. takings, "Sale Notices"), "the sale's card")
expect(not sees("while you were", "Sale Notices"), "no word of her being away")
expect(change_shown() == takings, "the takings beside the purse")
expect(active "Sale Money" and sees("+$" .. takings, "Sale Money"), "the takings rising by the case")
shot "customer-buys"

-- Kiva buys at eleven while she is deep in a talk with Malcolm on the square: the money, the card and the takings
-- beside the purse all wait for the talk to end, so that nothing goes up with no word of why.
step "a sale made during a talk is told once it ends"
start_from(second_day(10.97, BY_MALCOLMS, true))
greet "Malcolm"
listen()
purse = money()
wait_until("Kiva buys", function() return money() > purse end, 60 * GAME_MINUTE)
takings = money() - purse
local HELD_SECONDS = 4
local since = now()
while now() - since < HELD_SECONDS do
    expect(talking(), "the talk still on")
    expect(change_shown() == nil, "no takings beside the purse during the talk")
    expect(not sees("Cookie sold", "Sale Notices"), "no sale's card over the talk")
    frames(6)
end
shot "sale-during-talk"
converse()
local ended = now()
wait_until("the card and the takings", function()
    return sees("Cookie sold", "Sale Notices") and change_shown() == takings
end, TOLD_WITHIN)
expect(now() - ended <= TOLD_WITHIN, "told as the talk ends")
expect(sees("Sold while you were out", "Sale Notices") and sees("+" .. takings, "Sale Notices"), "the card says where")
wait(0.5)
shot "told-after-talk"
