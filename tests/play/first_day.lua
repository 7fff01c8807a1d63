-- A whole first day as a newcomer plays it, from an empty data folder to the next morning.

local QUEST = "Getting Started"
local FLOOR = 48.55
local CHAIR_AT = { 307.6, FLOOR, -43.2 }

local pictures = 0
local function picture(name)
    pictures = pictures + 1
    expect_texts_fit()
    shot(("%02d-%s"):format(pictures, name))
end

-- Waits until the tracker asks for the next thing on Kiva's list.
local function told(entry, words, seconds)
    step(words)
    wait_until("the list reaches it", function() return quest_state(QUEST, entry) == "active" end, seconds or 3)
    wait_for_text(words, 3)
end

step "the title"
wait_for_title()
expect(not can_choose "Continue", "nothing to continue")
picture "title"
choose "New Game"

step "a name and a look"
wait_until("a name is asked for", function() return active "Name Entry" end, 20)
wait(0.5)
picture "name"
give_name "Juniper"
picture "creator"
dress_up()
local look = outfit()
leave_creator()
picture "ready"
choose "Let's go!"

step "the opening"
wait(5)
picture "flight"
wait_until("Kiva says hello", talking, 30)
wait(2)
picture "welcome"
local welcome = hear_welcome()
expect(welcome:find "Juniper", "Kiva to know the name")
-- The potion she was given is otherwise only found by chance in the bag.
expect(welcome:find "Teleport to Café Potion in your Bag", "Kiva to tell of the way home in the bag")

told(1, "pick it up")
picture "first-steps"
-- Come up beside her, as a newcomer stops by a cat: she is offered at once, and lifted face to face. What stands
-- straight ahead comes first, so the side is one with nothing else to pick up.
walk_to("Marmalade", 0.8)
local function offered() return player().target == "Marmalade" end
face_past("Marmalade", 90)
if not try_until(offered, 1) then face_past("Marmalade", -90) end
wait_until("the prompt offers the cat at her side", offered, 1)
expect(turn_to "Marmalade" > 60, "the cat at her side")
-- What the prompt chooses in one step it shows in the next.
wait_until("the prompt to name the cat", function() return sees_label "Pick up Marmalade" end, 0.2)
-- The cat stops, sits and looks up at her.
wait(1)
expect_prompt_beside "Marmalade"
picture "cat"
press "Grab"
wait_until("she holds the cat", function() return player().holding == "Marmalade" end, 2)
expect(turn_to "Marmalade" < 45, "her to have turned to the cat as she lifted it")
wait_until_free()
wait(1)

told(2, "open Team")
picture "holding"
expect_sound("sparkle", function() choose_team "Cafe" end)

told(3, "Bake cookies")
picture "cat-moves-in"
wait_until("a bubble to lead the way to the cookbook", function() return pointed_to "Cookbook" end, 3)
expect(flat_distance(way_point "Cookbook", "Cafe Door/Door Bell") < 1, "outside, the bubble to lead to the café's door")
walk_to { 308, FLOOR, -47 }
wait(1)
expect(flat_distance(bubble_point "Cookbook", "Cookbook") < 0.1, "in the café, the bubble over the cookbook")
picture "cafe"
approach "Cookbook"
picture "kitchen"
open_cookbook()
picture "cookbook"
start_recipe "Cookie Pour"
picture "tiny"
bake_cookies(true)
picture "results"
-- However long she reads her results, the first customer waits for her to be back in the café to see the sale.
wait(30)
expect_equal(variable "dishesSold", 0, "sales while she reads her results")
close_results()

-- The oven has put them in the case already, which is the next step done, and a notice says where they went.
told(5, "Wait for a villager")
wait_for_text("Now in the display case", 2)
picture "cookies"
local purse = money()
walk_to { 308.2, FLOOR, -43.6 }
face "Counter"
told(6, "Buy a chair", 45)
expect(money() > purse, "the first takings")
expect(active "Sale Notices/Sale Notice", "a notice of the sale")
expect(flat_distance(find "Kiva", player()) < 5, "Kiva buying where she sees it")
wait(0.5)
expect_bubbles_clear_of_hud()
picture "sale"
-- The list moves on with the sale, and the sale's notice stays while she reads the new step.
local READING = 6 -- seconds
wait(READING)
expect(sees("Cookie sold", "Sale Notices"), "the sale's notice still up beside the list's next step")

