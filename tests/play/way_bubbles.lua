-- The bubble that leads to a villager reads as theirs: seen under his stall's awning it points just over his hair,
-- near the top of the view it stands beside him rather than under him, and off the view it waits at the edge, pointing
-- the way.

local TO_OLIVER = { ["Quality Control"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } }
local HAIR, WAIST = 1.55, 0.8  -- metres over his feet: where a bubble points under a roof, and the lowest it points
local SLACK = 12               -- pixels: its box reaches past its tip by as far as it bobs

local function over_him(metres)
    local feet = position "Oliver"
    return on_screen { feet.x, feet.y + metres, feet.z }
end

local function expect_on_screen(box, what)
    local screen = screen_box "HUD"
    expect(box.left >= screen.left and box.right <= screen.right and box.bottom >= screen.bottom and box.top <= screen.top,
        what .. " to be whole on the screen")
end

step "behind his stall, the bubble reaches under the awning to his hair"
start_from { hour = 11, position = { 322, 48.6, -58 }, quests = TO_OLIVER }
wait(1)
look_towards "Oliver"
wait(1)
expect(pointed_to "Oliver", "a bubble to lead to Oliver")
local box, hair, open = bubble_box "Oliver", over_him(HAIR), on_screen(bubble_point "Oliver")
expect(box.bottom <= hair.y + SLACK and box.bottom >= hair.y - SLACK,
    ("its tip at his hair, %.0f px up, found at %.0f"):format(hair.y, box.bottom))
expect(box.bottom < open.y - SLACK / 2, "its tip lower than over a head in the open, under the awning's edge")
expect_on_screen(box, "the bubble")
shot "under-the-awning"

step "far off near the top of the view, the bubble stands beside him, never under him pointing up"
start_from { hour = 11, position = { 300, 48.6, -95 }, quests = TO_OLIVER }
wait(1)
look_towards "Oliver"
local screen, near_top = screen_box "HUD", 0
for pitch = 18, 30, 2 do
    tilt_camera(pitch)
    wait(0.3)
    local point, waist = on_screen(bubble_point "Oliver"), over_him(WAIST)
    if point.ahead > 0 and point.y < screen.top and point.y > screen.top - 100 then
        near_top = near_top + 1
        box = bubble_box "Oliver"
        -- Beside him its pointer reaches his side, and no further.
        local beside = point.x < box.left + SLACK or point.x > box.right - SLACK
        expect(beside or (box.bottom + box.top) / 2 > waist.y,
            ("the bubble beside him or above his waist at a pitch of %d"):format(pitch))
        expect_on_screen(box, ("the bubble at a pitch of %d"):format(pitch))
        if near_top == 2 then shot "beside-him-at-the-top" end
    end
end
expect(near_top >= 2, "his head to have come near the top of the view")

step "off the view, the bubble waits at the edge on his way"
tilt_camera(45)
wait(0.5)
expect(on_screen(bubble_point "Oliver").y > screen.top, "him to be above the view")
box = bubble_box "Oliver"
expect_on_screen(box, "the bubble at the top")
local middle = (screen.bottom + screen.top) / 2
expect(box.bottom > middle, "the bubble at the top, towards him")
shot "at-the-edge"
turn_camera(camera().yaw + 180)
tilt_camera(20)
wait(0.5)
box = bubble_box "Oliver"
expect_on_screen(box, "the bubble with him behind")
-- By the foot of the screen, over the Camera button of a touch screen, when it stands there.
expect(box.top < middle, "the bubble at the foot of the screen, with him behind")
shot "behind"

step "by the cat she may lift, the prompt stands aside for the bubble, which still points at the cat"
start_from { hour = 12, position = { 311, 48.6, -52 }, quests = { ["Getting Started"] = { state = "active",
    entries = { ["1"] = "active" } } } }
