-- At the mixer, the view turned round her and brought in close: the whisk's dial stays by the mixer, clear of the bowl,
-- her head and the buttons, on a phone's small screen as on the others.

start_from { position = BY_THE_COOKBOOK }
walk_to(BY_THE_COOKBOOK, 0.1)
open_cookbook()
start_recipe "Cookie Pour"
wait(0.5)
bake_cookies(true, false, true)
close_results()
expect_back_to_normal()

-- A fresh cookie, with the eggs and the butter to throw in; the last from `butter_metres` off, else close by.
local function up_to_the_mix(butter_metres)
    start_from { position = BY_THE_COOKBOOK }
    open_cookbook()
    start_recipe "Cookie Pour"
    pour("Flour Jar", "Recipe/Bowl")
    pour_from_beside("Milk Jar", "Recipe/Bowl")
    wait_for_step "Cookie Gather"
    throw_in("Egg", "Recipe/Bowl")
    throw_in("Egg", "Recipe/Bowl")
    throw_in("Butter", "Recipe/Bowl", nil, butter_metres)
end

-- To the mixer with a fresh cookie, the short way.
local function up_to_the_mixer()
    up_to_the_mix()
    wait_for_step "Cookie Mix"
    deliver("Recipe/Bowl", "Mixer")
    wait_until("the mixer starts", function() return cooking().dial end, 3)
    wait(0.3)
end

-- Presses whenever `now_is_the_time` says so, until the mixing is done; the points the mixing earned, and its seconds.
local function points_from_mixing(now_is_the_time)
    local before, from = cooking().points, now()
    wait_until("the mixing is done", function()
        local run = cooking()
        if not run.dial then return true end
        if now_is_the_time(run) then whisk() end
        return false
    end, 90)
    return cooking().points - before, now() - from
end

step "pressing as the paw passes the star scores more than pressing at random or mashing, and is done sooner"
up_to_the_mixer()
local passed_at
local on_the_marks, marks_seconds = points_from_mixing(function(run)
    -- On the star or the dot, once a pass, and anywhere on a still whisk.
    local pass = math.floor((run.dial + 90) / 180)
    local due = math.abs(run.whisk) < 0.1 or (off_the_marks(run.dial) < 3 and pass ~= passed_at)
    if due then passed_at = pass end
    return due
end)
up_to_the_mixer()
-- Half a second to a second and a half apart, from a fixed seed: a steady beat could fall in with the whisk's own.
local seed, next_press = 56, now()
local at_random, random_seconds = points_from_mixing(function()
    if now() < next_press then return false end
    seed = (seed * 1103515245 + 12345) % 2147483648
    next_press = now() + 0.5 + seed / 2147483648
    return true
end)
-- Pressed as fast as a thumb goes, blind to the paw.
up_to_the_mixer()
local mashing, mashing_seconds = points_from_mixing(function() return true end)
print(("mixing: %d points in %.1f s pressing on the marks, %d in %.1f s at random, %d in %.1f s mashing"):format(
    on_the_marks, marks_seconds, at_random, random_seconds, mashing, mashing_seconds))
expect(on_the_marks >= at_random + 20, ("on the marks %d points, at random %d"):format(on_the_marks, at_random))
expect(on_the_marks >= mashing + 20, ("on the marks %d points, mashing %d"):format(on_the_marks, mashing))
for way, seconds in pairs { ["at random"] = random_seconds, mashing = mashing_seconds } do
    expect(seconds > 1.5 * marks_seconds, ("mixed %s in %.1f s, on the marks in %.1f s"):format(way, seconds, marks_seconds))
end


-- Degrees from `from` to `to` the short way round, below nought anticlockwise.
local function turn_between(from, to)
    return (to - from + 180) % 360 - 180
end

