-- By the bridge over the stream: at night walking into the water beside it and round under its ends, and riding a big
-- puppy there; by day walking alongside it. Whatever of the bridge hides her fades with all the rest of it, or none
-- of it does: no plank or rail is left hanging in the air. Standing on it, it stays solid under her, and walking
-- alongside it, it stays where it is.

local GROUND, BRIDGE = 48.5, { 308, 48.5, -97 }
local BESIDE = { { 305.3, -97 }, { 310.7, -97 }, { 305.8, -100.5 }, { 310.2, -93.5 } } -- in the water, and under its ends
local LOOKS = { { -10, 0 }, { 10, 0 }, { 0, 10 }, { 0, -10 } } -- metres from her: the camera on each side of her

-- What of the bridge is not veiled is drawn by one stand-in; veiled, the bridge draws nothing else solid.
local function bridge_drawn()
    local least, rest, veils = 1, false, 0
    local function over(thing)
        for _, piece in ipairs(children(thing)) do
            if piece.name == "Veil" then
                least, veils = math.min(least, piece.opacity or 1), veils + 1
            elseif piece.name == "Rest" then
                rest = rest or (piece.box ~= nil and piece.box.max.y >= piece.box.min.y)
            end
            over(piece)
        end
    end
    over "Bridge"
    return least, rest, veils
end

local function expect_whole_or_none(where)
    local least, rest = bridge_drawn()
    expect(least >= 1 or not rest,
        ("the bridge faded all together or not at all %s, but %.2f of it faded with the rest solid"):format(where, least))
end

local function watch(where, seconds)
    for _ = 1, seconds * FRAMES_PER_SECOND // 3 do
        frames(3)
        expect_whole_or_none(where)
    end
end

step "from the meadow side, right then on towards the bridge, at 00:33 on the fourth day"
start_from { day = 4, hour = 0.55, position = { 304, GROUND, -104 } }
look_towards(BRIDGE)
wait(1)
move(1, 0)
watch("walking right beside it", 1)
move(0, 1)
watch("walking on towards it", 2)
let_go()
strip("from-the-meadow", 4, 6)

for i, at in ipairs(BESIDE) do
    step(("in the stream beside the bridge, at %.1f %.1f"):format(at[1], at[2]))
    walk_to({ at[1], GROUND, at[2] }, 0.4, 20)
    for j, look in ipairs(LOOKS) do
        local me = player()
        look_towards { me.x - look[1], me.y, me.z - look[2] }
        watch(("with the camera on side %d of her"):format(j), 1)
        local hiding = in_the_way()
        expect(not hiding or not within(hiding, "Bridge") or bridge_drawn() < 1,
            "her in sight, or the bridge faded before her")
    end
    strip("beside-" .. i, 4, 8)
end

step "standing on the bridge, it stays solid under her"
walk_to(BRIDGE, 0.4, 20)
expect(player().y > GROUND + 0.5, "her on the deck")
for _, look in ipairs(LOOKS) do
    look_towards { BRIDGE[1] - look[1], BRIDGE[2], BRIDGE[3] - look[2] }
    wait(1)
    local _, _, veils = bridge_drawn()
    expect_equal(veils, 0, "pieces of the bridge under her veiled")
end
shot "on-the-bridge"

-- Up the bank and through the stream alongside it, the camera behind her passes a step from its rail: it hides none of
-- her, so all of it stays, rather than vanish from beside her.
for i, lane in ipairs { { 305.4, 0 }, { 305.9, 3 } } do
    step(("walking along beside the bridge, %.1f m off its side"):format(306.6 - lane[1]))
    start_from { day = 4, hour = 10, position = { lane[1], GROUND, -107 } }
    if lane[2] > 0 then zoom_camera(lane[2]) end
    look_towards { lane[1], GROUND, -88 }
    wait(1)
    steer_to { lane[1], GROUND, -88 }
    local shown = false
    wait_until("her past the bridge", function()
        frames(3)
        local least, _, veils = bridge_drawn()
        expect(veils == 0 or least >= 1, ("the bridge drawn solid beside her, but %.2f of it was left"):format(least))
        if not shown and player().z > BRIDGE[3] - 2 then
            strip("alongside-" .. i, 4, 8)
            shown = true
        end
        return player().z > -91
    end, 20)
    let_go()
end

step "riding a big puppy to the bridge and into the stream beside it"
start_from { day = 4, hour = 0.55, position = { 304, GROUND, -104 },
    records = { ["Animal Waffles"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 305, y = 48.6, z = -104 } } } }
get_on "Waffles"
look_towards(BRIDGE)
for _, at in ipairs { { 306, -99 }, { 305.5, -97 }, BESIDE[2] } do
    steer_to { at[1], GROUND, at[2] }
    watch("riding by it", 2)
end
let_go()
strip("riding-beside", 4, 8)
get_off()
