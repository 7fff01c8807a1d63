-- Villagers come into the café: one buys from the display case, another finds it empty.

local GOLD, BRONZE = 0, 2
local IN_THE_CAFE = { 308.2, 48.6, -43.6 }
local OUTSIDE = { 300, 48.6, -62 } -- on the lane, beyond the yard's fence

local function cookies(stock, grade)
    return { unlocked = { true }, made = { true }, displayCase = { 0 }, freshStock = { stock }, highScore = { 150 },
        bestTime = { 60 }, bestGrade = { GOLD }, currentGrade = { grade or GOLD } }
end

local function wait_at_counter(name)
    expect(flat_distance(name, "Counter") > 5, name .. " to be outside at first")
    face "Counter"
    wait_until(name .. " is at the counter", function() return flat_distance(name, "Counter") < 0.3 end, 70)
    wait(0.6)
end

-- She sees the customer pay at the case: the money rises over it, and the notice says nothing of her being away.
local function expect_sale_seen(name, takings)
    expect(flat_distance(name, "Counter") < 0.5, name .. " at the counter as the money comes")
    local at = on_screen(name .. "/Head")
    expect(at.ahead > 0 and at.x > screen_box("HUD").left and at.x < screen_box("HUD").right, name .. " in view")
    expect(active "Sale Money" and sees("+$" .. takings, "Sale Money"), "the takings rising by the case")
    expect(not sees("while you were", "Sale Notices"), "no word of her being away")
end

