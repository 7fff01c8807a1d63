-- Talk is offered to someone she faces from touching distance out to a comfortable step, whether her hands are free, a
-- cat is in her arms or one sits on her head; and the talk button greets them.

local KEEPER = "Malcolm"
local APART = { 0.9, 1.35 } -- metres between their middles, beside walking right up to him

local function stand_off(metres)
    local him, here = find(KEEPER), player()
    local way = { x = here.x - him.x, z = here.z - him.z }
    local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
    if metres then
        pcall(walk_to, { him.x + way.x / length * metres, here.y, him.z + way.z / length * metres }, 0.1, 10)
    else
        pcall(walk_to, KEEPER, 0.1, 4) -- as far as he lets her: up against him
    end
    face(KEEPER)
    wait(0.5)
end

local function expect_talk_offered(where, picture, someone)
    someone = someone or KEEPER
    step(where)
    wait_until("the talk prompt for " .. someone .. " " .. where, function() return talk_target() == someone end, 2)
    expect(sees("Talk to " .. someone), "the talk prompt shown")
    if picture then shot(picture) end
    press "UISubmit"
    wait_until("the talk to begin", talking, 2)
    expect(not alert() or not (alert():find "Step up" or alert():find "Turn to face"), "no word to come nearer")
    converse()
    wait_until_free()
    wait(1) -- the talk buttons left alone, so that he may be greeted again
end

local function each_reach(carrying)
    stand_off()
    local apart = flat_distance(KEEPER, player())
    local picture = carrying:gsub(" ", "_")
    expect_talk_offered(("up against him, %s, %.2f m apart"):format(carrying, apart), "touching-" .. picture)
    for _, metres in ipairs(APART) do
        stand_off(metres)
        local centimetres = math.floor(metres * 100 + 0.5)
        expect_talk_offered(("%.2f m off, %s"):format(metres, carrying), ("%dcm-%s"):format(centimetres, picture))
    end
end

start_from { hour = 13, friends = { Malcolm = 5 } }
pick_up "Marmalade"
walk_to(KEEPER, 2.5)
each_reach "a cat in her arms"
expect_equal(player().holding, "Marmalade", "the cat still in her arms")

press "Store"
wait_until("the cat on her head", function() return player().on_head == "Marmalade" end, 3)
wait(0.5)
each_reach "a cat on her head"
expect_equal(player().on_head, "Marmalade", "the cat still on her head")

start_from { hour = 13, friends = { Malcolm = 5 } }
walk_to(KEEPER, 2.5)
each_reach "hands free"

-- On touch the hand button by her thumb greets whom the talk prompt names, as a tap on the prompt does, while the grab
-- prompt names nothing.
local function expect_hand_button_greets(someone, picture)
    step("the hand button beside " .. someone)
    wait_until("the talk prompt for " .. someone, function() return talk_target() == someone end, 2)
    expect(not player().target, "nothing offered to the hand but the talk, not " .. tostring(player().target))
    shot(picture)
    tap_button "Use"
    wait_until("the talk with " .. someone .. " to begin at the hand button", talking, 2)
    converse()
    wait_until_free()
end

