-- What the player does with things.

function wait_until_free()
    wait_until("the player is free", function() return not player().paused and time_scale() == 1 end)
    frames(2)
end

-- Walks up to a thing and presses the grab button on it.
function use(thing)
    approach(thing)
    press "Grab"
end

-- Turns her on the spot so that the thing is that many degrees round from straight ahead.
function face_past(thing, degrees)
    local here, there = player(), position(thing)
    local yaw = math.atan(there.x - here.x, there.z - here.z) + math.rad(degrees)
    face { here.x + math.sin(yaw), here.y, here.z + math.cos(yaw) }
end

-- Returns once the thing is in place, in the hands or overhead.
function pick_up(thing)
    use(thing)
    wait_until("the player holds something", function() return player().holding end, 2)
    wait_until_free()
    wait(1)
end

function put_down()
    press "Store"
    wait_until("the hands are empty", function() return not player().holding end, 2)
    wait(0.5)
end