step "a press a few frames before or after the paw reaches the star still scores GREAT or better"
up_to_the_mixer()
local GREAT_OR_BETTER = { ["PERFECT!"] = true, ["AMAZING!"] = true, ["GREAT!"] = true }
-- Frames off the star, before it below nought: a press comes four to five frames off, about 75 ms.
local frames_off = { -5, 5, -5, 5 }
local graded, last, pass_done, dot_pushed, frames_past = {}, cooking().dial, false, false, 0
wait_until("a press either side of the star, pass after pass", function()
    local run = cooking()
    expect(run.dial, ("the mixing still going, %d of %d presses at the star made"):format(#graded, #frames_off))
    local moved = turn_between(last, run.dial)
    last = run.dial
    local want = frames_off[#graded + 1]
    if not want then return true end
    -- A still whisk is started again, and on the dot it is kept turning: neither is graded.
    if math.abs(run.whisk) < 0.1 then
        whisk()
        return false
    end
    local from_star = turn_between(0, run.dial)
    if math.abs(from_star) > 90 then
        pass_done, frames_past = false, 0
        if not dot_pushed and off_the_marks(run.dial) < 3 then
            whisk()
            dot_pushed = true
        end
        return false
    end
    dot_pushed = false
    if pass_done or moved == 0 then return false end
    -- Degrees the paw has still to go to the star, below nought once past it.
    local ahead = moved < 0 and from_star or -from_star
    if ahead <= 0 then frames_past = frames_past + 1 end
    local now_is_the_time = want < 0 and ahead > 0 and ahead <= -want * math.abs(moved) or want > 0 and frames_past == want
    if not now_is_the_time then return false end
    whisk()
    frames(1)
    pass_done = true
    local word = press_word()
    graded[#graded + 1] = ("%+d frames, %.1f degrees off at %.2f a frame: %s"):format(want, math.abs(ahead), math.abs(moved), word)
    expect(GREAT_OR_BETTER[word], "a press " .. graded[#graded] .. ", not GREAT or better")
    return false
end, 60)
for _, line in ipairs(graded) do print("at the star " .. line) end


-- Where the paw is drawn, in degrees round the dial's face from the drawn star, and from the drawn dot.
local function centre(box) return (box.left + box.right) / 2, (box.bottom + box.top) / 2 end
local function drawn_from(mark)
    local fx, fy = centre(screen_box "Mixer Dial/Face")
    local function bearing(thing)
        local x, y = centre(screen_box(thing))
        return math.deg(math.atan(x - fx, y - fy))
    end
    return math.abs(turn_between(bearing(mark), bearing "Mixer Dial/Paw"))
end
local function drawn_off_the_marks()
    return math.min(drawn_from "Mixer Dial/Star Mark", drawn_from "Mixer Dial/Lower Mark")
end

step "a steady beat on the drawn marks fills the Mix count with a press a stroke"
up_to_the_mixer()
whisk()
-- A few passes watched on the screen set the beat, as a player finds it once the kick has died away; then the beat is
-- kept without looking.
local passes, near_before, taps = {}, true, 0
wait_until("the paw drawn on four marks", function()
    local near = drawn_off_the_marks() < 3
    if near and not near_before then
        passes[#passes + 1] = now()
        whisk()
        taps = taps + 1
    end
    near_before = near
    return #passes == 4
end, 10)
local beat = (passes[4] - passes[2]) / 2
local next_tap = passes[4] + beat
wait_until("the mixing is done on the beat", function()
    if not cooking().dial then return true end
    if now() + 0.5 / FRAMES_PER_SECOND >= next_tap then
        whisk()
        taps = taps + 1
        next_tap = next_tap + beat
    end
    return false
end, 40)
local _, strokes = mix_count()
print(("a beat of %.2f s: %d taps after the kick for %d strokes"):format(beat, taps, strokes or -1))
expect(taps <= 14, ("a press on each pass fills the Mix count in about a dozen, not %d"):format(taps))

step "a press off the marks is seen to miss, at the paw and by the dial"
up_to_the_mixer()
whisk()
-- Kept turning with a press on each mark until a push has sent it off one; then pressed as it crosses the side.
local pushed_off, at_side = false, false
wait_until("the paw past the side, well short of the next mark", function()
    local off = drawn_off_the_marks()
    if off < 3 and not pushed_off then
        whisk()
        pushed_off = true
        frames(1)
        return false
    end
    at_side = at_side or pushed_off and off > 85
    return at_side and off > 50 and off < 75 and math.abs(cooking().whisk) > 0.5
end, 10)
whisk()
frames(2)
local shook = false
for frame = 1, 12 do
    shook = shook or paw_shaking()
    if frame % 3 == 0 then shot("missed_" .. frame) end
    frames(1)
end
expect(shook, "the paw shakes at a press that pushed nothing")
expect(sees("Too early!", "Mixer Dial/Press Word"), "the press short of the mark told over the dial as too early")
expect(sees("used up this pass", "Mixer Dial"), "the caption says it spent the pass, and what to press on")
-- Another press in the same pass is spent: told and shaken off too.
wait(0.3)
whisk()
frames(2)
shook = false
for _ = 1, 12 do
    shook = shook or paw_shaking()
    frames(1)
end
expect(shook, "the paw shakes at a press in a spent pass")
expect(sees("Already pressed!", "Mixer Dial/Press Word"), "the spent pass told over the dial")
expect(sees("One press a pass", "Mixer Dial"), "the caption says a pass takes one press")
wait(1)
expect(not paw_shaking(), "the paw still along its arm once the miss is told")

step "each press does what the dial says: a push spins the paw on, the star's grade scores, each stroke is shown"
up_to_the_mixer()
local function speed() return math.abs(cooking().whisk) end
local function word() return (press_word()) end
-- Pressed and watched: how far the paw turned in a tenth of a second, and the whisk's speed before the press and as
-- the push takes hold, before the batter slows it again.
local function press_and_watch()
    local before, from = speed(), cooking().dial
    whisk()
    frames(2)
    local after = speed()
    frames(4)
    return math.abs(turn_between(from, cooking().dial)), before, after
end
local turned = press_and_watch()
expect(turned > 15, ("the first press sets the still paw turning, %.0f degrees in a tenth of a second"):format(turned))
expect_equal(word(), "Off it goes!", "the word over the dial for the push that started it")
-- On each mark as the paw reaches it: each press is seen to speed it on, and only those on the star score, by grade.
local GRADES = { ["PERFECT!"] = true, ["AMAZING!"] = true, ["GREAT!"] = true, ["Good!"] = true, ["Almost!"] = true }
local at_star, at_dot, last_off, pressed_here = 0, 0, 180, false
wait_until("presses on the star and the dot", function()
    local run = cooking()
    expect(run.dial, "the mixing still going")
    local off = off_the_marks(run.dial)
    local nearing = off < last_off
    last_off = off
    if off > 60 then pressed_here = false end
    -- Run down short of a mark, it is started again.
    if speed() < 0.1 then
        whisk()
        frames(2)
        return false
    end
    if pressed_here or not nearing or off > 3 then return false end
    pressed_here = true
    local on_star, points = math.abs(turn_between(0, run.dial)) < 90, run.points
    local _, before, after = press_and_watch()
    -- A kick that started the paw short of this mark spent its pass: the word says so, and it pushes nothing.
    if word() == "Already pressed!" then
        expect(after <= before, ("a press in a spent pass leaves the paw be, %.1f then %.1f"):format(before, after))
        return false
    end
    expect(after > before + 1.5, ("a press on the mark speeds the paw on, from %.1f to %.1f"):format(before, after))
    local scored = cooking().points > points
    if on_star and mix_count() > 0 then
        at_star = at_star + 1
        expect(scored and GRADES[word()], ("a press on the star scores by its grade, not %q"):format(word()))
        local _, said = press_word()
        expect_equal(said, cooking().points - points, "the points the grade earned, said beside it")
        expect(not sees(word(), "Feedback"), "the grade said once, by the dial, not again over the kitchen")
        -- The half turn that follows, a picture every tenth of a second.
        if at_star == 1 then
            for frame = 1, 9 do
                shot(("after_the_star_%d"):format(frame))
                frames(6)
            end
        end
    elseif not on_star then
        at_dot = at_dot + 1
        expect(not scored and word() == "Pushed on!", ("a press on the dot spins the paw on and scores nothing, not %q"):format(word()))
    end
    return at_star >= 2 and at_dot >= 2
end, 20)
-- The count rises as the paw passes a side, pressed there or not: the dial shows each stroke it adds. Run down short
-- of a side, it is started again, as a player does.
local strokes = mix_count()
local counted = false
wait_until("the paw passes a side", function()
    if speed() < 0.1 then whisk() end
    counted = counted or sees("+1", "Mixer Dial/Stroke Word")
    return mix_count() > strokes
end, 3)
frames(1)
expect(counted or sees("+1", "Mixer Dial/Stroke Word"), "the stroke that the pass added shown on the dial")
shot "stroke_counted"

step "a press too many as the mixing ends is still the whisk's: no Use and no hop takes its place"
up_to_the_mixer()
local taken
points_from_mixing(function(run)
    local mark = math.floor((run.dial + 90) / 180)
    local due = math.abs(run.whisk) < 0.1 or (off_the_marks(run.dial) < 3 and mark ~= taken)
    if due then taken = mark end
    return due
end)
frames(2)
-- The thumb keeps to its beat: the button under it still whisks, and spends the press on nothing.
if device() == "touch" then
    expect(not has_touch_button "Grab", "no Use under the whisking thumb as the mixing ends")
    tap_button "Whisk"
else
    press "Jump"
end
for _ = 1, 20 do
    expect(player().grounded, "no hop at a press too many just after the mixing")
    expect(not reads(alert() or "", "Nothing in reach to use"), "no word that nothing is in reach to use")
    frames(1)
end
wait(1.5)
if device() == "touch" then
    expect(has_touch_button "Grab", "Use back under the thumb a beat after the mixing")
end

if device() == "touch" then
    step "on touch, a finger on the dial's round face whisks, as the button does"
    up_to_the_mixer()
    local screen = screen_box "HUD"
    local x, y = centre(screen_box "Mixer Dial/Face")
    local share_x, share_y = (x - screen.left) / (screen.right - screen.left), (y - screen.bottom) / (screen.top - screen.bottom)
    point_at(share_x, share_y, true)
    frames(3)
    point_at(share_x, share_y, false)
    frames(4)
    expect(math.abs(cooking().whisk) > 0.5, "a tap on the dial sets the still paw turning")
end

step "walking back up to the bowl, the Mix card gives way a little to the bowl's bubble and stays beside it"
-- The last butter thrown from far off, she steps back towards the pantry; walking up again, the view brings the bowl
-- and its bubble into the card, which once leapt to the other edge of the screen.
up_to_the_mix(0.55)
wait_for_step "Cookie Mix"
wait(1.5)
move(-1, 0)
wait(1.5)
let_go()
wait(1.5)
expect_card_never_leaps("as she walks up to the bowl", 10, function()
    steer_to "Recipe/Bowl"
    return sees "Pick up Bowl"
end)
let_go()
expect_card_never_leaps("as the view settles", 1)
shot "mix_card_beside_the_bowl"
