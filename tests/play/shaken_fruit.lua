-- Shaken in her arms, Ember lets a lemon fall. It lands on the grass by her, seen, then flies into her hands: it is
-- gone from the world, the notice names what she picked up, and the fox has one lemon fewer to give.

local FOX = "Ember"

-- The active pieces of a kind within a few steps of her.
local function near_pieces(kind)
    local found = {}
    for _, piece in ipairs(children "Ingredient Manager") do
        if piece.active and piece.name == kind .. " Piece" and distance(piece, player()) < 4 then
            found[#found + 1] = piece
        end
    end
    return found
end

step "Ember, picked up by her home by the stream"
start_from { hour = 10, position = { 284, 48.6, -100 } }
pick_up(FOX)
expect_equal(player().holding, FOX, "what the player holds")
local stock = animal(FOX).stock
expect(stock > 0, "a fox with something to give")
expect_equal(#near_pieces "Lemon", 0, "no lemon about her before the shake")

step "a shake lets a lemon fall, which lands on the grass in sight"
local pops = sounds_started "ui_pop"
wait_until("a lemon falls out", function()
    shake(4)
    return animal(FOX).stock < stock
end, 10)
expect_equal(animal(FOX).stock, stock - 1, "one lemon fewer in the fox")
local lemon = wait_until("the lemon lies on the grass by her", function()
    local piece = near_pieces("Lemon")[1]
    return piece and math.abs(piece.y - player().y) < 0.3 and piece
end, 2)
expect(in_picture(lemon), "the fallen lemon in the picture")
shot "fallen"

step "it flies to her, and the notice names it"
wait_for_alert("Picked up: Lemon", 4)
expect_equal(#near_pieces "Lemon", 0, "the lemon gone from the grass once picked up")
expect(sounds_started "ui_pop" > pops, "the pop of picking it up")
wait(0.5)
shot "picked_up"
