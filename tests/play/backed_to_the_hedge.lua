-- Backing onto the café's front by the menu board, the low hedge and the wall behind it held the lens in her hair, her
-- feet still at the foot of the picture: standing there, the view turns along the wall to where it has room, and her
-- own turn of the view is hers at once.

local GROUND = 48.55
local HEDGE_Z = -49.5 -- just before the hedge along the café's front
local ALL_HAIR = 1.2 -- metres from the lens to the top of her head
local ROOMY = 1.5
local HEAD = 1.5 -- metres over her feet

local function to_her_head()
    local me = player()
    return distance(camera(), { me.x, me.y + HEAD, me.z })
end

for _, from in ipairs { { x = 304.4, yaw = 180 }, { x = 305.6, yaw = 180 }, { x = 304.4, yaw = 200 }, { x = 305.6, yaw = 160 } } do
    step(("backed onto the hedge from x %.1f with the view at %d degrees, the view turns off her hair"):format(from.x, from.yaw))
    start_from { hour = 15, position = { from.x, GROUND + 0.05, -52.5 } }
    turn_camera(from.yaw)
    wait(0.5)
    move(0, -1)
    wait_until("her backed onto the hedge", function() return player().z > HEDGE_Z end, 4)
    let_go()
    wait(2)
    expect(to_her_head() > ROOMY, ("the lens off her hair, not %.2f m from her head"):format(to_her_head()))
    expect(camera().frames_player, "her in the picture")
    shot(("off-her-hair-%.1f-%d"):format(from.x, from.yaw))

    step "her own turn of the view takes it where she turns it"
    local yaw = camera().yaw
    turn_camera(yaw + 40)
    expect(yaw_apart(camera().yaw, yaw + 40) < 5, "the view turned where she turned it")
end

step "pressed in for a moment as she backs past the hedge, the lens is never left in her hair"
start_from { hour = 15, position = { 304.4, GROUND + 0.05, -52.5 } }
turn_camera(180)
wait(0.5)
move(0, -1)
wait_until("her backed onto the hedge", function() return player().z > HEDGE_Z end, 4)
move(1, 0) -- along the hedge
local in_hair = 0
for _ = 1, 3 * FRAMES_PER_SECOND do
    frames(1)
    if to_her_head() < ALL_HAIR then in_hair = in_hair + 1 end
end
let_go()
expect(in_hair < FRAMES_PER_SECOND, ("the lens in her hair for %d frames of three seconds along the hedge"):format(in_hair))
