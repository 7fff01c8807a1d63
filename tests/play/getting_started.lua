-- Follows Kiva's list from the first cat to the first night, as the tracker tells it.

local QUEST = "Getting Started"

local function reach(entry, what)
    wait_until(what, function() return quest_state(QUEST, entry) == "active" end, 90)
    step(what)
end

start_from { hour = 9, money = 150 }
talk_to "Kiva"

reach(1, "a cat")
pick_up "Marmalade"
reach(2, "a home for it")
choose_team "Cafe"
reach(3, "cookies")
walk_to(BY_THE_COOKBOOK)
open_cookbook()
start_recipe "Cookie Pour"
bake_cookies()
close_results()

reach(5, "a customer")
wait_for_text "Wait for a villager to buy one"
local purse = money()
reach(6, "a chair")
expect(money() > purse, "the first takings")
