-- A berry tart, watched where the eye is: the sugar's overpour told, each cup's bar beside its cup, the pogo's hint by
-- her as she rides, and icing that reads on the tart.

-- Pixels on the screen that a step's widget keeps to from her, as she rides; the widget is bigger than she is.
local POGO_WIDGET_REACH = 120
-- Pixels from a cup that its tea bar keeps to, beside it.
local TEA_BAR_REACH = 30
-- The least contrast of the icing's line against the custard, as the line's colour is to what lay there before.
local ICING_LEAST_CONTRAST = 2.2

start_from { position = { 297, 48.6, -72 }, money = 300 }
open_shop "general"
buy "Berry Tart Recipe"
press "UICancel"
wait_until_free()
open_cookbook_page "Fancy"
start_recipe "Tart Pour"

local function red(colour)
    return tonumber(colour:sub(1, 2), 16) > 0xe0 and tonumber(colour:sub(3, 4), 16) < 0x30
end

local function gap_between(one, other)
    local x = math.max(one.left - other.right, other.left - one.right, 0)
    local y = math.max(one.bottom - other.top, other.bottom - one.top, 0)
    return math.sqrt(x * x + y * y)
end

step "the sugar poured past its tick"
start_pouring("Milk Jar", "Pot")
wait_for_text("Too much Milk", 8)
release "Grab"
wait_until("the milk jar has done its job", function() return not player().holding end, 2)
start_pouring("Sugar Jar", "Pot")
-- Held on well past the tick: whenever the bar shows red, the word says it is too much.
local reddened, told
for _ = 1, 4 * FRAMES_PER_SECOND do
    frames(1)
    told = told or sees "Too much Sugar"
    if red(tint "Sugar Hint/Overfill/Fill") then
        expect(told, "the sugar's bar red only once the word says it is too much")
        if not reddened then shot "sugar_too_much" end
        reddened = true
    end
end
expect(reddened and told, "the overpour shown red and told")
release "Grab"
wait_until("the jar goes by itself, as a pour's does", function() return not player().holding end, 1)
wait_for_step "Tart Simmer"

step "the custard simmered"
begin_test "Bellows"
work_the_bellows()
wait_for_step "Tart Berries"
for _ = 1, 3 do throw_in("Strawberry", "Recipe/Tart") end
wait_for_step "Tart Tea"

step "tea for two, each cup's bar beside its cup"
-- Each cup in sight has a bar right beside it, and no bar covers a cup; a cup out of sight has its bar kept at the
-- screen's edge.
local function expect_bars_by_their_cups(when)
    local bars = tea_bars()
    for _, cup in ipairs { "Cup 1", "Cup 2" } do
        local cup_box, nearest = drawn_box(cup), math.huge
        for _, bar in ipairs(bars) do
            expect(not boxes_overlap(bar, cup_box), "a cup's bar clear of " .. cup .. " " .. when)
            nearest = math.min(nearest, gap_between(bar, cup_box))
        end
        if in_picture(cup) then
            expect(nearest < TEA_BAR_REACH, ("%s's bar %.0f px from it %s"):format(cup, nearest, when))
        end
    end
end
expect_bars_by_their_cups "as the tea comes out"
-- Where the jar stands, the first cup is seen up by the paper, which its bar keeps off.
walk_to("Tea Jar", 0.15)
wait(0.6)
shot "tea_at_the_jar"
expect_bars_by_their_cups "by the jar"
start_pouring("Tea Jar", "Cup 1")
for _ = 1, 5 do
    wait(0.5)
    expect_bars_by_their_cups "while the first cup fills"
end
shot "tea_pouring"
release "Grab"
wait(0.5)
pour("Tea Jar", "Cup 2", "tea_second", function() expect_bars_by_their_cups "while the second cup fills" end)
wait_for_step "Tart Pipe"

step "the pogo's ring by her as she rides"
begin_test "Pogo"
local widget = "Tart Pipe/Skill Test/Hop!"
local function expect_widget_by_her(when)
    local gap = gap_between(screen_box(widget), drawn_box "Player")
    expect(gap < POGO_WIDGET_REACH, ("the ring and its prompt %.0f px from her %s"):format(gap, when))
end
wait(0.2)
expect_widget_by_her "on the pogo"
shot "pogo_on"
press "Jump"
for hop = 1, 6 do
    wait(0.55)
    if cooking().testing then expect_widget_by_her(("in hop %d"):format(hop)) end
    if hop == 2 then shot "pogo_hop" end
    if hop == 3 then strip("pogo_ride", 8, 5) end
    wait_until("the pogo lands", function() return not cooking().testing or cooking().beat > 0.95 end, 2)
    press "Jump"
end
wait_for_step "Tart Icing"

step "icing that reads on the tart"
use "Icing Bag"
wait_until("the icing tools are out", function() return active "Decorator" end, 2)
wait(0.3)
expect(active "Decorator/Pen/Aim", "a ring round the pen's tip")
local line = {}
for i = 0, 30 do line[#line + 1] = { 0.42 + i * 0.005, 0.55 } end
ice_along(line, "draw")
local drawn = decoration_contrast "Recipe/Tart/Icing"
print(("icing: %d texels at a contrast of %.2f"):format(drawn.changed, drawn.contrast))
expect(drawn.changed > 40 and drawn.contrast > ICING_LEAST_CONTRAST,
    ("the line drawn over %d texels, at a contrast of %.2f against the custard"):format(drawn.changed, drawn.contrast))
-- The pen off the line, so the picture shows both.
if device() == "pad" then
    move(0.6, -0.6)
    wait(0.15)
    move(0, 0)
else
    point_at(0.55, 0.45, false)
    frames(2)
end
shot "icing_line"

step "the paper says it is done while the dish comes out"
press "Pause"
wait_until("the paper says all is done", function() return sees("All done!", "Instructions") end, 1)
shot "all_done"
wait_for_results()
close_results()
expect_back_to_normal()