walk_to("Marmalade", 0.8)
local function offered() return player().target == "Marmalade" end
face_past("Marmalade", 90)
if not try_until(offered, 1) then face_past("Marmalade", -90) end
wait_until("the prompt offers the cat", offered, 1)
-- The prompt moves off the bubble, not the bubble off the prompt as well, which took it up over the prompt or off past
-- her other side. Moved aside, as off her, the bubble's pointer (its box) stays within two of its lengths of the
-- cat's point, where it rests over the cat.
for yaw = -60, 60, 20 do
    turn_camera(yaw)
    tilt_camera(14)
    wait(0.5)
    local point = on_screen(bubble_point "Marmalade")
    for _, bubble in ipairs(find_all "Arrow Bubble") do
        if bubble.active then
            local pointer = screen_box(children(bubble.path .. "/Pointer")[1])
            local across = math.max(pointer.left - point.x, point.x - pointer.right, 0)
            local up = math.max(pointer.bottom - point.y, point.y - pointer.top, 0)
            local length = math.max(pointer.right - pointer.left, pointer.top - pointer.bottom)
            expect(math.sqrt(across ^ 2 + up ^ 2) < 2 * length,
                ("the pointer's end by the cat, not %.0f by %.0f pixels off, at a turn of %d"):format(across, up, yaw))
        end
    end
    expect_bubbles_off(screen_box(GRAB_PROMPT), "the prompt clear of the bubble")
    if yaw == 0 then shot "by-the-cat" end
end

step "up the stairs to bed, the bubble leads to their head, and once the upper floor shows, stands over the bed"
-- Kiva told, the bed is all that is left, and it is late enough for it.
local TO_BED = {}
for entry = 1, 6 do TO_BED[tostring(entry)] = "success" end
TO_BED["7"], TO_BED["8"] = "active", "success"
start_from { hour = 21, position = { 308.2, 48.6, -43.6 }, quests = { ["Getting Started"] = { state = "active", entries = TO_BED } } }
walk_to("Cafe/Stairs/Foot", 0.5, 20)
wait(0.5)
expect(flat_distance(bubble_point "Basic Bed", "Cafe/Stairs/Head") < 1, "at the foot, the bubble at the stairs' head")
-- Stopped on the top steps, short of the landing, as she sees the room above.
walk_to("Cafe/Stairs/Head", 1.3, 20)
wait(0.5)
expect(flat_distance(bubble_point "Basic Bed", "Basic Bed/Sleeper") < 0.1, "on the top steps, the bubble over the bed")
shot "top-of-the-stairs"
-- Held straight at it from there, the stick takes her off the stairs and round the rail to the bed, until the bed is
-- offered and the bubble goes.
local stalled, before = 0, player()
for _ = 1, 12 * FRAMES_PER_SECOND do
    local at = bubble_point "Basic Bed"
    if not at then break end
    steer_to(at)
    frames(1)
    stalled = flat_distance(player(), before) * FRAMES_PER_SECOND < 0.5 and stalled + 1 or 0
    expect(stalled < FRAMES_PER_SECOND, ("nothing to hold her up on her way to the bed, but she stands at %.1f, %.1f")
        :format(player().x, player().z))
    before = player()
end
let_go()
expect(flat_distance(player(), "Basic Bed/Sleeper") < 2, "her by the bed")

step "at half past nine at night, one bubble leads to the café: the way home gives way to the bed's, at the gate and the door"
start_from { hour = 21.5, position = { 308, 48.6, -72 }, quests = { ["Getting Started"] = { state = "active", entries = TO_BED } } }
wait(1)
expect(clock().night, "the night")
-- The bubbles drawn at the place that the bed's stands at, its own among them.
local function to_the_cafe()
    local at, found = nil, {}
    for _, bubble in ipairs(bubbles_drawn()) do
        if bubble.name == "Sleeper" then at = bubble.point end
    end
    expect(at, "a bubble to lead to the bed")
    for _, bubble in ipairs(bubbles_drawn()) do
        if flat_distance(bubble.point, at) < 3 then found[#found + 1] = bubble.name end
    end
    return found
end
for yaw = 0, 315, 45 do
    turn_camera(yaw)
    wait(0.4)
    local found = to_the_cafe()
    expect(#found == 1, ("one bubble to the café from the square at a turn of %d, not %s"):format(yaw, table.concat(found, " and ")))
    if yaw == 0 then shot "to-the-cafe-at-night" end
    if yaw == 180 then shot "to-the-cafe-at-night-behind" end
end
walk_to({ 312, 48.6, -53 }, 0.5, 30)
look_towards "Cafe Door"
wait(0.5)
local found = to_the_cafe()
expect(#found == 1, "one bubble at the door from the lawn, not " .. table.concat(found, " and "))
expect_equal(way_sign "Basic Bed", "door", "the bed's bubble at the door")
shot "to-the-door-at-night"
