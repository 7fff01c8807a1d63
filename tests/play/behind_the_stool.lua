-- A chair set behind the stool at the table's far end, with no room before it: asked for, she goes up beside it and
-- slides onto it, rather than stopping short of it or standing before it with Stand up offered.

local FLOOR = 48.55
local CHAIR_AT = { 303.5, FLOOR, -45.8 } -- behind the stool at the table's end by the window wall
local SEATED = 0.15 -- metres from the seat's own point, where she sits a little back

start_from { money = 200, hour = 14, position = { 305, 48.6, -47.5 }, records = bag_records { "Cute Chair" } }

step "the chair set down behind the stool"
start_decorating()
place_piece("Cute", "Cute Chair", CHAIR_AT)
stop_decorating()
local seat = find(find_all("Cute Chair")[1].path .. "/Seat")
expect(flat_distance(seat, CHAIR_AT) < 0.2, "the chair where it was set down")

for _, from in ipairs { { "the door's side", 305, -47.5 }, { "the stairs' side", 304.3, -44.9 } } do
    step("asked for from " .. from[1])
    walk_to({ from[2], FLOOR, from[3] }, 0.3)
    use(seat.path)
    wait_until("she sits", function() return player().sitting end, 6)
    wait(1)
    local she = player()
    expect(flat_distance(she, seat) < SEATED, ("on the chair, not %.2f m from its seat"):format(flat_distance(she, seat)))
    shot("sat-from-" .. from[1]:gsub("%W", ""))
    press "Jump"
    wait(1)
    expect(not player().sitting, "standing again")
    expect(#inside_her() == 0, "up and clear of the pieces round it")
end
