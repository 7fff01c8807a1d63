-- One bubble points to someone, so that she never has two to choose between: over them while the way to them is
-- open, and on the way, at a gate, a door or the stairs, with their face, while it is shut, even with them in view
-- beyond the fence; near enough to be noticed but hidden, it stays over where they stand.

local GROUND = 48.5
local DONE = { state = "success" }
local FRIENDS = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 }
local REPORT = { ["Getting Started"] = DONE,
    ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } }
local GREETING = { ["Getting Started"] = DONE, ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } }
local SQUARE = { 308, GROUND + 0.05, -72 }
local YARD_GATE = { 308, GROUND, -58 }
local GATES = { { 308, -58 }, { 298.5, -58 }, { 317.5, -58 }, { 295, -56 }, { 321, -54.85 } }
local YARD = { west = 295, east = 321, front = -58, back = -35 }
local POINTER_REACH = 0.3 -- metres from where the bubble points to the one it names, flat
local AT_GATE = 1.6 -- metres from a gate's middle to the point a bubble on the way stands over

local function in_the_yard(p) return p.x > YARD.west and p.x < YARD.east and p.z > YARD.front and p.z < YARD.back end

local function near_a_gate(p)
    for _, gate in ipairs(GATES) do
        if flat_distance(p, { gate[1], GROUND, gate[2] }) < AT_GATE then return true end
    end
    return false
end

-- The bubbles drawn now, over someone and on the way to them; the one on the way writes no name, which would read as if
-- they stood there.
local function bubbles()
    local drawn, on_the_way, names = 0, 0, 0
    for _, bubble in ipairs(bubbles_drawn()) do
        drawn = drawn + 1
        if bubble.on_the_way then on_the_way = on_the_way + 1 end
    end
    for _, label in ipairs(find_all "Label") do
        if label.active and within(label, "Arrows") then names = names + 1 end
    end
    expect(names <= drawn - on_the_way, "no name written on a bubble on the way")
    return drawn - on_the_way, on_the_way
end


step "watched from the square, Kiva's one bubble stands in the yard's gate while she is in the yard, in view or not"
start_from { hour = 14.2, day = 2, position = SQUARE, friends = FRIENDS, quests = REPORT }
local seen_in_yard, seen_in_view = 0, 0
zoom_camera(6)
for i = 1, 14 do
    look_towards(YARD_GATE)
    frames(2)
    local kiva = find "Kiva"
    expect(pointed_to "Kiva", "a bubble to lead to Kiva")
    local over, on_the_way = bubbles()
    local way = way_point "Kiva"
    if in_the_yard(kiva) then
        seen_in_yard = seen_in_yard + 1
        expect(way and near_a_gate(way), "the way to Kiva in the yard to lead by a gate of it")
        expect(flat_distance(bubble_point "Kiva", way) < 0.1, "her bubble to point at the gate, not at her beyond the fence")
        expect(over == 0 and on_the_way == 1, "one bubble, at the gate, not " .. over .. " over her and " .. on_the_way)
        local head, screen = on_screen(kiva.path .. "/Head"), screen_box "HUD"
        if head.ahead > 0 and head.x > screen.left and head.x < screen.right and head.y > screen.bottom and head.y < screen.top then
            seen_in_view = seen_in_view + 1
        end
    end
    shot(("kiva-%02d"):format(i))
    wait(2)
end
expect(seen_in_yard > 0 and seen_in_view > 0, "Kiva to have been watched in the yard, and in view")

step "with Kiva in the café and out of view, one bubble at the gate shows the way, with her face"
start_from { hour = 14.6, day = 2, position = SQUARE, friends = FRIENDS, quests = REPORT }
wait_until("Kiva in the café", function() return find("Kiva").z > -48 end, 40)
look_towards { 308, GROUND, -90 }
wait(0.5)
expect(pointed_to "Kiva", "a bubble to lead to Kiva")
local way = way_point "Kiva"
expect(way and near_a_gate(way), "the way to Kiva to lead by a gate of the yard")
expect(flat_distance(bubble_point "Kiva", way) < 0.1, "out of view, the bubble to point along the way, at the gate")
local over, on_the_way = bubbles()
expect(over == 0 and on_the_way == 1, "only the bubble on the way, not " .. over .. " over someone and " .. on_the_way)
shot "way-to-kiva-behind"
look_towards(YARD_GATE)
wait(0.5)
shot "way-to-kiva-at-the-gate"

