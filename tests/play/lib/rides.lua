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
