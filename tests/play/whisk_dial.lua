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

-- To the mixer with a fresh cookie, the short way.
local function up_to_the_mixer()
    start_from { position = BY_THE_COOKBOOK }
    open_cookbook()
    start_recipe "Cookie Pour"
    pour("Flour Jar", "Recipe/Bowl")
    pour_from_beside("Milk Jar", "Recipe/Bowl")
    wait_for_step "Cookie Gather"
    for _, name in ipairs { "Egg", "Egg", "Butter" } do throw_in(name, "Recipe/Bowl") end
    wait_for_step "Cookie Mix"
    deliver("Recipe/Bowl", "Mixer")
    wait_until("the mixer starts", function() return cooking().dial end, 3)
    wait(0.3)
end

-- Presses whenever `now_is_the_time` says so, until the mixing is done; the points the mixing earned.
local function points_from_mixing(now_is_the_time)
    local before = cooking().points
    wait_until("the mixing is done", function()
        local run = cooking()
        if not run.dial then return true end
        if now_is_the_time(run) then press "Jump" end
        return false
    end, 90)
    return cooking().points - before
end

step "pressing as the paw passes the star scores more than pressing at random"
up_to_the_mixer()
local passed_at
local on_the_marks = points_from_mixing(function(run)
    -- On the star or the dot, once a pass, and anywhere on a still whisk.
    local pass = math.floor((run.dial + 90) / 180)
    local due = math.abs(run.whisk) < 0.1 or (off_the_marks(run.dial) < 3 and pass ~= passed_at)
    if due then passed_at = pass end
    return due
end)
up_to_the_mixer()
-- Half a second to a second and a half apart, from a fixed seed: a steady beat could fall in with the whisk's own.
local seed, next_press = 56, now()
local at_random = points_from_mixing(function()
    if now() < next_press then return false end
    seed = (seed * 1103515245 + 12345) % 2147483648
    next_press = now() + 0.5 + seed / 2147483648
    return true
end)
print(("mixing points: %d pressing on the marks, %d pressing at random"):format(on_the_marks, at_random))
expect(on_the_marks >= at_random + 20, ("on the marks %d points, at random %d"):format(on_the_marks, at_random))
