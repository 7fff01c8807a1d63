-- Where she arrives, she faces the way a player wants to go, with the view behind her: the teleport lands her on the
-- café's mat facing its door, from the village or from inside, on either camera; walking out of the door on the
-- automatic camera, whichever way the view looked across the room, it comes round behind her to the way ahead once she
-- is out. On the follow camera the view holds as she walks out, and the stick she holds keeps taking her out.

local GROUND = 48.55
local MAT, INTO_THE_CAFE = { 308, -49.94 }, 0 -- the front door lies along +z of the mat
local OUT_OF_THE_CAFE = 180
local FACING_SLACK, VIEW_SLACK = 10, 15 -- degrees
local OUT_WITHIN = 4 -- seconds from the room's middle to two metres out

local function off_by(a, b) return math.abs((a - b + 540) % 360 - 180) end

local function expect_facing_with_view_behind(yaw, where)
    local me, view = player(), camera()
    expect(off_by(me.yaw, yaw) < FACING_SLACK, ("her to face %d degrees %s, not %.0f"):format(yaw, where, me.yaw))
    expect(off_by(view.yaw, yaw) < VIEW_SLACK, ("the view to look %d degrees %s, not %.0f"):format(yaw, where, view.yaw))
    -- Looking her way from behind her, not from before her face.
    local back = { me.x - math.sin(math.rad(yaw)), me.y, me.z - math.cos(math.rad(yaw)) }
    expect(flat_distance(view, back) < flat_distance(view, me), "the camera behind her " .. where)
    expect(view.frames_player, "her in the picture " .. where)
end

-- The stick, or the keys nearest it, for a way in the world as the view shows it now.
local function stick_for(dx, dz)
    local yaw = math.rad(camera().yaw)
    local angle = math.atan(dx * math.cos(yaw) - dz * math.sin(yaw), dx * math.sin(yaw) + dz * math.cos(yaw))
    if device() == "keyboard" then angle = math.floor(angle / (math.pi / 4) + 0.5) * (math.pi / 4) end
    return math.sin(angle), math.cos(angle)
end

local TELEPORTS = {
    { from = "the village, facing away with the view to the side", at = { 308, -64 }, her = 200, view = 100 },
    { from = "the village, facing the café", at = { 300, -70 }, her = 0, view = 300 },
    { from = "inside the café, by the stairs", at = { 309, -42 }, her = 90, view = 180 },
    { from = "the village, on the automatic camera", at = { 315, -66 }, her = 250, view = 160, automatic = true },
}

for i, from in ipairs(TELEPORTS) do
    step(("teleported from %s, she lands on the mat facing the café's door, the view behind her"):format(from.from))
    start_from { hour = 10, position = { from.at[1], GROUND + 0.05, from.at[2] }, records = every_potion() }
    if from.automatic ~= camera().automatic then choose_automatic_camera(from.automatic or false) end
    face { from.at[1] + 10 * math.sin(math.rad(from.her)), GROUND, from.at[2] + 10 * math.cos(math.rad(from.her)) }
    turn_camera(from.view)
    take_potion "Teleport to Cafe"
    expect(flat_distance(player(), { MAT[1], GROUND, MAT[2] }) < 0.5, "her on the mat")
    expect_facing_with_view_behind(INTO_THE_CAFE, "on landing")
    wait(1)
    expect_facing_with_view_behind(INTO_THE_CAFE, "a second after landing")
    if i == 3 then shot "landed-from-inside" end
end

local VIEWS = {
    { name = "towards the back wall", yaw = 180 },
    { name = "from the front, at her face", yaw = 0 },
    { name = "across the room", yaw = 270 },
    { name = "across from the stairs", yaw = 90 },
    { name = "on the automatic camera, at her face", yaw = 0, automatic = true },
}

for i, view in ipairs(VIEWS) do
    local comes_round = view.automatic or false
    step(("walking out of the door with the view %s, she faces out and the view %s"):format(view.name,
        comes_round and "comes round behind her" or "holds"))
    start_from { hour = 10, position = { 308, GROUND + 0.05, -44 } }
    if comes_round ~= camera().automatic then choose_automatic_camera(comes_round) end
    turn_camera(view.yaw)
    wait(0.3)
    local held_yaw = camera().yaw
    move(stick_for(0, -1))
    if i == 2 then
        wait_until("her in the doorway", function() return player().z < -48 end, OUT_WITHIN)
        strip("walking-out", 8, 8)
    end
    wait_until("her two metres out of the door", function() return player().z < MAT[2] - 0.3 end, OUT_WITHIN)
    wait(1)
    -- Still holding the same stick, she is further out, not turned back in by a view that came round.
    expect(player().z < MAT[2] - 1, ("her still walking out with the stick held, at z %.1f"):format(player().z))
    let_go()
    wait(0.3)
    if comes_round then
        expect_facing_with_view_behind(OUT_OF_THE_CAFE, "once out")
    else
        local me = player()
        expect(off_by(me.yaw, OUT_OF_THE_CAFE) < FACING_SLACK, ("her to face out once out, not %.0f"):format(me.yaw))
        expect(off_by(camera().yaw, held_yaw) < VIEW_SLACK,
            ("the view to hold at %.0f degrees as she walked out, not turn to %.0f"):format(held_yaw, camera().yaw))
        expect(camera().frames_player, "her in the picture once out")
    end
    if i == 2 then shot "out-of-the-door" end
end
