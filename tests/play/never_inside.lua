-- She never ends up standing inside a thing, nor seen to: not in a chair just put down on her, nor in the crates, the
-- stall or the watering can she walks into from any side. A chair in hand, too big to stand within the ring, stands on
-- its disc over where it will be set down, bobbing up from there; nudged, it leaves the view as it was.

local FLOOR = 48.55
local IN_CAFE = { 308, FLOOR, -46 }
local ON_THE_DISC = 0.05 -- metres over the floor of the soft disc inside the ring, which a held piece stands on

-- Whether a piece stands between the camera and her knees, or her shins for one lower than them: she is seen standing
-- in it. Put down, it is drawn with the room's other pieces, so its box is taken as its size round where it stands, a
-- basic chair's unless given.
local CHAIR = { half_width = 0.25, height = 0.9 }
local KNEE = 0.4
local function seen_in(chair, size)
    size = size or CHAIR
    local her = player()
    local knee = on_screen { her.x, her.y + math.min(KNEE, size.height * 0.7), her.z }
    local left, right, bottom, top, nearest = math.huge, -math.huge, math.huge, -math.huge, math.huge
    for _, dx in ipairs { -1, 1 } do
        for _, dz in ipairs { -1, 1 } do
            for _, up in ipairs { 0, size.height } do
                local corner = on_screen { chair.x + dx * size.half_width, chair.y + up, chair.z + dz * size.half_width }
                left, right = math.min(left, corner.x), math.max(right, corner.x)
                bottom, top = math.min(bottom, corner.y), math.max(top, corner.y)
                nearest = math.min(nearest, corner.ahead)
            end
        end
    end
    return nearest < knee.ahead and knee.x > left and knee.x < right and knee.y > bottom and knee.y < top
end

local function expect_clear(where)
    local inside = inside_her()
    expect(#inside == 0, ("her clear of everything %s, but she stands in %s"):format(where, table.concat(inside, ", ")))
end

-- Takes a piece (a chair unless named) out of the bag where she stands (in the café unless given) with the view turned
-- that way, does `in_hand` if any, and puts it down there.
local function piece_on_her(view, in_hand, set, name, where)
    set, name = set or "Basic", name or "Basic Chair"
    start_from { money = 200, hour = 10, position = where or IN_CAFE, records = bag_records { { name, 1 } } }
    turn_camera(view)
    start_decorating()
    take_out(set, name)
    wait(0.4)
    if in_hand then in_hand() end
    press "Grab Furniture"
    wait(0.2)
    stop_decorating()
    wait(0.5)
end

step "a chair in hand stands on the ring's disc, and nudging it leaves the view as it was"
piece_on_her(0, function()
    local lowest = math.huge
    for _ = 1, 30 do
        frames(2)
        lowest = math.min(lowest, find(furniture_cursor().held).lowest)
    end
    expect_near(lowest, FLOOR + ON_THE_DISC, 0.02, "the chair in hand down on the ring's disc at the foot of its bob")
    shot "chair-in-hand"
    for _, way in ipairs { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } } do
        move(way[1], way[2])
        frames(3)
        let_go()
        wait(0.6)
        expect_near(camera().yaw, 0, 0.5, ("the view as it was after a nudge %d, %d"):format(way[1], way[2]))
    end
end)

step "a chair put down where she stood leaves her beside it, seen past it, whichever way the view looks"
for _, view in ipairs { 0, 45, 90, 180, 270 } do
    piece_on_her(view)
    expect_clear(("out of the chair, the view at %d"):format(view))
    expect(not seen_in(pieces_named("Basic Chair")[1]), ("her seen past the chair, not in it, the view at %d"):format(view))
end
shot "beside-the-chair"

