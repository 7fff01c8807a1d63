-- On a touch screen the round buttons stand over the right of the picture: what she is heading for, such as the oven's
-- belt with the pizza in her hands, is framed clear of them, the view sliding aside rather than turning, which only she
-- does.

local HELD_DEGREES = 2
local GAP_SHARE = 0.03 -- of the screen's height, round the point that the belt's bubble points at

-- The words of the touch buttons that cover some of the box.
local function buttons_over(box)
    local over = {}
    for _, button in ipairs(touch_buttons()) do
        if covered_share(box, button) > 0 then over[#over + 1] = button.text end
    end
    return table.concat(over, ", ")
end

local function around(point)
    local at, screen = on_screen(point), screen_box "HUD"
    local reach = GAP_SHARE * (screen.top - screen.bottom)
    return { left = at.x - reach, right = at.x + reach, bottom = at.y - reach, top = at.y + reach }
end

start_sauced_pizza()
pick_up "Pizza Base"

step "carrying the pizza to the belt, however she turned the view, the belt's mouth shows clear of the buttons"
local start, facing = player(), camera().yaw
for _, turn in ipairs { 0, -40, -80, 40 } do
    walk_to(start, 0.02)
    let_go()
    turn_camera(facing + turn)
    wait(0.5)
    local yaw = camera().yaw
    wait_until("the put-down names the belt", function()
        steer_to "Oven Mouth"
        return sees_label "Put on Belt"
    end, 10)
    let_go()
    wait(0.5)
    shot(("at-the-belt-turned%+d"):format(turn))
    local over = buttons_over(around(bubble_point "Oven Mouth"))
    expect(over == "", ("the belt's mouth, with the view turned %+d degrees, under %s"):format(turn, over))
    local turned = math.abs((camera().yaw - yaw + 540) % 360 - 180)
    expect(turned < HELD_DEGREES, ("the view turned by itself %.1f degrees on the way to the belt"):format(turned))
end
