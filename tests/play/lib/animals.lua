-- What the player does with animals.

local RING = { Party = { 0, 1 }, Cafe = { 1, -0.6 }, Free = { -1, -0.6 } }

-- Whether the pet hint names the animal; on touch, whether the Pet button shows.
function pet_shown(name)
    if device() == "touch" then return has_touch_button "Pet" end
    return sees("Hold to Pet " .. name) ~= nil
end

-- Walks up until it is the nearest animal, and returns once the hand is stroking. "Pet" stays held.
function start_petting(name)
    approach(name)
    hold "Pet"
    wait_until(name .. " is petted", function() return animal(name).petted end, 5)
end

-- Puts the animal that is held in a team, which lets it go.
function choose_team(team)
    press "Animal Menu"
    wait_until("the ring of teams shows", function() return active "Team Menu" end, 1)
    local hour = clock().hour
    wait(0.3)
    -- The world runs on behind the ring, but the clock stands still.
    expect(not clock().moving and clock().hour == hour, "the clock to stand still while the ring is open")
    -- The paw that follows the stick is for pads and fingers; a mouse has its own cursor.
    expect_equal(active "Team Ring/Pointer", device() ~= "keyboard", "the ring's paw pointer shown to a stick")
    if device() == "pad" then
        move(table.unpack(RING[team]))
        frames(3)
        let_go()
        press "UISubmit"
    else
        choose("Team Ring/" .. team)
    end
    wait_until_free()
    wait(1)
end

-- Shakes the animal in the arms up and down.
function shake(strokes)
    hold "Hold To Move Object"
    for stroke = 1, strokes do
        axis("Move Object Vertical", stroke % 2 * 2 - 1)
        frames(10)
    end
    let_go()
    release "Hold To Move Object"
    wait_until_free()
end
