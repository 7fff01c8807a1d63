-- An animal sitting on a head when the game is saved is back in reach after Continue: beside whoever carried her,
-- on the ground and clear of their body, never inside it or lost.
local SEEN_METRES = 3 -- from her carrier, after the load
local CLEAR_METRES = 0.4 -- of the carrier's middle, so she is not inside a big body

local function kept_beside(carrier, what)
    local maple, under = position "Maple", position(carrier)
    expect(flat_distance(maple, under) < SEEN_METRES, what .. ": she is beside " .. carrier)
    expect(flat_distance(maple, under) > CLEAR_METRES, what .. ": she is clear of " .. carrier .. "'s body")
    expect(math.abs(maple.y - under.y) < 0.5, what .. ": she is on the ground, not in the air")
    wait_until(what .. ": she can be picked up", function()
        steer_to "Maple"
        return sees "Pick up Maple"
    end, 6)
    let_go()
end

step "a red panda riding on a capybara's head is beside him after a save and Continue"
start_in_the_yard_with_maple_and_barnaby()
pick_up "Maple"
get_on "Barnaby"
press "Grab"
wait_until("she sits on the mount", function() return not player().holding and sees "Take Down" end, 2)
move(0, 1)
wait(2)
let_go()
get_off()
expect(within("Maple", "Barnaby"), "she still rides on his head when the ride ends")
save_and_quit()
continue_game()
kept_beside("Barnaby", "from his head")
shot "kept-beside-the-capybara"

step "a red panda on her own head is beside her after a save and Continue"
pick_up "Maple"
if device() ~= "touch" or has_touch_button "Store" then
    press "Store"
    wait_until("the red panda on her head", function() return player().on_head == "Maple" end, 2)
    save_and_quit()
    continue_game()
    expect(not player().on_head, "nothing is left on her head by the load")
    kept_beside("Player", "from her head")
end