-- Near enough to be noticed, a bubble gives way to the talk marker over someone in plain sight; when the camera comes
-- to stand behind Oliver, he fades out of its way, and it stays over where he stands.
step "Oliver hidden from the camera by the stall beside him: a bubble shows over him"
start_from { hour = 9.6, day = 2, position = { 315.3, GROUND + 0.05, -70.4 }, friends = { Kiva = 5, Malcolm = 5 },
    quests = GREETING }
wait(2)
turn_camera(30)
zoom_camera(4)
wait(1)
expect_equal(talk_target(), "Oliver", "who notices her")
expect(find("Oliver").opacity > 0.9, "Oliver in plain sight")
expect(not pointed_to "Oliver", "the talk marker, not the bubble, over Oliver in plain sight")
shot "oliver-in-sight"
turn_camera(190)
zoom_camera(4)
wait(1)
expect_equal(talk_target(), "Oliver", "who notices her")
expect(find("Oliver").opacity < 0.5, "Oliver faded out of the camera's way")
wait_until("a bubble over Oliver", function() return pointed_to "Oliver" and bubble_box "Oliver" end, 2)
expect(flat_distance(bubble_point "Oliver", "Oliver") < POINTER_REACH, "the bubble to point where Oliver stands")
shot "oliver-hidden"

-- Upstairs in the café, with Kiva out in the yard behind the room's walls, she has one bubble, at the stairs with her
-- face, whichever way the camera looks: never a second over the wall or at the screen's edge.
step "upstairs, one bubble leads to Kiva out in the yard, at the stairs"
local UPSTAIRS = { 308, 48.55 + 0.52 + 2.85, -44 }
start_from { hour = 12.2, day = 2, position = UPSTAIRS, friends = FRIENDS, quests = REPORT }
wait_until("Kiva out in the yard", function() return in_the_yard(find "Kiva") end, 20)
for _, yaw in ipairs { 0, 90, 180, 270 } do
    for _, pitch in ipairs { 10, 45 } do
        turn_camera(yaw)
        pcall(tilt_camera, pitch)
        wait(0.3)
        local over, on_the_way = bubbles()
        expect(over == 0 and on_the_way == 1,
            ("looking %d° round at a pitch of %d°, one bubble on the way, not %d over someone and %d"):format(yaw, pitch, over, on_the_way))
        expect_equal(way_sign "Kiva", "stairs", "the bubble at the stairs")
    end
    shot(("upstairs-one-bubble-%03d"):format(yaw))
end

-- A stranger told to buy a chair from Malcolm leaves the café's yard pushing the stick the way his bubble points, on the
-- screen, then at the mark over him or at him, and nothing else: through the yard's gate and over to him, the bubble sliding along the screen's edge as the
-- view turns, never leaping from one side to the other.
step "following Malcolm's bubble from the café's yard, she reaches him by the way it points"
local CHAIR_TO_BUY = { ["1"] = "success", ["2"] = "success", ["3"] = "success", ["4"] = "success", ["5"] = "success",
    ["6"] = "active" }
start_from { hour = 10, day = 2, position = { 308, GROUND + 0.1, -52 },
    quests = { ["Getting Started"] = { state = "active", entries = CHAIR_TO_BUY } } }
wait_until("Malcolm keeps shop", function() return actor_field("Malcolm", "CurrentLocation") == "General Store" end, 30)
local FOLLOW_SECONDS = 25 -- at a walk, the way round by the gate takes about ten
follow_the_marks("Malcolm", FOLLOW_SECONDS, "following-malcolm")
expect_equal(talk_target(), "Malcolm", "whom she reached by following the bubble")
-- Noticed as he walks up at her back, out of the picture, he is named once she looks round at him, as a player would.
local her, malcolm = player(), find "Malcolm"
turn_camera(math.deg(math.atan(malcolm.x - her.x, malcolm.z - her.z)))
wait(0.5)
expect(sees "Talk to Malcolm", "the talk prompt to name him")
shot "following-malcolm-reached"

