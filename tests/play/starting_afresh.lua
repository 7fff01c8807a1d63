-- A script that starts again from a small save, after play that autosaved, goes on from that small save.

local HOME = { 308, 48.55, -45.5 }
start_from { hour = 10, position = HOME }

step "furniture mode, begun a minute after the last save, saves into each autosave slot in turn"
for _ = 1, 2 do
    wait(61)
    start_decorating()
    stop_decorating()
end
for slot = 4, 5 do
    expect_equal(saved_records(slot).Player.inCafe, 1, "the autosave in slot " .. slot .. " at home")
end

step "starting again elsewhere, she is where the small save has her, not where the newer autosaves had her"
local ELSEWHERE = { 301, 48.6, -72 }
start_from { hour = 10, position = ELSEWHERE }
expect(not read_file "save_4.dat" and not read_file "save_5.dat", "the autosaves of the earlier play gone")
local off = flat_distance(player(), ELSEWHERE)
expect(off < 1, ("her where the small save has her, not %.1f m from there"):format(off))
shot "started-elsewhere"

-- Looking into the café from its front, she walks towards the view and the window is closed on her, which autosaves.
-- Continued, the view looks in the same way, the front wall still cut away, rather than turned after her heading to
-- look at that wall from within.
local RIM = 48.55 + 0.52 -- the café's floor and the height its walls are cut down to
local function off_by(a, b) return math.abs((a - b + 540) % 360 - 180) end
step "an autosave in the café continues with the view into the room as it was, the front wall cut away"
for _, pass in ipairs {
    { "downstairs", { 308, RIM - 0.4, -44 }, "Cafe/WallFront/Window" },
    { "at the counter", { 312, RIM - 0.4, -45 }, "Cafe/WallFront/Window" },
    { "upstairs", { 308, RIM + 2.85, -43 }, "Cafe/Upstairs/UpperFront/Window" },
} do
    local where, from, window = pass[1], pass[2], pass[3]
    start_from { hour = 10, position = from }
    turn_camera(0)
    wait(0.5)
    move(0, -1)
    wait(0.4)
    let_go()
    wait(1)
    expect(off_by(player().yaw, 180) < 30, "her facing the view, towards the front, " .. where)
    local view = camera().yaw
    expect(not find(window).shown, "the front wall cut away before the view " .. where .. " as she plays")
    close_window()
    restart()
    continue_game()
    wait(1)
    expect(off_by(camera().yaw, view) < 10, ("the view into the room %s as it was, not %.0f degrees off")
        :format(where, off_by(camera().yaw, view)))
    expect(not find(window).shown, "the front wall cut away before the view " .. where .. " once continued")
    shot("continued-" .. where:gsub(" ", "-"))
end
