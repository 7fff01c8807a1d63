-- In the tiny kitchen the view turns only when the player turns it: not as she walks through the pantry or along the
-- counter's front edge, stands there, picks a piece up or throws it. And the pieces that the recipe does not want are
-- no snag: walked at a little off their middle, she slides round them and on.

local HELD_DEGREES = 2
local PAST_SECONDS = 2
-- Off the piece's middle, in world metres: an egg is some 0.05 wide at this size.
local OFFSETS = { -0.03, -0.02, -0.008, 0.008, 0.02, 0.03 }

local function turned_from(yaw) return math.abs((camera().yaw - yaw + 540) % 360 - 180) end

local function expect_view_held(yaw, what)
    local turned = turned_from(yaw)
    expect(turned < HELD_DEGREES, ("the view not to turn by itself %s, but it turned %.1f degrees"):format(what, turned))
end

-- Walks her from in front of the piece, `offset` to its side, straight on past it, watching the view every frame.
local function walk_past(piece, offset)
    local back = towards_camera()
    local ahead, side = { -back[1], -back[2] }, { -back[2], back[1] }
    walk_to({ piece.x + back[1] * 0.12 + side[1] * offset, piece.y, piece.z + back[2] * 0.12 + side[2] * offset }, 0.003)
    let_go()
    wait(0.3)
    local yaw = camera().yaw
    local function beyond()
        local here = player()
        return (here.x - piece.x) * ahead[1] + (here.z - piece.z) * ahead[2] > 0.06
    end
    local past = try_until(function()
        expect_view_held(yaw, "walking past the " .. piece.name)
        move(0, 1)
        return beyond()
    end, PAST_SECONDS)
    let_go()
    expect(past, ("her past the %s, set off %.3f to its side"):format(piece.name, offset))
    expect(distance(find(piece.path), piece) < 0.005, "the " .. piece.name .. " left where it was")
end

start_pizza()
wait(0.5)

step "walking past the eggs and berries"
for _, name in ipairs { "Egg", "Strawberry" } do
    for _, offset in ipairs(OFFSETS) do walk_past(nearest_piece(name), offset) end
end
shot "past_the_decoys"

step "walking along the counter's front edge and standing there, however she turned the view"
-- Towards the camera up to the edge, then along it both ways, with a rest after each leg: by stick or keys, in
-- the camera's terms, for seconds.
local EDGE_WALK = {
    { 0, -1, 3 }, { 0, 0, 2 }, { -1, -1, 2 }, { 0, 0, 2 }, { 1, -1, 3 }, { 0, 0, 2 }, { -1, 0, 3 }, { 0, 0, 2 },
}
local start = player()
for _, turn in ipairs { 0, 40, -40 } do
    walk_to(start, 0.01)
    let_go()
    turn_camera(camera().yaw + turn)
    wait(0.5)
    local yaw = camera().yaw
    for _, leg in ipairs(EDGE_WALK) do
        if leg[1] == 0 and leg[2] == 0 then let_go() else move(leg[1], leg[2]) end
        for _ = 1, leg[3] * FRAMES_PER_SECOND do
            frames(1)
            expect_view_held(yaw, ("by the counter's front edge, the view turned %+d degrees first"):format(turn))
        end
    end
    let_go()
    if turn == 40 then shot "front_edge" end
end

step "along the counter's front edge to its left end and back, the view keeps her and the counter in sight"
-- Pressed in by the counter's edge or the wall at its end, the lens came down onto her hair.
local KEPT_SHARE = 0.6 -- of the zoom, the least that the lens stays from her
-- This frame, the lens keeps its distance from her and has all of her in the picture.
local function expect_lens_kept(where)
    local view = camera()
    local kept = distance(view, player())
    expect(kept > KEPT_SHARE * view.zoom, ("the lens %.2f from her %s, with the zoom at %.2f"):format(kept, where, view.zoom))
    expect(view.frames_player, "her feet and head in the picture " .. where)
end
local ALONG_EDGE = { { 0, -1, 3 }, { -1, 0, 4 }, { 0, 0, 1 }, { 1, 0, 8 }, { 0, 0, 1 } }
walk_to(start, 0.01)
let_go()
wait(0.5)
for index, leg in ipairs(ALONG_EDGE) do
    if leg[1] == 0 and leg[2] == 0 then let_go() else move(leg[1], leg[2]) end
    for _ = 1, leg[3] * FRAMES_PER_SECOND do
        frames(1)
        expect_lens_kept "along the counter's edge"
    end
    if index == 3 then shot "counter_left_end" end
end
let_go()
shot "counter_right_end"

step "at the counter's left end, the view turned towards the café's side wall, the lens keeps its distance"
-- The wall there cuts itself away for the lens, so the camera passes it rather than press onto her head.
walk_to(start, 0.01)
move(-1, 0)
wait(4)
let_go()
turn_camera(camera().yaw + 40)
wait(0.8)
for _ = 1, FRAMES_PER_SECOND do
    frames(1)
    expect_lens_kept "at the left end turned to the wall"
end
shot "left_end_turned_to_the_wall"

step "picking up and throwing, however she turned the view"
-- A decoy it turns away, then the toppings it wants; each from a view the player turned first.
local throws = {
    { 0, function() throw_at("Pizza Base", nearest_piece "Egg", nil, "decoy") wait(2) end },
    { 0, function() throw_in("Cheese", "Pizza Base", "cheese") end },
    { 40, function() throw_in("Cheese", "Pizza Base") end },
    { -40, function() throw_in("Tomato", "Pizza Base", "tomato") end },
}
for _, throw in ipairs(throws) do
    turn_camera(camera().yaw + throw[1])
    wait(0.5)
    local yaw = camera().yaw
    throw[2]()
    expect_view_held(yaw, ("over a pick-up and throw, the view turned %+d degrees first"):format(throw[1]))
end
