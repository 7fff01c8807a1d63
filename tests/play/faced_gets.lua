-- What she faces is what the button gets: the piece she makes for over the one at her side, and the animal the prompt
-- named over one that trots up after it.

step "shrunk, facing the last cheese a step past her reach, with a decoy pressed to her side"
start_pizza_at_the_book()
throw_in("Tomato", "Pizza Base")
throw_in("Cheese", "Pizza Base")
local size = find("Player").scale
local cheese = nearest_piece "Cheese"
expect(pointed_to(cheese), "a bubble marks the last cheese")
-- The butter lies in the cheese's row, two places back, with the tomato's place between empty: beside the butter,
-- facing the cheese along the row, she has the butter at her elbow and the cheese a step past her reach.
local butter = nearest_piece "Butter"
local along = away_from(cheese, butter)
local across = { -along[2], along[1] }
local egg = nearest_piece "Egg"
if (egg.x - butter.x) * across[1] + (egg.z - butter.z) * across[2] < 0 then across = { -across[1], -across[2] } end
local stand = { butter.x + (across[1] * 0.5) * size, butter.y,
    butter.z + (across[2] * 0.5) * size }
pcall(walk_to, stand, 0.005, 3)
face(cheese)
wait(0.3)
local apart, ahead = flat_distance(butter, player()) / size, flat_distance(cheese, player()) / size
expect(apart < 0.9 and ahead > 2.6, ("the butter at her elbow, %.2f of her metres off, the cheese %.2f off"):format(apart, ahead))
shot "making_for_the_cheese"
expect_equal(player().target, nil, "what is offered while she makes for the cheese, the butter at her side")
press "Grab"
wait(0.5)
expect_equal(player().holding, nil, "what the grab button lifts before she steps up")
approach(cheese)
expect_equal(player().target, "Cheese", "stepped up, the cheese is offered")
shot "cheese_offered"
press "Grab"
wait_until("she lifts the cheese", function() return player().holding == "Cheese" end, 2)

-- The spray goes where the prompt said: a dog trotting home right past her, nearer her hand than the cat she offered
-- it to, does not take the prompt on its way, and the press grows the cat.
step "the potion offered to a cat, a dog trotting up before her"
start_from { hour = 10.5, day = 2, position = { 310.9, 48.6, -98.6 }, yaw = 90,
    records = bag_records({ "Animal Size Potion" }, {
        ["Animal Biscuit"] = { team = 2, size = 1, hasBeenMet = true, position = { x = 312.3, y = 48.6, z = -98.6 } },
        -- On its way home to the north, past her front.
        ["Animal Waffles"] = { team = 2, size = 1, hasBeenMet = true, position = { x = 312, y = 48.6, z = -103 } } }) }
wait(0.5)
face "Biscuit"
take_potion "Animal Size"
wait_until("the spray offered to Biscuit", function() return player().target == "Biscuit" end, 2)
local nearest = math.huge
wait_until("Waffles comes nearer her than Biscuit", function()
    expect_equal(player().target, "Biscuit", ("what the prompt offers, Waffles %.2f m off"):format(flat_distance("Waffles", player())))
    nearest = math.min(nearest, flat_distance("Waffles", player()))
    return nearest < flat_distance("Biscuit", player()) - 0.4
end, 12)
shot "dog_passing"
expect_sound("potion_spray", function() press "Grab" end)
wait_until("Biscuit grows", function() return animal("Biscuit").big end, 3)
expect(not animal("Waffles").big, "Waffles stays small")
