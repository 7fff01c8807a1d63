-- Riding a big cat backed onto the café's low hedge, the lens was held in over the cat's head, her at the picture's
-- edge over a screen of cat and grass, and it stayed so: standing there, the view turns along the hedge to where it
-- has room, as it does for her on foot. Turned back onto the hedge by hand, it goes where she turns it, and once she
-- lets it be, it turns off the cat again.

local GROUND = 48.55
local HEDGE_Z = -50.6 -- the cat's middle, backed up to the hedge along the café's front
local HEAD = 1.7 -- metres over her seat to the top of her hair
local ROOMY = 2 -- metres from the lens to her head: the cat fills no more than a corner of the picture
local ROOMY_LET_BE = 1.5 -- and after she turned it there herself, with her whole in the picture
local STEEPEST = 55 -- degrees down: steeper, the view looks down on her hair

local function to_her_head()
    local me = player()
    return distance(camera(), { me.x, me.y + HEAD, me.z })
end

local function ride_from(x)
    start_from { hour = 15, position = { x, GROUND + 0.05, -53 },
        records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = x + 0.5, y = 48.6, z = -54 } } } }
    get_on "Wisteria"
    wait(1)
    turn_camera(180)
    wait(0.5)
end

for _, x in ipairs { 302.5, 304.4 } do
    step(("ridden back onto the hedge at x %.1f, the view turns off the cat to where it has room"):format(x))
    ride_from(x)
    move(0, -1)
    wait_until("the cat backed onto the hedge", function() return ride().z > HEDGE_Z end, 4)
    wait(0.5)
    let_go()
    wait(2)
    expect(to_her_head() > ROOMY, ("the lens off the cat's head, not %.2f m from hers"):format(to_her_head()))
    expect(camera().frames_player, "her in the picture")
    shot(("off-the-cat-%.1f"):format(x))
end

step "turned back onto the hedge by hand, the view is hers, and once let be it turns off the cat again"
ride_from(304.4)
move(0, -1)
wait_until("the cat backed onto the hedge", function() return ride().z > HEDGE_Z end, 4)
wait(0.3)
let_go()
for _, yaw in ipairs { 180, 200, 160 } do
    turn_camera(yaw)
    expect(yaw_apart(camera().yaw, yaw) < 10, ("the view turned to %d degrees, where she turned it"):format(yaw))
    wait(1.5)
    local lens = camera()
    expect(lens.frames_player and lens.pitch < STEEPEST and to_her_head() > ROOMY_LET_BE,
        ("let be after a turn to %d degrees, a view of her, not %.0f degrees down from %.2f m off her head"):format(
            yaw, lens.pitch, to_her_head()))
    shot(("let-be-%d"):format(yaw))
end
