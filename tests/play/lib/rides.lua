-- Getting on and off.

function get_on(name)
    if ride_offered() ~= name then walk_to(name, 1.5) end
    wait_until("a ride on " .. name .. " is offered", function()
        steer_to(name)
        return ride_offered() == name
    end, 6)
    let_go()
    press "Mount"
    wait_until("the player is seated", function() return ride() and ride().seated end, 2)
    wait(0.4)
end

function get_off()
    press "Mount"
    wait_until("the player stands on the ground", function() return not ride() and player().grounded end, 5)
    wait(0.3)
end

-- In the café's yard, with the red panda and the capybara met and standing by.
function start_in_the_yard_with_maple_and_barnaby()
    start_from { position = { 318, 48.58, -58 },
        records = { ["Animal Maple"] = { team = 2, size = 1, hasBeenMet = true, position = { x = 316, y = 48.6, z = -59 } },
            ["Animal Barnaby"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
    wait(1)
end