step "a small pot and a tall lamp put down where she stood, downstairs or up, leave her on the floor beside them"
local UPPER = 51.85
local UPSTAIRS = { 304.6, UPPER, -45.2 }
local POT, LAMP = { half_width = 0.2, height = 0.45 }, { half_width = 0.3, height = 0.95 }
for _, piece in ipairs { { "Succulent", "Succulent Pot", POT, IN_CAFE }, { "Succulent", "Succulent Pot", POT, UPSTAIRS },
    { "Mushroom", "Mushroom Lamp", LAMP, IN_CAFE } } do
    local set, name, size, where = table.unpack(piece)
    for _, view in ipairs { 0, 90, 180, 270 } do
        piece_on_her(view, nil, set, name, where)
        local here = ("the view at %d, on the floor at %.2f"):format(view, where[2])
        expect_clear(("out of the %s, %s"):format(name, here))
        expect_near(player().y, where[2], 0.05, ("her feet on the floor, not up on the %s, %s"):format(name, here))
        expect(not seen_in(nearest_named(name, where), size), ("her seen past the %s, not in it, %s"):format(name, here))
    end
    -- The shop shows it as big as the other plants: a pot a hand high would be lost at her feet.
    local drawn = nearest_named(name, where).box
    expect(drawn.max.y - where[2] >= size.height,
        ("the %s %.2f m high, not less than %.2f"):format(name, drawn.max.y - where[2], size.height))
    shot(("beside-the-%s-at-%.0f"):format((name:gsub(" ", "-")), where[2]))
end

-- A piece rides on another only where the top is as wide as it: a chair on a stool's cushion does, but a lamp's wide
-- cap hangs over it, and a tree's top is leaves.
step "a lamp put down over a stool and a chair over the lemon tree stand on the floor beside them"
local STOOL, TREE = { 305.35, FLOOR, -46.3 }, { 306.3, FLOOR, -47.1 }
local function box_into(a, b)
    return math.min(a.max.x - b.min.x, b.max.x - a.min.x, a.max.z - b.min.z, b.max.z - a.min.z)
end
local TOUCHING = 0.07 -- pieces may touch, and sit a little into one another
-- What the piece must keep out of: all the stool, but only the tree's pot and trunk, as a chair may tuck in under its
-- leaves.
local TREE_POT = 0.22
local function kept_out_of(under, piece)
    if under ~= "Citrus Tree" then return piece.box end
    return { min = { x = piece.x - TREE_POT, z = piece.z - TREE_POT }, max = { x = piece.x + TREE_POT, z = piece.z + TREE_POT } }
end
start_from { money = 200, hour = 10, position = IN_CAFE,
    records = bag_records { { "Mushroom Lamp", 1 }, { "Lilypad Chair", 1 } } }
start_decorating()
for _, case in ipairs { { "Mushroom", "Mushroom Lamp", "Basic Stool", STOOL }, { "Lilypad", "Lilypad Chair", "Citrus Tree", TREE } } do
    local set, name, under, at = table.unpack(case)
    place_piece(set, name, at)
    local placed = nearest_named(name, at)
    expect_near(placed.y, FLOOR, 0.02, ("the %s on the floor, not up on the %s"):format(name, under))
    local into = box_into(placed.box, kept_out_of(under, nearest_named(under, at)))
    expect(into < TOUCHING, ("the %s clear of the %s, not %.2f m into it"):format(name, under, into))
    shot(("%s-beside-the-%s"):format(name:gsub(" ", "-"), under:gsub(" ", "-")))
end
slide_to(STOOL)
stop_decorating()
wait(0.5)
expect_clear("after the lamp by the stool")
expect(not seen_in(pieces_named("Mushroom Lamp")[1]), "her seen past the lamp, not in it")
shot "beside-the-lamp"

-- Where the top is as wide as it, a piece rides on it: a vase or a curio on the table, beside the vase already there
-- rather than up on its blooms or down in it; a vase on a seat of the sofa, and one bridging the seam between its
-- cushions; a pot on the shelf's top.
step "a vase or a cactus cat put down over the table's vase stands on the table beside it, a vase over the sofa on its cushion, a pot on the shelf"
local TABLE_TOP, CUSHION, SHELF_TOP = 0.68, 0.42, 1.18
local ON_TOP = 0.05 -- a cushion's dome
local SHELF = { 309.5, FLOOR, -43.5 } -- out in the room: the one under the stairs is kept clear of pieces in hand
local cases = {
    { "Flower", "Flower Vase", "Basic Table", { 304.4, FLOOR, -46.3 }, TABLE_TOP, -20 },
    { "Succulent", "Succulent Cactus Cat", "Basic Table", { 304.4, FLOOR, -46.3 }, TABLE_TOP, -20 },
    { "Flower", "Flower Vase", "Cute Sofa", { 302.98, FLOOR, -42.94 }, CUSHION, 30 },
    { "Flower", "Flower Vase", "Cute Sofa", { 302.98, FLOOR, -42.6 }, CUSHION, 30 }, -- over the seam between its cushions
    { "Succulent", "Succulent Pot", "Basic Shelf", { SHELF[1] + 0.3, FLOOR, SHELF[3] }, SHELF_TOP, 0 },
}
local function placed_anew(name, before)
    for _, piece in ipairs(pieces_named(name)) do
        local known = false
        for _, old in ipairs(before) do known = known or flat_distance(piece, old) < 0.01 end
        if not known then return piece end
    end
