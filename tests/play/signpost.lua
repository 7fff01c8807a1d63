-- Coming up to the signpost at the crossroads, a card by it names where each arm leads, in the player's language;
-- walking on, it goes.

local GROUND = 48.5
local SIGNPOST = "signpost"
local CARD = "Signpost Card"
local PLACES = { "Café", "Pond", "The Square", "Homes", "General Store", "Boutique" }

local function card_shown() return active(CARD .. "/Card") end

step "from the square, nothing named until she is by the post"
start_from { hour = 10, position = { 306.5, GROUND, -74 } }
look_towards { 305.8, GROUND, -62.7 }
wait(1)
expect(not card_shown(), "no card from across the square")

step "by the post, the card names every arm's place"
walk_to({ 306.6, GROUND, -66 }, 0.3)
face(SIGNPOST)
wait(0.5)
expect(card_shown(), "the card by the signpost")
for _, place in ipairs(PLACES) do expect(sees(place, CARD), place .. " on the card") end
local card, post = screen_box(CARD .. "/Card"), on_screen(find(SIGNPOST))
expect(card.bottom > post.y, "the card above the post's foot")
expect_layout_sound "by the signpost"
shot "card"

step "in another language the names are its own"
open_pause_menu()
set_language "Deutsch"
press "UICancel"
wait_until("back in play", function() return not active "Pause Menu" end, 2)
wait(0.3)
expect(shows("Teich", CARD) and shows("Kramladen", CARD), "German names on the card")
shot "card-de"
open_pause_menu()
set_language "Default"
press "UICancel"
wait_until("back in play", function() return not active "Pause Menu" end, 2)

step "walking on up to the café, the card goes"
walk_to({ 307, GROUND, -56 }, 0.4)
wait(0.3)
expect(not card_shown(), "no card once she has walked on")

-- Passing the post at the screen's left, the card stays clear of the quest cards down that side.
step "with quests under way, the card keeps clear of their cards"
start_from { hour = 10, position = { 307.3, GROUND, -63.6 }, quests = {
    ["The Cat Census"] = { state = "active", entries = { ["1"] = "active" } },
    ["The Nibbler"] = { state = "active", entries = { ["1"] = "active" } } } }
face { 309.5, GROUND, -56 }
wait(1)
expect(card_shown(), "the card by the signpost")
expect(active "Quest Tracker", "the quest cards")
shot "card-beside-quests"
expect(not overlap(CARD .. "/Card", "Quest Tracker"), "the card clear of the quest cards")
