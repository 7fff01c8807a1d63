-- Bought clothes are worn, dyed and kept.

-- Out on the square before the Boutique, where the camera turns freely, as it does not inside.
local BEFORE_THE_BOUTIQUE = { 316, 48.6, -74 }
start_from { hour = 11, money = 200, position = BEFORE_THE_BOUTIQUE, records = bag_records { "Sun Hat", "Cosy Cardigan", "Puddle Boots", "Cat Ears" } }

step "buy something from Zuzu"
open_shop "clothes"
-- Not one of the hats that the wardrobe is later to say are not owned.
local UNOWNED = { Beret = true, ["Bobble Hat"] = true }
local bought
for _, ware in ipairs(stacks "clothes Grid") do
    if not bought and not UNOWNED[ware.name] then bought = ware.name end
end
buy(bought)
wait(0.5)
close_screen()

step "open the wardrobe"
expect_equal(worn "Top".name, "Cafe Shirt", "the first top")
press "CharacterCreator"
wait(0.5)
open_outfit()
-- Dressing takes no time out of the day, in any of its editors either.
local dressed_at = clock().hour
local function expect_clock_stands(where)
    expect(not clock().moving and clock().hour == dressed_at, "the clock to stand " .. where)
end
expect_clock_stands "in the wardrobe"

step "each slot's picture is named where the cursor is"
for _, slot in ipairs { { "Slot BottomOver", "Skirts and Aprons" }, { "Slot AccFace", "Whiskers" }, { "Slot Hand", "Hands" } } do
    focus(slot[1])
    wait(0.2)
    expect(sees(slot[2], "Slot Name"), "the " .. slot[2] .. " named")
    expect(overlap("Slot Name", slot[1]), "the " .. slot[2] .. "' name on its picture")
    expect(not overlap("Slot Name", "Garments"), "the " .. slot[2] .. "' name clear of the clothes and their names")
    expect_texts_fit()
    if slot[2] == "Skirts and Aprons" then shot "slot-name" end
end

-- The names that fit beside their own picture, the hats' over the glasses among them; the longest names of the right
-- column, such as the skirts', are wider than their picture and the gap beside it, and still reach over a neighbour.
step "a slot's name covers none of the other slots' pictures"
local slots = children "Slots/Tab Buttons"
for _, name in ipairs { "Hand", "Accessory", "AccEyes", "Hair", "Head", "Socks", "Shoe", "BottomUnder", "OuterWear", "Top" } do
    local slot = "Slot " .. name
    focus(slot)
    wait(0.2)
    expect(overlap("Slot Name", slot), "the name of " .. slot .. " on its picture")
    for _, other in ipairs(slots) do
        if other.name ~= slot and other.active then
            if overlap("Slot Name", other.path) then shot("slot-name-over-" .. other.name:gsub(" ", "-")) end
            expect(not overlap("Slot Name", other.path), ("the name of %s clear of %s"):format(slot, other.name))
        end
    end
    if slot == "Slot Head" then shot "slot-name-hats" end
end

-- The mouse left resting on the shoes kept their name up after the keys had moved on to another slot.
step "a slot's name goes with the keys, away from a mouse left resting on another"
local function names(slot, field)
    return sees(field, "Slot Name") and overlap("Slot Name", slot)
end
focus "Slot Shoe"
wait(0.2)
expect(names("Slot Shoe", "Shoes"), "the shoes named where the cursor is")
if device() == "touch" then
    focus "Slot Socks"
else
    local up = device() == "pad" and "pad:dpup" or "key:Up"
    control(up, 1) frames(2) control(up, 0)
end
wait(0.2)
expect(not sees("Shoes", "Slot Name"), "the shoes no longer named")
expect(selected() and overlap("Slot Name", selected()), "the slot the cursor went on to named")
if device() == "keyboard" then
    focus "Slot Socks"
    focus "Slot Shoe"
    wait(0.2)
    expect(names("Slot Shoe", "Shoes"), "the shoes named again once the mouse moves onto them")
