-- Following the marks that lead to someone, as a player does who knows nothing else of the way.

-- The middle of a drawn box, in pixels.
local function middle(box) return (box.left + box.right) / 2, (box.bottom + box.top) / 2 end

local LEAP = 0.3 -- of the screen's diagonal, between two looks a tenth of a second apart
local EDGE = 0.15 -- of the screen's width or height, from its edge
local function at_the_edge(x, y, screen)
    local w, h = screen.right - screen.left, screen.top - screen.bottom
    return x < screen.left + EDGE * w or x > screen.right - EDGE * w or y < screen.bottom + EDGE * h or y > screen.top - EDGE * h
end
local TALK_MARK = "Townsfolk Markers/Talk Marker" -- over him once he notices her, in the bubble's place

-- How many pixels the pointer of the bubble over someone ends from them, from the column down from the point over
-- their hair to their feet, and how far under their head; nothing while no bubble stands over them.
function pointer_off_figure(name)
    local tip, point = bubble_tip(name), bubble_point(name)
    if not tip or way_point(name) then return nil end
    local head, feet = position(name .. "/Head"), position(name)
    expect(flat_distance(point, head) < 0.15 and point.y > head.y,
        ("the bubble to %s to point over their head, at %.1f, %.1f, %.1f"):format(name, point.x, point.y, point.z))
    local over, under = on_screen(point), on_screen { head.x, feet.y, head.z }
    local dx, dy = under.x - over.x, under.y - over.y
    local along = math.max(0, math.min(1, ((tip.x - over.x) * dx + (tip.y - over.y) * dy) / math.max(dx * dx + dy * dy, 1)))
    local off = math.sqrt((tip.x - over.x - dx * along) ^ 2 + (tip.y - over.y - dy * along) ^ 2)
    return off, on_screen(head).y - tip.y
end
POINTER_ON_PX = 14 -- a pointer this near them ends on them; beside them it may stop a few short

-- Holds the stick the way the bubble to `name` points on the screen, then at the mark over them or at them, until they
-- notice her or `seconds` pass; `each_look`, if given, is called with the look's number after every look, and ends the
-- walk by returning true. Returns the seconds taken.
function follow_the_marks(name, seconds, shots, each_look)
    local started, last, looks = now(), nil, 0
    while talk_target() ~= name and now() - started < seconds do
        local box, screen = bubble_box(name), screen_box "HUD"
        local led_by = "bubble"
        if not box and active(TALK_MARK) and boxes_overlap(screen_box(TALK_MARK), screen) then
            box, led_by = screen_box(TALK_MARK), "mark"
        end
        -- Near, in plain view with the mark held off the screen's edge, she goes by the sight of them.
        local head = on_screen(name .. "/Head")
        local in_view = head.ahead > 0 and head.x > screen.left and head.x < screen.right and head.y > screen.bottom
            and head.y < screen.top
        if not box and in_view and find(name).opacity > 0.9 then
            box, led_by = { left = head.x, right = head.x, bottom = head.y, top = head.y }, "sight"
        end
        expect(box, "a bubble, the talk mark or the sight of " .. name .. " to lead to them all the way")
        local x, y = middle(box)
        -- On the way, as at a gate just past her, it leads from her feet to where its pointer reaches on the screen: its
        -- disc stands aside, off her.
        local dx, dy = x - (screen.left + screen.right) / 2, y - (screen.bottom + screen.top) / 2
        local way = bubble_box(name) and way_point(name)
        local tip, feet = way and on_screen(way), on_screen(player())
        if tip and tip.ahead > 0 and tip.x > screen.left and tip.x < screen.right and tip.y > screen.bottom and tip.y < screen.top then
            dx, dy = tip.x - feet.x, tip.y - feet.y
        end
        local across = math.sqrt((screen.right - screen.left) ^ 2 + (screen.top - screen.bottom) ^ 2)
        -- Beside them near the edge, its pointer on them, it waits there no longer.
        local off = bubble_box(name) and pointer_off_figure(name)
        local at_edge = at_the_edge(x, y, screen) and not (off and off <= POINTER_ON_PX)
        -- A bubble kept clear of the buttons in a corner stands off the corner where he comes into sight: only a
        -- mark's own moves count.
        if last and last.at_edge and at_edge and last.led_by == led_by then
            local moved = math.sqrt((x - last.x) ^ 2 + (y - last.y) ^ 2) / across
            expect(moved < LEAP, ("the bubble to slide along the screen's edge, not leap %.2f of the screen across it at %.1f, %.1f")
                :format(moved, player().x, player().z))
        end
        last = { x = x, y = y, at_edge = at_edge, led_by = led_by }
        local length = math.sqrt(dx * dx + dy * dy)
        if length > 1 then move(dx / length, dy / length) end
        looks = looks + 1
        if looks % 10 == 1 then shot(("%s-%02d"):format(shots, looks // 10)) end
        if each_look and each_look(looks) then break end
        wait(0.1)
    end
    let_go()
    return now() - started
end
