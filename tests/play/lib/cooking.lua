-- Cooking by hand. Each helper first checks that an arrow shows a newcomer the same way.

BY_THE_COOKBOOK = { 311.3, 48.58, -42.7 }

function open_cookbook()
    use "Cookbook"
    wait_until("the book is open", function() return active "Cookbook Screen" end, 1)
    wait(0.4)
end

-- Canvas units the paper's instructions are set in.
local PAPER_WORDS = 30

-- Opens the book at a kind's page ("Fancy", "Savory"): by its tab on touch, by turning pages on keys and pads.
local PAGES = 3
function open_cookbook_page(kind)
    open_cookbook()
    if device() == "touch" then
        choose(kind .. " Tab")
    else
        for _ = 1, PAGES do
            if active(kind .. " Page") then break end
            press "UITabRight"
            wait(0.1)
        end
    end
    wait(0.3)
    expect(active(kind .. " Page"), "the book is open at the " .. kind .. " page")
end

-- Starts the little test of a station that an arrow points to.
function begin_test(thing)
    wait_until("an arrow points to " .. thing, function() return pointed_to(thing) end, 2)
    use(thing)
    wait_until("the test begins", function() return cooking().testing end, 1)
    wait(0.4)
end

-- Opens the book's display-case menu and puts the chosen recipe in a slot: the one `moves` away by stick or keys, or on
-- touch the one named. Leaves the book open; `shot_name` pictures the menu before the slot is taken.
function put_on_display(moves, slot_name, shot_name)
    press "UIOption"
    wait(0.3)
    if device() == "touch" then
        choose(slot_name)
    else
        for _, way in ipairs(moves) do
            move(way[1], way[2])
            frames(4)
            let_go()
            frames(4)
        end
        if shot_name then shot(shot_name) end
        press "UISubmit"
    end
    wait(0.3)
end

function wait_for_step(name)
    wait_until("the step " .. name, function() return cooking().step == name end, 6)
    wait(0.5)
end

-- From the open book, on the recipe's page.
function start_recipe(first_step)
    if device() == "touch" then choose "Details/Cook!" else press "UISubmit" end
    wait_for_step(first_step)
    expect(player().tiny, "the player has shrunk")
end

local function expect_arrow(thing)
    wait_until("an arrow points to " .. tostring(thing), function() return pointed_to(thing) end, 2)
end

local function fetch(thing)
    expect_arrow(thing)
    use(thing)
    wait_until("the player lifts something", function() return player().holding end, 2)
    wait(0.4)
end

local function step_up_to(vessel, metres)
    walk_to(vessel, metres)
    face(vessel)
end

function start_pouring(jar, vessel)
    if not player().holding then fetch(jar) end
    expect_arrow(vessel)
    step_up_to(vessel, 0.155)
    hold "Grab"
end

-- Stands right beside the jar, facing past it, where the prompt still offers it; and lifts it.
function lift_from_beside(jar, picture)
    expect_arrow(jar)
    local at, side = find(jar), towards_camera()
    walk_to({ at.x + side[1] * 0.095, at.y, at.z + side[2] * 0.095 }, 0.01)
    local here = player()
    face { here.x - side[2], here.y, here.z + side[1] }
    expect(turn_to(jar) > 60, "the player to face past the " .. jar)
    wait_until("the prompt offers the " .. jar, function() return player().target == jar end, 0.5)
    expect(sees "Pick up", "the prompt shows")
    expect_prompt_beside(jar)
    if picture then shot(picture) end
    press "Grab"
    wait_until("the player lifts something", function() return player().holding end, 2)
    wait(0.4)
end

-- Tosses the pizza's dough and stretches it, by the keys in turn or the stick circled, on to the next step.
function toss_and_stretch_dough()
    begin_test "Dough Ball"
    stretch_dough()
end

