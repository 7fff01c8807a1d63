-- Each prompt stands by what it names, and never by something else: a piece she hides from the camera is named by her,
-- not beside the next piece; a cat at her feet is named by the cat, not over the one the talk prompt offers. She sees whom
-- the talk prompt names though she came up behind them, and a villager's talk mark hides rather than hang over the
-- grass while its owner is at the screen's edge.

local VILLAGERS = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
local TALK_PROMPT = "Context Prompts/UISubmit Prompt"
local MARKS = { "Townsfolk Markers/Talk Marker", "Townsfolk Markers/Speech Bubble" }
local YARD = { 307, 48.6, -56 }

-- Pixels from the middle of a box to another box.
local function middle_to(p, q)
    local x, y = (p.left + p.right) / 2, (p.bottom + p.top) / 2
    return math.sqrt(math.max(0, q.left - x, x - q.right) ^ 2 + math.max(0, q.bottom - y, y - q.top) ^ 2)
end

local function union(p, q)
    return { left = math.min(p.left, q.left), right = math.max(p.right, q.right), bottom = math.min(p.bottom, q.bottom),
        top = math.max(p.top, q.top) }
end

-- The grab prompt's middle is nearer what it names, or her where that is hidden behind her, or the bubble pointing to
-- it, than anything else named here.
local function expect_grab_prompt_by(thing, others)
    local prompt, screen = screen_box(GRAB_PROMPT), screen_box "HUD"
    local by = union(drawn_box(thing), drawn_box "Player")
    if bubble_box(thing) then by = union(by, bubble_box(thing)) end
    local own, name = middle_to(prompt, by), type(thing) == "table" and thing.name or thing
    expect(own < (screen.top - screen.bottom) / 5, ("the prompt by the %s or her, not %.0f pixels off"):format(name, own))
    for _, other in ipairs(others) do
        local off = middle_to(prompt, drawn_box(other))
        expect(own == 0 or off > own, ("the prompt for the %s nearer it than the %s: %.0f against %.0f pixels"):format(name,
            type(other) == "table" and other.name or other, own, off))
    end
end

-- Her head as the screen shows it: from where it sits on her neck to the top of her hair.
local function her_head()
    local her, neck = drawn_box "Player", on_screen(find "Player/Head")
    return { left = her.left, right = her.right, bottom = neck.y, top = her.top }
end

-- Naming a piece hidden behind her, the grab prompt leaves her face in sight and lies over no other piece.
local function expect_grab_prompt_clear(thing, others)
    local prompt = screen_box(GRAB_PROMPT)
    expect(not boxes_overlap(prompt, her_head()), ("the prompt for the %s off her face"):format(thing.name))
    for _, other in ipairs(others) do
        expect(not boxes_overlap(prompt, drawn_box(other)),
            ("the prompt for the %s over no other piece, not the %s"):format(thing.name, other.name))
    end
end

