-- Bought clothes are worn, dyed and kept.

start_from { hour = 11, money = 200, position = { 316, 48.6, -74 }, records = bag_records { "Sun Hat", "Cosy Cardigan", "Puddle Boots" } }

step "buy something from Zuzu"
open_shop "clothes"
local bought = stacks("clothes Grid")[1].name
buy(bought)
wait(0.5)
close_screen()

step "open the wardrobe"
expect_equal(worn "Top".name, "Cafe Shirt", "the first top")
press "CharacterCreator"
wait(0.5)
open_outfit()

step "only what is owned can be worn"
open_slot(slot_of(bought))
expect(can_choose("Garments/" .. bought), "what was bought can be worn")
open_slot "Head"
expect(not can_choose "Garments/Lily Crown", "the crown is not owned")
expect(not can_choose "Colouring/Dye", "a bare head cannot be dyed")
wear("Head", "Sun Hat")
wear("OuterWear", "Cosy Cardigan")
wear("Shoe", "Puddle Boots")
wear("AccEyes", "Heart Glasses")
expect_equal(worn "Shoe".name, "Puddle Boots", "the shoes")
wear("Top", "Cafe Shirt")
expect_equal(worn "Top".name, "Cafe Shirt", "the top that cannot be taken off")

step "a plain colour is tried, cancelled, and then kept"
local before = worn "Head".hue
for _, answer in ipairs { "Cancel", "Done" } do
    dye("Head", "Plain")
    if device() == "pad" then
        move(-1, 0) wait(0.6) let_go()
    else
        click "Hue"
    end
    expect_texts_fit()
    shot "picker"
    editor_button("Colour Picker", answer)
    expect_equal(math.abs(worn "Head".hue - before) > 0.1, answer == "Done", "the hat's colour changed")
end

step "a gradient and a pattern"
dress_up()
local dressed = outfit()
leave_creator()
wait_until_free()
turn_camera(player().yaw + 160)
shot "dressed"

step "the same after a restart"
save_and_restart()
expect_equal(outfit(), dressed, "the outfit")