end

step "only what is owned can be worn"
open_slot(slot_of(bought))
expect(can_choose("Garments/" .. bought), "what was bought can be worn")
open_slot "Head"
expect(not can_choose "Garments/Lily Crown", "the crown is not owned")
expect(sees "Sold at the Boutique", "the hats to say where those with a shop badge are sold")
-- Done names the one key that leaves from anywhere, on this tab under the mouse as on the others under the keys.
if device() == "keyboard" then
    local footer = texts "Creator Tabs/Footer"
    expect(footer[#footer - 1] == "Done" and footer[#footer] == "P", "Done and its own key: " .. table.concat(footer, " "))
end
shot "where-sold"
-- A hat for sale, clicked, or focused and pressed on a pad, wears nothing, and says again where it is sold.
if device() == "pad" then
    focus "Garments/Beret"
    press "UISubmit"
else
    click "Garments/Beret"
end
wait(0.4)
expect(sees("Beret", "Where Sold"), "the line to name the hat")
shot "where-sold-beret"
expect((worn "Head" or {}).name ~= "Beret", "a hat that is not owned to stay off")
-- One that is sold nowhere says where it does come from, and the next for sale puts the shop back. A pad only
-- focuses each, as a mouse clicks it.
for _, hat in ipairs { { "Lily Crown", "For animals, with a Royal Flower Potion" },
    { "Sundae Hat", "Comes with a Sundae Potion" }, { "Bobble Hat", "Sold at the Boutique" } } do
    if device() == "pad" then focus("Garments/" .. hat[1]) else click("Garments/" .. hat[1]) end
    wait(0.4)
    expect(sees(hat[1], "Where Sold") and sees(hat[2], "Where Sold"), "the line to say of the " .. hat[1])
    expect(#texts "Where Sold" == 2, "the line to say one thing of the " .. hat[1])
    expect((worn "Head" or {}).name ~= hat[1], "the " .. hat[1] .. " not owned to stay off")
    expect_texts_fit()
    if hat[1] == "Sundae Hat" then shot "where-from-sundae" end
end
-- Only pointed at, with no click, one not owned says where it comes from as well.
focus "Garments/Lily Crown"
wait(0.4)
expect(sees("Lily Crown", "Where Sold") and sees("For animals, with a Royal Flower Potion", "Where Sold"),
       "the line to say of the crown pointed at")
shot "where-from-crown"
-- The next focused, one she owns, is named alone: the line never still tells of the last one not owned.
focus "Garments/Cat Ears"
wait(0.4)
expect(sees("Cat Ears", "Where Sold") and #texts "Where Sold" == 1, "the line to name the ears she owns, alone: " ..
       table.concat(texts "Where Sold", " "))
shot "named-ears"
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

step "a swatch clicked or tapped shows at once; on a pad one picked out changes nothing till it is used, and says so; Cancel puts back the colour the picker opened with, and Done keeps the swatch"
local function hat_hue(on) return worn("Head", on).hue end
local PICKED_NOTE = "Colour Picker/Presets/Picked Note"
for _, answer in ipairs { "Cancel", "Done" } do
    local opened = hat_hue()
    dye("Head", "Plain")
    local shown = hat_hue "preview"
    expect(not active(PICKED_NOTE), "no word of a swatch before one is picked")
    pick_swatch("Colour Picker", 3)
    if device() == "pad" then
        expect_near(hat_hue "preview", shown, 0.001, "the hat as it was, with the swatch only picked out")
        expect(active(PICKED_NOTE) and sees("Use Swatch to put this colour on", "Colour Picker"),
            "the picker saying that Use Swatch puts the picked colour on")
        if answer == "Cancel" then shot "swatch-picked-out" end
        editor_button("Colour Picker", "Use Swatch")
    end
    expect(not active(PICKED_NOTE), "no word once the swatch's colour is on")
    local first = hat_hue "preview"
    expect(math.abs(first - opened) > 0.05, "the hat in the first swatch's colour at once")
    choose_swatch("Colour Picker", 6)
    local second = hat_hue "preview"
    expect(math.abs(second - first) > 0.05, "the hat in the second swatch's colour at once")
    if answer == "Done" then shot "swatch" end
    editor_button("Colour Picker", answer)
    expect(not active "Colour Picker", "the picker closed by " .. answer)
    expect_near(hat_hue(), answer == "Done" and second or opened, 0.01, "the hat's colour after " .. answer)
end

step "a gradient and a pattern"
dress_up()
local dressed = outfit()
leave_creator()
wait_until_free()
walk_to(BEFORE_THE_BOUTIQUE)
turn_camera(player().yaw + 160)
shot "dressed"

step "the same after a restart"
save_and_restart()
expect_equal(outfit(), dressed, "the outfit")

step "back out of the dye editors, one layer a press, to free play"
press "CharacterCreator"
wait(0.5)
open_outfit()
dressed_at = clock().hour
-- A finger taps each layer's own button; the keys and the pad press cancel.
local function back_out_of(layer, button)
    expect(active(layer), layer .. " is open")
    if device() == "touch" then choose(layer .. "/Actions/" .. button) else press "UICancel" end
    wait(0.3)
    expect(not active(layer), "one press closes " .. layer)
end
open_slot "Top"
choose "Colouring/Dye"
wait(0.3)
back_out_of("Type Picker", "Back")
dye("Top", "Pattern")
choose "Choices/Motif"
wait(0.4)
back_out_of("Motif Grid", "Back")
choose "Choices/Colour"
back_out_of("Colour Picker", "Cancel")
expect(active "Pattern Designer", "the designer stays under its picker")
expect_clock_stands "in the pattern designer"
back_out_of("Pattern Designer", "Done")
expect(active "Character Creator", "the creator stays under its editors")
expect_clock_stands "after the editors close"
-- Each level's bar names its way back: from the page out to the sections, and from there out of the wardrobe, as Done.
if device() == "touch" then
    choose "Creator Tabs/Done"
else
    expect(sees_label("Back", "Creator Tabs"), "the bar to name the way back out of the page")
    press "UICancel"
    wait(0.3)
    expect(active "Character Creator" and sees_label("Back", "Creator Tabs"),
           "one press back to the sections, where the bar still names the way back, now out of the wardrobe")
    expect(sees("Done", "Creator Tabs"), "Done on the bar")
    shot "sections"
    press "UICancel"
end
wait(0.3)
wait_until_free()
expect(not active "Character Creator" and time_scale() == 1 and not player().paused, "free play")
wait(1)
expect(clock().moving and clock().hour > dressed_at, "the clock to run again out of the wardrobe")
if device() == "keyboard" then expect_equal(cursor(), "locked", "the cursor in free play") end

-- Curls stand above the head: ears, which leave the hair standing, sit on top of them rather than sunk into them.
step "cat ears stand on top of curls"
press "CharacterCreator"
wait(0.5)
open_outfit()
wear("Hair", "Curls")
wear("Head", "Cat Ears")
leave_creator()
wait_until_free()
turn_camera(player().yaw + 180)
tilt_camera(10)
zoom_camera(2.5)
wait(0.5)
local ears, curls = drawn_box(on_her "Cat Ears"), drawn_box(on_her "Curls")
expect((ears.top - curls.top) / (ears.top - ears.bottom) > 0.25, "the ears to stand out of the curls")
shot "ears-on-curls"

step "the wardrobe opens with her facing the player, whatever the last turn"
press "CharacterCreator"
wait(0.5)
local facing = find("Preview").yaw
if device() == "pad" then
    axis("Camera Horizontal", 1)
    wait(0.4)
    let_go()
else
    drag("Preview Area", 80, 0)
end
expect(math.abs(find("Preview").yaw - facing) > 20, "the preview turned")
leave_creator()
wait_until_free()
press "CharacterCreator"
wait(0.5)
expect(math.abs(find("Preview").yaw - facing) < 1, "her front to the player again")
shot "wardrobe-reopened"
leave_creator()
wait_until_free()

-- A motif earned in play is announced with where to find it, and sparkles on the way there until its tab has been seen.
step "a new motif, announced and marked"
start_from {
    hour = 11, money = 500, position = { 308, 48.6, -68 },
    records = { ["Store oliver"] = { items = { { itemID = 62, itemValue = 1 } }, version = 200 } },
}
-- What is earned just after a load comes from the saved game, and is not announced.
wait(5)
open_shop "oliver"
buy "Remote Control Mouse"
wait(0.3)
expect(sees "New design in the Wardrobe!" and sees "Clothes › Dye › Pattern › Motif › Things",
       "the pop-up names the buttons that lead to the motif")
shot "new-design"
close_screen()
press "CharacterCreator"
wait(0.5)
expect(active "Outfit Page", "the wardrobe to open on the clothes, where the pop-up's way starts")
shot "opens-on-clothes"
dye("Top", "Pattern")
expect(active "Choices/Motif/New", "the Motif button sparkles")
shot "new-motif-button"
choose "Choices/Motif"
wait(0.4)
expect(active "Thing Motifs/New" and not active "Shape Motifs/New", "only the tab of things sparkles")
choose "Thing Motifs"
wait(0.3)
expect(active "Motif 7/New" and not active "Motif 1/New", "the mouse sparkles in its tab")
shot "new-motif"
-- The cursor names each motif, as the grid fills with the tab's own.
for _, motif in ipairs { { "Motif 7", "Mouse" }, { "Motif 1", "Shirt" } } do
    focus(motif[1])
    wait(0.2)
    expect(sees(motif[2], "Motif Name") and overlap("Motif Name", motif[1]), "the " .. motif[2] .. " motif named")
end
choose "Shape Motifs"
wait(0.3)
expect(not active "Thing Motifs/New", "a tab that has been seen no longer sparkles")
focus "Motif 3"
wait(0.2)
expect(sees("Star", "Motif Name") and not sees("Shirt", "Motif Name"), "the names follow the tab")
expect_texts_fit()
shot "motif-name"
back_out_of("Motif Grid", "Back")
expect(not active "Choices/Motif/New", "nor does the Motif button")
-- The key the wardrobe's Done shows, which leaves it from anywhere, finishes the pattern as its Done does; a finger taps
-- that Done.
if device() == "keyboard" then
    control("key:P", 1) frames(3) control("key:P", 0)
elseif device() == "pad" then
    press "Pause"
else
    choose "Pattern Designer/Actions/Done"
end
wait(0.3)
expect(not active "Pattern Designer" and active "Character Creator", "the pattern finished, the wardrobe still open")
expect_equal(worn "Top".dye, "pattern", "the pattern kept on her")

step "with the news followed, the wardrobe opens where it was left"
if device() == "touch" then choose "Body" else press "UITabRight" end
wait(0.3)
leave_creator()
wait_until_free()
press "CharacterCreator"
wait(0.5)
expect(active "Body Page" and not active "Outfit Page", "the body's tab, as it was left")
leave_creator()
wait_until_free()

-- Lit as in the wardrobe: with the low sun at her side, her front is in one light, not split down the middle.
step "out in the morning sun, her front seen"
start_from { hour = 6.7, position = { 306, 48.5, -60 } }
walk_to({ 306, 48.5, -64 }, 0.3, 10)
turn_camera(180)
walk_to({ 306, 48.5, -60 }, 0.3, 10)
wait(1.5)
expect(camera().frames_player, "she is in the picture")
shot "morning-sun-front"
