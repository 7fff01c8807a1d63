-- The yard's storage chest is offered from every side within reach of it: facing it, passing along it and with her
-- back to it, as between it and the hedge. A hand bell on the grass by its end is offered instead only while she
-- faces the bell, not while it lies behind her with the chest nearer.

local CHEST, BELL = "Storage Chest", "Hand Bell"
local HALF_LENGTH, HALF_DEPTH = 0.5, 0.335 -- metres of the chest's footprint, along and across it
local HER_RADIUS = 0.24

start_from { hour = 10, position = { 311.4, 48.6, -52 } }
local middle = position(CHEST)

-- A spot `gap` metres from the chest's side the way `degrees` points from its middle, +z being 0.
local function beside(degrees, gap)
    local way = { x = math.sin(math.rad(degrees)), z = math.cos(math.rad(degrees)) }
    local to_side = math.min(HALF_LENGTH / math.max(math.abs(way.x), 1e-3), HALF_DEPTH / math.max(math.abs(way.z), 1e-3))
    local out = to_side + HER_RADIUS + gap
    return { middle.x + way.x * out, middle.y, middle.z + way.z * out }
end

local function offers_chest(where)
    expect_equal(player().target, CHEST, "what the grab button offers " .. where)
    expect(sees_label "Storage", "the Storage prompt " .. where)
end

step "facing it from every side, a small step off"
for degrees = 0, 315, 45 do
    start_from { hour = 10, position = beside(degrees, 0.15) }
    face(CHEST)
    wait(0.3)
    offers_chest(("facing it from %d degrees round"):format(degrees))
end

step "with her back to it, between it and the hedge"
for _, along in ipairs { -0.3, 0.3 } do
    local spot = beside(0, 0.2)
    spot[1] = middle.x + along
    start_from { hour = 10, position = spot }
    face { spot[1] - 2, spot[2], spot[3] + 5 }
    wait(0.3)
    offers_chest(("with her back to it, %.1f m along it from its middle"):format(along))
end
shot "back_to_it"

step "passing along it on either side"
for _, side in ipairs { 0, 180 } do
    local from, to = beside(side, 0.1), beside(side, 0.1)
    from[1], to[1] = middle.x - 1.2, middle.x + 1.2
    start_from { hour = 10, position = from }
    local abreast, offered = 0, 0
    wait_until("past the chest", function()
        steer_to(to)
        local here = player()
        if math.abs(here.x - middle.x) < HALF_LENGTH then
            abreast = abreast + 1
            if here.target == CHEST then offered = offered + 1 end
        end
        return here.x > middle.x + HALF_LENGTH + 0.3
    end, 6)
    let_go()
    expect(abreast > 0 and offered == abreast,
        ("the chest offered all along its %s side: %d of %d frames"):format(side == 0 and "hedge" or "yard", offered, abreast))
end

step "facing the bell on the grass by the chest's end"
local bell = position(BELL)
start_from { hour = 10, position = { bell.x + 0.1, bell.y, bell.z + 0.6 } }
face(BELL)
wait(0.3)
expect_equal(player().target, BELL, "what the grab button offers facing the bell")
expect(sees_label "Pick up Hand Bell", "the bell's prompt while she faces it")
shot "facing_the_bell"
