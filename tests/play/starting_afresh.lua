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