-- The bubble on the way is one step: it stands at the door or in a gate, never on the path before or past it, and once
-- she has reached it, it is passed, for the next or for the one it leads to, and never stands there behind her again.
-- Following only what shows, she is out of the café's door and through the yard's gate to Malcolm, and in from the
-- square to Kiva, soon.
local DOOR_WAYS = { { 308, -48.3 } } -- the doorway, from in the café or the yard
local AT_THE_STOP = 0.3 -- metres from the door's or a gate's middle to where the bubble on the way stands, flat
local SOON = 15 -- seconds; at a walk either way takes about nine
local function at_a_stop(way)
    for _, list in ipairs { GATES, DOOR_WAYS } do
        for _, stop in ipairs(list) do
            if flat_distance(way, { stop[1], GROUND, stop[2] }) < AT_THE_STOP then return true end
        end
    end
    return false
end
local WALKS = {
    { who = "Malcolm", from = { 308, GROUND + 0.1, -47.5 }, hour = 10, looking = YARD_GATE, shots = "pin-out-of-the-yard",
        quests = { ["Getting Started"] = { state = "active", entries = CHAIR_TO_BUY } },
        ready = function() return actor_field("Malcolm", "CurrentLocation") == "General Store" end },
    { who = "Kiva", from = SQUARE, hour = 14.6, looking = YARD_GATE, shots = "pin-into-the-yard", friends = FRIENDS,
        quests = REPORT, ready = function() return find("Kiva").z > -48 end },
}
for _, walk in ipairs(WALKS) do
    step(("following only what shows, she reaches %s soon, passing each bubble on the way once"):format(walk.who))
    start_from { hour = walk.hour, day = 2, position = walk.from, friends = walk.friends, quests = walk.quests }
    wait_until(walk.who .. " where the walk leads", walk.ready, 40)
    look_towards(walk.looking)
    wait(0.3)
    local passed, shown, stops = {}, nil, 0
    local took = follow_the_marks(walk.who, SOON, walk.shots .. "-look", function(looks)
        local way = way_point(walk.who)
        if shown and not (way and flat_distance(way, shown) < AT_THE_STOP) then
            passed[#passed + 1] = shown
        end
        if way and not (shown and flat_distance(way, shown) < AT_THE_STOP) then
            stops = stops + 1
            expect(at_a_stop(way), ("the bubble on the way to stand at the door or in a gate, not at %.1f, %.1f"):format(way.x, way.z))
            for _, gone in ipairs(passed) do
                expect(flat_distance(way, gone) > AT_THE_STOP,
                    ("a bubble she passed at %.1f, %.1f never to stand there again, behind her"):format(gone.x, gone.z))
            end
        end
        shown = way
        if looks % 3 == 1 then shot(("%s-%02d"):format(walk.shots, looks // 3)) end
    end)
    print(("%s reached in %.1f s, by %d bubbles on the way"):format(walk.who, took, stops))
    expect_equal(talk_target(), walk.who, "whom she reached by what shows")
    expect(stops >= 2, "a bubble at the door and one in the gate on the way")
end

-- While anyone is still to be greeted, one bubble leads to the nearest of them who can be met, standing over them on
-- the screen, not aside on a wall; following it out of the café's door she meets them, on the first afternoon and on
-- the next morning, Sorrel at her stall among them.
local MAT = { 308, GROUND + 0.05, -49.94 }
local OVER_THEM = 0.12 -- of the screen's width, from the bubble's middle to their head, in plain view
local INSET = 0.2 -- of the screen's width or height, from its edge to a head with room for a bubble over it
local MEET_WITHIN = 40 -- seconds; at a walk the stall or the boutique is about twenty away
local function met_only(names)
    local friends = {}
    for name in pairs(FRIENDS) do friends[name] = 5 end
    for _, name in ipairs(names) do friends[name] = nil end
    return friends
end
local GREETINGS = {
    { when = "on the first afternoon", day = 1, hour = 14.5, unmet = { "Sorrel", "Zuzu" } },
    { when = "on the next morning", day = 2, hour = 8.5, unmet = { "Sorrel", "Zuzu" } },
    { when = "on the first afternoon", day = 1, hour = 14.5, unmet = { "Sorrel" } },
    { when = "on the next morning", day = 2, hour = 8.5, unmet = { "Sorrel" } },
    { when = "on the next morning", day = 2, hour = 9, unmet = { "Zuzu", "Malcolm", "Tansy" } },
}
for _, case in ipairs(GREETINGS) do
    local names = table.concat(case.unmet, ", ")
    step(("%s, with %s to greet, the bubble from the café's door leads to the nearest, over them, and she meets them")
        :format(case.when, names))
    start_from { day = case.day, hour = case.hour, position = MAT, friends = met_only(case.unmet), quests = GREETING }
    face { 308, GROUND, -70 }
    look_towards { 308, GROUND, -70 }
    wait(1)
    local nearest, metres = nil, math.huge
    for _, name in ipairs(case.unmet) do
        if flat_distance(player(), name) < metres then nearest, metres = name, flat_distance(player(), name) end
    end
    wait_until("a bubble to lead to " .. nearest, function() return pointed_to(nearest) end, 3)
    for _, name in ipairs(case.unmet) do
        if name ~= nearest then expect(not pointed_to(name), "one bubble, to the nearest, not to " .. name .. " too") end
    end
    local shown_over, slid_aside = 0, 0
    follow_the_marks(nearest, MEET_WITHIN, ("greet-%s-day%d"):format(nearest:lower(), case.day), function()
        local box, screen = bubble_box(nearest), screen_box "HUD"
        local head = on_screen(nearest .. "/Head")
        local w, h = screen.right - screen.left, screen.top - screen.bottom
        local well_in_view = head.ahead > 0 and head.x > screen.left + INSET * w and head.x < screen.right - INSET * w
            and head.y > screen.bottom + INSET * h and head.y < screen.top - INSET * h
        if box and not way_point(nearest) and well_in_view then
            local aside = math.abs((box.left + box.right) / 2 - head.x) / (screen.right - screen.left)
            if aside < OVER_THEM then shown_over = shown_over + 1 else slid_aside = slid_aside + 1 end
        end
    end)
    expect_equal(talk_target(), nearest, "whom she met by following the bubble")
    print(("%s: %s reached, the bubble over them %d looks and aside %d"):format(case.when, nearest, shown_over, slid_aside))
    expect(slid_aside <= shown_over // 4, ("the bubble over %s while they were in view, not aside (%d looks of %d)")
        :format(nearest, slid_aside, shown_over + slid_aside))
    shot(("greet-%s-day%d-reached"):format(nearest:lower(), case.day))
end

-- The bubble over someone ends its pointer on them wherever they are now (`pointer_off_figure`), and on their head
-- where it has room, as they walk, sit or pass under the quest panel at the top of the screen, where a bubble slid off
-- the panel would point at the stairs beside them or the stall behind them.
local PANEL_GAP = 30 -- pixels from the panel to a head with room for a pointer beside it
local ACROSS_THE_CAFE = { 309.5, GROUND + 0.5, -43.5 } -- seen from the doorstep, with the sofa under the panel
local EDGE_GAP = 40 -- pixels from the screen's edge to a head with room for a bubble beside it
local function head_in_picture(name)
    local head, screen = on_screen(name .. "/Head"), screen_box "HUD"
    return head.ahead > 0 and head.x > screen.left + EDGE_GAP and head.x < screen.right - EDGE_GAP
        and head.y > screen.bottom + EDGE_GAP and head.y < screen.top - EDGE_GAP
end
local BESIDE_PANEL = 150 -- pixels from the panel, to its right or under it
step "the bubble to Kiva walking about the café ends on her head, as she passes under the quest panel too"
start_from { hour = 14.6, day = 2, position = SQUARE, friends = FRIENDS, quests = REPORT }
wait_until("Kiva in the café", function() return find("Kiva").z > -48 end, 40)
walk_to({ 308, GROUND, -49.4 }, 0.3, 30)
-- Looking in from the doorstep past the tree and holding the view, she walks off to the sofa under the panel.
look_towards(ACROSS_THE_CAFE)
wait(0.3)
expect(not way_point "Kiva", "from the doorstep, no bubble at the door, at her feet, for Kiva a straight walk in")
local looks, moved, under_panel, worst, last = 0, 0, 0, 0, position "Kiva"
for i = 1, 60 do
    wait(0.25)
    local off, under_head = pointer_off_figure "Kiva"
    if off and head_in_picture "Kiva" then
        looks, worst = looks + 1, math.max(worst, off)
        expect(off <= POINTER_ON_PX and under_head <= POINTER_ON_PX,
            ("the bubble's pointer to end on Kiva's head, not %.0f px off and %.0f px under it"):format(off, under_head))
        if flat_distance(last, "Kiva") > 0.05 then moved = moved + 1 end
        local head, panel = on_screen "Kiva/Head", screen_box "Quest Tracker"
        if head.x < panel.right and head.y < panel.bottom and head.y > panel.bottom - BESIDE_PANEL then
            under_panel = under_panel + 1
        end
    end
    last = position "Kiva"
    if i % 10 == 0 then shot(("kiva-head-%02d"):format(i // 10)) end
end
print(("Kiva in the café: the bubble on her head in %d looks, %d of them walking and %d under the panel, at most %.1f px off")
    :format(looks, moved, under_panel, worst))
expect(looks >= 20 and moved >= 8 and under_panel >= 4,
    ("Kiva watched walking under a bubble (%d looks, %d walking, %d under the panel)"):format(looks, moved, under_panel))

-- Seen from off the toy stall with the view turned, so that Oliver comes beside and under the quest panel at the top
-- left, under the money; a head against the panel's very edge leaves no room for a pointer clear of it.
step "the bubble to Oliver ends on him wherever he shows, beside and under the quest panel too"
start_from { hour = 11, day = 2, position = { 306, GROUND + 0.05, -75 }, quests = GREETING,
    friends = { Kiva = 5, Malcolm = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 } }
wait(1)
local by_panel = 0
looks, worst = 0, 0
for _, pitch in ipairs { 15, 25 } do
    for turn = -40, 40, 5 do
        look_towards "Oliver"
        turn_camera(camera().yaw + turn)
        tilt_camera(pitch)
        wait(0.3)
        local head, panel = on_screen "Oliver/Head", screen_box "Quest Tracker"
        local right_of = head.x - panel.right
        local under = panel.bottom - head.y
        local against = (right_of > -PANEL_GAP and right_of < PANEL_GAP and under < BESIDE_PANEL)
            or (under > -PANEL_GAP and under < PANEL_GAP and head.x < panel.right + PANEL_GAP)
            or (right_of < 0 and under < 0)
        local off = pointer_off_figure "Oliver"
        if off and not against and head_in_picture "Oliver" then
            looks, worst = looks + 1, math.max(worst, off)
            expect(off <= POINTER_ON_PX, ("turned %d° at a pitch of %d°, the bubble's pointer to end on Oliver, not %.0f px off")
                :format(turn, pitch, off))
            if right_of < BESIDE_PANEL and under < BESIDE_PANEL then
                by_panel = by_panel + 1
                shot(("oliver-by-the-panel-%d"):format(by_panel))
            end
        end
    end
end
print(("Oliver: the bubble on him in %d looks, %d of them by the quest panel, at most %.1f px off"):format(looks,
    by_panel, worst))
expect(looks >= 10 and by_panel >= 2, ("Oliver watched under a bubble (%d looks, %d by the panel)"):format(looks, by_panel))
