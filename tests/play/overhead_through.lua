-- Big Wisteria carried overhead goes with her through every way she walks through empty-handed: a gate in the yard's
-- fence, the rose arch and the café's front door. Walked into the café's wall beside the door, she stops at it.

local CAT = "Wisteria"

-- Holds the stick at a place until she has crossed the line `across` of the fence or wall, the way `sign` says.
local function goes_through(what, to, axis, line, sign, seconds)
    local start = now()
    local through = try_until(function()
        steer_to(to)
        return (player()[axis] - line) * sign > 0.6
    end, seconds or 8)
    let_go()
    if not through then shot("stuck") end
    local here = player()
    expect(through, ("%s through %s: she stopped at %.2f, %.2f after %.1f s"):format(CAT, what, here.x, here.z,
        now() - start))
    expect(player().overhead and player().holding == CAT, CAT .. " still overhead past " .. what)
end

step "Wisteria, big, picked up overhead in the yard"
start_from { hour = 10, position = { 317.5, 48.58, -54 },
    records = { ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 317.5, y = 48.6, z = -53 } } } }
wait(1)
pick_up(CAT)
wait(1.5)
expect(player().overhead, CAT .. " overhead")

step "out through the gate in the front fence"
walk_to({ 317.5, player().y, -56 }, 0.2, 6)
goes_through("the garden gate", { 317.5, player().y, -62 }, "z", -58, -1)
shot "through-the-gate"

step "back in under the rose arch"
walk_to({ 308, player().y, -61 }, 0.3, 12)
goes_through("the rose arch", { 308, player().y, -54 }, "z", -58, 1)
shot "under-the-arch"

step "out under the rose arch again, slanting across it"
walk_to({ 308.9, player().y, -56.2 }, 0.2, 8)
goes_through("the rose arch on a slant", { 306.2, player().y, -61.5 }, "z", -58, -1)
shot "slanting-under-the-arch"
walk_to({ 308, player().y, -61 }, 0.3, 8)
goes_through("the rose arch, back in", { 308, player().y, -54 }, "z", -58, 1)

step "into the café's front wall, well along from the door, she stops at it"
local door = find "Cafe Door"
local wall = { door.x + 3.5, player().y, door.z }
walk_to({ wall[1], wall[2], wall[3] - 2.5 }, 0.2, 10)
local pushed = now()
try_until(function()
    steer_to(wall)
    return now() - pushed > 3
end, 4)
let_go()
wait(0.3)
local box = drawn_bounds(CAT)
expect(box.max.z < door.z, ("%s %.2f m into the wall"):format(CAT, box.max.z - door.z))
expect(player().z < door.z - 0.3, "her stopped short of the wall with the cat")
shot "at-the-wall"

step "in at the café's front door, headed at its hinge side"
walk_to({ door.x, player().y, door.z - 2.5 }, 0.2, 8)
goes_through("the café door", { door.x, player().y, door.z + 3 }, "z", door.z, 1)
shot "in-at-the-door"
