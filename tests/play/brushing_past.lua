-- Walking close by the village's furniture: along a fence, along a bench and past a lamp-post at shallow angles she
-- slides on without stopping or juddering. Indoors she walks where forward points, on past the stairs.

local GROUND, FLOOR = 48.5, 48.55
local WARM_UP = 0.4 -- seconds for her to get into her stride
local SLOWEST = 0.8 -- metres a second: slower than this, she is caught, not sliding
local CAUGHT = 0.15 -- seconds: a catch longer than this shows

local function heading_of(from, to) return math.deg(math.atan(to.x - from.x, to.z - from.z)) end
local function degrees_between(a, b) return math.abs((a - b + 540) % 360 - 180) end

-- Pushes straight up with the camera turned along `heading` for some seconds; returns how far she went along it and
-- the longest time she was caught on the way.
local function push_along(heading, seconds)
    turn_camera(heading)
    local along = { math.sin(math.rad(heading)), math.cos(math.rad(heading)) }
    local from = player()
    move(0, 1)
    local longest = longest_crawl(seconds, SLOWEST, WARM_UP)
    let_go()
    local now = player()
    return (now.x - from.x) * along[1] + (now.z - from.z) * along[2], longest
end

local function expect_slides(what, heading, seconds, least)
    local went, longest = push_along(heading, seconds)
    expect(longest <= CAUGHT, ("her to slide on %s, but she was caught for %.2f s"):format(what, longest))
    expect(went >= least, ("her to get %.1f m on %s, but she got %.2f m"):format(least, what, went))
end

-- From inside the café's yard, along its front fence westwards, pushing into it a little; and the side fence north.
local FENCES = {
    { "along the front fence", { 305.5, -57.4 }, -90, -1 },
    { "along the side fence", { 295.7, -50 }, 0, -1 },
}
for _, fence in ipairs(FENCES) do
    local name, start, heading, into = table.unpack(fence)
    for _, slant in ipairs { 8, 25 } do
        step(("%s, pushing %d degrees into it"):format(name, slant))
        start_from { hour = 10, position = { start[1], GROUND + 0.05, start[2] } }
        tilt_camera(30)
        zoom_camera(5)
        expect_slides(name, heading + into * slant, 1.8, 3.5)
    end
    shot(name:gsub(" ", "-"))
end

-- Along the back of the square's bench by the general store's lane, and past a lamp-post by the café's yard.
local function around(thing, right, ahead, yaw)
    local r, f = { math.cos(math.rad(yaw)), -math.sin(math.rad(yaw)) }, { math.sin(math.rad(yaw)), math.cos(math.rad(yaw)) }
    return { thing.x + r[1] * right + f[1] * ahead, GROUND + 0.05, thing.z + r[2] * right + f[2] * ahead }
end

step "along the back of a bench, pushing into it a little"
start_from { hour = 10 }
local bench = find("Bench 2")
for _, way in ipairs { -1, 1 } do
    -- From beyond one end, a stride behind its back, along it towards the other.
    start_from { hour = 10, position = around(bench, -way * 1.4, -0.55, bench.yaw) }
    tilt_camera(30)
    zoom_camera(5)
    local along = bench.yaw + 90 * way
    expect_slides("along the bench", along + way * 10, 2, 3)
end
shot "along-the-bench"

step "past a lamp-post, meeting it near square and aside of its middle"
local LAMP = { x = 296, z = -63.4 }
for _, heading in ipairs { 90, 0 } do
    for _, aside in ipairs { -0.3, -0.1, 0.05, 0.2, 0.35 } do
        start_from { hour = 10, position = around(LAMP, aside, -2.2, heading) }
        tilt_camera(30)
        zoom_camera(5)
        expect_slides("past the lamp-post", heading, 2, 4.2)
    end
end
strip("past-the-lamp", 6, 6)

-- On the manual camera, straight on from the front wall past the stairs' foot, and along under the landing.
step "indoors, walking forward past the stairs she ends where forward pointed"
choose_automatic_camera(false)
for _, walk in ipairs { { { 310.4, -46.8 }, 0 }, { { 310.9, -46.8 }, -8 } } do
    start_from { hour = 10, position = { walk[1][1], FLOOR + 0.05, walk[1][2] } }
    tilt_camera(35)
    zoom_camera(6)
    turn_camera(walk[2])
    local from, chosen = player(), camera().yaw
    move(0, 1)
    wait(1.6)
    let_go()
    local off = degrees_between(heading_of(from, player()), chosen)
    expect(off < 6, ("her to walk where forward pointed, but she went %.0f degrees off it"):format(off))
    expect(flat_distance(from, player()) > 3, "her to get on past the stairs")
end
shot "past-the-stairs"
