-- Walked straight at the pizza's board until its rim stops her, she stands at the dough: its toss is offered there and
-- the card names its key, from whichever side she comes; offered a step off, she steps up to the rim to toss it, and
-- there the sauce fetched after may be poured.

begin_pizza()
wait(0.5)

-- Seen from behind and above, she looks to stand at the board once her head covers its near rim by a tenth of her
-- height: there she is a step short of it, as a player who stops when the picture shows her touching it.
local her_height
local function looks_at_the_board()
    local her, it = drawn_box "Player", drawn_box "Pizza Base"
    her_height = her_height or her.top - her.bottom
    return her.bottom + her_height - it.bottom >= her_height / 10
end

-- From `sizes` of her size off, `turn` degrees round the board from the camera's side, she walks at the dough's middle
-- until `stops` says she is there.
local function walk_at_the_dough(sizes, turn, stops)
    local at, side, size = find "Dough Ball", towards_camera(), find("Player").scale
    local a = math.rad(turn)
    local x, z = side[1] * math.cos(a) - side[2] * math.sin(a), side[1] * math.sin(a) + side[2] * math.cos(a)
    walk_to({ at.x + x * sizes * size, at.y, at.z + z * sizes * size }, 0.05 * size)
    let_go()
    wait(0.4)
    wait_until("at the board", function()
        steer_to "Dough Ball"
        return stops()
    end, 6)
    let_go()
    wait(0.4)
end

-- Still for a tenth of a second, once under way: the rim stops her.
local function stopped_by_the_rim()
    local from, last, still = player(), player(), 0
    return function()
        local here, size = player(), find("Player").scale
        local moved = flat_distance(from, here) > 0.5 * size
        still = (moved and flat_distance(last, here) < 0.001 * size) and still + 1 or 0
        last = here
        return still >= FRAMES_PER_SECOND // 10
    end
end

local function expect_the_toss(where)
    expect_equal(player().target, "Dough Ball", "what the prompt offers " .. where)
    expect(sees("Toss", "Card Start") and not sees("Walk up", "Card Start"), "the card names the toss's key " .. where)
end

for _, turn in ipairs { 0, 60, -60 } do
    step(("walked into the rim %d degrees round from the camera's side"):format(turn))
    walk_at_the_dough(3, turn, stopped_by_the_rim())
    expect(player().y < find("Pizza Base").y + 0.005, "the rim stops her beside the board, not on the dough")
    expect_the_toss "against the rim"
    shot("at_the_rim_" .. turn)
end

step "walked up till she looks to stand at the board in the picture"
walk_at_the_dough(4, 0, looks_at_the_board)
expect_the_toss(("%.1f of her sizes from the dough, at it in the picture"):format(
    flat_distance(player(), find "Dough Ball") / find("Player").scale))
shot "at_the_board_in_the_picture"
press "Grab"
wait_until("the toss begins from there", function() return cooking().testing end, 2)
wait(1)
expect(flat_distance(player(), find "Dough Ball") / find("Player").scale < 1.6, "she steps up to the rim to toss it")
shot "stepped_up"

step "stretched, she fetches the sauce and, back where she tossed, may pour it there"
stretch_dough()
local tossed_at = player()
use "Tomato Sauce Jar"
wait_until("she lifts the sauce", function() return player().holding == "Tomato Sauce Jar" end, 2)
wait(0.5)
walk_to(tossed_at, 0.01 * find("Player").scale)
face "Pizza Base"
wait(0.3)
expect(pour_offered(), "the pour offered where she tossed the dough")
shot "back_with_the_sauce"
