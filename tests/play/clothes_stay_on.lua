-- A bought coat stays on her body through all that animals do to her: one on her head as she dresses, grown by a
-- potion, ridden, and another carried.

local BEFORE_THE_BOUTIQUE = { 318, 48.6, -76 }
local LOOSE_METRES = 0.3 -- how far hair, a tail or a loose hem may reach past her skin

local function expect_on_her(what)
    local body, coat = body_box(), worn("OuterWear").box
    for _, axis in ipairs { "x", "y", "z" } do
        expect(coat.min[axis] > body.min[axis] - LOOSE_METRES and coat.max[axis] < body.max[axis] + LOOSE_METRES,
            ("%s: the coat within her body's bounds along %s, %.2f to %.2f against %.2f to %.2f"):format(what, axis,
                coat.min[axis], coat.max[axis], body.min[axis], body.max[axis]))
    end
end

step "a cat on her head as she puts on the coat she bought"
start_from { money = 200, position = BEFORE_THE_BOUTIQUE, records = bag_records({ "Kitten Hoodie", "Animal Size Potion" }, {
    ["Animal Domino"] = { team = 1, size = 1, hasBeenMet = true, position = { x = 319, y = 48.6, z = -77 } },
    ["Animal Clover"] = { team = 1, size = 1, hasBeenMet = true, position = { x = 314, y = 48.6, z = -77 } } }) }
pick_up "Domino"
press "Store"
wait_until("the cat on her head", function() return player().on_head == "Domino" end, 2)
press "CharacterCreator"
wait(0.5)
open_outfit()
wear("OuterWear", "Kitten Hoodie")
dye("OuterWear", "Pattern")
choose "Choices/Motif"
wait(0.4)
choose "Friend Motifs"
wait(0.3)
choose "Motif 2"
wait(0.3)
editor_button("Motif Grid", "Back", "UICancel")
editor_button("Pattern Designer", "Done", "UICancel")
leave_creator()
wait(1)
expect_equal(worn("OuterWear").name, "Kitten Hoodie", "the coat worn")
expect_equal(worn("OuterWear").dye, "pattern", "the coat patterned")
expect_on_her "dressed with the cat on her head"

step "the cat taken down and grown by a potion"
press "Store"
wait_until("the cat in her arms", function() return player().holding == "Domino" end, 2)
expect_on_her "the cat in her arms"
take_potion "Animal Size"
wait_until("the cat grown and let go", function() return animal("Domino").big and not player().holding end, 3)
wait(1)
turn_camera(player().yaw + 150)
wait(0.5)
shot "clothes-stay-on-grown"
expect_on_her "the cat grown beside her"

step "a ride on the grown cat"
get_on "Domino"
expect_on_her "riding"
get_off()
expect_on_her "off the cat"
move(0.6, 1)
wait(0.3)
strip("clothes-stay-on-walk", 6, 8)
expect_on_her "walking on"
let_go()

step "another animal carried"
pick_up "Clover"
expect_on_her "carrying the bunny"
turn_camera(player().yaw + 160)
wait(0.5)
shot "clothes-stay-on-carrying"