end
start_from { money = 200, hour = 10, position = IN_CAFE,
    records = bag_records { { "Flower Vase", 3 }, { "Succulent Cactus Cat", 1 }, { "Succulent Pot", 1 }, { "Basic Shelf", 1 } } }
start_decorating()
place_piece("Basic", "Basic Shelf", SHELF)
for _, case in ipairs(cases) do
    local set, name, under, at, height, view = table.unpack(case)
    local before = pieces_named(name)
    place_piece(set, name, at)
    local placed, base = placed_anew(name, before), nearest_named(under, at)
    expect(placed, ("a new %s put down"):format(name))
    expect_near(placed.y - base.y, height, ON_TOP, ("the %s up on the %s's top"):format(name, under))
    for _, vase in ipairs(pieces_named "Flower Vase") do
        if flat_distance(vase, placed) > 0.01 then
            local into = box_into(drawn_bounds(nearest_named(name, placed)), drawn_bounds(nearest_named("Flower Vase", vase)))
            expect(into < TOUCHING, ("the %s clear of the vase there, not %.2f m into it"):format(name, into))
        end
    end
    turn_camera(view)
    wait(0.5)
    shot(("%s-on-the-%s-at-%.1f"):format(name:gsub(" ", "-"), under:gsub(" ", "-"), at[3]))
end

step "walked into the crates, the toy stall and the watering can from every side, she stays outside them"
for _, thing in ipairs { "Malcolm", "Oliver", "Watering Can" } do
    for heading = 0, 330, 30 do
        local at = find(thing)
        local way = { math.sin(math.rad(heading)), math.cos(math.rad(heading)) }
        start_from { hour = 10, position = { at.x - way[1] * 2.2, at.y, at.z - way[2] * 2.2 } }
        steer_to { at.x + way[1] * 3, at.y, at.z + way[2] * 3 }
        for _ = 1, 15 do
            wait(0.1)
            expect_clear(("walking into %s, heading %d"):format(thing, heading))
        end
        let_go()
    end
    shot(("into-%s"):format(thing:gsub(" ", "-")))
end

-- Oliver walks from his stall to the café along the lane past the square. Met head on, standing in his way or walking
-- into him, he is never inside her: not while he squeezes by, nor once he stops to wait.
step "Oliver met on his way to the café is never inside her"
local LANE_X = 308.95
for _, meeting in ipairs { { "standing in his way", 0 }, { "standing half in his way", 0.25 }, { "walking into him", 0 } } do
    local what, aside = table.unpack(meeting)
    start_from { hour = 14.97, position = { LANE_X + aside, 48.6, -59 }, friends = { Oliver = 5 } }
    wait_until("Oliver sets off for the café", function() return actor_field("Oliver", "CurrentLocation") == nil end, 60)
    if what == "walking into him" then
        wait_until("him near", function() return flat_distance(player(), "Oliver") < 4 end, 20)
    end
    for tick = 1, 150 do
        if what == "walking into him" then
            if tick < 40 then steer_to "Oliver" elseif tick == 40 then let_go() end
        end
        frames(3)
        for _, path in ipairs(inside_her()) do
            expect(not path:find("Oliver", 1, true), ("Oliver clear of her, %s, but he stands in her"):format(what))
        end
    end
    let_go()
    shot(("oliver-%s"):format(what:gsub(" ", "-")))
end