walk_to({ 308, FLOOR, -64 }, 1, 60)
wait_for_text "from Malcolm, at the general store"
expect(pointed_to "Malcolm", "a bubble to lead the way to Malcolm")
expect_bubbles_clear_of_hud()
picture "square"
greet "Malcolm"
wait(1.5)
picture "malcolm"
converse "Let me see the furniture."
wait(1)
picture "shop"
buy "Cute Chair"
wait(0.5)
picture "bought"
local change = ("-%d"):format(item("Cute Chair").price)
expect(not sees(change), "the purse's change gives way to the shop, with the purse")
close_screen()
expect(sees(change), "the change beside the purse once the shop has gone")
expect(sees "You have a chair now", "the list to own up to the purchase at once")
expect(not sees "Buy a chair", "no word of buying a chair already bought")
picture "after-shop"
walk_to({ 308, FLOOR, -45.5 }, 0.4, 90)
expect(not pointed_to "Malcolm", "no bubble back to Malcolm with a chair in the bag")
picture "home"
open_bag "Furniture"
picture "bag"
close_screen()
take_out("Cute", "Cute Chair")
wait(0.3)
slide_to(CHAIR_AT)
picture "placing"
press "Grab Furniture"
stop_decorating()

-- Kiva is told how it went before the night, and the bed is left for the evening.
told(8, "Tell Kiva")
expect(pointed_to "Kiva" and not pointed_to "Basic Bed", "the bubble to lead the way to Kiva, not to bed")
expect(clock().hour < 15, "Kiva to be told in the afternoon")
picture "placed"

-- The bubble that leads her: the one on the way, at the stairs, a door or a gate, while there is one; else the one over
-- the one she goes to, which shows while they are in view as well.
local function leads(name) return way_point(name) or bubble_point(name) end
local function leads_to(name, place)
    local at = leads(name)
    return at ~= nil and flat_distance(at, place) < 1
end
local function follow_bubble(name, reach)
    local at = leads(name)
    walk_to({ at.x, player().y, at.z }, reach, 30)
end

step "telling Kiva how it went"
-- In the café she may be at the counter herself; else the bubble leads out by the door.
expect(leads_to("Kiva", "Cafe Door/Door Bell") or leads_to("Kiva", "Kiva"), "the bubble to lead to the door, or over Kiva")
purse = money()
greet "Kiva"
local told_kiva = ""
if device() == "keyboard" then
    -- The mouse has no cursor in a talk, but its button reads on, and the last click begins no new one.
    wait_until("clicks end the talk", function()
        if line() then told_kiva = told_kiva .. "\n" .. line().text end
        control("mouse:left", 1)
        frames(3)
        control("mouse:left", 0)
        wait(0.4)
        return not talking()
    end, 10)
else
    told_kiva = converse()
end
-- Practice is offered at the counter only once a dish has come from the book; nothing else says so.
expect(told_kiva:find "kitchen counter beside your cookbook is for Practice", "Kiva to point out the practice counter: " .. told_kiva)
expect(told_kiva:find "Bed comes tonight", "Kiva to leave the bed for the night: " .. told_kiva)
expect_equal(money(), purse + 300, "the purse with the Welcome Fund")
expect_equal(quest_state(QUEST), "active", "the list, with the night still to come")
wait(0.5)
expect(sees "sleep in your bed" and sees "Tonight", "the bed's step, for tonight")
expect(not pointed_to "Basic Bed", "no bubble to bed in the afternoon")
expect_equal(sounds_started "fanfare_quest", 0, "fanfares before the list is done")
picture "told"

step "the afternoon: the neighbours to greet"
expect_equal(quest_state "The Welcome Committee", "active", "Kiva's next quest")
wait_for_text("The Welcome Committee", 3)
expect(sees "Greet", "the neighbours to greet")
local function leading_neighbour()
    for _, name in ipairs { "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" } do
        if pointed_to(name) then return name end
    end