-- Cooking begun a few frames later lays out its bubbles, and so the prompt, the same.
for _, late in ipairs { 0, 2, 4 } do
    step(("in the kitchen, a marked piece behind her is named by her, not beside another piece (%d frames late)"):format(late))
    start_from { position = BY_THE_COOKBOOK }
    frames(late)
    open_cookbook()
    start_recipe "Cookie Pour"
    wait(0.5)
    lift_from_beside "Flour Jar"
    pour("Flour Jar", "Recipe/Bowl")
    approach "Milk Jar"
    pour_from_beside("Milk Jar", "Recipe/Bowl")
    wait_for_step "Cookie Gather"
    wait(1)
    local looked = 0
    for _, piece in ipairs(children "Pantry") do
        if piece.active and pointed_to(piece) then
            local side = towards_camera()
            pcall(walk_to, { piece.x + side[1] * 0.08, piece.y, piece.z + side[2] * 0.08 }, 0.01, 5)
            face(piece)
            wait(0.6)
            if player().target == piece.name and distance(piece, player()) < 0.15 then
                shot(("%s-behind-her-%d"):format(piece.name, late))
                local others = {}
                for _, other in ipairs(children "Pantry") do
                    if other.active and other.path ~= piece.path then others[#others + 1] = other end
                end
                expect_grab_prompt_by(piece, others)
                expect_grab_prompt_clear(piece, others)
                looked = looked + 1
            end
        end
    end
    expect(looked > 0, "a marked piece offered from before it, hidden behind her")
end

step "a cat let down at her feet before Malcolm: each prompt by its own"
start_from { hour = 13, friends = { Malcolm = 5 } }
pick_up "Marmalade"
walk_to("Malcolm", 1.3)
face "Malcolm"
press "Grab"
wait_until("the cat let down", function() return not player().holding end, 3)
face "Malcolm"
wait_until("both prompts", function() return player().target == "Marmalade" and talk_target() == "Malcolm" end, 3)
wait(1.5)
shot "cat-before-Malcolm"
expect_grab_prompt_by("Marmalade", { "Malcolm" })
expect(not boxes_overlap(screen_box(GRAB_PROMPT), drawn_box "Malcolm"), "the cat's prompt clear of Malcolm")
expect(not boxes_overlap(screen_box(TALK_PROMPT), drawn_box "Marmalade"), "Malcolm's prompt clear of the cat")
expect(not boxes_overlap(screen_box(GRAB_PROMPT), screen_box(TALK_PROMPT)), "the two prompts apart")

step "Domino let down beside Waffles the dog: the offer to lift Domino is by him or her, never on the dog"
start_from { hour = 13 }
pick_up "Domino"
local beside_dog = 0
for _ = 1, 3 do
    pcall(walk_to, "Waffles", 1.2, 20)
    face "Waffles"
    -- Right beside a passer-by who stopped for her, the grab button greets rather than puts down: let them go by.
    try_until(function() return not player().talk end, 8)
    press "Grab"
    wait_until("Domino let down", function() return not player().holding end, 3)
    local offered = try_until(function() return player().target == "Domino" end, 2)
    if offered and flat_distance("Domino", "Waffles") < 2 then
        wait(0.5)
        shot(("Domino-beside-Waffles-%d"):format(beside_dog))
        expect_grab_prompt_by("Domino", { "Waffles" })
        expect(not boxes_overlap(screen_box(GRAB_PROMPT), drawn_box "Waffles"), "the offer to lift Domino clear of the dog")
        beside_dog = beside_dog + 1
    end
    pick_up "Domino"
end
expect(beside_dog > 0, "Domino offered to lift with the dog beside him")

step "behind the bench, the prompt names Kiva, and the talk shows her face"
start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated on the yard's bench", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
local kiva, ahead = find "Kiva", find("Bench 1").forward
pcall(walk_to, { kiva.x - ahead.x * 1.2, player().y, kiva.z - ahead.z * 1.2 }, 0.1, 12)
face "Kiva"
wait_until("the talk prompt to name Kiva", function() return talk_target() == "Kiva" end, 2)
wait(1)
expect(sees "Talk to Kiva", "the talk prompt shown")
shot "behind-the-bench"
press "UISubmit"
wait_until("the talk to begin", talking, 2)
wait(1.5)
expect_equal(in_the_way "Kiva", nil, "what hides Kiva's face in the talk")
shot "behind-the-bench-talking"
converse()
wait_until_free()

-- Over a villager's head on the screen, drawn solid.
local function mark_over_someone(box)
    local middle = (box.left + box.right) / 2
    for _, name in ipairs(VILLAGERS) do
        local head, screen = on_screen(find(name .. "/Head")), screen_box "HUD"
        local on = head.ahead > 0 and head.x >= screen.left and head.x <= screen.right and head.y >= screen.bottom
            and head.y <= screen.top
        if on and math.abs(head.x - middle) < 100 and box.bottom > head.y - 20 and box.bottom < head.y + 200
            and find(name).opacity >= 0.99 then
            return true
        end
    end
    return false
end

step "turning the view round Kiva in the yard, her talk mark is over her or gone"
start_from { hour = 6, position = YARD }
walk_to("Kiva", 2.5)
local view = camera().yaw
for turn = 0, 330, 15 do
    turn_camera(view + turn)
    frames(10)
    local whole = screen_box "HUD"
    for _, mark in ipairs(MARKS) do
        if active(mark) then
            local box = screen_box(mark)
            if boxes_overlap(box, whole) then
                if not mark_over_someone(box) then shot(("stray-mark-%d"):format(turn)) end
                expect(mark_over_someone(box), ("the %s over someone with the view turned %d degrees"):format(mark, turn))
            end
        end
    end
end

-- On the busy square, stepping round Kiva as she wanders, with the view turned every which way: whenever the talk
-- button would greet someone, the prompt shows and names them.
step "round Kiva on the square, the talk prompt shows and names whom the button greets"
start_from { hour = 15, day = 2, position = { 308, 48.6, -72 }, friends = { Kiva = 5, Malcolm = 5, Tansy = 5 } }
wait(2)
local offered, started = 0, now()
while now() - started < 45 do
    local kiva = find "Kiva"
    local round = math.random() * 2 * math.pi
    pcall(walk_to, { kiva.x + 1.2 * math.sin(round), kiva.y, kiva.z + 1.2 * math.cos(round) }, 0.3, 4)
    if math.random() < 0.7 then face "Kiva" end
    turn_camera(math.random() * 360)
    -- Every frame: the one just chosen is the one most easily missed.
    for _ = 1, 30 do
        frames(1)
        local whom, screen = talk_target(), screen_box "HUD"
        if whom then
            offered = offered + 1
            local prompt = screen_box(TALK_PROMPT)
            expect(active(TALK_PROMPT) and boxes_overlap(prompt, screen), "the talk prompt shown while the button greets " .. whom)
            if find(whom).tag ~= "Stroller" then
                expect(sees("Talk to " .. whom, TALK_PROMPT), "the prompt to name " .. whom)
            end
        end
    end
end
expect(offered > 20, "Kiva offered a talk often as she was stepped round")
