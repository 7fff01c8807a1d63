-- Nothing covers her: walking out past the square's lamp-posts and planters, or a mailbox, with the camera trailing,
-- what comes between the camera and her fades or clears away; a cat grown big that stands behind her fades out of her
-- way; and upstairs in the café, zoomed out over its cut-down walls, a treetop filling a side of the picture clears.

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