end
local neighbour = wait_until("a bubble to lead to a neighbour", leading_neighbour, 3)
-- From the yard to someone out in the village it leads by a gate with their face, and names them once she is through.
if way_point(neighbour) then
    if flat_distance(bubble_point(neighbour), neighbour) > 1 then
        expect(not sees(neighbour, "Arrows"), "the bubble on the way to a gate to show the way, not the name")
    end
    picture "to-the-gate"
    -- Still in the café, by Kiva's seat, she walks round the furniture to the door first, as a player does.
    if way_sign(neighbour) == "door" then follow_bubble(neighbour, 0.6) end
    wait_until("the bubble to move on to " .. neighbour .. " once she is out of the yard", function()
        local at = leads(neighbour)
        steer_to { at.x, player().y, at.z }
        return not way_point(neighbour) and flat_distance(at, neighbour) < 1
    end, 20)
    let_go()
end
wait_until("the bubble over " .. neighbour .. " to carry the name", function() return sees(neighbour, "Arrows") end, 0.5)
picture "next"
local left = variable "neighboursMet"
talk_to(neighbour)
expect(friendship(neighbour) > 0, neighbour .. " greeted")
expect(sees(("%d to go"):format(5 - left - 1)), "the greetings counted down")
picture "afternoon"

step "the evening: to bed"
local BEDTIME = 21 -- the café's last customer has been, and the village goes home
wait_until("the sun going down", function() return clock().hour >= 18 end, 6 * 3600 / 50)
expect(not pointed_to "Basic Bed", "no bubble to bed before the village goes home")
picture "dusk"
wait_until("bedtime", function() return clock().hour >= BEDTIME end, 4 * 3600 / 50)
wait_until("a bubble to lead the way to the bed", function() return pointed_to "Basic Bed" end, 2)
expect_bubbles_clear_of_hud()
picture "bedtime"
walk_to({ 308, FLOOR, -45.5 }, 0.4, 90)
expect(flat_distance(bubble_point "Basic Bed", "Cafe/Stairs/Foot") < 1, "downstairs, the bubble to lead to the stairs")
picture "home-at-night"
walk_to("Cafe/Stairs/Head", 0.5, 30)
walk_to({ 303, FLOOR + 3.3, -41 }, 0.4, 10)
expect(flat_distance(bubble_point "Basic Bed", "Basic Bed/Sleeper") < 0.1, "upstairs, the bubble over the bed")
picture "upstairs"
approach "Basic Bed/Sleeper"
picture "bedroom"
local day = clock().day
use "Basic Bed/Sleeper"
wait(1.5)
picture "asleep"
wait_until("morning", function() return clock().day == day + 1 end, 3)
-- The night ends the list, which the morning tells before its banner, once the dark has lifted, for the whole time it
-- stands: none of it goes to a screen still dark from the night. The bubble to the next neighbour keeps clear of the news.
local QUEST_NEWS_SECONDS = 4.5
local function darkness()
    local veil = find "Sleep Fade/Veil"
    return veil.active and veil.opacity or 0
end
wait_for_text("Quest complete!", 3)
expect(reads(alert() or "", "Getting Started"), ("the news names the list it ends (it says %s)"):format(alert() or "nothing"))
-- What the list earned comes with its news, not at the next talk.
wait_for_text("For finishing Getting Started", 1)
expect(darkness() == 0, "the design earned by the list shown in full light")
shot "quest-complete"
local news_frames, darkest = 0, 0
while sees "Quest complete!" do
    darkest = math.max(darkest, darkness())
    news_frames = news_frames + 1
    if news_frames == 2 * FRAMES_PER_SECOND then shot "quest-complete-later" end
    expect_bubbles_clear_of_hud()
    frames(1)
end
expect(darkest == 0, ("the news in full light all the time it stands, but the screen was %.0f%% dark under it"):format(100 * darkest))
expect(news_frames >= (QUEST_NEWS_SECONDS - 0.1) * FRAMES_PER_SECOND,
    ("the news read for its whole time, not %.1f s"):format(news_frames / FRAMES_PER_SECOND))
