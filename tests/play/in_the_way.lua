-- Nothing covers her: walking out past the square's lamp-posts and planters, or a mailbox, with the camera trailing,
-- what comes between the camera and her fades or clears away; a cat grown big that stands behind her fades out of her
-- way; at the café's door, a villager or a big cat before the lens fades with its eyes and face; and upstairs in the café, zoomed out over its cut-down walls, a treetop filling a side of the picture clears.

local GLIMPSE = 12 -- frames: a piece may hide her while it fades in
local CAT = "Marmalade"
local BIG = 2 -- the saved size of a big animal

local function heading_of(from, to) return math.deg(math.atan(to.x - from.x, to.z - from.z)) end

-- The longest run of frames in which the named thing, or a part of it, stood between the camera and her.
local function longest_hidden_by(name, seconds)
    local run, longest = 0, 0
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        local hiding = in_the_way()
        run = hiding and hiding:find(name, 1, true) and run + 1 or 0
        longest = math.max(longest, run)
    end
    return longest
end

start_from { hour = 10 }
local fountain = find "Fountain"

-- From the square's middle outwards, a little to one side of the thing, so that she walks past it with the camera
-- trailing through it; and round the square's ring past it.
for _, case in ipairs {
    { "a lamp-post on the square", "lamp", 5 },
    { "a planter on the square", "planter", 9 },
    { "a mailbox by a home", "mailbox", 5 },
} do
    local what, kind, zoom = table.unpack(case)
    step("walking out past " .. what .. ", it does not hide her")
    local thing = find_all(kind)[1]
    local heading = heading_of(fountain, thing)
    local ahead = { math.sin(math.rad(heading)), math.cos(math.rad(heading)) }
    local right = { ahead[2], -ahead[1] }
    start_from { hour = 10, position = { thing.x - ahead[1] * 3 + right[1] * 0.6, thing.y + 0.1,
        thing.z - ahead[2] * 3 + right[2] * 0.6 } }
    zoom_camera(zoom)
    turn_camera(heading)
    wait(0.5)
    move(0, 1)
    local hidden = longest_hidden_by("/" .. kind, 2.5)
    let_go()
    expect(hidden <= GLIMPSE, ("%s not to hide her, but it did for %d frames"):format(what, hidden))
    shot("past-" .. kind)
end

step "a cat grown big behind her fades out of the view"
local at = { 310, 48.58, -62 }
start_from { hour = 10, position = at, records = {
    ["Animal " .. CAT] = { team = 1, size = BIG, hasBeenMet = true, position = { x = at[1], y = at[2], z = at[3] - 2.6 } } } }
turn_camera(0)
zoom_camera(6)
wait(1)
expect(animal(CAT).big, "the cat grown big")
expect(animal(CAT).z < player().z, "the cat between the camera and her")
expect(in_the_way() ~= CAT, "the big cat not to hide her")
expect(find(CAT).opacity < 0.5, ("the big cat faded, but its opacity is %.2f"):format(find(CAT).opacity))
shot "big-cat-behind-her"

-- Every part that a figure draws, its eyes and face among them, as faded as the least faded of it.
local function expect_faded_whole(name, what)
    local least, most = math.huge, -math.huge
    local function look_over(thing)
        local parts = children(thing)
        if #parts == 0 and thing.shown then least, most = math.min(least, thing.opacity), math.max(most, thing.opacity) end
        for _, part in ipairs(parts) do
            if part.active then look_over(part) end
        end
    end
    look_over(find(name))
    expect(most < 0.5, ("%s faded, but a part of it is drawn at %.2f"):format(what, most))
    expect_near(most, least, 0.01, "the opacity of every part of " .. what)
end

-- She stands on the far side of someone from the camera, who faces the lens: they are between the lens and her.
local function behind(name, metres)
    local one = find(name)
    local facing = math.rad(one.yaw)
    return { one.x - math.sin(facing) * metres, one.y, one.z - math.cos(facing) * metres }
end

local function view_from_beyond(name)
    local one = find(name)
    turn_camera(heading_of(one, player()))
    zoom_camera(7)
    wait(1.5)
end

-- At the lowest quality and the highest, which draw with and without shadows, at coarse and fine detail.
start_from { hour = 12.6 }
local beyond_kiva = behind("Kiva", 1.5)
for _, quality in ipairs { "Fastest", "Fantastic" } do
    step("at the café's front door, Kiva between the lens and her fades whole, eyes and all, at " .. quality)
    start_from { hour = 12.6, position = beyond_kiva }
    choose_quality(quality)
    view_from_beyond "Kiva"
    expect_faded_whole("Kiva", "Kiva")
    shot("kiva-at-the-door-" .. quality:lower())
end
choose_quality "Good"

step "at the café's front door, a cat grown big between the lens and her fades whole, eyes and all"
local door = { 308, 48.58, -50.6 }
start_from { hour = 12.6, position = door, records = {
    ["Animal " .. CAT] = { size = BIG, hasBeenMet = true, position = { x = door[1], y = door[2], z = door[3] - 1.6 } } } }
wait(1)
start_from { hour = 12.6, position = behind(CAT, 1.6), records = {
    ["Animal " .. CAT] = { size = BIG, hasBeenMet = true, position = position(CAT) } } }
view_from_beyond(CAT)
expect_faded_whole(CAT, "the big cat")
shot "big-cat-at-the-door"

step "upstairs, zoomed out over the walls, a treetop by the lens clears out of the picture"
start_from { hour = 10, position = { 312.8, 51.85, -47.2 } }
zoom_camera(10)
turn_camera(180)
wait(0.6)
local nearest, metres = nil, math.huge
for _, tree in ipairs(find_all "tree_blossom") do
    local away = flat_distance(camera(), tree)
    if away < metres then nearest, metres = tree, away end
end
expect(metres < 10, ("a tree beside the café, but the nearest is %.1f m off"):format(metres))
-- Every tree has the same path, so the one found is told by its place.
expect(nearest.opacity < 0.05, ("the treetop beside the lens cleared away, but its opacity is %.2f"):format(nearest.opacity))
expect_equal(in_the_way(), nil, "what stands between the camera and her")
shot "upstairs-treetop"

-- Looking into the café from its yard, zoomed out, Kiva stood well before her by the lens, cut off by the foot of the
-- picture: half a figure filling its corner. She clears away, and comes back once the view leaves her.
step "in the café's yard, a villager well before her, cut off at the picture's foot, clears away"
start_from { hour = 8.1, day = 3, position = { 306.5, 48.6, -50 } }
zoom_camera(8)
turn_camera(0)
wait(2)
local kiva_seen, kiva_where = in_picture "Kiva"
expect(not kiva_seen, "Kiva cut off by the picture's edge, but at " .. kiva_where)
expect(on_screen("Kiva").ahead < flat_distance(camera(), player()), "Kiva nearer the lens than the player")
expect(find("Kiva").opacity < 0.05, ("Kiva cut off before her cleared away, but her opacity is %.2f"):format(
    find("Kiva").opacity))
shot "kiva-cut-off-in-the-yard"
turn_camera(90)
wait(1.5)
expect(find("Kiva").opacity > 0.95, "Kiva drawn solid again once the view leaves her")