if device() == "touch" then
    stand_off(APART[1])
    expect_hand_button_greets(KEEPER, "hand-button-malcolm")
    start_from { hour = 6, friends = { Kiva = 5 } }
    wait_until("Kiva seated on the yard's bench", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
    local kiva, ahead = find "Kiva", find("Bench 1").forward
    -- From behind the bench, which is not offered to sit on there.
    pcall(walk_to, { kiva.x - ahead.x * 1.2, player().y, kiva.z - ahead.z * 1.2 }, 0.1, 12)
    face "Kiva"
    expect_hand_button_greets("Kiva", "hand-button-kiva")
    step "the hand button with nothing in reach says so"
    pcall(walk_to, { kiva.x - ahead.x * 6, player().y, kiva.z - ahead.z * 6 }, 0.3, 12)
    face { kiva.x - ahead.x * 12, player().y, kiva.z - ahead.z * 12 }
    wait(0.5)
    expect(not player().target and not talk_target(), "nothing offered")
    tap_button "Use"
    wait_for_alert("Nothing in reach to use", 1)
    shot "hand-button-nothing"
end

-- Beyond a step from one standing, yet a step from a seated one's knees, or with a planter before a stall between: she
-- is offered the talk where she stands.
local STEP_METRES = 1.5 -- between middles, within which anyone she faces is offered

local function stand_before(someone, along, metres)
    local them = find(someone)
    pcall(walk_to, { them.x + along.x * metres, player().y, them.z + along.z * metres }, 0.1, 20)
    face(someone)
    wait(0.5)
    local apart = flat_distance(someone, player())
    expect(apart > STEP_METRES, ("%s further off than a step, %.2f m"):format(someone, apart))
    return apart
end

start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated on the yard's bench", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
local apart = stand_before("Kiva", find("Bench 1").forward, 1.9)
expect_talk_offered(("before Kiva's knees on the bench, %.2f m apart"):format(apart), "seated", "Kiva")

start_from { hour = 10, friends = { Tansy = 5 } }
apart = stand_before("Tansy", find("Tansy").forward, 2.4)
expect_talk_offered(("before the planter at Tansy's stall, %.2f m apart"):format(apart), "over-planter", "Tansy")

-- Walking straight at Tansy from beyond the round planter before her, steering at her all the way, she comes round it
-- or stops against it: wherever she stops, she is offered the talk.
local function nearest_planter(someone)
    local best, metres = nil, math.huge
    for _, thing in ipairs(find_all "planter") do
        local d = flat_distance(thing, someone)
        if d < metres then best, metres = thing, d end
    end
    return best
end

local function steer_until_still(at)
    local still = 0
    for _ = 1, 300 do
        steer_to(at)
        frames(2)
        still = player().speed < 0.1 and still + 1 or 0
        if still > 20 then break end
    end
    let_go()
    wait(0.5)
end

do
    start_from { hour = 13, day = 2, friends = { Tansy = 5 } }
    wait(1)
    local her, planter = find "Tansy", nearest_planter "Tansy"
    local way = { x = planter.x - her.x, z = planter.z - her.z }
    local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
    for _, side in ipairs { 0, 0.3, -0.3 } do
        local across = { x = -way.z / length * side, z = way.x / length * side }
        pcall(walk_to, { her.x + way.x / length * 5 + across.x, player().y, her.z + way.z / length * 5 + across.z }, 0.1, 20)
        face "Tansy"
        wait(0.3)
        steer_until_still "Tansy"
        apart = flat_distance("Tansy", player())
        expect_talk_offered(("straight at Tansy, %.1f m aside, stopped %.2f m off"):format(side, apart),
            ("straight-at-tansy-%d"):format(math.floor(side * 10)), "Tansy")
    end
end

-- Against Malcolm's crates of produce, at the end of them by the lane beside his store, she faces him over them: he
-- is offered where the crates hold her, rather than she being told to step up, which she cannot.
start_from { hour = 17.6, day = 2, friends = { Malcolm = 5 } }
walk_to({ 294, player().y, -78.3 }, 0.15, 20)
pcall(walk_to, { 294.2, player().y, -77.7 }, 0.05, 3) -- as far as the crates let her
face(KEEPER)
wait(0.5)
apart = flat_distance(KEEPER, player())
expect(apart > STEP_METRES, ("held by the crates further off than a step, %.2f m"):format(apart))
expect_talk_offered(("against his crates, %.2f m apart"):format(apart), "over-crates")

-- Before he opens, Malcolm stands about his shop front as he will behind his crates: faced from beyond a step, as far
-- as he is talked to once open, she is offered the talk then too, not only once the hour strikes.
local OPENS = 7
local SHOPPER_METRES = 2.7 -- between middles: beyond anyone's step, within a shopkeeper's reach
step "Malcolm before he opens"
start_from { hour = 6.6, day = 2, friends = { Malcolm = 5 }, position = { 291.6, 48.6, -72.6 } }
local function standing(someone)
    local before = find(someone)
    local x, z = before.x, before.z -- where they stood, not where they stand after the wait
    wait(1.5)
    local now = find(someone)
    return math.sqrt((now.x - x) ^ 2 + (now.z - z) ^ 2) < 0.05
end
wait(1)
-- He pauses a moment on his round before going on: she waits until he has settled where he stands.
wait_until("Malcolm settled about his shop front", function() return standing(KEEPER) and standing(KEEPER) end, 20)
do
    local him = find(KEEPER)
    pcall(walk_to, { him.x + him.forward.x * SHOPPER_METRES, player().y, him.z + him.forward.z * SHOPPER_METRES }, 0.1, 8)
    face(KEEPER)
    wait(0.5)
    apart = flat_distance(KEEPER, player())
    expect(apart > STEP_METRES, ("further off than a step, %.2f m"):format(apart))
    expect(clock().hour < OPENS, "before he opens")
    expect_talk_offered(("before he opens, %.2f m before him"):format(apart), "before-opening")
end

-- From any side of them, within a step, facing them: behind a bench's back, where the seat beside her is offered to sit
-- on as well, or before a stall, the talk prompt names them.
local AROUND = { -- degrees from the way they face, metres between middles
    {
        who = "Kiva", game = { hour = 6, friends = { Kiva = 5 } }, seat = "Bench 1",
        sides = {
            { side = "right behind the bench's back", degrees = 180, metres = 1.2 },
            { side = "behind the bench, by the seat beside her", degrees = -120, metres = 1.5 },
            { side = "behind the bench, at her other hand", degrees = 130, metres = 1.3 },
        },
    },
    {
        who = "Sorrel", game = { hour = 14, day = 2, friends = { Sorrel = 5 } },
        sides = {
            { side = "against her front", degrees = 0, metres = 0.6 },
            { side = "before her, by the planter", degrees = 35, metres = 1 },
            { side = "at her left", degrees = -80, metres = 0.8 },
        },
    },
}

local function stand_around(someone, degrees, metres)
    local them, turn = find(someone), math.rad(degrees)
    local ahead = them.forward
    local way = { x = ahead.x * math.cos(turn) - ahead.z * math.sin(turn), z = ahead.x * math.sin(turn) + ahead.z * math.cos(turn) }
    pcall(walk_to, { them.x + way.x * metres, player().y, them.z + way.z * metres }, 0.1, 12)
    face(someone)
    wait(0.5)
    return flat_distance(someone, player())
end

for _, place in ipairs(AROUND) do
    start_from(place.game)
    if place.seat then
        wait_until(place.who .. " seated", function() return flat_distance(place.who, place.seat) < 0.5 end, 60)
        wait(2)
    end
    for _, case in ipairs(place.sides) do
        apart = stand_around(place.who, case.degrees, case.metres)
        local picture = (place.who .. "-" .. case.side):gsub("[^%w]+", "-")
        expect_talk_offered(("%s, %s, %.2f m apart"):format(place.who, case.side, apart), picture, place.who)
    end
end

-- A step from someone she has her back or side to, the talk button turns her to them and greets them, rather than only
-- saying to turn, which on keys is fiddly beside one seated. (The pad's is the jump button, and touch has none.)
if device() == "keyboard" then
    start_from { hour = 6, friends = { Kiva = 5 } }
    wait_until("Kiva seated", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
    wait(2)
    for _, case in ipairs { { side = "at the bench's end", degrees = 90, metres = 1.1 }, { side = "at the bench's other end", degrees = -90, metres = 1.1 } } do
        step("turned from Kiva, " .. case.side)
        stand_around("Kiva", case.degrees, case.metres)
        local me, her = player(), find "Kiva"
        face { 2 * me.x - her.x, me.y, 2 * me.z - her.z }
        wait(0.5)
        expect_equal(talk_target(), nil, "nobody offered with her back to Kiva")
        press "UISubmit"
        wait_until("she turns to Kiva and the talk begins", talking, 2)
        shot(("turned-to-Kiva-%d"):format(case.degrees))
        converse()
        wait_until_free()
        wait(1)
    end
end

-- Within arm's length at her back, where the talk is offered without a turn, the talk button still turns her to them
-- before they talk, on every device.
start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
for _, case in ipairs { { side = "before her knees", degrees = 0, metres = 0.8 }, { side = "by the bench's end", degrees = 80, metres = 0.9 } } do
    step("her back to Kiva within arm's length, " .. case.side)
    stand_around("Kiva", case.degrees, case.metres)
    local me, her = player(), find "Kiva"
    face { 2 * me.x - her.x, me.y, 2 * me.z - her.z }
    wait(0.5)
    expect(talk_target() == "Kiva" or device() == "keyboard", "the talk offered at her back")
    shot(("back-to-Kiva-%d"):format(case.degrees))
    press "UISubmit"
    wait_until("the talk to begin", talking, 3)
    me = player()
    local way = { x = her.x - me.x, z = her.z - me.z }
    local off = (math.deg(math.atan(way.x, way.z)) - me.yaw + 540) % 360 - 180
    expect(math.abs(off) < 60, ("she faces Kiva as they talk (%.0f degrees off)"):format(off))
    shot(("turned-to-Kiva-at-hand-%d"):format(case.degrees))
    converse()
    wait_until_free()
    wait(1)
end

-- A keeper at her counter has noticed a shopper before it as far off as she greets them, and the counter, its planters
-- and crates keep them from stepping up: wherever that is, before it or at its ends, she is offered across it.
local NOTICE_METRES = 3.5 -- between middles, within which a villager greets the player

-- As a shopper comes up: to that spot on that side, and where a bench stands on it and she was led round it, on in
-- at the keeper from where she got to, until that far off or held.
local function come_up_to_counter(someone, degrees, metres)
    stand_around(someone, degrees, metres)
    local still = 0
    for _ = 1, 300 do
        if flat_distance(someone, player()) <= metres or still > 20 then break end
        steer_to(someone)
        frames(2)
        still = player().speed < 0.1 and still + 1 or 0
    end
    let_go()
    face(someone)
    wait(0.5)
    return flat_distance(someone, player())
end

local COUNTERS = {
    { who = "Oliver", game = { hour = 11.3, day = 2, friends = { Oliver = 5 } } },
    { who = "Tansy", game = { hour = 14.3, day = 2, friends = { Tansy = 5 } } },
    { who = "Sorrel", game = { hour = 14, day = 2, friends = { Sorrel = 5 } } },
    { who = "Malcolm", game = { hour = 13, day = 2, friends = { Malcolm = 5 } } },
}
local SHOPPER_SIDES = { -- degrees from the way she faces, metres between middles that she heads for
    { side = "before the counter", degrees = 0, metres = 3.2 },
    { side = "before its left end", degrees = -40, metres = 3.2 },
    { side = "before its right end", degrees = 40, metres = 3.2 },
    { side = "at its left end", degrees = -70, metres = 2.3 },
    { side = "at its right end", degrees = 70, metres = 2.3 },
}

for _, counter in ipairs(COUNTERS) do
    start_from(counter.game)
    wait(2)
    for _, case in ipairs(SHOPPER_SIDES) do
        apart = come_up_to_counter(counter.who, case.degrees, case.metres)
        local where = ("%s's counter, %s, %.2f m apart"):format(counter.who, case.side, apart)
        expect(apart < NOTICE_METRES, where .. ": within her greeting")
        look_towards(counter.who) -- for the picture: on touch the view stays where it was
        local picture = ("counter-%s-%s"):format(counter.who, case.side):gsub("[^%w]+", "-")
        expect_talk_offered(where, picture, counter.who)
    end
end

-- A keeper about her own stall, behind it or pacing by it before it opens, is the one a player coming up to it means:
-- from beside it or behind her, a step and a half off, one press greets her, and turns the player to her when she has
-- come to stand at the player's side.
local KEEPERS = {
    { who = "Oliver", game = { hour = 13, day = 2, friends = { Oliver = 5 } } },
    { who = "Oliver", game = { hour = 6.3, day = 2, friends = { Oliver = 5 } }, pacing = true },
    { who = "Tansy", game = { hour = 13, day = 2, friends = { Tansy = 5 } } },
    { who = "Sorrel", game = { hour = 7.3, day = 2, friends = { Sorrel = 5 } }, pacing = true },
    { who = "Malcolm", game = { hour = 13, day = 2, friends = { Malcolm = 5 } } },
}
local KEEPER_SIDES = { -- degrees from the way she faces; the player walks up from a few steps off there
    { side = "beside her, to her left", degrees = -100 },
    { side = "beside her, to her right", degrees = 100 },
}
local COMES_UP_METRES = { from = 4, to = 2.1 } -- between middles

-- To a spot that far from one standing, not at her: heading at her, the player comes on past it before she stops.
local function come_up_to(keeper)
    if keeper.pacing then
        pcall(walk_to, keeper.who, COMES_UP_METRES.to, 6)
        return
    end
    local her, me = find(keeper.who), player()
    local way = { x = me.x - her.x, z = me.z - her.z }
    local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
    local metres = COMES_UP_METRES.to / length
    pcall(walk_to, { her.x + way.x * metres, me.y, her.z + way.z * metres }, 0.1, 6)
end

for _, keeper in ipairs(KEEPERS) do
    start_from(keeper.game)
    wait(2)
    for _, case in ipairs(KEEPER_SIDES) do
        stand_around(keeper.who, case.degrees, COMES_UP_METRES.from)
        come_up_to(keeper)
        face(keeper.who) -- one pacing may have gone on a step as she came
        wait(0.3)
        apart = flat_distance(keeper.who, player())
        local where = ("%s%s, %s, %.2f m apart"):format(keeper.who, keeper.pacing and " pacing by her stall" or "",
            case.side, apart)
        -- One pacing may have come nearer of herself; one standing is further off than a step from anyone else.
        expect(keeper.pacing or apart > STEP_METRES, where .. ": further off than a step")
        look_towards(keeper.who)
        local picture = ("keeper-%s-%s%s"):format(keeper.who, case.side, keeper.pacing and "-pacing" or ""):gsub("[^%w]+", "-")
        expect_talk_offered(where, picture, keeper.who)
    end
end

-- At a keeper's side, a step and a half off and turned from her, the talk button turns the player to her and greets
-- her. (Touch has no talk button until the prompt shows.)
if device() ~= "touch" then
    start_from { hour = 13, day = 2, friends = { Oliver = 5 } }
    wait(2)
    for _, degrees in ipairs { -100, 100 } do
        step(("turned from Oliver at his stall, %d degrees round from his front"):format(degrees))
        stand_around("Oliver", degrees, COMES_UP_METRES.to)
        face_past("Oliver", 90)
        wait(0.5)
        expect_equal(talk_target(), nil, "nobody offered as she looks past him")
        press "UISubmit"
        wait_until("she turns to Oliver and the talk begins", talking, 2)
        expect(not alert() or not (alert():find "Step up" or alert():find "Turn to face"), "no word to come nearer")
        shot(("turned-to-Oliver-%d"):format(degrees))
        converse()
        wait_until_free()
        wait(1)
    end
end

-- Beyond arm's length but within a step, at her side or her back, the talk button turns her to them and greets them,
-- on every device where there is a button for it.
local function expect_turned_and_greeted(someone, where)
    step(where)
    press "UISubmit"
    wait_until("she turns to " .. someone .. " and the talk begins, " .. where, talking, 3)
    local said = alert() or ""
    expect(not (said:find "Step up" or said:find "Turn to face"), "no word to come nearer, " .. where)
    converse()
    wait_until_free()
    wait(1)
end

local STANDING = "Oliver" -- in the square, about his own business
start_from { hour = 11, friends = { Oliver = 5 } }
wait(2)
for _, case in ipairs { { side = "at her side", degrees = 90 }, { side = "at her back", degrees = 180 } } do
    local apart
    for _, round in ipairs { 120, 60, 180, 240 } do -- he may step about, or something may hold her off
        stand_around(STANDING, round, 1.4)
        face_past(STANDING, case.degrees)
        wait(0.5)
        apart = flat_distance(STANDING, player())
        if apart > 1.1 and apart < STEP_METRES then break end
    end
    local where = ("%s %s, %.2f m apart"):format(STANDING, case.side, apart)
    expect(apart > 1.1 and apart < STEP_METRES, where .. ": beyond arm's length, within a step")
    shot(("standing-%s"):format(case.side:gsub(" ", "-")))
    -- Touch has a talk button only while the prompt names him in the picture.
    if device() ~= "touch" or sees("Talk to " .. STANDING) then expect_turned_and_greeted(STANDING, where) end
end

-- A stroller on their round, walking past at her side or coming up behind her: one press turns her to them and they
-- talk, before they have walked on out of reach.
do
    local STROLLER = "Rambler"
    start_from { hour = 9.5 }
    walk_to(STROLLER, 5, 120)
    local greeted = false
    for _ = 1, 6 do
        -- Ahead of them on their way, a little to one side, turned the way they walk: they come past her shoulder.
        local them = find(STROLLER)
        local ahead, across = them.forward, { x = them.forward.z, z = -them.forward.x }
        pcall(walk_to, { them.x + ahead.x * 3 + across.x * 1, player().y, them.z + ahead.z * 3 + across.z * 1 }, 0.2, 4)
        local me = player()
        face { me.x + ahead.x, me.y, me.z + ahead.z }
        local beside = try_until(function()
            local off = flat_distance(STROLLER, player())
            return off < 1.4 and turn_to(STROLLER) > 60 and off
        end, 5)
        if beside then
            shot "stroller-passing"
            expect_turned_and_greeted(STROLLER, ("%s passing %.2f m off, %.0f degrees round"):format(STROLLER, beside,
                turn_to(STROLLER)))
            greeted = true
            break
        end
    end
    expect(greeted, STROLLER .. " to pass by her within a step")
end

-- Just inside the café's open doorway, Kiva is talked to from before it, off to the side of the post the door hangs
-- from: the post, or the edge of the door swung open, hides only a strip of her.
do
    local INSIDE_METRES = 0.5 -- from the doorway's middle, that she is just inside it
    start_from { hour = 7.8, friends = { Kiva = 5 } } -- at eight she goes in from the yard to the counter
    local doorway, hinge = find "Cafe Door/Door Bell", find "Cafe Door" -- the doorway's middle, in the wall
    local out = hinge.forward
    local side = { x = hinge.x - doorway.x, z = hinge.z - doorway.z }
    local across = math.sqrt(side.x ^ 2 + side.z ^ 2)
    local function outside() return (player().x - doorway.x) * out.x + (player().z - doorway.z) * out.z end
    walk_to({ doorway.x + out.x * 2 + side.x / across * 1.1, doorway.y, doorway.z + out.z * 2 + side.z / across * 1.1 },
        0.2, 60)
    face(doorway)
    wait_until("Kiva in the doorway", function() return flat_distance("Kiva", doorway) < INSIDE_METRES end, 240)
    step "Kiva just inside the café's doorway, seen from before it past the post"
    local offered = try_until(function()
        steer_to "Kiva"
        return talk_target() == "Kiva"
    end, 4)
    let_go()
    expect(offered, "the prompt to offer Kiva, from before the doorway")
    expect(outside() > 0.2, ("her still before the doorway, %.2f m out"):format(outside()))
    press "UISubmit"
    wait_until("the talk with Kiva to begin", talking, 2)
    shot "kiva-past-the-door-post"
    converse()
    wait_until_free()
end

-- Walking straight up to a keeper at her stall from the path, the stick held at her a moment and let go: wherever she
-- stops, led round the keeper's side or held against the back or the end of the stall, she is offered the talk. Those
-- she has not met yet keep no plan, and stand out before their stalls from the morning.
local WALKS_UP = {
    { who = "Oliver", hour = 7.4, back = -2.5, side = 0.7 },  -- behind his stall, to the crates at its end
    { who = "Oliver", hour = 7.4, back = -2.5, side = -0.7 }, -- behind his stall, to its counter's back
    { who = "Oliver", hour = 7.4, back = 2.5, side = -0.7 },  -- from the square, up to his front
    { who = "Sorrel", hour = 7.9, back = -2.5, side = 0 },    -- behind her stall, to its counter's back
    -- From the square with the stick a little aside of him, as the view lies: led round his side, turned past him.
    { who = "Oliver", hour = 7.4, back = 2.5, side = 1, stick = { -0.6, 0.8 } },
}
local HOLD_SECONDS = 0.8

for _, case in ipairs(WALKS_UP) do
    start_from { day = 2, hour = case.hour }
    wait(1)
    local them = find(case.who)
    local ahead, right = them.forward, { x = them.forward.z, z = -them.forward.x }
    pcall(walk_to, { them.x + ahead.x * case.back + right.x * case.side, player().y,
        them.z + ahead.z * case.back + right.z * case.side }, 0.2, 12)
    face(case.who)
    turn_camera(player().yaw)
    wait(0.5)
    local from = flat_distance(case.who, player())
    local stick = case.stick or { 0, 1 }
    move(stick[1], stick[2])
    wait(HOLD_SECONDS)
    let_go()
    wait(0.5)
    local where = ("walked straight at %s from %.1f m, stopped %.2f m off, %.0f degrees round"):format(case.who, from,
        flat_distance(case.who, player()), turn_to(case.who))
    expect(from > STEP_METRES, where .. ": set off from beyond a step")
    expect_talk_offered(where, ("walked-up-%s-%d-%d"):format(case.who, case.back * 10, case.side * 10), case.who)
end

-- Touching someone, she is offered the talk whichever way she faces, and never told to step up, which she cannot: Sorrel
-- walked into from the bench's side of her stall, and Oliver at his stall at her side.
local TOUCHING_METRES = 0.7 -- between middles: her body against theirs, as near as they let her
local TOUCHING = {
    { who = "Sorrel", game = { hour = 19.77, day = 2, friends = { Sorrel = 5 } }, from = "Bench 3", turned = 0 },
    { who = "Oliver", game = { hour = 13, day = 2, friends = { Oliver = 5 } }, degrees = 100, turned = 90 },
}

for _, case in ipairs(TOUCHING) do
    start_from(case.game)
    wait(2)
    if case.from then
        pcall(walk_to, case.from, 1, 20)
        face(case.who)
    else
        stand_around(case.who, case.degrees, 1.3)
    end
    steer_until_still(case.who)
    pcall(walk_to, case.who, 0.1, 4) -- as far as they let her: up against them
    face_past(case.who, case.turned)
    wait(0.5)
    apart = flat_distance(case.who, player())
    local where = ("touching %s, %.0f degrees round, %.2f m apart"):format(case.who, turn_to(case.who), apart)
    expect(apart < TOUCHING_METRES, where .. ": against them")
    look_towards(case.who) -- for the picture: at her back they stand between her and the lens
    expect_talk_offered(where, ("touching-%s"):format(case.who), case.who)
end

-- Kiva at the café's tables of an evening, cookies in the case: seated, getting up, off to buy one and back, one quick
-- press greets her whenever the talk prompt names her; on touch a tap of a few frames on the prompt itself.
local TALK_PROMPT = "Context Prompts/UISubmit Prompt"

-- The finger lands where the prompt was seen a moment before, and it may have moved since.
local FINGER_TRAVEL_FRAMES = 8
-- As far as the prompt may go in a frame while it names her, in pixels: it glides as she sits down or gets up.
local FARTHEST_GLIDE_PIXELS = 48

local function quick_talk_press(tap_frames)
    if device() ~= "touch" then
        press "UISubmit"
        return true
    end
    local box, screen = screen_box(TALK_PROMPT), screen_box "HUD"
    local x = ((box.left + box.right) / 2 - screen.left) / (screen.right - screen.left)
    local y = ((box.bottom + box.top) / 2 - screen.bottom) / (screen.top - screen.bottom)
    frames(FINGER_TRAVEL_FRAMES)
    if not sees("Talk to Kiva", TALK_PROMPT) then return false end
    point_at(x, y, true)
    frames(tap_frames)
    point_at(x, y, false)
    return true
end

-- Frame by frame, how far the prompt naming her has gone.
local prompt_was
local function follow_the_prompt(frame_count)
    for _ = 1, frame_count do
        frames(1)
        if sees("Talk to Kiva", TALK_PROMPT) then
            local box = screen_box(TALK_PROMPT)
            local at = { (box.left + box.right) / 2, (box.bottom + box.top) / 2 }
            if prompt_was then
                local moved = math.sqrt((at[1] - prompt_was[1]) ^ 2 + (at[2] - prompt_was[2]) ^ 2)
                if moved > FARTHEST_GLIDE_PIXELS then shot "prompt-leapt" end
                expect(moved <= FARTHEST_GLIDE_PIXELS, ("the talk prompt glides, but it went %.0f pixels in a frame, Kiva %.2f m from her seat"):format(moved, flat_distance("Kiva", player())))
            end
            prompt_was = at
        else
            prompt_was = nil
        end
    end
end

local CAFE_RECORDS = { Food = { unlocked = { true }, made = { true }, displayCase = { 0 }, freshStock = { 9 },
    highScore = { 150 }, bestTime = { 60 }, bestGrade = { 0 }, currentGrade = { 0 } } }

-- Returns where she sat.
local function by_kiva_at_the_tables()
    start_from { hour = 19.5, position = { 308.2, 48.6, -44.6 }, friends = { Kiva = 5 }, records = CAFE_RECORDS }
    wait_until("Kiva at the tables", function() return actor_field("Kiva", "CurrentLocation") == "Cafe Tables" end, 60)
    local seat
    wait_until("Kiva seated", function()
        local before = position "Kiva"
        wait(1)
        seat = position "Kiva"
        return flat_distance(before, seat) < 0.01
    end, 20)
    walk_to("Kiva", 1.1, 10)
    return seat
end

-- Kiva sitting, getting up and off to buy a cookie: the prompt over her glides, and a tap where it was seen a moment
-- before, which it has since left, still talks.
do
    step "the talk prompt over Kiva as she sits and gets up"
    by_kiva_at_the_tables()
    face "Kiva"
    local seen, tapped = {}, false
    local started = now()
    while now() - started < 40 and not tapped do
        follow_the_prompt(1)
        if prompt_was then
            table.insert(seen, prompt_was)
            if #seen > FINGER_TRAVEL_FRAMES then table.remove(seen, 1) end
            local box, was = screen_box(TALK_PROMPT), seen[1]
            local left = was[1] < box.left or was[1] > box.right or was[2] < box.bottom or was[2] > box.top
            if device() == "touch" and #seen == FINGER_TRAVEL_FRAMES and left then
                step "a tap where the prompt was seen a moment ago, which it has since left"
                local screen = screen_box "HUD"
                local x = (was[1] - screen.left) / (screen.right - screen.left)
                local y = (was[2] - screen.bottom) / (screen.top - screen.bottom)
                point_at(x, y, true)
                frames(3)
                point_at(x, y, false)
                wait_until("the talk to begin at a tap where the prompt was seen", talking, 0.6)
                tapped = true
            end
        else
            seen = {}
        end
    end
    if device() == "touch" then expect(tapped, "the prompt seen to move on under a finger on its way") end
    prompt_was = nil
end

do
    local UNTIL_HOUR = 20.4 -- she has sat, bought her cookie and come back to sit again
    local seat = by_kiva_at_the_tables()
    local by_her = position(player())
    face "Kiva"
    local moments, presses = {}, 0
    while clock().hour < UNTIL_HOUR do
        follow_the_prompt(5 + presses * 7 % 30) -- at no fixed beat of her getting up or sitting down
        if sees("Talk to Kiva", TALK_PROMPT) then
            local moment = flat_distance("Kiva", seat) < 0.15 and "seated"
                or actor_field("Kiva", "CurrentLocation") == "Cat Cafe" and "off to buy" or "up and about"
            presses = presses + 1
            local held = 2 + presses % 4
            step(("a quick press for Kiva %s, %.2f m off (%d frames on touch)"):format(moment,
                flat_distance("Kiva", player()), held))
            if not moments[moment] then shot("quick-press-" .. moment:gsub(" ", "-")) end
            if quick_talk_press(held) then
                wait_until("the talk to begin", talking, 0.6)
                moments[moment] = true
            end
            prompt_was = nil
            press "UICancel"
            wait_until("the talk to end", function() return not talking() end, 3)
            wait_until_free()
            wait(0.3)
            pcall(walk_to, by_her, 0.2, 5)
            face(seat)
        end
    end
    expect(moments.seated and moments["up and about"], "Kiva greeted seated and up on her feet")
end

-- Keepers not met yet, at their posts as a newcomer comes to greet them: Oliver at his stall of an afternoon, Sorrel at
-- hers at dusk, Zuzu behind her counter before she opens. Before the stall or across the counter, beyond a step, she
-- is offered the talk; turned a little past them as she stands there, it stays, and the talk button greets them.
local NEWCOMER = {
    { who = "Oliver", game = { hour = 16.75 }, metres = 2 },
    { who = "Sorrel", game = { hour = 18.2 }, metres = 2.2 },
    { who = "Zuzu", game = { hour = 7.4, day = 2 }, metres = 3, in_shop = true }, -- a step back from her counter
}
local TURNED_PAST_DEGREES = 70 -- beyond where she is offered anyone she turns to

-- Keys give eight ways by the view, and in a walk-in shop the view holds still: there she turns the way of those that
-- is nearest that far past them and no further, once the view has come round to the room's own.
local function face_turned_past(someone, in_shop)
    if device() ~= "keyboard" or not in_shop then return face_past(someone, TURNED_PAST_DEGREES) end
    wait(1.5)
    local here, there = player(), position(someone)
    local towards = math.deg(math.atan(there.x - here.x, there.z - here.z))
    local best
    for k = 0, 7 do
        local yaw = camera().yaw + 45 * k
        local past = math.abs((yaw - towards + 540) % 360 - 180)
        local nearer = not best or math.abs(past - TURNED_PAST_DEGREES) < math.abs(best.past - TURNED_PAST_DEGREES)
        if past > 20 and past <= TURNED_PAST_DEGREES + 5 and nearer then
            best = { yaw = yaw, past = past }
        end
    end
    local way = math.rad(best.yaw)
    face { here.x + math.sin(way), here.y, here.z + math.cos(way) }
end

for _, case in ipairs(NEWCOMER) do
    start_from(case.game)
    wait(2)
    for _, degrees in ipairs { 0, 20, -20 } do -- she may step about at her stall
        apart = stand_around(case.who, degrees, case.metres)
        if apart > STEP_METRES then break end
    end
    expect(apart > STEP_METRES, ("%s further off than a step, %.2f m"):format(case.who, apart))
    local where = ("%s not met yet, %.2f m before her"):format(case.who, apart)
    step(where)
    wait_until("the talk prompt for " .. case.who .. ", " .. where, function() return talk_target() == case.who end, 2)
    shot(("newcomer-%s"):format(case.who))
    face_turned_past(case.who, case.in_shop)
    wait(0.5)
    expect_talk_offered(("%s, turned %.0f degrees past her"):format(where, turn_to(case.who)),
        ("newcomer-%s-turned"):format(case.who), case.who)
end