-- The dough tossed, stretches it by this device's own controls.
function stretch_dough()
    local frame, tap_frames = 0, FRAMES_PER_SECOND // 2
    wait_until("the dough is stretched", function()
        frame = frame + 1
        if device() == "keyboard" then
            if frame % tap_frames < 3 then move(frame // tap_frames % 2 * 2 - 1, 0) else let_go() end
        else
            move(math.cos(frame / 8), math.sin(frame / 8))
        end
        return not cooking().testing
    end, 10)
    let_go()
    wait_for_step "Pizza Toppings"
end

-- Whether the pour is offered: a button on touch, a hint beside the key or the pad's button elsewhere.
function pour_offered()
    if device() == "touch" then return has_touch_button "Grab" end
    return sees_label "Pour" or sees_label "Pour at Bowl" or sees_label "Pour at Pizza Base"
end

-- Holding a jar, walks at the vessel from 40 cm off along `way` and stops as soon as the pour is offered, at the edge
-- of where it is; poured from there, the stream lands in the vessel.
function pour_from_the_edge(vessel, way, picture)
    local at = find(vessel)
    walk_to({ at.x + way[1] * 0.4, at.y, at.z + way[2] * 0.4 }, 0.02)
    expect(not pour_offered(), "no pour offered 40 cm from the " .. vessel)
    wait_until("the pour is offered", function()
        steer_to(vessel)
        return pour_offered()
    end, 4)
    let_go()
    wait(0.3)
    expect(pour_offered(), "the pour still offered where she stopped")
    local points = cooking().points
    hold "Grab"
    wait(1.2)
    if picture then shot(picture) end
    expect(cooking().points > points, "the pour offered at its edge lands in the " .. vessel)
    release "Grab"
    wait(0.4)
end

-- `while_pouring`, if given, runs once the stream is flowing.
function pour(jar, vessel, picture, while_pouring)
    start_pouring(jar, vessel)
    wait(1.2)
    if picture then shot(picture) end
    if while_pouring then while_pouring() end
    wait_until("the jar has done its job", function() return not player().holding end, 6)
    release "Grab"
end

-- The turn, 0..180 degrees, from where the player faces to the thing.
function turn_to(thing)
    local here, there = player(), position(thing)
    local yaw = math.deg(math.atan(there.x - here.x, there.z - here.z))
    return math.abs((yaw - here.yaw + 540) % 360 - 180)
end

-- Stops beside the vessel on the jar's side, facing along its edge, as a newcomer who walks up from the jar might; the
-- pour is offered there, and the player turns to the vessel to pour.
function pour_from_beside(jar, vessel, picture)
    local from = find(jar)
    fetch(jar)
    expect_arrow(vessel)
    local at = find(vessel)
    local side = away_from(from, at)
    local beside = { at.x + side[1] * 0.14, at.y, at.z + side[2] * 0.14 }
    walk_to(beside, 0.01)
    face { beside[1] - side[2], at.y, beside[3] + side[1] }
    expect(turn_to(vessel) > 60, "the player to face past the " .. vessel .. ", not at it")
    wait_until("the pour is offered beside the " .. vessel, pour_offered, 0.5)
    if picture then shot(picture .. "_offered") end
    hold "Grab"
    if picture then
        wait(1.2)
        shot(picture)
    end
    wait_until("the jar has done its job", function() return not player().holding end, 6)
    release "Grab"
    expect(turn_to(vessel) < 10, "the player to have turned to the " .. vessel)
end

-- Pouring, walks on along `way` off the vessel: once the stream falls on the counter a word says it spilt, and that
-- costs nothing. Then she tips the jar back and puts it down.
local function walk_off_pouring(way, picture)
    wait(0.4)
    local points, mishaps = cooking().points, sounds_started "cook_miss"
    wait_until("a word says it spilt", function()
        local here = player()
        steer_to { here.x + way[1], here.y, here.z + way[2] }
        return sees "Spilled!"
    end, 3)
    let_go()
    if picture then shot(picture) end
    release "Grab"
    expect(sounds_started "cook_miss" > mishaps, "the spill is heard")
    expect_equal(cooking().points, points, "the points after a spill")
    wait(0.4)
    press "Store"
    wait_until("the jar is put down", function() return not player().holding end, 1)
    wait(0.3)
end

-- Starts pouring from beside the vessel, where it is offered, and walks on off it.
function spill_beside(jar, vessel, picture)
    local from = find(jar)
    fetch(jar)
    local at = find(vessel)
    local side = away_from(from, at)
    walk_to({ at.x + side[1] * 0.14, at.y, at.z + side[2] * 0.14 }, 0.01)
    face(vessel)
    wait_until("the pour is offered beside the " .. vessel, pour_offered, 0.5)
    hold "Grab"
    walk_off_pouring(side, picture)
end

-- Starts pouring as a newcomer does, facing the vessel, and walks back off it.
function spill_walking_off(jar, vessel, picture)
    start_pouring(jar, vessel)
    walk_off_pouring(away_from(player(), find(vessel)), picture)
end

-- How far, for her size, the stick or a key held that long carries her, once she has come to rest.
function walked_for(seconds)
    let_go()
    wait(0.5)
    local from, size = player(), find("Player").scale
    move(0, 1)
    frames(math.floor(seconds * FRAMES_PER_SECOND + 0.5))
    let_go()
    wait(1)
    return flat_distance(from, player()) / size
end

function nearest_piece(name)
    local best
    for _, piece in ipairs(children "Pantry") do
        if piece.active and piece.name == name and (not best or distance(piece, player()) < distance(best, player())) then best = piece end
    end
    return best
end

-- The one of the pantry's pieces of that name with nothing between it and the camera's side.
function frontmost_piece(name)
    local yaw, best = math.rad(camera().yaw)
    local function depth(piece) return piece.x * math.sin(yaw) + piece.z * math.cos(yaw) end
    for _, piece in ipairs(children "Pantry") do
        if piece.active and piece.name == name and (not best or depth(piece) < depth(best)) then best = piece end
    end
    return best
end

-- The way from a thing to the camera, along the ground.
function towards_camera()
    local yaw = math.rad(camera().yaw)
    return { -math.sin(yaw), -math.cos(yaw) }
end

-- The way from `thing` on, away from `other`, along the ground.
function away_from(thing, other)
    local x, z = thing.x - other.x, thing.z - other.z
    local length = math.sqrt(x * x + z * z)
    return { x / length, z / length }
end

-- Walks straight at a piece from 30 cm off along `way`, as a player would, until the prompt offers it; and on a little,
-- as a player does before stopping. The piece is neither shoved aside nor lost from the prompt.
function walk_up_to(piece, way)
    walk_to({ piece.x + way[1] * 0.3, piece.y, piece.z + way[2] * 0.3 }, 0.02)
    face(piece)
    wait_until("the prompt offers the " .. piece.name, function()
        steer_to(piece)
        return player().target == piece.name
    end, 3)
    for _ = 1, 15 do
        steer_to(piece)
        frames(1)
    end
    let_go()
    wait(0.3)
    expect(distance(find(piece.path), piece) < 0.01, "the player stops against the " .. piece.name .. " without shoving it")
    expect_equal(player().target, piece.name, "what the prompt offers, right up against it")
end

-- The yaw, in degrees, from the player to a thing.
local function yaw_to(thing)
    local here, there = player(), position(thing)
    return math.deg(math.atan(there.x - here.x, there.z - here.z))
end

-- Turns the player about towards a thing with a push of the stick, as a player lines up by eye: keys go only the
-- nearest of their eight ways round the camera, and a stick goes `wide` degrees off. Leaves her standing.
function turn_about_to(thing, wide)
    local yaw, view = yaw_to(thing), camera().yaw
    if device() == "keyboard" then yaw = view + math.floor((yaw - view) / 45 + 0.5) * 45 else yaw = yaw + (wide or 20) end
    wait_until("the player turns that way", function()
        local way = math.rad(yaw - camera().yaw)
        move(math.sin(way), math.cos(way))
        return math.abs((player().yaw - yaw + 540) % 360 - 180) < 8
    end, 2)
    let_go()
end

-- Standing between a marked piece and another one behind her, nearer than a hand's width, and stepping up to the marked
-- one: that is what the prompt offers, not the one at her heels.
function expect_marked_offered_before_one_behind(name, picture)
    local marked, behind = nearest_piece(name)
    expect(pointed_to(marked), "a bubble marks the " .. name)
    for _, piece in ipairs(children "Pantry") do
        if piece.active and not pointed_to(piece) and (not behind or distance(piece, marked) < distance(behind, marked)) then
            behind = piece
        end
    end
    walk_to({ (marked.x + behind.x) / 2, marked.y, (marked.z + behind.z) / 2 }, 0.03)
    face(marked)
    for _ = 1, 20 do
        steer_to(marked)
        frames(1)
    end
    let_go()
    wait(0.3)
    expect_equal(player().target, name, "what is offered against the marked " .. name .. " with the " .. behind.name .. " behind her")
    expect_bubbles_clear_of_her()
    if picture then shot(picture) end
end

-- Walking straight to the nearest `name` that the recipe wants, as a player who goes to its bubble does: once it is in
-- her reach the prompt names it, whatever other pieces lie about her.
function expect_wanted_offered_on_arrival(name, picture)
    local piece = nearest_piece(name)
    walk_to(piece, 0.1)
    wait(0.2)
    expect_equal(player().target, name, "what is offered on walking up to the " .. name)
    expect_clear_of_thumbs(piece, "walked up to")
    if picture then shot(picture) end
end

-- Walking up the cloth pressed along a piece of `beside` at her side, then on to the nearest piece of `name` beyond it,
-- as a player with keys does: once that one is at her face it is what the prompt names and the grab button lifts,
-- though the one she brushed past is nearer. That one lies where it lay. Leaves her holding what she lifted.
function walk_past_to(name, beside, picture)
    local wanted, past
    for _, piece in ipairs(children "Pantry") do
        for _, other in ipairs(children "Pantry") do
            if piece.active and other.active and piece.name == name and other.name == beside and
                (not past or flat_distance(piece, other) < flat_distance(wanted, past)) then
                wanted, past = piece, other
            end
        end
    end
    local along = away_from(wanted, past)
    local aside = { -along[2], along[1] }
    -- Her side a hair's breadth from the one she passes.
    local box, size = drawn_bounds(past), find("Player").scale
    local lane = math.max(box.max.x - box.min.x, box.max.z - box.min.z) / 2 + 0.26 * size
    local function on_lane(ahead)
        return { past.x + aside[1] * lane + along[1] * ahead, past.y, past.z + aside[2] * lane + along[2] * ahead }
    end
    walk_to(on_lane(-0.12), 0.005)
    face(on_lane(1))
    wait(0.3)
    wait_until("she walks along the " .. beside, function()
        steer_to(on_lane(0))
        return flat_distance(player(), on_lane(0)) < 0.01
    end, 3)
    let_go()
    wait(0.3)
    expect_equal(player().target, name, "what the prompt names with the " .. beside .. " at her side, the " .. name .. " ahead")
    if picture then shot(picture .. "_alongside") end
    local held_off = 0
    wait_until("she walks on till the " .. name .. " is at her face", function()
        steer_to(wanted)
        held_off = player().speed < 0.02 * size and held_off + 1 or 0
        return held_off > 10
    end, 3)
    let_go()
    wait(0.3)
    -- Pieces of a kind share a name: the one of them nearest where it lay.
    local moved = math.huge
    for _, piece in ipairs(children "Pantry") do
        if piece.name == beside then moved = math.min(moved, flat_distance(piece, past)) end
    end
    expect(moved < 0.002, "the " .. beside .. " she brushed past lies where it lay")
    expect_equal(player().target, name, "what the prompt names with the " .. name .. " at her face, the " .. beside .. " at her side")
    if picture then shot(picture) end
    press "Grab"
    wait_until("the player lifts something", function() return player().holding end, 2)
    expect_equal(player().holding, name, "what the grab button lifts")
end

-- A piece put down at the back of the counter, by the jars, can be walked up to from the front and lifted again.
function expect_reachable_at_the_back(name, jar, picture)
    local piece = nearest_piece(name)
    approach(piece)
    press "Grab"
    wait_until("the player lifts the " .. name, function() return player().holding == name end, 2)
    local by = find(jar)
    walk_to({ piece.x, piece.y, by.z + (piece.z - by.z) * 0.25 }, 0.05)
    press "Store"
    wait_until("the " .. name .. " is put down", function() return not player().holding end, 1)
    wait(1)
    piece = find(piece.path)
    local side = towards_camera()
    walk_to({ piece.x + side[1] * 0.4, piece.y, piece.z + side[2] * 0.4 }, 0.05)
    face(piece)
    wait_until("walked up to from the front, the " .. name .. " by the jars is offered", function()
        steer_to(piece)
        return player().target == name
    end, 3)
    let_go()
    if picture then shot(picture) end
    press "Grab"
    wait_until("the player lifts it again", function() return player().holding == name end, 2)
    press "Store"
    wait_until("the " .. name .. " is put down", function() return not player().holding end, 1)
    wait(1)
end

-- Given a way, walks straight up to the piece from there; else finds the way round to it. Carrying it, she stops
-- `metres` (0.36) from the vessel, turns about to it, and her aim turns her the rest of the way. The arc that she aims
-- by ends where the vessel's catch box will take the piece, above the vessel and short of its middle; `picture` shows
-- it.
function throw_at(vessel, piece, way, picture, metres)
    if way then walk_up_to(piece, way) else approach(piece) end
    press "Grab"
    wait_until("the player lifts something", function() return player().holding end, 2)
    expect_equal(player().holding, piece.name, "what the player lifts")
    expect_arrow(vessel)
    walk_to(vessel, metres or 0.36)
    turn_about_to(vessel)
    if picture then strip(picture .. "_turning", 6, 3) end
    wait_until("the player turns to the " .. vessel, function() return turn_to(vessel) < 3 end, 1.5)
    local ends, at = player().arc_end, find(vessel)
    -- A wide catch box that her hands already reach over ends the arc on the table, where the piece comes to rest.
    expect(ends and ends.y >= at.y - 0.001 and flat_distance(ends, at) < flat_distance(player(), at),
        "the throw arc to end at the " .. vessel .. ", where it is caught or comes to rest")
    if picture then shot(picture) end
    press "Grab"
end

-- Lifts the nearest piece of that name and stands `metres` off the vessel on the camera's side, facing `degrees` aside
-- from it.
local function stand_aside_with(name, vessel, metres, degrees)
    approach(nearest_piece(name))
    press "Grab"
    wait_until("the player lifts something", function() return player().holding end, 2)
    local at, side = find(vessel), towards_camera()
    walk_to({ at.x + side[1] * metres, at.y, at.z + side[2] * metres }, 0.02)
    local here = player()
    local yaw = math.atan(at.x - here.x, at.z - here.z) + math.rad(degrees)
    face { here.x + math.sin(yaw), here.y, here.z + math.cos(yaw) }
    wait(0.5)
end

-- Thrown from a step or two off with the vessel well to one side, as a new cook lines up by eye, it lands in it.
function throw_in_from_aside(name, vessel, metres, degrees, picture)
    local points = cooking().points
    stand_aside_with(name, vessel, metres, degrees)
    if picture then shot(picture) end
    press "Grab"
    wait_until("the " .. name .. " thrown from aside counts", function() return cooking().points == points + 10 end, 2)
    wait(0.5)
end

-- Thrown with the vessel behind her, it lands on the counter: a word says it missed, and it costs nothing. Then she
-- turns the camera back as it was.
function throw_past(name, vessel, picture)
    local points, view = cooking().points, camera().yaw
    stand_aside_with(name, vessel, 0.3, 180)
    press "Grab"
    wait_until("a word says the throw missed", function() return sees(name .. " missed!") end, 3)
    if picture then shot(picture) end
    expect_equal(cooking().points, points, "the points after a missed throw")
    wait(1)
    turn_camera(view)
end

function throw_in(name, vessel, picture, metres)
    local piece, points = nearest_piece(name), cooking().points
    expect(pointed_to "Pantry", "an arrow points to the pantry")
    throw_at(vessel, piece, nil, picture, metres)
    wait_until("the " .. name .. " counts", function() return cooking().points == points + 10 end, 2)
    wait(0.5)
end

-- Carries the thing towards a station, until that takes it.
function deliver(thing, station)
    fetch(thing)
    -- Lifted at the station's side, it is taken from her hands at once.
    if not player().holding then
        expect(flat_distance(find(thing), find(station)) < 0.05, "the " .. station .. " takes the " .. thing .. " lifted beside it")
        return
    end
    expect_arrow(station)
    wait_until(station .. " takes it", function()
        steer_to(station)
        return not player().holding
    end, 15)
    let_go()
end

-- Carries it towards a station only until the put-down prompt names that station, then puts it down there, short of
-- walking it in; `picture` names a shot of the prompt.
function set_down_on(thing, station, label, picture)
    if not player().holding then fetch(thing) end
    expect_arrow(station)
    wait_until("the put-down names the " .. station, function()
        steer_to(station)
        return sees_label(label)
    end, 15)
    let_go()
    frames(2)
    expect(player().holding and sees_label(label), "still in her hands, short of the " .. station)
    if picture then shot(picture) end
    press "Store"
    wait_until(station .. " takes it", function() return not player().holding end, 1)
end

-- Seconds that a steady stretch of the dough keeps under: at full spin of the stick its bar fills in four, and two taps
-- a second on keys take about six.
STRETCH_SECONDS = { keyboard = 7, pad = 5.5, touch = 5.5 }

-- Tosses the dough from beside the board and stretches it as this device does, until the toppings are wanted.
function toss_dough(picture)
    local how = ({ keyboard = "left and right keys", pad = "left stick", touch = "with your thumb" })[device()]
    expect(sees(how), "the paper says how to stretch the dough with this device")
    if picture then shot(picture .. "_paper") end
    local card, other = "Spin!", "Left, right!"
    if device() == "keyboard" then card, other = other, card end
    wait_until("the card over the dough names this device's input", function() return sees_label(card) end, 2)
    expect(not sees_label(other), "the card over the dough names no other device's input")
    if device() == "keyboard" then expect(sees "quickly", "the paper says that quick taps stretch it") end
    -- From the start of the step, before the toss: its keys or stick on the card; touch has its own stick.
    expect_equal(active "Card Keys", device() ~= "touch", "the card names the keys before the toss")
    if device() ~= "touch" then
        expect(overlap("Card Keys", "Anchor/Hints"), "the keys on the card")
        if device() == "keyboard" then expect_equal(#texts "Card Keys", 2, "keys on the card, one for each way") end
        if picture then shot(picture .. "_card") end
    end
    -- Above them, what begins it: away from the board, where to stand for it, since its key does nothing there.
    expect(player().target ~= "Dough Ball", "the toss not offered where the step starts")
    expect(sees("Walk up to the dough", "Card Start") and overlap("Card Start", "Anchor/Hints"),
        "the card says to walk up to the dough first")
    expect(not sees("Toss", "Card Start"), "the card offers no key for the toss away from the board")
    if picture then shot(picture .. "_away") end
    -- Come up to, the board stops her at its rim, not up on the dough, and from there the card's key tosses it.
    approach "Dough Ball"
    expect(player().y < find("Pizza Base").y + 0.005, "the board stops her beside it, not on the dough")
    expect_equal(player().target, "Dough Ball", "what the prompt offers beside the board")
    -- There the card names the key that tosses it and the toss: the keys that stretch it do nothing before the toss.
    expect(sees("Toss", "Card Start") and not sees("Walk up", "Card Start"), "the card says to toss the dough beside it")
    if device() ~= "touch" then
        expect(screen_box("Card Start").bottom >= screen_box("Card Keys").top, "the toss above the keys that stretch")
        if device() == "keyboard" then expect_equal(#texts "Card Start", 2, "the toss's key and its name") end
    end
    if picture then shot(picture .. "_beside") end
    begin_test "Dough Ball"
    expect(not active "Card Start", "the card no longer asks for the toss once it is done")
    -- On keys, at a steady two taps a second, left and right in turn; else the stick circled once a second, and sent
    -- to the game only on every other frame, as a pad that reports more slowly than the screen draws.
    local frame, tap_frames, started = 0, FRAMES_PER_SECOND // 2, now()
    wait_until("the dough is stretched", function()
        frame = frame + 1
        if device() == "keyboard" then
            local side = frame // tap_frames % 2 * 2 - 1
            if frame % tap_frames < 3 then move(side, 0) else let_go() end
        elseif frame % 2 == 0 then
            local turn = 2 * math.pi * frame / FRAMES_PER_SECOND
            move(math.cos(turn), math.sin(turn))
        end
        if picture and frame == 150 then shot(picture) end
        return not cooking().testing
    end, 10)
    let_go()
    local took = now() - started
    expect(took < STRETCH_SECONDS[device()], ("the dough stretched in %.1f s"):format(took))
    wait_for_step "Pizza Toppings"
end

-- A spot `share` of the way along the belt from its start, and `out` of the way from its middle line to the wheel's.
function beside_the_belt(share, out)
    local start, finish, wheel = find "Belt Start", find "Belt End", find "Wheel"
    local x, z = start.x + (finish.x - start.x) * share, start.z + (finish.z - start.z) * share
    local out_x, out_z = wheel.x - (start.x + finish.x) / 2, wheel.z - (start.z + finish.z) / 2
    return { x + out_x * out, player().y, z + out_z * out }
end

-- Carries the pan round to the front of the belt `share` of the way along it, from well out, walks up until the put-down
-- offers the belt and puts it down there; the belt takes it to its start, whole.
function set_down_by_the_belt(thing, share, picture)
    if not player().holding then fetch(thing) end
    expect_arrow "Oven Mouth"
    walk_to(beside_the_belt(share, 1.6), 0.1, 8)
    expect(player().holding, "still in her hands, well out in front of the belt")
    local on_belt = beside_the_belt(share, 0)
    wait_until("the put-down names the belt", function()
        steer_to(on_belt)
        return sees_label "Put on Belt"
    end, 8)
    let_go()
    frames(2)
    expect(player().holding and sees_label "Put on Belt", "still in her hands, short of the belt")
    if picture then shot(picture) end
    press "Store"
    wait_until("the belt takes it", function() return not player().holding end, 1)
    wait_until("the " .. thing .. " rides to the belt's start", function()
        return cooking().belt == 0 and flat_distance(find(thing), find "Belt Start") < 0.01
    end, 2)
end

-- A widget that follows a thing in the kitchen stands within `reach` pixels of it on the screen, wholly on the screen and
-- clear of the instruction paper, the timer and the step's card.
function expect_beside(widget, thing, reach)
    local box, at, screen = screen_box(widget), on_screen(thing), screen_box "Cooking Canvas"
    local gap = math.max(box.left - at.x, at.x - box.right, box.bottom - at.y, at.y - box.top, 0)
    expect(gap < reach, ("the %s %.0f pixels from the %s"):format(widget, gap, thing))
    expect(box.left >= screen.left and box.right <= screen.right and box.bottom >= screen.bottom and box.top <= screen.top,
        "the " .. widget .. " on the screen")
    -- A short instruction tears the long sheet off about a quarter of the way down the screen.
    local paper = screen_box "Instructions"
    paper.bottom = screen.top - (screen.top - screen.bottom) / 4
    for name, other in pairs { paper = paper, timer = screen_box "Goals", card = screen_box "Anchor/Hints" } do
        expect(not boxes_overlap(box, other), "the " .. widget .. " clear of the " .. name)
    end
end

-- Shaking its head, the paw turns on its arm; at rest it lies along it.
function paw_shaking()
    local paw, arm = find "Mixer Dial/Paw", find "Mixer Dial/Needle"
    local apart = 0
    for _, axis in ipairs { "x", "y", "z" } do apart = apart + math.abs(paw.up[axis] - arm.up[axis]) end
    return apart > 0.05
end

function paw_swollen()
    return find("Mixer Dial/Paw").scale > find("Mixer Dial/Needle").scale * 1.1
end

-- The Mix row's count on the step's card: the strokes done and those needed.
function mix_count()
    for _, text in ipairs(texts "Mix Hint") do
        local done, needed = text:match "^(%d+)/(%d+)$"
        if done then return tonumber(done), tonumber(needed) end
    end
end

-- A press of the whisk as a player makes it: on touch, the round button under the thumb that says "Whisk", where Use
-- stood for every other step. While the dial is up, no button that would do nothing shows beside it.
function whisk()
    if device() ~= "touch" then return press "Jump" end
    for _, idle in ipairs { "Grab", "Speed", "Pet" } do
        expect(not has_touch_button(idle), "no " .. idle .. " button while the whisk takes every press")
    end
    tap_button "Whisk"
end

-- The word by the dial for the last press, and the points it says that press earned, if any.
function press_word()
    local text = texts("Mixer Dial/Press Word")[1] or ""
    local word, points = text:match "^(.-) %+(%d+)$"
    return word or text, tonumber(points)
end

-- The words by the dial for a press that pushed.
local PUSH_WORDS = { ["PERFECT!"] = true, ["AMAZING!"] = true, ["GREAT!"] = true, ["Good!"] = true, ["Almost!"] = true,
    ["Pushed on!"] = true, ["Off it goes!"] = true }

-- As quick as a thumb mashes a button: a press and the next.
MASH_SECONDS = 0.12

-- Whisks whenever the dial is about `early` degrees short of upright. Once, a second press straight after a
-- push, as a player mashing does, is refused with a hint. Each push moves the count on the card before the next, and
-- the mixing ends as the count is full. Returns the presses that it took, the refused one left out, and the count.
function mix(early, picture)
    wait_until("the mixer starts", function() return cooking().dial end, 3)
    wait(0.3)
    -- Before any press, beside the dial, how a press drives the paw.
    -- The paw turns on between pushes, so the words say to press as it passes a mark, not to stop it there, and
    -- that a pass takes one press, before any is made.
    expect(sees("Press once as it passes the star", "Mixer Dial"), "the whisk's timing told from the start")
    local presses = 0
    local done, needed = mix_count()
    local at_push
    wait_until("the mixing is done", function()
        local run, now_done = cooking(), mix_count()
        if now_done then done = now_done end
        if not run.dial then return true end
        if run.whisk < 0.1 or run.dial % 180 < early then
            if at_push then
                expect(done > at_push, ("the Mix count moved on from %d after the push before"):format(at_push))
            end
            at_push = done
            -- Just past the star, the paw swells to say a press now scores; at the dot it keeps its size.
            local near_star = run.whisk >= 0.1 and run.dial < early and cooking().points > 0
            if run.whisk >= 0.1 then
                expect_equal(paw_swollen(), near_star, ("the paw swollen at %.0f degrees"):format(run.dial))
            end
            local pushed_at = now()
            whisk()
            -- The second push is mashed hard on its heels, as a player does, the moment the press is made; the others
            -- are watched a frame longer.
            local mashed = presses == 1
            if not mashed then frames(1) end
            -- By the dial, a word for what the press did: a push on either mark is graded, pushes too weak for a
            -- grade read as nearly right.
            if run.whisk >= 0.1 then
                local word = press_word()
                expect(PUSH_WORDS[word], ("a push at %.0f degrees told by the dial, not %q"):format(run.dial, word))
            end
            local rest = find("Mixer Dial/Needle").scale
            local leaped = find("Mixer Dial/Star Mark").scale > 1.5 * rest or find("Mixer Dial/Lower Mark").scale > 1.5 * rest
            expect(leaped, ("a press that pushes at %.0f degrees makes its mark leap"):format(run.dial))
            if picture and presses == 2 then shot(picture .. "_push") end
            presses = presses + 1
            -- Spent or not, the paw and the marks stay solid while it turns.
            for _, part in ipairs { "Needle", "Lower Mark" } do
                expect_near(find(part).opacity, 1, 0.01, "the opacity of the dial's " .. part)
            end
            if mashed then
                -- Straight after the push, as a player mashing does, while the paw flies on towards the side.
                expect(now() - pushed_at < MASH_SECONDS, ("the second press %.2f s after the push"):format(now() - pushed_at))
                expect(off_the_marks(cooking().dial) < 80, "the paw short of the side as the second press comes")
                whisk()
                frames(3)
                expect(paw_shaking(), "the paw shakes its head at a press too soon")
                wait(0.05)
                expect(sees "One press a pass", "a press too soon says why it pushed nothing, and what to wait for")
                expect(sees("Already pressed!", "Mixer Dial/Press Word"), "the second press of the pass told by the dial")
                expect(not sees "Press once as it passes", "one word at a time by the dial")
                if picture then shot(picture .. "_too_soon") end
            end
            -- Pictured over the half turn to the next mark in place of the pause, so that the paw, turning on without a
            -- stop, is still met there.
            if picture and presses == 6 then strip(picture .. "_strip", 6, 6) else wait(0.25) end
            if picture and presses == 4 then shot(picture) end
            if presses == 4 then
                -- Near the star but too far from it for a push, a press says to wait for the marks, and earns no
                -- word that could read as nearly right.
                -- On its way it is kept turning with a push on the dot, as a player does.
                local pushed_on_the_dot = false
                wait_until("the paw nears the star, too far off for a push", function()
                    local dial = cooking().dial
                    if dial and not pushed_on_the_dot and math.abs(dial - 180) < early then
                        whisk()
                        pushed_on_the_dot = true
                    end
                    return dial and ((dial > 40 and dial < 52) or (dial > 308 and dial < 320))
                end, 5)
                expect(not paw_swollen(), "the paw at its own size where a press earns no word")
                local points, word_before = cooking().points, sees("Almost!", "Feedback")
                whisk()
                frames(3)
                expect(paw_shaking(), "the paw shakes its head at a press off the marks")
                wait_for_text("used up this pass", 0.5)
                expect(not sees "One press a pass", "a press before the mark is told it spent the pass, not that it was spent")
                expect(sees("Too early!", "Mixer Dial/Press Word"), "a press short of the mark told by the dial as too early")
                expect((word_before or not sees("Almost!", "Feedback")) and cooking().points == points,
                    "a press too far off earns no word and no points")
                if picture then shot(picture .. "_missed") end
                -- Made short of the star, that press spent the push of the half turn it reaches: unpushed there,
                -- the paw glides on past it to the side or runs down on the way.
                wait_until("the paw passes a side or runs down", function()
                    local run = cooking()
                    return not run.dial or math.abs(run.dial % 180 - 90) < 20 or math.abs(run.whisk) < 0.1
                end, 5)
            end
        end
    end, 60)
    expect_equal(done, needed, "the Mix count as the mixing ends")
    return presses, needed
end

-- Degrees from the star or the dot, whichever is nearer.
function off_the_marks(dial)
    return math.abs((dial + 90) % 180 - 90)
end

-- One press on the still whisk, then watching it: the paw turns on through the dot as the whisk runs down, and comes
-- to rest where it slows, not carried on to a mark to wait there for the next press, since a press counts by when it
-- is made. Once it is still, a press anywhere starts it again.
function watch_one_push()
    wait_until("the mixer starts", function() return cooking().dial end, 3)
    wait(0.3)
    whisk()
    local marks_passed, last = 0, nil
    wait_until("the whisk runs down", function()
        local run = cooking()
        local near = off_the_marks(run.dial) < 10
        if near and not last and math.abs(run.whisk) > 0.5 then marks_passed = marks_passed + 1 end
        last = near
        return math.abs(run.whisk) < 0.1
    end, 30)
    -- Gliding slowly onto a mark, as it must to be met there, it runs down within the turn.
    expect(marks_passed >= 1, ("one push turns the paw on through a mark, not %d of them"):format(marks_passed))
    wait(1)
    local dial = cooking().dial
    expect(off_the_marks(dial) > 10, ("run down, the paw at rest %.0f degrees from a mark, not carried on to one"):format(off_the_marks(dial)))
    whisk()
    wait(0.2)
    expect(math.abs(cooking().whisk) > 0.5, "a press starts the still whisk again, wherever the paw rests")
    expect(not sees("Too early!") and not sees "used up this pass", "no word to wait for a whisk that a press has started")
end

-- The wheel's bubble stands at its open side, the way in, rather than over its middle.
local function expect_bubble_at_the_way_in(wheel, right)
    local point = bubble_point "Wheel"
    local along = (point.x - wheel.x) * right[1] + (point.z - wheel.z) * right[2]
    expect(along < -0.1, ("the wheel's bubble %.2f m along it from its middle, not at its way in"):format(along))
end

-- Comes at the wheel as the card says, running right from its left and a hand's width off its middle line, where its
-- rims would turn her aside; it draws her in. `picture` is a strip of her going in.
function enter_wheel(picture)
    wait_until("the pan is on the belt", function() return cooking().belt end, 3)
    expect_arrow "Wheel"
    local wheel = find "Wheel"
    local yaw = math.rad(wheel.yaw)
    local right, across = { math.cos(yaw), -math.sin(yaw) }, { math.sin(yaw), math.cos(yaw) }
    expect_bubble_at_the_way_in(wheel, right)
    walk_to({ wheel.x - right[1] * 0.3 + across[1] * 0.09, wheel.y, wheel.z - right[2] * 0.3 + across[2] * 0.09 }, 0.01)
    local function run_right()
        local here = player()
        steer_to { here.x + right[1], here.y, here.z + right[2] }
    end
    run_right()
    if picture then strip(picture, 6, 12) end
    wait_until("the wheel takes her in", function()
        run_right()
        return flat_distance(player(), wheel) < 0.02
    end, 3)
end

-- As a newcomer does once the tray is on the belt: from the oven's mouth, hugging the belt, she runs right along it,
-- past where the wheel's middle line would cross it; the wheel takes her in from there. `picture` is a strip of her
-- going in.
function run_along_the_belt_into_wheel(picture)
    wait_until("the pan is on the belt", function() return cooking().belt end, 3)
    expect_arrow "Wheel"
    local wheel, start, finish = find "Wheel", find "Belt Start", find "Belt End"
    -- Across the belt towards the wheel's side of it, and along it towards its end.
    local across = { wheel.x - (start.x + finish.x) / 2, wheel.z - (start.z + finish.z) / 2 }
    local length = math.sqrt(across[1] ^ 2 + across[2] ^ 2)
    across = { across[1] / length, across[2] / length }
    local hugging = 0.13
    walk_to({ start.x + across[1] * hugging, wheel.y, start.z + across[2] * hugging }, 0.04)
    -- Looking along the belt from its front, where the card's "right" runs along it.
    turn_camera(wheel.yaw)
    local goal = { finish.x + across[1] * hugging + (finish.x - start.x), wheel.y, finish.z + across[2] * hugging + (finish.z - start.z) }
    steer_to(goal)
    if picture then strip(picture, 6, 8) end
    wait_until("the wheel takes her in", function()
        steer_to(goal)
        return flat_distance(player(), wheel) < 0.02
    end, 4)
end

local WHEEL_REACH = 0.16  -- metres from its middle to past its rims

-- As a newcomer may who came along the back of the counter: from behind the belt's mouth she holds right, as the card
-- says, and is turned round the belt's end to its front and on into the wheel; no way runs behind the belt, past the
-- wheel. All the way she stays in view, and the wheel's bubble keeps clear of the oven's bar and card. `picture` is a
-- strip of her on the way.
function run_right_from_behind_the_mouth(picture)
    wait_until("the pan is on the belt", function() return cooking().belt end, 3)
    expect_arrow "Wheel"
    local wheel, start, finish = find "Wheel", find "Belt Start", find "Belt End"
    local function unit(x, z)
        local length = math.sqrt(x ^ 2 + z ^ 2)
        return { x / length, z / length }
    end
    local along = unit(finish.x - start.x, finish.z - start.z)
    local across = unit(wheel.x - (start.x + finish.x) / 2, wheel.z - (start.z + finish.z) / 2)
    local function measured(here)
        local x, z = here.x - start.x, here.z - start.z
        return x * along[1] + z * along[2], x * across[1] + z * across[2]
    end
    walk_to({ start.x - along[1] * 0.35 - across[1] * 0.15, wheel.y, start.z - along[2] * 0.35 - across[2] * 0.15 }, 0.05, 8)
    expect_bubble_at_the_way_in(wheel, along)
    local function expect_bubble_clear_of_panels(where)
        local bubble = bubble_box "Wheel"
        if not bubble then return end
        for _, panel in ipairs { "Bake Bar/Belt", "Anchor/Hints" } do
            if active(panel) then
                expect(not boxes_overlap(bubble, screen_box(panel)), ("the wheel's bubble clear of %s, %s"):format(panel, where))
            end
        end
    end
    -- Looked round from there, with the wheel behind her, its bubble at the screen's edge moves aside off the panels.
    for _, turn in ipairs { 120, 270, 300 } do
        turn_camera(wheel.yaw + turn)
        wait(0.6)
        expect_bubble_clear_of_panels(("the camera turned %d degrees"):format(turn))
    end
    turn_camera(wheel.yaw)
    move(1, 0)
    local frame = 0
    wait_until("running right, the wheel takes her in", function()
        frame = frame + 1
        local here = player()
        local a, c = measured(here)
        expect(not (a > 0.05 and c < 0), ("she runs behind the belt, %.2f m along it"):format(a))
        -- In the picture all the way, the oven never between her and the camera, as it was behind the belt.
        local seen = on_screen(here)
        expect(seen.ahead > 0 and seen.x > 0 and seen.x < screen_box("HUD").right and seen.y > 0,
            ("her off the screen %.2f m along the belt"):format(a))
        local hider = in_the_way()
        if hider and flat_distance(here, wheel) > WHEEL_REACH then
            expect(not hider:find("Oven/oven/", 1, true) or hider:find("/Glow", 1, true) or find(hider).opacity < 1,
                ("%s hides her %.2f m along the belt"):format(hider, a))
        end
        expect_bubble_clear_of_panels(("%.2f m along the belt"):format(a))
        if picture and frame == 20 then strip(picture, 6, 8) end
        return flat_distance(here, wheel) < 0.02
    end, 8)
    let_go()
end

-- Runs in the wheel until the belt has come that far, or the pan is done.
function run_wheel(until_belt)
    wait_until("the belt has moved", function()
        local here, belt = player(), cooking().belt
        steer_to { here.x, here.y, here.z - 1 }
        return not belt or belt >= (until_belt or 2)
    end, 15)
    let_go()
end

-- Icing: the tip of the pen, in pixels.
local function pen_tip()
    local pen = screen_box "Decorator/Pen"
    return { (pen.left + pen.right) / 2, pen.bottom + 0.06 * (pen.top - pen.bottom) }
end

-- A point of the decorating screen, given in shares of it, in pixels.
function decorator_point(share, decorator)
    local screen = screen_box(decorator or "Decorator")
    return { screen.left + share[1] * (screen.right - screen.left), screen.bottom + share[2] * (screen.top - screen.bottom) }
end

-- Steers a decorating cursor by stick to a point, shares of the screen, within a few pixels; `tip` says where the
-- cursor is, and `decorator` names the screen.
function steer_cursor(share, tip, decorator)
    local goal = decorator_point(share, decorator)
    wait_until("the cursor reaches the spot", function()
        local at = tip()
        local x, y = goal[1] - at[1], goal[2] - at[2]
        local length = math.sqrt(x * x + y * y)
        if length < 8 then return true end
        -- Not so gently that the stick rests in its dead zone.
        local speed = math.max(0.3, math.min(1, length / 80))
        move(x / length * speed, y / length * speed)
        return false
    end, 4)
    move(0, 0)
end

-- On a pad the D-pad's "Zoom" pours or draws; elsewhere a held button pours.
local PAD_PRESSURE = { draw = 1, pour = -1, swirl = 0 }
local HELD = { pour = "Store", swirl = "Jump" }
local PAD_HELD = { swirl = "Jump" }

-- Runs the icing pen through points, shares of the screen, with a tool: "draw", "pour" or "swirl". The mouse or a
-- finger drags it; on a pad the stick steers it, with the pressure on the D-pad.
function ice_along(points, tool)
    local held = (device() == "pad" and PAD_HELD or HELD)[tool]
    if device() == "pad" then steer_cursor(points[1], pen_tip) end
    if held then hold(held) end
    if device() == "pad" then axis("Zoom", PAD_PRESSURE[tool]) end
    for _, share in ipairs(points) do
        if device() == "pad" then
            steer_cursor(share, pen_tip)
        else
            point_at(share[1], share[2], tool == "draw" or device() == "touch")
            frames(2)
        end
    end
    if device() == "pad" then axis("Zoom", 0) else point_at(points[#points][1], points[#points][2], false) end
    if held then release(held) end
    frames(2)
end

-- The left half of the results: the dish of the recipe, alone, on its frame and backdrop, which fill that half.
local function expect_dish_on_show()
    local screen = screen_box "Results"
    local middle = (screen.left + screen.right) / 2
    local backdrop = drawn_box "Dish Stage/backdrop"
    expect(backdrop.left <= screen.left and backdrop.right >= middle and backdrop.bottom <= screen.bottom
        and backdrop.top >= screen.top, "the backdrop behind the whole left half of the results")
    expect(not on_screen("Dish Stage/backdrop").cut, "the backdrop in the picture, not cut away by the camera's near plane")
    local shown = {}
    for _, dish in ipairs { "cookie", "pizza", "berry_tart", "latte" } do
        local found = find("Turntable/" .. dish)
        if found and found.active then shown[#shown + 1] = found end
    end
    expect_equal(#shown, 1, "dishes on the results' turntable")
    local dish, box = shown[1], drawn_box(shown[1].path)
    local width = screen.right - screen.left
    expect(dish.opacity > 0.99 and find("Dish Stage/backdrop").opacity > 0.99, "the " .. dish.name .. " and its backdrop drawn opaque")
    expect((box.left + box.right) / 2 < middle and box.right - box.left > width / 4,
        ("the %s in the left half, %.0f px wide"):format(dish.name, box.right - box.left))
    expect(not on_screen(dish.path).cut, "the " .. dish.name .. " in the picture, not cut away by the camera's near plane")
end

-- From the café, a cookie booked from the book and skipped at once: back at full size, with the dish in the case.
function cook_and_skip()
    open_cookbook()
    start_recipe "Cookie Pour"
    press "Pause"
    wait_until("the cooking menu shows", function() return sees "Skip recipe" end, 1)
    choose "Skip recipe"
    wait_until("skipping asks first", function() return sees "serve the dish as it is now" end, 1)
    choose "Yes"
    wait_for_results()
    close_results()
end

function wait_for_results()
    wait_until("the results show", function() return active "Results" end, 12)
    wait(1)
    expect_texts_fit()
    expect_dish_on_show()
end

-- The results' "Time taken" is the time the cook took since `started` (a `now()`), short only of the moments between
-- steps, as a card is ticked off or a pan slides out.
function expect_time_taken(started)
    local elapsed, shown = now() - started
    for _, text in ipairs(texts "Results") do
        local minutes, seconds = text:match "^(%d+):(%d%d)$"
        if minutes then shown = minutes * 60 + seconds end
    end
    expect(shown and shown <= elapsed and shown > elapsed - 15,
        ("the time taken, %s s, for a cook of %.0f s"):format(tostring(shown), elapsed))
    return shown
end

-- The hint under the card names what its button does, with the key or pad button that does it; touch taps the button.
function expect_results_hints_name_done()
    if device() == "touch" then return end
    expect(sees("Done", "Results/Footer") and not sees("Back", "Results/Footer"),
        "the results' hint names Done, not a way back: " .. table.concat(texts "Results/Footer", " "))
end

function close_results()
    expect_results_hints_name_done()
    choose "Results/Done"
    wait_until_free()
end

-- The moment the last work is done, the paper's order goes and the clock stops: the seconds left before the results,
-- as the dish comes out of the oven, are seen as that, with the card ticked off, a word over the pan and the paper
-- saying it is all done.
function expect_done_at_once(order)
    wait_until("the order gone from the paper as the work is done", function() return not sees(order) end, 0.2)
    -- The pan still rides out: the paper says so, rather than promising the results at once.
    expect(sees("Out of the oven it comes", "Instructions") and not sees("All done!", "Instructions"),
        "the paper says the dish is coming out")
    return cooking().clock
end

function expect_clock_stopped(clock)
    expect(clock and cooking().clock == clock,
        ("the clock stopped as the work was done, at %s s, not at %s"):format(tostring(clock), tostring(cooking().clock)))
end

function expect_back_to_normal()
    expect(not player().tiny and not player().holding and not cooking().playing, "the player is back, empty-handed")
    expect_near(find("Player").scale, 1, 0.001, "the player's size")
    expect_near(gravity(), -9.81, 0.001, "gravity")
    expect_near(player().y, 48.55, 0.1, "the player's height")
    expect(not find "Recipe/Step Panel" and not active "Pantry" and active "Cookbook", "the kitchen is cleared")
end

-- -1 or 1 as the step's card stands to the left or the right of the thing's middle on the screen; nil with no card.
-- The shown step's card, as a thing.
local function step_card()
    for _, card in ipairs(find_all "Hints") do
        if card.active and card.parent == "Anchor" then return card end
    end
end

function step_card_side(thing)
    local card = step_card()
    if not card then return nil end
    local box = screen_box(card)
    return (box.left + box.right) / 2 < on_screen(thing).x and -1 or 1
end

-- That the step's card stands where it stood, nudged at most, not gone across the screen, and that the word over the
-- mixer keeps off it.
local function expect_card_kept(where, what)
    local NUDGE = 24 -- pixels
    local card = step_card()
    local box = screen_box(card)
    local moved = math.max(math.abs(box.left - where.left), math.abs(box.bottom - where.bottom))
    expect(moved < NUDGE, ("the step's card where it stood %s, but it moved %.0f px"):format(what, moved))
    if active "Set The Bowl On" then
        expect(not overlap("Set The Bowl On", card), "the word over the mixer clear of the step's card " .. what)
    end
end

-- `edges` also walks up to the bowl from two sides, checking that a pour is offered only where it lands.
-- From each side of the mixer and seen from further and ever closer, the dial stands by the mixer, clear of the bowl
-- it times, of her and of the buttons round the edges, and its words still read.
-- Each device's buttons and hints round the edges that show. A prompt with its button hidden takes no room.
local function buttons()
    local shown = {}
    for _, part in ipairs(children "Play Controls/Touch") do
        local box = part.active and screen_box(part.path)
        if box and box.right > box.left and part.name ~= "Touch Glass" and find(part.path).opacity > 0.05 then
            shown[#shown + 1] = part.path
        end
    end
    for _, part in ipairs { "Touch Glass/Base", "Prompts", "Menu Prompts" } do
        if active(part) and find(part).opacity > 0.05 then shown[#shown + 1] = part end
    end
    return shown
end

-- On touch, where a piece is to be picked up, the thumbs' stick and buttons leave it clear, and it is in the picture.
function expect_clear_of_thumbs(thing, when)
    if device() ~= "touch" then return end
    local name = type(thing) == "table" and thing.name or thing
    local drawn, window = drawn_box(thing), screen_box "HUD"
    expect(drawn.left >= window.left and drawn.right <= window.right and drawn.bottom >= window.bottom
        and drawn.top <= window.top, ("the %s whole in the picture %s"):format(name, when))
    for _, part in ipairs(buttons()) do
        expect(not boxes_overlap(drawn, screen_box(part)), ("the %s clear of the %s %s"):format(name, part, when))
    end
end

local function expect_dial_clear_round_the_mixer(picture)
    local mixer, view = find "Mixer", camera().zoom
    local near = (screen_box("HUD").top - screen_box("HUD").bottom) / 8
    -- She stands still at the mixer while it runs: the view goes round her, which puts the mixer each side of her.
    local yaw = camera().yaw
    for index, turn in ipairs { 0, 35, -35, 70, 110 } do
        turn_camera(yaw + turn)
        for _, share in ipairs { 1.4, 1, 0.6, 0.35 } do
            zoom_camera(view * share)
            frames(10)
            local dial, where = screen_box "Mixer Dial/Dial", ("view %d at %.2f of the zoom"):format(index, share)
            if picture then shot(("%s_%d_%d"):format(picture, index, math.floor(share * 100))) end
            for _, part in ipairs { "Recipe/Bowl", "Mixer/Whisk" } do
                expect(not boxes_overlap(dial, drawn_box(part)), ("the dial clear of %s, %s"):format(part, where))
            end
            expect(not boxes_overlap(dial, drawn_box "Player"), "the dial clear of her, " .. where)
            for _, row in ipairs(buttons()) do
                expect(not boxes_overlap(dial, screen_box(row)), ("the dial clear of the %s, %s"):format(row, where))
            end
            local across, up = boxes_apart(dial, drawn_box "Mixer")
            expect(math.max(across, up) < near, ("the dial %.0f pixels off the mixer, %s"):format(math.max(across, up), where))
            -- However small the dial shows, its word to press still reads.
            expect(sees("Press to whisk", "Mixer Dial"), "the word to press by the dial, " .. where)
            expect_texts_readable("Mixer Dial", where)
        end
        zoom_camera(view)
    end
    turn_camera(yaw)
end

-- `close`: the view goes round her at the mixer and in close, which takes longer than a good run allows.
function bake_cookies(shots, edges, close)
    local function picture(name) return shots and name or nil end
    local jar = find "Flour Jar"
    for _, wanted in ipairs { "Flour Jar", "Milk Jar" } do expect_clear_of_thumbs(wanted, "as the cooking starts") end
    lift_from_beside("Flour Jar", picture "beside_jar")
    expect(not pour_offered(), "no pour offered away from the bowl")
    if shots then shot "holding_the_flour" end
    if edges then
        -- Walking up from the camera's side and from the jar's, she stops the moment it is offered.
        pour_from_the_edge("Recipe/Bowl", towards_camera(), "edge_pour")
        pour_from_the_edge("Recipe/Bowl", away_from(jar, find "Recipe/Bowl"))
        walk_to(jar, 0.1)
    end
    -- As the flour is done and the milk's bubble shows, the step's card may move aside for it, but keeps its side.
    local card_side
    pour("Flour Jar", "Recipe/Bowl", picture "pouring", function() card_side = step_card_side "Recipe/Bowl" end)
    expect_arrow "Milk Jar"
    expect_clear_of_thumbs("Milk Jar", "once the flour is in")
    for _ = 1, 30 do
        expect_equal(step_card_side "Recipe/Bowl", card_side, "the side of the bowl its card stands on")
        frames(1)
    end
    if shots then shot "milk_bubble" end
    approach "Milk Jar"
    expect_prompt_beside "Milk Jar"
    if shots then shot "at_the_milk" end
    expect_cards_clear_of_her()
    pour_from_beside("Milk Jar", "Recipe/Bowl")
    wait_for_step "Cookie Gather"
    if shots then shot "gathering" end
    if edges then
        local view = camera().yaw
        walk_round_the_marked("Pantry", picture "among_the_pieces")
        expect_marked_offered_before_one_behind("Egg", picture "marked_before_behind")
        expect_reachable_at_the_back("Butter", "Milk Jar", picture "butter_at_the_back")
        turn_camera(view)
    end
    expect_wanted_offered_on_arrival("Butter", picture "to_the_butter")
    throw_past("Butter", "Recipe/Bowl", picture "missed")
    -- From right against the bowl, from the middle distance, and from further than a plain throw goes.
    for index, throw in ipairs { { "Egg", 0.13 }, { "Egg", 0.36 }, { "Butter", 0.55 } } do
        throw_in(throw[1], "Recipe/Bowl", picture(({ "aiming_close", "aiming", "aiming_far" })[index]), throw[2])
    end
    wait_for_step "Cookie Mix"
    -- The mixing's words, short enough to read at the paper's size.
    expect_texts_whole("Instructions/Instruction", PAPER_WORDS, "on the paper at the mixing")
    if shots then shot "to_the_mixer" end
    approach "Recipe/Bowl"
    expect(sees "Pick up Bowl", "the prompt names the bowl")
    -- Its card stays put as she lifts the bowl and carries it off, where it covers neither.
    local mix_card = screen_box(step_card())
    fetch "Recipe/Bowl"
    expect_card_kept(mix_card, "as she lifts the bowl")
    expect(not sees "under the whisk", "no word on the mixer far from it")
    -- Walking up to it, a word says how to set the bowl on, before the put-down itself offers the mixer.
    wait_until("beside the mixer, a word says how to set the bowl on", function()
        steer_to "Mixer"
        -- Over her, or the bowl she holds, it may make way.
        if not boxes_overlap(mix_card, drawn_box "Player") then expect_card_kept(mix_card, "as she carries the bowl") end
        return sees "under the whisk"
    end, 15)
    let_go()
    if not boxes_overlap(mix_card, drawn_box "Player") then expect_card_kept(mix_card, "beside the mixer") end
    expect(not sees_label "Set on Mixer", "the word over the mixer alone, a step before the put-down offers it")
    if shots then shot "bowl_hint" end
    if edges then
        -- Once the put-down offers the mixer, its word over the mixer gives way: one hint at a time.
        wait_until("the put-down offers the mixer", function()
            steer_to "Mixer"
            return sees_label "Set on Mixer"
        end, 15)
        let_go()
        frames(2)
        expect(not sees "under the whisk", "only the put-down's hint, once it offers the mixer")
        -- A step short of it, the put-down says the bowl goes on the mixer, and there it goes.
        set_down_on("Recipe/Bowl", "Mixer", "Set on Mixer", picture "set_on_mixer")
    else
        wait_until("the mixer takes the bowl", function()
            steer_to "Mixer"
            return not player().holding
        end, 15)
        let_go()
    end
    -- No blank moment while the bowl slides into place.
    wait_until("the dial shows as the bowl is taken", function() return cooking().dial end, 0.1)
    expect(sees "Press to whisk", "the mixer's hint says to press, where a click does nothing")
    -- From the frame it shows: a card that only moves off it later has hidden the bar the player watches.
    -- Nor does the dial hide the bowl or the whisk in it, on whichever side of the mixer she stands.
    -- It stands by the mixer it belongs to, not off past her.
    local near = (screen_box("HUD").top - screen_box("HUD").bottom) / 12
    for _ = 1, 20 do
        expect_beside("Mixer Dial/Dial", "Mixer", 260)
        for _, part in ipairs { "Recipe/Bowl", "Mixer/Whisk", "Player" } do
            expect(not boxes_overlap(screen_box "Mixer Dial/Dial", drawn_box(part)), "the dial clear of " .. part)
        end
        local across, up = boxes_apart(screen_box "Mixer Dial/Dial", drawn_box "Mixer")
        expect(math.max(across, up) < near, ("the dial %.0f pixels off the mixer"):format(math.max(across, up)))
        frames(1)
    end
    if close then expect_dial_clear_round_the_mixer(picture "dial_close") end
    if shots then strip("dial_still", 6, 5) end
    local before_mixing = cooking().points
    expect_equal(mix_count(), 0, "the Mix count before the first press")
    -- A new cook pressing on each mark fills the bar in a dozen or so pushes.
    local presses, strokes = mix(9, picture "mixing")
    expect(presses >= 10 and presses <= 15, ("a push on each mark fills the Mix count in 10 to 15 presses, not %d"):format(presses))
    -- The count reads as the presses it takes, give or take the kick that starts the whisk and the one that missed.
    expect(math.abs(presses - strokes) <= 2, ("%d presses to fill a Mix count of %d"):format(presses, strokes))
    expect(cooking().points > before_mixing, "whisks on the star to score as she mixes")
    -- The bowl goes and the tray comes in small puffs that leave the counter to be seen. Looked at with the edges
    -- alone: waiting for the picture moves on the day that other plays go on with.
    if shots and edges then
        wait_until("the bowl is gone in a puff", function() return not active "Recipe/Bowl" end, 3)
        shot "bowl_to_tray"
    end
    wait_for_step "Cookie Bake"
    if shots then shot "to_the_oven" end
    expect_clear_of_thumbs("Recipe/Tray", "as the baking starts")
    if edges then
        -- Along the belt on the camera's side, to its end behind the wheel: the wheel fades rather than hide her.
        local start, finish, wheel = find "Belt Start", find "Belt End", find "Wheel"
        local function beside(share)
            local x = start.x + (finish.x - start.x) * share
            local z = start.z + (finish.z - start.z) * share
            return { x + (wheel.x - (start.x + finish.x) / 2) * 0.3, player().y, z + (wheel.z - (start.z + finish.z) / 2) * 0.3 }
        end
        for _, share in ipairs { 0, 0.5, 0.85, 1 } do
            walk_to(beside(share), 0.05, 4)
            wait(0.4)
            expect_equal(in_the_way(), nil, ("what hides her %.0f%% along the belt"):format(share * 100))
        end
        if shots then shot "behind_the_wheel" end
    end
    local tray = find "Tray"
    walk_up_to(tray, away_from(player(), tray))
    expect(player().y < tray.y + 0.005, "walked into, the tray stops her beside it, not on the dough")
    expect_clear_of_thumbs("Recipe/Tray", "beside it")
    if shots then shot "beside_the_tray" end
    deliver("Tray", "Oven Mouth")
    if edges then
        run_along_the_belt_into_wheel(picture "along_the_belt")
    else
        enter_wheel(picture "into_the_wheel")
    end
    run_wheel(0.5)
    -- A blink's pause between holds with the tray under the heat, as a player lifting a key does, costs it nothing.
    wait(0.3)
    if shots then shot "baking" end
    run_wheel()
    wait_until("the tray is baked", function() return sees "Unburnt bonus" or sees "Baked, but burnt" end, 6)
    expect(sees "Unburnt bonus", "a tray unburnt after a blink's pause in the wheel")
    local clock = expect_done_at_once "burns it"
    if shots then
        -- The bonus of a tray taken out unburnt reads clearly over the world, clear of her.
        wait_until("the bonus shows", function() return sees "Unburnt bonus" end, 6)
        strip("unburnt_bonus_strip", 6, 12)
        -- Nor is it crossed by the rims of the wheel she runs in, nor over the oven's card.
        for _, part in ipairs { "Player", "Wheel Axle/Rim" } do
            expect(not boxes_overlap(screen_box "Feedback/Points", drawn_box(part)), "the bonus clear of " .. part)
        end
        expect(not boxes_overlap(screen_box "Feedback/Points", screen_box "Anchor/Hints"), "the bonus clear of the card")
        shot "unburnt_bonus"
        strip("tray_coming_out", 8, 30)
    end
    wait(1)
    expect_clock_stopped(clock)
    wait_for_results()
end

-- Switches the language from the pause menu in the middle of a recipe: at once no text on the screen is left as it
-- was, on the paper, the cards or the prompts, unless the new language writes it the same.
function expect_kitchen_follows_language(language, picture)
    -- Leaving out the names of keys, which no language changes.
    local before = {}
    for _, text in ipairs(texts()) do
        if #text > 3 and text:find("%a") then before[text] = true end
    end
    press "Pause"
    wait_until("the cooking menu shows", function() return sees "Skip recipe" end, 1)
    wait(0.3)
    set_language(language)
    choose "Continue"
    wait_until("the cooking goes on", function() return not sees "Skip recipe" end, 1)
    wait(0.3)
    if picture then shot(picture) end
    local left = {}
    for _, text in ipairs(texts()) do
        -- A name such as "Pizza" may be the same word in both.
        local same = not text:find(" ") and translated(text) == text
        for _, english in ipairs(in_english(text)) do same = same or english == text end
        if before[text] and not same then left[#left + 1] = text end
    end
    expect(#left == 0, "texts left in the old language: " .. table.concat(left, " | "))
end

-- Where the step's card shows on the screen, if it does.
local function step_card_box()
    for _, card in ipairs(find_all "Hints") do
        if card.active and card.parent == "Anchor" then return screen_box(card) end
    end
end

-- Walking with the stick held each way in turn, `{x, y, seconds}`, the step's card keeps its place on the screen, a
-- fixed part of it, but for a few moves aside; and it never covers what she carries.
function expect_card_steady_walking(ways, picture)
    local last, moves = step_card_box(), 0
    expect(last, "the step's card shows")
    for _, way in ipairs(ways) do
        move(way[1], way[2])
        for _ = 1, math.floor(way[3] * FRAMES_PER_SECOND) do
            frames(1)
            local box = step_card_box()
            if math.max(math.abs(box.left - last.left), math.abs(box.top - last.top)) > 2 then moves = moves + 1 end
            last = box
            local held = player().holding
            if held then expect(not boxes_overlap(box, drawn_box(held)), "the step's card to leave the " .. held .. " in view") end
        end
    end
    let_go()
    expect(moves <= 3, ("the step's card to keep its place as she walks about, not to move %d times"):format(moves))
    if picture then shot(picture) end
end

-- For `seconds`, or until `done()` holds: the step's card may give way a few pixels a frame, but never leaps across
-- the screen, away from what it belongs to.
function expect_card_never_leaps(what, seconds, done)
    local LEAP = 40 -- pixels in one frame
    local last = step_card_box()
    expect(last, "the step's card shows")
    for _ = 0, seconds * FRAMES_PER_SECOND do
        local box = step_card_box()
        local moved = math.max(math.abs(box.left - last.left), math.abs(box.top - last.top))
        expect(moved < LEAP, ("the step's card to stay beside what it belongs to %s, not leap %.0f px"):format(what, moved))
        last = box
        if done and done() then return end
        frames(1)
    end
    if done then error("timed out " .. what, 2) end
end

local function middle_of(box)
    return { x = (box.left + box.right) / 2, y = (box.bottom + box.top) / 2 }
end

-- Pixels from a point on the screen to a box there, nought inside it.
local function gap_to_box(point, box)
    local dx = math.max(box.left - point.x, 0, point.x - box.right)
    local dy = math.max(box.bottom - point.y, 0, point.y - box.top)
    return math.sqrt(dx * dx + dy * dy)
end

-- Each bubble over a piece laid out `within` the pantry, or the practice's table, ends its pointer nearer that piece,
-- as it shows on the screen, than any piece of another kind: ending over the cheese behind the egg it marks, it reads
-- as the cheese's.
function expect_bubbles_over_their_own(where, within)
    local shown, screen = {}, screen_box "HUD"
    for _, piece in ipairs(children(within or "Pantry")) do
        local ok, box = pcall(drawn_box, piece)
        if piece.active and ok and box then shown[#shown + 1] = { piece = piece, box = box } end
    end
    for _, own in ipairs(shown) do
        -- Off the screen, its bubble waits at the edge on the way to it.
        local tip = gap_to_box(middle_of(own.box), screen) == 0 and bubble_tip(own.piece)
        if tip then
            local mine, top = gap_to_box(tip, own.box), on_screen(bubble_point(own.piece))
            -- Its top hidden behind another piece, any bubble to it points at that one too.
            local function hides_it(other)
                return gap_to_box(top, other.box) == 0 and on_screen(other.piece).ahead < top.ahead
            end
            for _, other in ipairs(shown) do
                if other.piece.name ~= own.piece.name and not hides_it(other) then
                    local theirs = gap_to_box(tip, other.box)
                    expect(mine <= theirs, ("the %s's bubble ends %.0f px from it and %.0f px from a %s, %s"):format(
                        own.piece.name, mine, theirs, other.piece.name, where))
                end
            end
        end
    end
end

-- Standing right beside each marked piece on each side in turn, as a cook among them does, the bubbles each end over
-- their own piece, her figure hiding it or not.
function walk_round_the_marked(within, picture)
    local BESIDE_METRES = 0.1 -- from a piece's middle: the pieces lie 0.16 m apart
    for _, piece in ipairs(children(within or "Pantry")) do
        if piece.active and pointed_to(piece) then
            for _, way in ipairs { { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 } } do
                pcall(walk_to, { piece.x + way[1] * BESIDE_METRES, piece.y, piece.z + way[2] * BESIDE_METRES }, 0.03, 4)
                wait(0.4)
                expect_bubbles_over_their_own(("beside a %s, on its %d, %d side"):format(piece.name, way[1], way[2]), within)
            end
        end
    end
    if picture then shot(picture) end
end

-- Facing a marked piece with a body's length between her front and its near side, with another piece at her elbow or
-- back, as a player who stops a step short of its bubble: the prompt names the one she faces, not the one beside her.
function expect_faced_offered_over_one_beside(name, picture)
    local size = find("Player").scale
    -- She stops about a third of her size short of where she aims. The last from her middle to the other piece's.
    local AIMED, GAP, FRONT, BESIDE = 1.6 * size, { 1.1 * size, 1.5 * size }, 0.24 * size, 0.9 * size
    local marked = nearest_piece(name)
    expect(pointed_to(marked), "a bubble marks the " .. name)
    local box = drawn_bounds(marked.path)
    local middle = { (box.min.x + box.max.x) / 2, marked.y, (box.min.z + box.max.z) / 2 }
    local half = { (box.max.x - box.min.x) / 2, (box.max.z - box.min.z) / 2 }
    local function one_beside(here)
        local to_marked = { middle[1] - here.x, middle[3] - here.z }
        for _, piece in ipairs(children "Pantry") do
            local to_piece = { piece.x - here.x, piece.z - here.z }
            local across = to_piece[1] * to_marked[1] + to_piece[2] * to_marked[2]
            local lengths = math.sqrt(to_piece[1] ^ 2 + to_piece[2] ^ 2) * math.sqrt(to_marked[1] ^ 2 + to_marked[2] ^ 2)
            local aside = across < 0.5 * lengths
            if piece.active and piece.path ~= marked.path and flat_distance(piece, here) < BESIDE and aside then return piece end
        end
    end
    for turn = 0, 345, 15 do
        local way = { math.sin(math.rad(turn)), math.cos(math.rad(turn)) }
        local to_side = math.min(half[1] / math.max(math.abs(way[1]), 1e-3), half[2] / math.max(math.abs(way[2]), 1e-3))
        local out = to_side + FRONT + AIMED
        if pcall(walk_to, { middle[1] + way[1] * out, marked.y, middle[3] + way[2] * out }, 0.01, 3) then
            face(middle)
            wait(0.3)
            local here = player()
            local beside = one_beside(here)
            local gap = flat_distance(here, middle) - to_side - FRONT
            if beside and gap > GAP[1] and gap < GAP[2] then
                expect_equal(here.target, name, ("what is offered facing the %s with the %s beside her"):format(name, beside.name))
                if picture then shot(picture) end
                return
            end
        end
    end
    error("nowhere a body's length from the " .. name .. " with another piece beside her", 2)
end

-- The bellows worked with the key that starts them, in pumps that keep the flame in the green, until the custard is done.
function work_the_bellows()
    while cooking().testing do
        hold "Grab"
        wait_until("the heat rises", function() return (cooking().heat or 1) > 0.76 end, 5)
        release "Grab"
        wait_until("the heat falls", function() return (cooking().heat or 0) < 0.6 end, 5)
    end
end

-- The screen boxes of the tea cups' bars, paper and all.
function tea_bars()
    local bars = {}
    for _, bar in ipairs(find_all "Cup Hint") do
        for _, part in ipairs(bar.active and children(bar) or {}) do
            if part.name == "Card" then bars[#bars + 1] = screen_box(part) end
        end
    end
    expect_equal(#bars, 2, "a bar for each cup")
    return bars
end

-- Buys the pizza's card, walks to the book and begins it, the dough on its board not yet tossed.
function begin_pizza()
    start_from { position = { 297, 48.6, -72 }, money = 300 }
    open_shop "general"
    buy "Pizza Recipe"
    press "UICancel"
    wait_until_free()
    walk_to({ 308, 48.58, -50 }, 0.4, 90)
    walk_to(BY_THE_COOKBOOK)
    open_cookbook_page "Savory"
    start_recipe "Pizza Toss"
end

-- As `begin_pizza`, and cooks it up to the toppings, the dough stretched by this device's own controls.
function start_pizza()
    begin_pizza()
    toss_and_stretch_dough()
end

-- With the pizza's card in the book and one dish made, from the book up to the toppings, the dough stretched by this
-- device's own controls.
function start_pizza_at_the_book()
    start_from { position = BY_THE_COOKBOOK, records = { Food = { unlocked = { true, true }, made = { true, false } } } }
    open_cookbook_page "Savory"
    start_recipe "Pizza Toss"
    toss_and_stretch_dough()
end

-- As `start_pizza`, then topped with cheese and tomato and sauced, on to the bake.
function start_sauced_pizza()
    start_pizza()
    throw_in("Cheese", "Pizza Base")
    throw_in("Cheese", "Pizza Base")
    throw_in("Tomato", "Pizza Base")
    wait_for_step "Pizza Sauce"
    pour_from_beside("Tomato Sauce Jar", "Pizza Base")
    wait_for_step "Pizza Bake"
end
