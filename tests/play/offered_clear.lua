-- On a touch screen the stick stands over the lower left of the picture and the round buttons over the right: what the
-- prompt offers her as she comes up, such as a cat in the yard, is framed clear of them both, the view sliding aside
-- rather than turning, which only she does.

local HELD_DEGREES = 2
local CAT = "Marmalade"
local CAT_AT = { x = 310.2, y = 48.6, z = -53.3 }
local STICK = "Move Horizontal Stick/Base"

-- What of the stick and the buttons covers some of the box.
local function controls_over(box)
    local over = {}
    for _, button in ipairs(touch_buttons()) do
        if covered_share(box, button) > 0 then over[#over + 1] = button.text end
    end
    if active(STICK) and covered_share(box, screen_box(STICK)) > 0 then over[#over + 1] = "the stick" end
    return table.concat(over, ", ")
end

start_from { hour = 9, records = { ["Animal " .. CAT] = { team = 2, size = 1, hasBeenMet = true, position = CAT_AT } } }
wait(0.5)

step "walking up to the cat, however she turned the view, it shows clear of the stick and the buttons"
local start = { CAT_AT.x + 3, CAT_AT.y, CAT_AT.z }
for _, turn in ipairs { 0, 70, -70, 80, -80, 90, -90 } do
    walk_to(start, 0.2)
    face(CAT_AT)
    let_go()
    wait(0.3)
    turn_camera(player().yaw + turn)
    zoom_camera(2)
    wait(0.5)
    local yaw = camera().yaw
    approach(CAT)
    let_go()
    wait(1)
    shot(("at-the-cat-turned%+d"):format(turn))
    local box = drawn_box(CAT)
    local over = controls_over(box)
    expect(over == "", ("%s, with the view turned %+d degrees, under %s"):format(CAT, turn, over))
    local turned = math.abs((camera().yaw - yaw + 540) % 360 - 180)
    expect(turned < HELD_DEGREES, ("the view turned by itself %.1f degrees on the way to the cat"):format(turned))
end

step "at the bowl, the pieces the bubbles mark on the cloth show clear of the stick and the buttons"
start_from { position = BY_THE_COOKBOOK }
walk_to(BY_THE_COOKBOOK, 0.1)
open_cookbook()
start_recipe "Cookie Pour"
pour_from_beside("Flour Jar", "Recipe/Bowl")
pour_from_beside("Milk Jar", "Recipe/Bowl")
wait_for_step "Cookie Gather"
let_go()
wait(1)
shot "marked-on-the-cloth"
local marked = 0
for _, piece in ipairs(children "Pantry") do
    if piece.active and pointed_to(piece) then
        marked = marked + 1
        local box = drawn_box(piece)
        local over = controls_over(box)
        expect(over == "", ("the marked %s under %s"):format(piece.name, over))
    end
end
expect(marked > 0, "pieces marked on the cloth")
