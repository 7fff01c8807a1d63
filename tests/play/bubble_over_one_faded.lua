-- Offered the talk with someone a quest leads to, who stands faded between the lens and her, their bubble points at
-- them where they stand beside her, not off at the screen's edge.

local WHO = "Tansy"
start_from { hour = 13, day = 2, friends = { Kiva = 20, Malcolm = 5, Oliver = 5, Sorrel = 5, Zuzu = 5 },
    quests = { ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "active" } } } }
wait(2)
walk_to(WHO, 8, 60) -- the nearest of those still to greet is the one led to, from beyond her notice
wait_until("a bubble leads to " .. WHO, function() return pointed_to(WHO) end, 3)

-- Before her, with the view turned round to look back at the player's face past her.
local her = find(WHO)
pcall(walk_to, { her.x + her.forward.x * 1.2, player().y, her.z + her.forward.z * 1.2 }, 0.1, 12)
face(WHO)
wait(0.5)
turn_camera(player().yaw + 180)
wait(1)
step("offered the talk with " .. WHO .. ", the view looking back past her")
wait_until("the talk prompt for " .. WHO, function() return talk_target() == WHO end, 2)
shot "offered-looking-back"
expect((find(WHO).opacity or 1) < 0.5, WHO .. " faded out of the lens's way")
wait_until("a bubble over " .. WHO, function() return bubble_tip(WHO) end, 2)
local tip, her_box = bubble_tip(WHO), drawn_box(WHO)
expect(tip.x > her_box.left and tip.x < her_box.right, ("the bubble points down at her, %.0f px across, she from %.0f to %.0f")
    :format(tip.x, her_box.left, her_box.right))

step("greeted by the talk button")
press "UISubmit"
wait_until("the talk to begin", talking, 2)
converse()
wait_until_free()
