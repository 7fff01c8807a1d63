-- Before Oliver at his stall with a cat beside her and the view behind her, she stays readable: faded no further than
-- a ghost that still shows her; beside one who stands nearer the lens than she does, she is solid. Round the stall's end, on
-- the keeper's side, no gap between the box of crates and the counter catches her: walking away she walks out.

local STALL = { x = 316.5, z = -66, yaw = math.rad(222) } -- where the toy stall stands, as the village's plan has it
local READABLE = 0.6 -- her opacity at the least
local NEAR = 1.3 -- metres before Oliver
local OUT = 1.5 -- metres she must get away in two seconds' walk
local HAIR_ROOM = 1.2 -- metres from the lens to her head at the least, so that the way out is seen past her

-- A point of the stall's own ground plan, x along its counter, z out of its front.
local function on_stall(x, z)
    local c, s = math.cos(STALL.yaw), math.sin(STALL.yaw)
    return { STALL.x + x * c + z * s, 48.5, STALL.z - x * s + z * c }
end

step "before Oliver with Biscuit beside her"
start_from { day = 2, hour = 8.3, friends = { Oliver = 10 } }
wait(1)
local o = find "Oliver"
local at = { o.x + o.forward.x * NEAR, o.y, o.z + o.forward.z * NEAR }
local beside = { at[1] + o.forward.z * 0.5, at[2], at[3] - o.forward.x * 0.5 }
start_from { day = 2, hour = 8.3, friends = { Oliver = 10 }, position = at,
    records = { ["Animal Biscuit"] = { team = 2, size = 1, hasBeenMet = true,
        position = { x = beside[1], y = beside[2], z = beside[3] } } } }
wait(0.5)
face "Oliver"
turn_camera(player().yaw)
local least = 1
for _ = 1, 20 do
    wait(0.1)
    least = math.min(least, find("Player").opacity)
end
shot "before-oliver"
expect(least >= READABLE, ("her opacity before Oliver at least %.2f, but it fell to %.2f"):format(READABLE, least))
expect_equal(in_the_way "Biscuit", nil, "what hides Biscuit beside her")

step "beside Tansy, who stands nearer the lens"
start_from { hour = 15.6, friends = { Tansy = 10 } }
wait(1)
local t = find "Tansy"
local left = { x = t.forward.z, z = -t.forward.x }
start_from { hour = 15.6, friends = { Tansy = 10 }, yaw = t.yaw,
    position = { t.x + left.x * 0.45 + t.forward.x * 0.15, t.y, t.z + left.z * 0.45 + t.forward.z * 0.15 } }
wait(0.5)
turn_camera(t.yaw)
wait(1)
shot "beside-tansy"
expect_near(find("Player").opacity, 1, 0.01, "her opacity beside Tansy, whose face is before her")

for _, way in ipairs { { "away from the stall", -3, -0.4 }, { "out round the front", -2.6, 2 } } do
    step("out of the crates' corner, " .. way[1])
    start_from { day = 2, hour = 6.5, position = on_stall(-1.9, -0.3) }
    wait(0.5)
    local from = player()
    face(on_stall(way[2], way[3]))
    turn_camera(player().yaw)
    wait(0.5)
    local room = distance(camera(), "Player/Head")
    expect(room >= HAIR_ROOM, ("the lens %.2f m from her head by the crates"):format(room))
    steer_to(on_stall(way[2], way[3]))
    wait(2)
    let_go()
    shot("out-" .. way[1]:gsub(" ", "-"))
    local gone = flat_distance(from, player())
    expect(gone >= OUT, ("she walked out %s, %.2f m in two seconds"):format(way[1], gone))
    expect(camera().clear, "the camera in no wall by the crates")
end