expect_equal(quest_state(QUEST), "success", "the list")
expect_equal(sounds_started "fanfare_quest", 1, "fanfares")
wait_until("the new day's banner", function() return active "New Day Banner" end, 7)
expect(not active "Alert Line/Alert", "the new day's banner alone, after the notes that went before")
expect_equal(sounds_started "fanfare_morning", 1, "tunes for the new day")
wait(2)
picture "morning"
-- In bed she can only get up: the menus, running and using wait until she stands.
for _, label in ipairs { "Menu", "Bag", "Wardrobe", "Sprint", "Use" } do
    expect(not sees_label(label), label .. " not offered in bed")
end
press "Jump"
wait_until_free()
wait_until("the menus offered again", function()
    return sees_label "Menu" and sees_label "Bag" and (device() ~= "touch" or sees_label "Sprint" and sees_label "Use")
end, 2)
wait(0.6)
expect(not pointed_to "Basic Bed", "no bubble to bed once the list is done")
picture "up"

-- Upstairs, the bubble to the next neighbour leads to the stairs, and downstairs on out of the door.
step "following the bubble out"
neighbour = wait_until("a bubble to lead to a neighbour", leading_neighbour, 3)
expect(leads_to(neighbour, "Cafe/Stairs/Head"), "the bubble to lead to the stairs first")
-- On the way it shows a face without the name: the name over the stairs would read as if they stood there.
expect(not sees_label(neighbour), "the bubble on the stairs to show the way, not the name")
follow_bubble(neighbour, 0.5)
face "Cafe/Stairs/Foot"
steer_to "Cafe/Stairs/Foot"
wait_until("the ground floor", function() return player().y < FLOOR + 0.1 end, 12)
let_go()
wait(0.5)
expect(leads_to(neighbour, "Cafe Door/Door Bell"), "the bubble to lead to the door downstairs")
-- Come down into the café and standing still, she is in the picture, not under the hints; the view stays as she holds
-- it, and the bubble shows the way out.
expect(camera().frames_player, "her in the picture downstairs")
local her = drawn_box "Player"
for _, hints in ipairs(find_all "Beginner Hints") do
    if hints.active then expect(not boxes_overlap(her, screen_box(hints)), "the hints to leave her in view") end
end
picture "to the door"
follow_bubble(neighbour, 0.4)
face "Home Pointer"
steer_to "Home Pointer"
wait_until("the bubble to lead on past the door", function() return not leads_to(neighbour, "Cafe Door/Door Bell") end, 5)
let_go()
expect(distance(camera(), player()) > 2, "the camera to stand back from the player")
picture "out"

step "everything is in place after a restart"
local was = { money = money(), place = player(), stock = book_entry("Cookie").stock }
open_pause_menu()
picture "pause"
choose "Save and Quit"
wait_for_title()
restart()
wait_for_title()
picture "title-again"
continue_game()
picture "next-morning"
-- Whoever stands a few steps before the lens, as Kiva may on the path at this hour, clears out of the view rather than
-- linger there as a ghost laid over her; passing through a ghost on the way takes a moment only.
local ghostly = {}
for _ = 1, 2 * FRAMES_PER_SECOND / 3 do
    frames(3)
    local view = camera()
    local near = 2 / 3 * flat_distance(view, player())
    for _, talk in ipairs(tagged "NPC") do
        local someone = find(talk.parent)
        local ghost = someone.opacity > 0.05 and someone.opacity < 0.95 and flat_distance(view, someone) < near
        ghostly[someone.name] = ghost and (ghostly[someone.name] or 0) + 3 or 0
        expect(ghostly[someone.name] < 0.3 * FRAMES_PER_SECOND,
            someone.name .. ", a few steps before the lens, to clear out of the view, not stay a ghost over her")
    end
end
expect_equal(sounds_started "fanfare", 0, "fanfares for what was done before")
expect_equal(clock().day, day + 1, "the day")
expect_equal(money(), was.money, "the purse")
expect_equal(outfit(), look, "the clothes")
expect_equal(quest_state(QUEST), "success", "the list")
expect(sees "Greet", "the next thing to do on the tracker")
expect_equal(animal("Marmalade").team, "Cafe", "the cat's team")
expect_equal(book_entry("Cookie").stock, was.stock, "cookies in the case")
expect(flat_distance(pieces_named("Cute Chair")[1], CHAIR_AT) < 0.3, "the chair where it was put")
expect(flat_distance(player(), was.place) < 0.5, "the player where they stood")