-- The dishes she carries from the case: the customer takes what she bought away in her hand.
local function dishes_taken_by(name)
    local held = {}
    for _, dish in ipairs(find_all "Dish Taken") do
        if dish.active and dish.path:find(name .. "/", 1, true) then held[#held + 1] = dish end
    end
    return held
end

-- Frame by frame from now: the money goes up, and the sale's notice shows with it, within a second.
local CARD_WITHIN = 1 -- seconds
local function watch_sale(purse, seconds)
    local paid_at
    wait_until("the money to go up and the notice to show", function()
        local card = sees("Cookie sold", "Sale Notices")
        expect(not card or paid_at or money() > purse, "no notice before the money")
        if not paid_at and money() > purse then paid_at = now() end
        if paid_at then expect(now() - paid_at <= CARD_WITHIN, "the notice within a second of the money") end
        return paid_at and card
    end, seconds)
end

step "Oliver buys the last gold cookie"
start_from { hour = 10, position = IN_THE_CAFE, friends = { Oliver = 5 }, records = { Food = cookies(1) } }
wait_at_counter "Oliver"
-- 8 for a cookie, twice that for gold, and a quarter more from a sweet tooth.
expect_equal(money(), 20, "the takings")
expect(sees("+20", "Sale Notices") and sees("Cookie sold", "Sale Notices"), "the sale's notice names the dish")
expect(sees("No fresh Cookie left: the rest sell stale, at their base price, until you cook more", "Sale Notices"),
    "the next notice says which dish has no fresh stock left, and what that means")
-- The notice says what the case still shows: the cookie stays on, stale.
local cookie_on_show = false
for _, thing in ipairs(children "Display Case") do cookie_on_show = cookie_on_show or (thing.name == "cookie" and thing.active) end
expect(cookie_on_show, "the stale cookie still in the case, as the notice says")
expect_sale_seen("Oliver", 20)
expect_equal(#dishes_taken_by "Oliver", 1, "cookies in Oliver's hand as he pays")
shot "sale"
wait(20)
expect_equal(actor_field("Oliver", "CurrentLocation"), "Cafe Tables", "where Oliver is")
expect_equal(#dishes_taken_by "Oliver", 1, "cookies in Oliver's hand at the table")
look_towards "Oliver"
shot "seated"
expect_equal(money(), 20, "the takings after one visit")
-- In the book the case says the cookie sells on stale, where the count of fresh ones stood.
approach "Cookbook"
open_cookbook()
expect(sees("Stale", "Case Slot 1"), "the case to say the cookie is stale")
shot "stale-in-the-case"
close_screen()

step "the cookbook says what stale means"
open_cookbook()
expect(sees "Stale" and sees "sells at its base price until you cook more", "the cookie's status, and what it means")
expect(sees("x1", "Details") and not sees("x2", "Details"), "no star bonus once the gold ones are gone")
expect_texts_fit()
shot "stale"
press "UICancel"
wait_until_free()

step "Kiva pays double for her favourite"
start_from { hour = 11, position = IN_THE_CAFE, friends = { Kiva = 5 }, records = { Food = cookies(4) } }
wait_at_counter "Kiva"
expect_equal(money(), 32, "the takings")
-- The book says a gold cookie sells at 16: the notice says why she paid twice that.
expect(sees("Their favourite: 16 x2", "Sale Notices"), "the notice to say the favourite paid double")
-- Nobody told the player, so she cannot say that the player remembered.
wait_for_text "Oh, my favourite! What a treat!"
-- Where Kiva's bubble would lie under the notice.
look_towards "Kiva"
turn_camera(camera().yaw - 40)
expect(active "Barks/Bark", "the bubble is still up")
shot "favourite"
for _ = 1, 10 do
    expect(not overlap("Barks/Bark", "Sale Notices"), "the bubble to keep clear of the sale notice")
    frames(3)
end

-- Malcolm's hour, which she takes while he is still a stranger.
step "Kiva comes back for more"
wait_until("Kiva is back at the counter", function() return clock().hour >= 12 and flat_distance("Kiva", "Counter") < 0.3 end, 300)
wait(0.6)
expect_equal(money(), 64, "the takings of two visits")
expect_equal(#dishes_taken_by "Kiva", 1, "cookies in Kiva's hand, the first eaten")
local AGAIN = { "My favourite again? You spoil me!", "Mm, my usual. You know me well.", "Just like last time. Lovely!" }
wait_until("she takes her favourite calmly", function()
    for _, line in ipairs(AGAIN) do
        if sees(line) then return true end
    end
    expect(not sees "What a treat!", "no surprise the second time")
end, 5)
shot "favourite-again"

-- Seen from the front of the café, the case stands before Kiva, and the takings rise from it into her bubble; they
-- rise clear of her words, which say why they are so.
step "the takings rise clear of the buyer's bubble"
start_from { hour = 11, position = { 305.6, 48.6, -47.4 }, friends = { Kiva = 5 }, records = { Food = cookies(4, 1) } }
face "Counter"
wait_until("Kiva is at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 70)
look_towards "Counter"
expect(active "Sale Money" and sees("Their favourite: 12 x2", "Sale Notices"), "the takings and why they are so")
local both = 0
while active "Sale Money" do
    if active "Barks/Bark" then
        both = both + 1
        expect(not overlap("Barks/Bark", "Sale Money"), "the takings to rise clear of her bubble")
        if both == 20 then shot "takings-clear-of-her-words" end
    end
    frames(3)
end
expect(both > 20, "her bubble up while the takings rise")

-- The book's price line is what a sale starts from: a sweet tooth adds a quarter, and the half dollar goes.
step "the book's sales price is what Oliver pays"
start_from { hour = 10, position = IN_THE_CAFE, friends = { Oliver = 5 }, records = { Food = cookies(3, BRONZE) } }
open_cookbook()
expect_equal(table.concat(texts "Details/Price", " "), "Price 8 x1.25 = 10", "the bronze cookie's price line")
shot "price_line"
press "UICancel"
wait_until_free()
wait_at_counter "Oliver"
expect_equal(money(), 12, "10 times a quarter more, without the half")
expect(sees("+12", "Sale Notices") and not sees("No fresh", "Sale Notices"), "the notice pays it, with stock left")

-- From upstairs the counter lies under her floor: what Kiva says there, and the mark of her talking, show nowhere in
-- the bedroom.
step "upstairs, nothing of a sale downstairs shows"
start_from { hour = 11, position = { 308, 51.9, -44 }, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
wait_until("Kiva is at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 70)
expect(player().y > 51.5, "the player to be upstairs still")
wait_until("Kiva to say her line", function() return active "Barks/Bark" end, 5)
local function mark_shown()
    for _, mark in ipairs { "Townsfolk Markers/Talk Marker", "Townsfolk Markers/Speech Bubble" } do
        if active(mark) then
            local at, whole = screen_box(mark), screen_box "HUD"
            if at.right > whole.left and at.left < whole.right and at.top > whole.bottom and at.bottom < whole.top then
                return true
            end
        end
    end
    return false
end
while active "Barks/Bark" do
    expect(not sees "Oh, my favourite! What a treat!", "no bubble for a line said downstairs")
    expect(not mark_shown(), "no talk mark for one talking downstairs")
    frames(3)
end
expect(sees("Sold while you were upstairs", "Sale Notices"), "the notice to say where she was")
expect(not active "Sale Money", "no money rising through the floor")
shot "upstairs-during-sale"

step "a sale made while she is out says so"
start_from { hour = 11, position = OUTSIDE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
wait_until("Kiva buys", function() return money() > 0 end, 90)
expect(sees("Sold while you were out", "Sale Notices"), "the notice to say where she was")
expect(not active "Sale Money", "no money rising over a case out of sight")
wait(0.6)
shot "sold-while-out"

-- In the café with her back to the case, its money does not rise at the screen's edge, where it would stand by nothing
-- over the buttons: the notice tells of the sale.
step "a sale behind the view, in the café, rises nowhere on the screen"
start_from { hour = 10, position = IN_THE_CAFE, friends = { Oliver = 5 }, records = { Food = cookies(4) } }
local case_at, her = position "Display Case", player()
look_towards { 2 * her.x - case_at.x, her.y, 2 * her.z - case_at.z }
wait_until("Oliver buys", function() return money() > 0 end, 90)
local case_top, screen = on_screen "Display Case/Case Top", screen_box "HUD"
expect(case_top.ahead <= 0 or case_top.x < screen.left or case_top.x > screen.right or case_top.y < screen.bottom
    or case_top.y > screen.top, "the case out of the picture")
expect(sees("Cookie sold", "Sale Notices"), "the notice of the sale")
expect(not active "Sale Money", "no money held at the screen's edge for a case out of the picture")
shot "sold-behind-the-view"

-- From the yard before the café its front is down and she looks in on the counter: a sale she watches from the
-- doorstep or the lawn is seen.
for _, from in ipairs { { "the doorstep", { 307.6, 48.6, -50.5 } }, { "the lawn", { 304, 48.6, -54.5 } } } do
    local where, at = table.unpack(from)
    step("a sale watched from " .. where .. " is seen")
    start_from { hour = 11, position = at, yaw = 0, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
        records = { Food = cookies(4) } }
    wait_until("Kiva buys", function() return money() > 0 end, 90)
    expect(flat_distance(player(), at) < 0.6 and player().z < -49.94, "her still on " .. where .. ", outside")
    wait(0.3)
    expect(sees("Cookie sold", "Sale Notices"), "the sale's notice")
    expect(not sees("while you were", "Sale Notices"), "no word of her being away, on " .. where)
    shot("sold-seen-from-" .. where:gsub("the ", ""))
end

-- She hides the HUD to look at her town: a sale's notice made then waits for the HUD to come back. A touch screen has
-- no way to hide it.
if device() ~= "touch" then
    step "a sale made while the HUD is hidden keeps its notice for her"
    start_from { hour = 11, position = OUTSIDE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
        records = { Food = cookies(4) } }
    press "Hide UI"
    wait_until("Kiva buys", function() return money() > 0 end, 90)
    local LONGER_THAN_A_NOTICE = 12 -- seconds
    wait(LONGER_THAN_A_NOTICE)
    -- Once hides the panels, again hides all, and a third time brings it all back.
    press "Hide UI"
    wait(0.3)
    press "Hide UI"
    wait(0.5)
    expect(sees("Cookie sold", "Sale Notices") and sees("Sold while you were out", "Sale Notices"),
        "the sale's notice, once the HUD is back")
    shot "sold-while-hidden"
end

-- Before the café's first sale nobody buys unseen: Kiva's own visit finds no one serving, and she comes back to buy
-- once the player looks in, from the yard's lawn before the open front.
step "the first sale waits for her"
start_from { hour = 11, position = OUTSIDE, friends = { Kiva = 5 }, records = { Food = cookies(4) },
    quests = { ["Getting Started"] = { state = "active",
        entries = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "active" } } } }
wait_until("Kiva at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 90)
wait(3)
expect_equal(money(), 0, "the takings with nobody there to see")
expect_equal(quest_state("Getting Started", 5), "active", "the sale step")
local BY_THE_GATE, ON_THE_LAWN = { 298.5, 48.6, -60.5 }, { 304, 48.6, -53 }
walk_to(BY_THE_GATE, 0.3, 30)
wait(1)
expect_equal(money(), 0, "the takings from beyond the fence")
walk_to(ON_THE_LAWN, 0.3, 30)
face "Counter"
watch_sale(0, 60)
expect_sale_seen("Kiva", 32)
wait(0.4)
shot "first-sale-seen"

step "a bubble gives way to a window opened over it"
start_from { hour = 11, position = IN_THE_CAFE, friends = { Kiva = 5 }, records = { Food = cookies(4) } }
wait_at_counter "Kiva"
wait_for_text "Oh, my favourite! What a treat!"
open_bag()
expect(active "Barks/Bark" and overlap("Barks/Bark", "Bag Window"), "the bubble still up where the bag lies")
expect(not sees "my favourite!", "the bubble to give way to the bag")
shot "favourite-bag"
close_screen()

-- She opens her bag as Kiva comes in from the yard to buy: Kiva waits at the counter, and pays as the bag closes, where
-- she sees it, rather than leaving only a notice for her to find.
step "a customer waits to pay while her bag is open"
start_from { hour = 7.98, position = IN_THE_CAFE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
face "Counter"
look_towards "Counter"
wait_until("Kiva comes in to buy", function() return clock().hour >= 8 and flat_distance("Kiva", "Counter") < 4 end, 90)
open_bag()
wait_until("Kiva at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 20)
wait(3)
expect(money() == 0 and flat_distance("Kiva", "Counter") < 0.3, "Kiva waiting at the counter, unpaid, behind the bag")
press "UICancel"
watch_sale(0, 5)
expect_sale_seen("Kiva", 32)
wait(0.4)
expect(sees "Oh, my favourite! What a treat!", "her own line as she pays, not a hello over it")
shot "paid-after-the-bag"

-- She goes into Decorate as Kiva comes to the counter, which autosaves; Kiva waits, and pays as she comes out, with
-- the autosave's notice still up where Kiva's bubble would rise.
step "the customer's bubble keeps clear of the autosave's notice"
local SAVES_APART = 62 -- seconds: no autosave comes sooner after the game begins
start_from { hour = 7, position = IN_THE_CAFE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
face "Counter"
look_towards "Counter"
local began = now()
wait_until("Kiva comes up to the counter", function()
    return now() - began > SAVES_APART and flat_distance("Kiva", "Counter") < 2
end, 120)
start_decorating()
expect(active "Autosave Icon", "the autosave's notice")
wait_until("Kiva at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 20)
stop_decorating()
wait_until("Kiva pays", function() return money() > 0 and active "Barks/Bark" end, 3)
expect(active "Autosave Icon", "the autosave's notice still up as she speaks")
shot "bubble-below-the-autosave"
while active "Autosave Icon" do
    expect(not (active "Barks/Bark" and overlap("Barks/Bark", "Autosave Icon")), "the bubble clear of the autosave's notice")
    frames(2)
end

step "Malcolm finds the case empty"
start_from { hour = 12, position = IN_THE_CAFE, friends = { Malcolm = 5 } }
wait_at_counter "Malcolm"
wait_for_text "Nothing in the case? I'll come back later."
shot "empty"
local bubble, screen = screen_box "Barks/Bark", screen_box "HUD"
expect(bubble.left >= screen.left and bubble.bottom >= screen.bottom and bubble.right <= screen.right
    and bubble.top <= screen.top, "the bubble to stay on the screen")
for _, part in ipairs { "Prompts", "Touch Menus", "Touch Buttons" } do
    expect(not (active(part) and overlap("Barks/Bark", part)), "the bubble to keep clear of " .. part)
end
expect_bubbles_clear_of_hud()
-- The camera turns its back on Malcolm, and he goes out of sight, and the bubble with him: it would speak
-- for nobody there.
local here, him = player(), position "Malcolm"
local away = { 2 * here.x - him.x, here.y, 2 * here.z - him.z }
look_towards(away)
for _, part in ipairs { "Malcolm", "Malcolm/Head" } do
    local seen = on_screen(part)
    expect(seen.ahead < 0 or seen.x < screen.left or seen.x > screen.right or seen.y < screen.bottom or seen.y > screen.top,
        "him out of sight")
end
expect(active "Barks/Bark" and not sees "Nothing in the case?", "no bubble while he is out of sight")
shot "empty-aside"
expect_equal(money(), 0, "the takings")

-- She comes in from her errands and waits by her case: within the hour a customer walks in where she can see, stands
-- at the counter to pay, and goes on to a seat and, at the next hour, out again.
step "waiting in her café, she watches a customer come in, buy and go"
local GAME_MINUTE = 60 / 50 -- of play, at the clock's own pace
start_from { hour = 12.1, day = 2, position = OUTSIDE, friends = { Kiva = 5, Malcolm = 5, Oliver = 5 },
    variables = { dishesSold = 1 }, records = { Food = cookies(4) } }
walk_to(IN_THE_CAFE)
face "Counter"
look_towards "Counter"
local came_in, purse, door = clock().hour, money(), position "Cafe Door/Door Bell"
local inside = flat_distance(door, "Counter")
local function in_the_cafe(name) return flat_distance(name, "Counter") < inside end
local function in_view(name)
    local at, screen = on_screen(name .. "/Head"), screen_box "HUD"
    return at.ahead > 0 and at.x > screen.left and at.x < screen.right and at.y > screen.bottom and at.y < screen.top
end
wait_until("Malcolm comes in", function() return in_the_cafe "Malcolm" end, 60 * GAME_MINUTE)
expect(in_view "Malcolm", "Malcolm seen in the doorway")
shot "customer-comes-in"
wait_until("Malcolm is at the counter", function() return flat_distance("Malcolm", "Counter") < 0.3 end, 30)
watch_sale(purse, 10)
expect((clock().hour - came_in) * 60 < 60, "the sale within the hour she waits")
expect_sale_seen("Malcolm", money() - purse)
wait(1)
expect(flat_distance("Malcolm", "Counter") < 0.5 and sees("Cookie sold", "Sale Notices"),
    "Malcolm standing at the counter still as the notice shows")
expect_equal(#dishes_taken_by "Malcolm", 1, "the cookie in Malcolm's hand")
shot "customer-pays"
wait_until("Malcolm leaves the counter", function() return flat_distance("Malcolm", "Counter") > 1.5 end, 30)
-- Sat down, he eats it there; called away by his plan first, he takes it along.
local sat_down = false
wait_until("Malcolm heads for the door", function()
    sat_down = sat_down or actor_field("Malcolm", "CurrentLocation") == "Cafe Tables"
    return flat_distance("Malcolm", door) < 2
end, 80 * GAME_MINUTE)
shot "customer-goes"
wait_until("Malcolm goes out", function() return not in_the_cafe "Malcolm" end, 10)
-- A seat by the door is outside the counter's reach of it: he may still sit there.
wait_until("Malcolm leaves his seat", function() return actor_field("Malcolm", "CurrentLocation") ~= "Cafe Tables" end,
    80 * GAME_MINUTE)
frames(2)
expect_equal(#dishes_taken_by "Malcolm", sat_down and 0 or 1,
    sat_down and "the cookie eaten at the table, before he goes" or "the cookie taken along as he goes")
expect_equal(money() - purse, 16, "one sale for one customer")

-- A game continued at 1:27 finds Zuzu setting off from her boutique, the far end of the village: she reaches the
-- counter after the hour strikes, buys all the same, and only then goes back to her shop, with no seat on the way.
step "the hour strikes as Zuzu walks to the counter"
start_from { hour = 13.45, position = IN_THE_CAFE, friends = { Zuzu = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
expect_equal(shown_clock(), 1 * 60 + 27, "the clock as the game goes on")
face "Counter"
look_towards "Counter"
wait_until("Zuzu is at the counter", function() return flat_distance("Zuzu", "Counter") < 0.3 end, 70)
expect(clock().hour >= 14, "the next hour begun before she got there")
watch_sale(0, 10)
expect_sale_seen("Zuzu", money())
wait(0.4)
shot "paid-after-the-hour"
wait_until("Zuzu leaves the counter", function() return flat_distance("Zuzu", "Counter") > 1.5 end, 30)
strip("back-to-her-shop", 6, 20)
wait_until("Zuzu goes out", function() return flat_distance("Zuzu", "Counter") > 12 end, 60)
expect(actor_field("Zuzu", "CurrentLocation") ~= "Cafe Tables", "no seat on the way back to her shop")
wait_until("Zuzu is back at her boutique", function() return actor_field("Zuzu", "CurrentLocation") == "Boutique" end, 120)
expect_equal(money(), 16, "one sale for one customer")


-- She waits in her café until 9 in the evening, and a customer comes within `longest` game minutes of the last;
-- `each_sale` looks on at each.
local WALKS = 30 -- game minutes: the walk in from the square, however it falls
local function wait_out_the_day(longest_wait, each_sale)
    face "Counter"
    look_towards "Counter"
    local sold_at, purse, longest, sales = clock().hour * 60, money(), 0, 0
    while clock().hour < 21 do
        wait_until("the next sale", function() return money() > purse or clock().hour >= 21 end,
            (longest_wait + WALKS) * GAME_MINUTE)
        if money() > purse then
            local at = clock().hour * 60
            expect(at - sold_at <= longest_wait, ("a sale within %d minutes, after %.0f"):format(longest_wait, at - sold_at))
            longest, sold_at, purse, sales = math.max(longest, at - sold_at), at, money(), sales + 1
            each_sale(math.floor(clock().hour))
        end
    end
    print(("longest wait for a sale: %.0f game minutes, %d sales"):format(longest, sales))
    return sales
end

-- A newcomer who has met only Kiva waits in her café through her first day: Kiva comes in her own hours and in those
-- of the neighbours whom she has yet to meet, so that the wait is an hour or so.
step "waiting out her first day with only Kiva met, she sells every hour"
start_from { hour = 8, day = 1, position = IN_THE_CAFE, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(40) } }
local sales = wait_out_the_day(60 + WALKS, function(hour)
    expect(flat_distance("Kiva", "Counter") < 0.5, "Kiva the customer at " .. hour)
    -- Zuzu's hour, which Kiva takes while she is a stranger.
    if hour == 13 then
        wait(0.4)
        shot "in-a-strangers-place"
    end
end)
expect(sales >= 13, "a sale in each hour from 8 to 20, Kiva's own and her stand-ins'")

-- Having met Malcolm and Oliver too, on her second day: Kiva takes the hours of the three she has yet to meet, and the
-- two keepers she knows stay behind their counters through them.
step "on her second day the shopkeepers she knows keep their shops"
start_from { hour = 12, day = 2, position = IN_THE_CAFE, friends = { Kiva = 5, Malcolm = 5, Oliver = 5 },
    variables = { dishesSold = 1 }, records = { Food = cookies(40) } }
local KEEPERS = { Malcolm = { "General Store", 19 }, Oliver = { "Toy Stall", 18 } }
local STRANGERS_HOURS = { [13] = "Zuzu", [16] = "Tansy", [18] = "Sorrel" }
local customers = {}
wait_out_the_day(60 + WALKS, function(hour)
    for name in pairs { Kiva = 1, Malcolm = 1, Oliver = 1 } do
        if flat_distance(name, "Counter") < 0.5 then customers[name] = (customers[name] or 0) + 1 end
    end
    if not STRANGERS_HOURS[hour] then return end
    expect(flat_distance("Kiva", "Counter") < 0.5, "Kiva in " .. STRANGERS_HOURS[hour] .. "'s hour")
    if hour == 13 then
        wait(0.4)
        shot "kiva-in-zuzus-hour"
    end
    -- Late in the hour, long enough for one who bought the hour before to be back.
    wait_until("late in " .. STRANGERS_HOURS[hour] .. "'s hour", function() return clock().hour >= hour + 0.75 end, 60)
    for name, shop in pairs(KEEPERS) do
        if hour < shop[2] then expect_equal(actor_field(name, "CurrentLocation"), shop[1], name .. " at his shop") end
    end
end)
expect(customers.Kiva and customers.Malcolm and customers.Oliver, "each of the three she knows among her customers")
shot "second-day-evening"

-- Once she knows the village, a day with every dish in the case sells each of them: every dish is somebody's favourite.
step "with the village met, every dish on show finds its buyer in a day"
local EVERY_DISH = { "Cookie", "Pizza", "Berry Tart", "Latte" }
local SILVER = 1
local all_on_show = { unlocked = { true, true, true, true }, made = { true, true, true, true }, displayCase = { 0, 1, 2, 3 },
    freshStock = { 40, 40, 40, 40 }, highScore = { 150, 120, 120, 9 }, bestTime = { 60, 80, 70, 20 },
    bestGrade = { GOLD, SILVER, SILVER, GOLD }, currentGrade = { GOLD, SILVER, SILVER, GOLD } }
start_from { hour = 8, day = 3, position = IN_THE_CAFE, variables = { dishesSold = 1 }, records = { Food = all_on_show },
    friends = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 } }
local sold, shown = {}, {}
wait_out_the_day(60 + WALKS, function(hour)
    local dish, customer = variable "dishSold", variable "customer"
    sold[dish] = (sold[dish] or 0) + 1
    expect(flat_distance(customer, "Counter") < 0.5, customer .. " the customer at " .. hour)
    if not shown[dish] then
        shown[dish] = true
        wait(0.4)
        shot("sold-" .. dish:lower():gsub(" ", "-"))
    end
end)
for _, dish in ipairs(EVERY_DISH) do expect((sold[dish] or 0) >= 1, dish .. " sold in the day") end

-- The sale's notice names the dish, the price and where she was, and the last fresh one brings the stale one: in every
-- language each line stays on its card's face, clear of the rounded corners, however long the card grows.
step "every sale notice's lines stay on its card, in every language"
local LANGUAGES = { "Default", "中文", "中文（繁體）", "日本語", "Deutsch", "Português", "Italiano", "Français", "한국어",
    "Español" }
for _, language in ipairs(LANGUAGES) do
    start_from { hour = 11, position = { 308, 51.9, -44 }, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
        records = { Food = cookies(1) } }
    open_pause_menu()
    set_language(language)
    press "UICancel"
    wait_until("the pause menu gone", function() return not active "Pause Menu" end, 2)
    wait_until("Kiva buys the last fresh cookie", function() return money() > 0 end, 90)
    wait(0.6)
    expect(sees("Sold while you were upstairs", "Sale Notices") and sees("No fresh", "Sale Notices"),
        "the sale's and the stale cookie's notices, in " .. language)
    local past = texts_past_edges "Sale Notices"
    expect(#past == 0, ("in %s, past the card's rounded edge: %s"):format(language, table.concat(past, " | ")))
    expect_layout_sound("with the sale's notices in " .. language)
    local shots = { Default = "notices-english", Deutsch = "notices-german" }
    if shots[language] then shot(shots[language]) end
end
open_pause_menu()
set_language "Default"
press "UICancel"
wait_until("back in play", function() return not active "Pause Menu" end, 2)

-- The recipe's card and its lists of what goes in stand where the notices would: a sale made while she cooks waits,
-- unseen, and tells her once she is out of the kitchen's game.
step "a sale made while she cooks waits for her to finish"
start_from { hour = 11, position = BY_THE_COOKBOOK, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
use "Practice Start"
wait_for_text "Egg 0/2"
wait_until("Kiva buys while she cooks", function() return money() > 0 end, 90)
local HELD_SECONDS = 8 -- longer than a notice shows
local held_since = now()
while now() - held_since < HELD_SECONDS do
    expect(player().tiny, "her still cooking")
    expect(not sees("Cookie sold", "Sale Notices"), "no sale's notice over the recipe's panels")
    frames(6)
end
shot "sale-held-while-cooking"
press "Pause"
wait(0.3)
choose "Stop cooking"
wait_until("the player grows back", function() return not player().tiny end, 4)
wait_until("the sale's notice, once she is out", function() return sees("Cookie sold", "Sale Notices") end, 3)
local shown_at = now()
expect(sees("Sold while you were cooking", "Sale Notices"), "the notice to say she was cooking")
wait(0.8)
shot "sale-told-after-cooking"
-- A few seconds in sight, then gone.
local A_FEW_SECONDS = 8
wait_until("the notice to go", function() return not sees("Cookie sold", "Sale Notices") end, 12)
expect(now() - shown_at <= A_FEW_SECONDS, ("the notice gone within a few seconds, not %.1f"):format(now() - shown_at))

-- Kiva pays just as she lies down: the change of money stands on a layer in front of the dark, and would tell of the
-- sale over it; the sale's notice waits for the morning and says it.
step "a sale as she lies down: its change of money goes dark with the screen, and its notice tells her in the morning"
local BESIDE_THE_BED = { 303.9, 51.85, -44.5 }
start_from { hour = 11, position = BESIDE_THE_BED, friends = { Kiva = 5 }, variables = { dishesSold = 1 },
    records = { Food = cookies(4) } }
wait_until("Kiva is at the counter", function() return flat_distance("Kiva", "Counter") < 0.3 end, 70)
approach "Basic Bed/Sleeper"
press "Grab"
local dark_frames = 0
wait_until("the morning", function()
    local veil = active "Sleep Fade/Veil" and find("Sleep Fade/Veil").opacity or 0
    if veil >= 0.9 then
        dark_frames = dark_frames + 1
        if dark_frames == 1 then expect(money() > 0, "Kiva paid as she lay down") end
        expect(find("Money Change").opacity <= 1 - veil + 0.05, ("no change of money over the dark, at %.2f"):format(veil))
        if dark_frames == 20 then shot "asleep-in-the-dark" end
    end
    return dark_frames > 0 and not active "Sleep Fade/Veil"
end, 8)
wait_until("the sale's notice in the morning", function() return sees("Cookie sold", "Sale Notices") end, 8)
expect(not sees("+", "Money Change"), "no change of money left over from the night, where the notice tells of it")
shot "morning-sale-notice"
