-- The follow camera in tight places: the corners of the café's two storeys and of the walk-in shops, and round the
-- stalls, turning all the while. It keeps the player in the picture, its lens out of walls and a sane distance, and
-- fades what hides her or crowds the lens, and clears away whole what stands right beside the lens or hangs over it.

local FLOOR, UPPER, GROUND = 48.55, 51.85, 48.5
local CLOSEST = 1 -- metres: nearer, the picture is all hair
local GLIMPSE = 6 -- frames that the edge of an awning may take to pass before the player
local ROOMS = {
    { "the café", { 308, FLOOR, -43.5 }, indoors = true,
        corners = { { 302.8, -47.6 }, { 313.2, -47.6 }, { 312.2, -39.3 }, { 303.4, -40.6 } } },
    { "the café's upper floor", { 307, UPPER, -43.2 }, indoors = true,
        corners = { { 302.8, -47.6 }, { 313.2, -47.6 }, { 313.2, -39.2 } } },
    -- A shop holds the camera at its own angle. Behind the counter is the keeper's, from wall to wall: at the back
    -- she comes as far as the side walls where the keeper's side begins, beside the general store's blocks of crates.
    { "the general store", { 291, GROUND, -74 }, held = true,
        corners = { { 289.7, -71.0 }, { 289.7, -77.0 }, { 293.3, -76.8 }, { 293.3, -71.2 } } },
    -- The clothes shop's front corners hold mannequins, which she stands beside; at the back, the mirror stands in
    -- the corner where the keeper's side begins, and she comes up to them beside it.
    { "the clothes shop", { 325, GROUND, -74 }, held = true,
        corners = { { 322.55, -72.8 }, { 322.55, -75.2 }, { 326.3, -76.0 }, { 326.3, -71.1 } } },
}
-- Past the end of the clothes shop's rack, with a step towards the back wall, as far as the keeper's side lets her.
-- Behind the mirror is the keeper's now.
local FITTINGS = {
    { "past the end of the rack", { 326.3, GROUND, -71.6 }, { 326.2, GROUND, -71.3 } },
}
local ROOMY = 3 -- metres: what the camera keeps in a shop when only a fitting stands behind the player
local STALLS = { { 316.5, -66 }, { 299, -84 }, { 317.5, -84 } }
local AROUND_STALL = 2.4 -- metres from its middle

-- Turns the camera for some seconds, watching every frame.
local function turn_round(where, indoors)
    axis("Camera Horizontal", 0.8)
    local hidden = 0
    for _ = 1, 3 * FRAMES_PER_SECOND do
        frames(1)
        local view = camera()
        expect(view.frames_player, "the player to be in the picture " .. where)
        -- Indoors the house opens for a camera outside its walls.
        hidden = (indoors or view.clear) and 0 or hidden + 1
        expect(hidden <= GLIMPSE, "nothing to stand between the camera and the player for long " .. where)
        expect(not view.cut, "the camera to cut nothing open " .. where .. ", but it cuts " .. tostring(view.cut))
        expect(distance(view, player()) > CLOSEST, "the camera to keep its distance " .. where)
    end
    let_go()
end

-- A step into the room from the corner, which furniture elsewhere does not stand in the way of.
local function before(corner, middle)
    local x, z = middle[1] - corner[1], middle[3] - corner[2]
    local length = math.sqrt(x * x + z * z)
    return { corner[1] + x / length * 0.8, middle[2] + 0.05, corner[2] + z / length * 0.8 }
end

for _, room in ipairs(ROOMS) do
    step("the camera in the corners of " .. room[1])
    for i, corner in ipairs(room.corners) do
        start_from { hour = 10, position = before(corner, room[2]) }
        if not room.held then
            tilt_camera(35)
            zoom_camera(5)
        end
        walk_to({ corner[1], room[2][2], corner[2] }, 0.3, 10)
        turn_round("in corner " .. i .. " of " .. room[1], room.indoors)
        if i == 1 then shot(room[1]:gsub("[^%w]+", "-")) end
    end
end

-- With the automatic camera off, only a wall right behind her turns the way she chose. Round the café and up its
-- stairs, where the house opens for the camera, it keeps to that way.
local STAIRS = { { 309.05, FLOOR, -41.3 }, { 309.05, FLOOR, -39 }, { 302, UPPER, -39.35 } }

step "with the automatic camera off, round the café and up its stairs the camera keeps the way she turned it"
start_from { hour = 10, position = { 308.5, FLOOR + 0.05, -43.5 } }
expect(not camera().automatic, "the automatic camera to be off, as a new game has it")
-- Square to the stairs, so that keys lead her straight up them.
turn_camera(0)
tilt_camera(35)
zoom_camera(6)
local chosen = camera().yaw
local function keeps_the_way(where)
    local turned = math.abs((camera().yaw - chosen + 540) % 360 - 180)
    expect(turned < 1, "the camera to keep the way she turned it " .. where .. ", but it turned " .. turned)
end
walk_to(STAIRS[1], 0.15, 20)
keeps_the_way("at the foot of the stairs")
for i = 2, #STAIRS do
    steer_to(STAIRS[i])
    wait_until("her at the stairs' point " .. i, function()
        keeps_the_way("on the stairs")
        local me = player()
        return flat_distance(me, STAIRS[i]) < 0.35 or (i == #STAIRS and me.y > UPPER - 0.05)
    end, 12)
end
let_go()
wait(1)
keeps_the_way("at the top of the stairs")
shot "kept-the-way-upstairs"

-- The camera passes a fitting rather than being pushed up against the player, and the fitting fades instead.
local function fading_fitting() return veils_of("Shop clothes/Fittings/") > 0 end

step "the camera behind the fittings of the clothes shop"
for _, place in ipairs(FITTINGS) do
    start_from { hour = 10, position = place[2] }
    walk_to(place[3], 0.3, 10)
    wait(1)
    local view = camera()
    expect(view.frames_player, "the player to be in the picture " .. place[1])
    expect(distance(view, player()) > ROOMY, "the camera to keep its distance " .. place[1])
    wait_until("the fitting to fade " .. place[1], fading_fitting, 1)
    shot(place[1]:gsub(" ", "-"))
end

step "the camera round the stalls"
start_from { hour = 10, position = { 308, GROUND, -75 } }
tilt_camera(20)
zoom_camera(4.5)
for s, stall in ipairs(STALLS) do
    for i = 0, 3 do
        local angle = math.rad(45 + i * 90)
        walk_to({ stall[1] + AROUND_STALL * math.cos(angle), GROUND, stall[2] + AROUND_STALL * math.sin(angle) }, 0.6, 20)
        turn_round("round stall " .. s)
    end
end
shot "stall"

step "the general store's sacks stop the player"
local SACK = { 288.9, GROUND, -71.3 }
start_from { hour = 10, position = { 290.2, GROUND + 0.05, -72.2 } }
steer_to(SACK)
wait(1.5)
let_go()
expect(flat_distance(player(), SACK) > 0.45, "the player to stand at the sack, not in it")

-- By each produce shelf two plinths stand; she walks into the gap where the three meet from every way in, and out
-- again every way, sprinting or not.
step "between the general store's produce shelves and plinths she is never pinned"
local function go(place, reach, what)
    wait_until(what, function()
        steer_to(place)
        return flat_distance(player(), place) < reach
    end, 4)
    let_go()
    wait(0.3)
end
for _, side in ipairs { -1, 1 } do
    local function across(metres) return -74 + side * metres end
    local gap, ways = { 292.25, GROUND, across(2.15) }, {
        { 290.6, GROUND, across(2.15) }, -- along the shelf from the counter
        { 293.9, GROUND, across(2.15) }, -- along the shelf from the street
        { 292.25, GROUND, across(0.5) }, -- from the middle of the room, between the plinths
    }
    for i, way in ipairs(ways) do
        start_from { hour = 10, position = { way[1], GROUND + 0.05, way[3] } }
        go(gap, 0.3, "her to walk into the gap from way " .. i)
        for j, out in ipairs(ways) do
            if j % 2 == 1 then hold "Speed" end
            go(out, 0.4, "her to get out of the gap by way " .. j)
            release "Speed"
            go(gap, 0.3, "her to walk back into the gap")
        end
    end
end
shot "produce-gap"

step "a trunk right beside the player fades rather than fill the view"
start_from { hour = 10, position = { 297.9, GROUND + 0.1, -46.5 } }
tilt_camera(20)
zoom_camera(2.5)
turn_camera(40)
wait_until("the trunk to fade", function() return veils_of("Trees/") > 0 end, 1)
shot "trunk-beside"

step "a lamp-post before the general store fades whole with its banner and head"
start_from { hour = 10, position = { 298.6, GROUND + 0.05, -71.4 } }
tilt_camera(12)
zoom_camera(3)
look_towards({ 291, GROUND, -72 })
-- the post, its arm and the banner at least, and the glowing head drawn apart
local function lamp_veils() return veils_of("Props/lamp/Mesh/") >= 3 and veils_of("Props/lamp/Window/") > 0 end
wait_until("the lamp-post to fade with its banner and head", lamp_veils, 1)
wait(0.5)
shot "lamp-banner"

step "the signpost in the square fades with its signs when it stands before her"
local SIGNPOST = { 305.8, GROUND, -62.7 }
start_from { hour = 10, position = { 305.8, GROUND + 0.05, -64.0 } }
tilt_camera(20)
zoom_camera(4)
look_towards { 305.8, GROUND, -65.3 }
-- the post and its four signs at least
wait_until("the signpost to fade", function() return veils_of("Props/signpost/") >= 4 end, 1)
wait(0.5)
expect(flat_distance(camera(), SIGNPOST) < flat_distance(camera(), player()), "the signpost to stand before her")
shot "signpost"

-- Its pole stands in the table, whose top is a little under a metre high; the table and its chairs stay, also below a
-- camera looking down over them.
local TABLE_TOP = GROUND + 0.75
local function parasol_cleared(where)
    wait_until("the shade to clear away " .. where, function() return veils_of("Props/parasol_table/") > 0 end, 1)
    wait(0.5)
    local pole = false
    for _, veil in ipairs(find_all("Veil")) do
        if veil.path:find("Props/parasol_table/", 1, true) then
            expect(not veil.shown, "the parasol to clear away, not stand as a ghost, " .. where)
            expect(veil.lowest > GROUND + 0.5, "the table under the parasol to stay " .. where)
            pole = pole or veil.lowest < TABLE_TOP
        end
    end
    expect(pole, "the pole under the shade to go with it " .. where)
end

-- Walking past a parasol, its shade is beside the lens; looking down over one, the shade is under it. She looks north,
-- standing that far across and north of the westmost table's middle: beside its top, or beyond it.
local parasol = find_all("parasol_table")[1]
for _, other in ipairs(find_all("parasol_table")) do
    if other.x < parasol.x then parasol = other end
end
local PARASOL_VIEWS = {
    { "walking past a parasol", { -1.3, 0.6 }, 10, "parasol" },
    { "looking down over a parasol", { 0, 1.4 }, 30, "parasol-from-above" },
}
for _, view in ipairs(PARASOL_VIEWS) do
    step(view[1] .. ", its shade clears away with the pole under it, and the table and its chairs stay")
    start_from { hour = 15, position = { parasol.x + view[2][1], GROUND + 0.05, parasol.z + view[2][2] } }
    tilt_camera(view[3])
    zoom_camera(4)
    look_towards { parasol.x, GROUND, parasol.z + 7 }
    parasol_cleared(view[1])
    shot(view[4])
end

-- Just inside the café's yard gate, looking north with the lamp-posts, their banners and the rose arch right beside
-- the lens: what is there clears away whole, leaving no band down the picture, no pale sheet over her and no flowers
-- in the air.
local YARD_GATE = { { 313.6, -56.3 }, { 312.8, -55.8 }, { 311.2, -56.0 }, { 306, -56 } }
local AT_THE_GATE = { "Props/lamp/", "Props/rose_arch/" }

local function at_the_gate(path)
    for _, part in ipairs(AT_THE_GATE) do
        if path:find(part, 1, true) then return true end
    end
    return false
end

-- Whatever of them is veiled is gone from the picture, and nothing of a lamp-post is left standing by itself.
local function cleared_whole(where)
    local veiled = 0
    for _, veil in ipairs(find_all("Veil")) do
        if at_the_gate(veil.path) then
            veiled = veiled + 1
            expect(not veil.shown, "what is by the lens to clear away, not lie over her as a ghost, " .. where)
        end
    end
    for _, rest in ipairs(find_all("Rest")) do
        if rest.path:find("Props/lamp/", 1, true) then
            expect(not rest.shown or rest.box == nil or rest.lowest == math.huge,
                "no part of a lamp-post by the lens to stand by itself " .. where)
        end
    end
    return veiled
end

step "just inside the café's yard gate, the lamp-posts and the arch by the lens clear away whole"
local cleared = 0
for i, spot in ipairs(YARD_GATE) do
    local where = "at spot " .. i .. " by the gate"
    start_from { hour = 12, position = { spot[1], GROUND + 0.15, spot[2] } }
    tilt_camera(12)
    zoom_camera(4.5)
    look_towards { spot[1], GROUND, spot[2] + 5 }
    wait(1)
    cleared = cleared + cleared_whole(where)
    expect(camera().frames_player, "the player to be in the picture " .. where)
    expect(not in_the_way(), "nothing to stand between the camera and her " .. where)
    shot("yard-gate-" .. i)
end
expect(cleared > 0, "the lamp-posts or the arch by the gate to clear away")

-- Bunting right over the lens hung solid and huge across the top of the picture: under the square's, and in the open
-- front of the general store. What is over the lens clears away, string, pennants and all, and the posts that it is
-- strung between stand; bunting a way off is scenery.
local KNOBS = GROUND + 5.4 -- metres: the tops of the posts of the square's bunting
local SHOP_BUNTING = "Walk-in general/bunting/Mesh"

-- Starts there at noon, with the camera tilted and zoomed so and looking towards another place on the ground.
local function noon_at(place, tilt, zoom, towards)
    start_from { hour = 12, position = { place[1], GROUND + 0.05, place[2] } }
    tilt_camera(tilt)
    zoom_camera(zoom)
    look_towards { towards[1], GROUND, towards[2] }
end

step "under the square's bunting, the string and its pennants over the lens clear away and its posts stand"
noon_at({ 297.6, -78 }, 25, 5, { 297.6, -86 })
wait(1)
local pennants, posts = 0, false
for _, veil in ipairs(find_all("Veil")) do
    if veil.path:find("Props/bunting/", 1, true) then
        pennants = pennants + 1
        expect(not veil.shown, "the bunting over the lens to clear away, not hang there as a ghost")
    end
end
for _, rest in ipairs(find_all("Rest")) do
    if rest.path:find("Props/bunting/", 1, true) then
        posts = posts or (rest.shown and rest.box ~= nil and rest.box.max.y > KNOBS)
    end
end
expect(pennants > 0, "the bunting over the lens to clear away")
expect(posts, "the posts that the bunting is strung between to stand, with their knobs")
shot "under-the-bunting"

step "in the general store's open front, its bunting over the lens clears away"
noon_at({ 295.6, -74.5 }, 23, 4, { 298, -76.8 })
wait(1)
expect(find(SHOP_BUNTING).opacity < 0.05, "the store's bunting over the lens to clear away")
expect(camera().frames_player, "the player to be in the picture in the store's front")
shot "store-front-bunting"

step "from out in the square, the store's bunting stays"
noon_at({ 297, -74 }, 20, 5, { 290, -74 })
wait(1)
expect_equal(find(SHOP_BUNTING).opacity, 1, "the store's bunting a way off to stay solid")
expect(on_screen(find(SHOP_BUNTING)).ahead > 0, "the store's bunting to be before the camera")
shot "store-bunting-from-the-square"

-- Zoomed far out, the camera is well back from her: a lamp-post and the bunting some metres before the lens are
-- scenery, not what is right at it.
step "zoomed far out, a lamp-post and the bunting some metres before the lens stay"
noon_at({ 306.3, -60.3 }, 20, 10, { 306.3, -50 })
wait(1.5)
expect(camera().zoom > 9, "the camera to be zoomed far out")
expect_equal(veils_of("Props/lamp/"), 0, "the lamp-posts some metres before the lens to stay")
expect_equal(veils_of("Props/bunting/"), 0, "the bunting some metres before the lens to stay")
shot "zoomed-out"

-- Malcolm stands before his store at noon. Walking close past him, the camera trailing her passes right beside him: he
-- fills a side of the picture, hiding none of her, so he clears out of the view and comes back once it is past.
step "walking close past Malcolm, he clears out of the view as the camera passes him"
noon_at({ 296.4, -82 }, 15, 4.5, { 296.4, -70 })
wait(0.5)
steer_to { 296.4, GROUND, -66 }
local closest, cleared = math.huge, false
for _ = 1, 5 * FRAMES_PER_SECOND do
    frames(1)
    local malcolm, view = find("Malcolm"), camera()
    closest = math.min(closest, flat_distance(view, malcolm))
    expect(view.frames_player, "the player to be in the picture walking past Malcolm")
    if not cleared and malcolm.opacity < 0.05 then
        cleared = true
        shot "past-malcolm"
    end
end
let_go()
expect(closest < 1.5, "the camera to pass close by Malcolm")
expect(cleared, "Malcolm to clear out of the view as the camera passes close by him")
wait(1)
expect_equal(find("Malcolm").opacity, 1, "Malcolm to be solid again once the camera is past him")

-- Kiva waits in the café's yard at noon, on the grass beside the path to the door. Walking up past her, the camera
-- trailing her comes up to Kiva while she is still well before the player: drawn far bigger than her, Kiva clears out
-- of the view, and comes back once the camera is past.
local KIVA_AT_NOON = { 305.2, GROUND, -54.04 }
local PAST_KIVA = KIVA_AT_NOON[1] + 1.4

step "walking up to the café's door past Kiva, she clears out of the view as the camera comes up to her"
noon_at({ PAST_KIVA, KIVA_AT_NOON[3] - 2.4 }, 14, 4.5, { PAST_KIVA, KIVA_AT_NOON[3] + 4 })
wait(0.5)
steer_to { PAST_KIVA, GROUND, KIVA_AT_NOON[3] + 4.5 }
local cleared_kiva = false
wait_until("the camera to come up beside Kiva", function()
    local view = camera()
    expect(view.frames_player, "the player to be in the picture walking past Kiva")
    local ahead = flat_distance(view, KIVA_AT_NOON) < 0.6 * flat_distance(view, player())
    if ahead and on_screen(KIVA_AT_NOON).ahead > 0 and find("Kiva").opacity < 0.05 and not cleared_kiva then
        cleared_kiva = true
        shot "past-kiva"
    end
    return view.z > KIVA_AT_NOON[3] + 0.5
end, 6)
let_go()
expect(cleared_kiva, "Kiva, well before the player by the lens, to clear out of the view")
wait(1)
expect_equal(find("Kiva").opacity, 1, "Kiva to be solid again once the camera is past her")

-- Kiva stands right between the camera and her, and her talk prompt shows: about to be talked to, she fades as far as
-- anything else in the way would; once they talk, she is solid from the very first frame.
step "the one she is about to talk to fades as anyone in the way does, and is solid from the first frame of the talk"
start_from { hour = 12.3, position = { KIVA_AT_NOON[1], GROUND + 0.05, KIVA_AT_NOON[3] + 0.9 } }
look_towards { KIVA_AT_NOON[1], GROUND, KIVA_AT_NOON[3] + 10 }
wait_until("Kiva in reach to talk to", function() return talk_target() == "Kiva" end, 2)
wait_until("Kiva between the camera and her to fade", function() return find("Kiva").opacity < 1 end, 2)
wait(0.5)
expect(find("Kiva").opacity < 0.25, "Kiva, about to be talked to, to fade as far as a ghost, but she is at "
    .. find("Kiva").opacity)
shot "about-to-talk-to-kiva"
press "UISubmit"
wait_until("the talk to begin", function()
    if not talking() then return false end
    expect_equal(find("Kiva").opacity, 1, "Kiva to be solid from the first frame of the talk")
    return true
end, 2)
wait(1)
expect_equal(find("Kiva").opacity, 1, "Kiva to stay solid as the camera turns to frame the talk")
shot "talking-to-kiva"
converse()

-- Along the outside walls of the walk-in shops, with the view turned into the wall: the view stays the way she turned
-- it, and the camera comes in closer, keeping her whole in the picture, rather than go into the wall or onto her head.
local HEAD = 1.5 -- metres above her feet that the camera orbits
-- Metres from her head: nearer, the lens is in her hair. With the view held turned into a wall this near behind her,
-- the lens has little more room than her way off the wall, and rises on over her head rather than press into her hair;
-- her feet and head stay in the picture, and she stays drawn. On pad and touch it passed 0.36 m from her head.
local SQUEEZED = 0.7
-- Degrees down: steeper, it looks down on her head, which it does only from well over it, or on its way up there, where
-- the wall presses it onto her hair.
local STEEPEST = 64
local OVER_HER_HEAD = 1 -- metres
local OFF_WALL = 0.6 -- metres between her path and the wall
local OPEN = 3 -- metres out from the wall, where each walk starts
local SHOPS = { { "the clothes shop", 325, back = 1 }, { "the general store", 291, back = -1 } }
local SHOP_Z, HALF_DEPTH, HALF_WIDTH = -74, 2.9, 3.4

-- Her walk round the shop's sides and back, each leg with the way out from the wall.
local function legs(x, back)
    local front, rear = x - back * HALF_DEPTH, x + back * (HALF_DEPTH + OFF_WALL)
    local north, south = SHOP_Z + HALF_WIDTH + OFF_WALL, SHOP_Z - HALF_WIDTH - OFF_WALL
    return {
        { { front, north }, { rear, north }, { 0, 1 } },
        { { rear, north }, { rear, south }, { back, 0 } },
        { { rear, south }, { front, south }, { 0, -1 } },
    }
end

-- From out in the open, with a view ahead along the wall and out from it, so that at the wall the camera behind her
-- is turned into it.
local function walk_along_wall(from, to, away, where, picture)
    local dx, dz = to[1] - from[1], to[2] - from[2]
    local length = math.sqrt(dx * dx + dz * dz)
    start_from { hour = 17, position = { from[1] + away[1] * OPEN, GROUND + 0.05, from[2] + away[2] * OPEN } }
    tilt_camera(30)
    zoom_camera(5)
    look_towards { from[1] + dx / length + away[1] * (OPEN + 1.2), GROUND, from[2] + dz / length + away[2] * (OPEN + 1.2) }
    walk_to({ from[1], GROUND, from[2] }, 0.3, 10)
    steer_to { to[1], GROUND, to[2] }
    local steps = math.floor(length / 1.2 * FRAMES_PER_SECOND)
    local last_off = 0
    for f = 1, steps do
        frames(1)
        if picture and f == steps // 2 then shot(picture) end
        -- From the first frames at the wall, and as she rounds a corner of the shop.
        local view, me = camera(), player()
        expect(view.frames_player, "the player to be in the picture " .. where)
        local off = distance(view, { me.x, me.y + HEAD, me.z })
        expect(off >= SQUEEZED, ("the camera to keep off her head %s, but it is %.2f m from it"):format(where, off))
        expect(find("Player/body/Skin").shown, "her drawn, the camera not so close that she is hidden, " .. where)
        expect(view.pitch < STEEPEST or off > math.min(OVER_HER_HEAD, last_off), ("the camera not to look down on "
            .. "her head %s, but it is %.2f m from it at %.0f degrees"):format(where, off, view.pitch))
        last_off = off
    end
    let_go()
end

for _, shop in ipairs(SHOPS) do
    step("the camera along the walls of " .. shop[1] .. ", turned into them")
    for i, leg in ipairs(legs(shop[2], shop.back)) do
        local picture = i == 1 and shop[1]:gsub("[^%w]+", "-") .. "-wall" or nil
        walk_along_wall(leg[1], leg[2], leg[3], "along wall " .. i .. " of " .. shop[1], picture)
    end
end

step "a strip of frames along the clothes shop's wall"
local leg = legs(SHOPS[1][2], SHOPS[1].back)[1]
start_from { hour = 17, position = { leg[1][1], GROUND + 0.05, leg[1][2] + OPEN } }
tilt_camera(30)
zoom_camera(5)
look_towards { leg[1][1] + 1, GROUND, leg[1][2] + OPEN + 1.2 }
walk_to({ leg[1][1], GROUND, leg[1][2] }, 0.3, 10)
steer_to { leg[2][1], GROUND, leg[2][2] }
strip("clothes-shop-wall-walk", 8, 15)
let_go()

-- Through the café's door the camera trails her through the doorway, so the door swinging shut behind her, or a
-- villager coming in past her, stands between them; neither may hide her.
local DOOR = { 308, GROUND, -48.35 }
local OUT, IN = { 308, GROUND, -60 }, { 308, GROUND, -40 }

-- Watches every frame that nothing hides her for longer than a glimpse, for some seconds or until `done`. What swings
-- or walks into the way fades once it is seen there.
local function watch_her(where, seconds, done)
    local hidden = 0
    for _ = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        local hider = in_the_way()
        hidden = hider and hidden + 1 or 0
        expect(camera().frames_player, "the player to be in the picture " .. where)
        expect(hidden <= GLIMPSE, "nothing to hide her for long " .. where .. ", but " .. tostring(hider) .. " does")
        if done and done() then return true end
    end
end

local function through_the_door(to, where)
    look_towards(to)
    steer_to(to)
    watch_her(where, 4)
    let_go()
end

step "walking out of the café and back in, the door swinging shut behind her never hides her"
start_from { hour = 10, position = { 308, FLOOR + 0.05, -44 } }
tilt_camera(35)
zoom_camera(5)
through_the_door(OUT, "walking out of the café")
through_the_door(IN, "walking into the café")

-- With the view turned off her way, the jambs and the wall round the doorway come close behind her as she passes
-- through; they are no reason to turn the way she chose, so a held stick or key leads her on where it did. The café
-- opens as she steps into the doorway and closes once the camera is out behind her, so the wall never pushes the
-- camera onto her head nor has it look steeply down on the wall: she stays in the picture. Each walk has the way the
-- view is turned.
local SLANTED_WALKS = {
    { "walking out of the café", { 308.35, FLOOR + 0.05, -45.75 }, { 308.35, GROUND, -53.35 }, 225 },
    { "walking into the café", { 307.65, GROUND + 0.05, -51 }, { 307.65, GROUND, -43.35 }, -45 },
    { "walking out of the café at a slant", { 305.94, FLOOR + 0.05, -45.9 }, { 311.2, GROUND, -52.2 }, 185 },
    { "walking into the café at a slant", { 305.94, GROUND + 0.05, -50.8 }, { 311.2, GROUND, -44.5 }, 85 },
}

step "through the café's door with the view turned off her way, the camera keeps the way she turned it and her in the picture"
for _, walk in ipairs(SLANTED_WALKS) do
    start_from { hour = 10, position = walk[2] }
    turn_camera(walk[4])
    tilt_camera(30)
    zoom_camera(5)
    wait(0.5)
    local chosen = camera().yaw
    steer_to(walk[3])
    for _ = 1, 3 * FRAMES_PER_SECOND do
        frames(1)
        local view, me = camera(), player()
        local turned = math.abs((view.yaw - chosen + 540) % 360 - 180)
        expect(turned < 1, "the camera to keep the way she turned it " .. walk[1] .. ", but it turned " .. turned)
        expect(view.frames_player, "the player to be in the picture " .. walk[1])
        expect(distance(view, { me.x, me.y + 1.5, me.z }) > CLOSEST, "the camera to keep off her head " .. walk[1])
        expect(view.pitch < 60, "the camera not to look steeply down " .. walk[1] .. ", but it looks " .. view.pitch)
    end
    let_go()
    expect(math.abs(player().z - walk[3][3]) < 3, "her to pass through the doorway " .. walk[1])
end

step "a strip of frames walking into the café at a slant"
start_from { hour = 10, position = SLANTED_WALKS[4][2] }
turn_camera(SLANTED_WALKS[4][4])
tilt_camera(30)
zoom_camera(5)
wait(0.5)
steer_to(SLANTED_WALKS[4][3])
frames(40)
strip("into-the-cafe-at-a-slant", 8, 8)
let_go()

-- Walking in towards a camera that waits inside, it rises to look in from above only once the upper floor is cut
-- away, so its lens never passes through that floor and fills the picture with it.
step "walking in towards the camera, the upper floor never hides her"
start_from { hour = 10, position = { 308, GROUND + 0.05, -54 } }
turn_camera(180)
steer_to(IN)
expect(watch_her("walking in towards the camera", 6, function() return player().z > -45 end), "her to walk in")
let_go()

step "a strip of frames as the door swings shut between the camera and her"
start_from { hour = 10, position = { 308, FLOOR + 0.05, -45.5 } }
tilt_camera(35)
zoom_camera(5)
look_towards(OUT)
steer_to(OUT)
wait_until("her at the doorway", function() return player().z < DOOR[3] end, 3)
strip("out-of-the-cafe", 8, 8)
let_go()

-- She waits on the path before the door, with the camera left behind in the café, as Oliver comes in to buy: the
-- doorway that the camera sees her through is the way he comes in.
step "a villager going into the café past her fades out of her way"
start_from { hour = 10, position = { 308, FLOOR + 0.05, -44 }, friends = { Oliver = 5 } }
tilt_camera(35)
zoom_camera(5)
look_towards(OUT)
walk_to({ DOOR[1], GROUND, DOOR[3] - 1.2 }, 0.1)
turn_camera(180)
local between = false
local function oliver_inside()
    if position("Oliver").z < DOOR[3] then
        between = camera().z > DOOR[3] and player().z < DOOR[3]
        return false
    end
    if between then shot "villager-in-the-doorway" end
    return true
end
expect(watch_her("as Oliver goes in past her", 60, oliver_inside), "Oliver to go into the café")
expect(between, "Oliver to come in through the doorway between the camera and her")

-- Walking out under the rose arch at a slant with the camera low behind her, its side came between them and the view
-- tipped down by up to forty degrees in a frame. The camera passes the arch's sides as it does a lamp-post.
local ARCH = { 308, -58 }
local ARCH_WAY = 135 -- degrees: out of the yard, slanting
local STEADY = 3 -- degrees a frame that the view may tip

step "walking out under the rose arch with the camera low behind her, the view never tips down at once"
local out = { math.sin(math.rad(ARCH_WAY)), math.cos(math.rad(ARCH_WAY)) }
start_from { hour = 10, position = { ARCH[1] - out[1] * 4, GROUND + 0.05, ARCH[2] - out[2] * 4 } }
turn_camera(ARCH_WAY + 45)
tilt_camera(15)
zoom_camera(3)
wait(0.5)
steer_to { ARCH[1] + out[1] * 5, GROUND, ARCH[2] + out[2] * 5 }
local last_pitch = camera().pitch
for _ = 1, 3 * FRAMES_PER_SECOND do
    frames(1)
    local pitch = camera().pitch
    expect(math.abs(pitch - last_pitch) < STEADY, "the view not to tip at once under the arch, but it tipped "
        .. (pitch - last_pitch))
    expect(camera().frames_player, "the player to be in the picture under the arch")
    last_pitch = pitch
end
let_go()

-- The café's menu board is lower than what fades out of doors, but before a camera looking from low down behind it, it
-- hid her middle for a quarter of a second as she walked past.
step "walking past the café's menu board with the camera low behind it, the board fades rather than hide her"
start_from { hour = 10, position = { 301, GROUND + 0.05, -50.8 } }
tilt_camera(14)
zoom_camera(4.5)
turn_camera(0)
wait(0.3)
steer_to { 315, GROUND, -50.8 }
local hidden, behind = 0, false
wait_until("her past the menu board", function()
    local hider = in_the_way()
    hidden = hider and hider:find("menu_board", 1, true) and hidden + 1 or 0
    expect(hidden <= GLIMPSE, "the menu board not to hide her for long")
    behind = behind or veils_of("Props/menu_board/") > 0
    return player().x > 309
end, 8)
let_go()
expect(behind, "the menu board to fade as she passes behind it")

-- The yard's storage chest was left out of what fades, and from a low camera behind it hid her middle, shut or with
-- its lid open.
step "from a low camera behind the yard's storage chest, it fades before her, lid and all, shut and open"
start_from { hour = 10, position = { 311.4, GROUND + 0.1, -49 } }
turn_camera(0)
zoom_camera(4)
local function chest_fades(how)
    wait(0.5)
    expect(veils_of "Storage Chest/Model/Lid" > 0, "the chest's lid to fade " .. how)
    expect(veils_of "Storage Chest/Model/Mesh" > 0, "the chest itself to fade " .. how)
    expect_equal(in_the_way(), nil, "nothing in the way of her " .. how)
end
for _, pitch in ipairs { -10, -18 } do
    tilt_camera(pitch)
    chest_fades(("shut, at a pitch of %d"):format(pitch))
    shot(("chest-at-pitch%d"):format(pitch))
end
use "Storage Chest"
wait_until("the chest to open", function() return active "Chest Screen" end, 2)
chest_fades "open"
press "UICancel"
wait_until("the chest to shut", function() return not active "Chest Screen" end, 2)
chest_fades "shut again"

-- Nooks that she walks into, pressing on for a while from each side: behind the stalls' counters and beside their
-- crates and barrels, behind the café's display case, and against the café's open door. Holding the way back leads
-- her out again at once.
local STALL_YAWS = { 222, 45, -45 }
local IN_A_STALL = { { 0, -2.6, 0, 0.1 }, { -2.4, -2, -1.3, 0 }, { 2.4, -2, 1.3, 0 }, { -2.8, 1.6, -1.7, 0.3 },
    { 2.8, 1.6, 1.7, 0.3 } } -- from x, z to x, z, along and out from the counter
local CAFE_NOOKS = {
    { "behind the display case", { 312.6, -43.6 }, { 312.3, -47.8 } },
    { "behind the display case, from the east wall", { 313.4, -44 }, { 311.9, -46.6 } },
    { "between the sales counter and the front wall", { 310.2, -47.7 }, { 312.8, -47.9 } },
    { "against the open door, coming in", { 308.3, -51 }, { 310.4, -46.4 } },
    { "against the open door, going out by the hinge", { 309.6, -45.4 }, { 308.7, -51 } },
}

local function in_stall(stall, yaw, x, z)
    local c, s = math.cos(math.rad(yaw)), math.sin(math.rad(yaw))
    return { stall[1] + x * c + z * s, GROUND + 0.05, stall[2] - x * s + z * c }
end

local function walks_out(where, from, into)
    start_from { hour = 10, position = from }
    look_towards(into)
    steer_to(into)
    wait(2)
    let_go()
    local nook, still = player(), 0
    steer_to(from)
    wait_until("her out from " .. where, function()
        still = player().speed < 0.3 and still + 1 or 0
        expect(still < FRAMES_PER_SECOND, "her not to stand stuck " .. where)
        return flat_distance(player(), nook) > 1
    end, 3)
    let_go()
end

step "walked into the nooks of the stalls and the café from each side, she walks out again"
for s, stall in ipairs(STALLS) do
    for i, way in ipairs(IN_A_STALL) do
        walks_out(("stall %d, way %d"):format(s, i), in_stall(stall, STALL_YAWS[s], way[1], way[2]),
            in_stall(stall, STALL_YAWS[s], way[3], way[4]))
    end
end
for _, nook in ipairs(CAFE_NOOKS) do
    local floor = nook[2][2] > DOOR[3] and FLOOR or GROUND
    walks_out(nook[1], { nook[2][1], floor + 0.05, nook[2][2] }, { nook[3][1], FLOOR, nook[3][2] })
end

-- Walking in at a slant towards the hinge, she meets the leaf that she pushed open and slides along it.
step "coming in at a slant, she slides along the open door"
start_from { hour = 10, position = { 306.6, GROUND + 0.05, -51.5 } }
local PAST_THE_LEAF = { 310.2, FLOOR, -44.2 }
look_towards(PAST_THE_LEAF)
steer_to(PAST_THE_LEAF)
local still = 0
wait_until("her past the open door", function()
    still = player().speed < 0.5 and still + 1 or 0
    expect(still < FRAMES_PER_SECOND / 2, "her not to stop against the open door")
    return player().z > -45.5
end, 4)
let_go()
shot "past-the-open-door"

-- Walking in under a stall's awning with the view tilted steeply down, the edge of the awning came between the camera
-- and her a step before the camera dipped under it, pressing it onto her head. Each walk runs from out in the square
-- to under the awning, in the stall's own x and z, with the view turned from her way and tilted so.
local COMFORTABLE = 1.5 -- metres from her head
local UNDER_THE_AWNING = {
    { "from the front", { 0, 3.5 }, { 0, 1.2 }, 0, 55 },
    { "from the front, seen from the side", { 0, 3.5 }, { 0, 1.2 }, 90, 45 },
    { "from behind", { 1.2, -3.5 }, { 0.9, -0.9 }, 0, 55 },
    { "from behind, seen from the side", { 1.2, -3.5 }, { 0.9, -0.9 }, 270, 45 },
}

step "walking in under the stalls' awnings with the view tilted steeply, the camera keeps her whole at a comfortable distance"
for s, stall in ipairs(STALLS) do
    for _, walk in ipairs(UNDER_THE_AWNING) do
        local where = ("walking in under stall %d's awning %s"):format(s, walk[1])
        local from, to = in_stall(stall, STALL_YAWS[s], walk[2][1], walk[2][2]),
            in_stall(stall, STALL_YAWS[s], walk[3][1], walk[3][2])
        start_from { hour = 10, position = from }
        turn_camera(math.deg(math.atan(to[1] - from[1], to[3] - from[3])) + walk[4])
        tilt_camera(walk[5])
        zoom_camera(4.5)
        steer_to(to)
        wait_until("her under the awning " .. where, function()
            local view, me = camera(), player()
            expect(view.frames_player, "the player to be in the picture " .. where)
            local near = distance(view, { me.x, me.y + 1.5, me.z })
            expect(near > COMFORTABLE, ("the camera to keep %.1f m from her head %s, but it came within %.2f m"):format(
                COMFORTABLE, where, near))
            return flat_distance(me, to) < 0.3
        end, 4)
        let_go()
        if s == 1 and walk[5] > 50 then shot("under-the-awning-" .. walk[1]:gsub("[^%w]+", "-")) end
    end
end

-- A continued game showed its first pictures as the world's first frames left it: her at the world's start, a lamp right
-- before the lens splitting the screen, or someone who had stood in the way hanging over her as a ghost.
step "continued right behind a lamp, the very first picture of her is clear"
local BEHIND_THE_LAMP = { 316.4, GROUND, -69.6 }
only_save { hour = 11, position = BEHIND_THE_LAMP }
restart()
wait_for_title()
choose "Continue"
wait_for_scene(WORLD)
-- Her saved place comes a few frames in; until the view is there, the loading picture stays.
wait_until("the first picture", function() return not camera().held end, 1)
expect(flat_distance(player(), BEHIND_THE_LAMP) < 0.5, "the first picture of her where she was")
shot "continued-behind-a-lamp"
expect_equal(in_the_way(), nil, "nothing in the way of her in the first picture")
expect(camera().frames_player and camera().clear and not camera().cut, "the first picture a clear follow view")

-- Coming into the café with the automatic camera on, the view rises to look in and turns to the room's heading, each
-- a little every frame: never a jump.
step "with the automatic camera on, the view into the café turns and rises smoothly"
start_from { hour = 12.2, position = { 308.2, GROUND + 0.05, -50.5 } }
open_pause_menu()
choose "Options"
set_option("Auto Camera", true)
back()
back()
turn_camera(-60)
wait(0.5)
local last = camera()
for _ = 1, 150 do
    steer_to { 308.2, FLOOR, -42 }
    frames(1)
    local now = camera()
    local turned = math.abs((now.yaw - last.yaw + 540) % 360 - 180)
    expect(turned < 5 and math.abs(now.pitch - last.pitch) < 2, ("the view to move a little a frame, but it turned %.1f and tilted %.1f degrees")
        :format(turned, now.pitch - last.pitch))
    last = now
end
let_go()
expect(player().z > -47, "her to be in the café, but she is at " .. player().z)
shot "auto-camera-in-the-cafe"

-- Zoomed in and walking close past the mailbox by the café's gate, the camera comes nearer the mailbox than she is, at
-- its height: drawn bigger than she is, it clears away before it fills a side of the picture. Once its middle has left
-- the picture, only a sliver of it shows; and the lamp beside her stays.
step "zoomed in, walking close past the mailbox, it clears away before it fills a side of the view"
start_from { hour = 10, position = { 306.9, GROUND + 0.1, -59 } }
local mailbox
for _, one in ipairs(find_all "mailbox") do
    if flat_distance(one, { 310.4, GROUND, -59.6 }) < 0.3 then mailbox = one end
end
local function drawn_opacity(thing)
    for _, part in ipairs(children(thing)) do
        if part.name == "Mesh" then return part.opacity end
    end
end
turn_camera(100)
zoom_camera(1.5)
local near_for, shown, screen = 0, false, screen_box "HUD"
for _ = 1, 3 * FRAMES_PER_SECOND do
    steer_to { 313.9, GROUND, -59 }
    frames(1)
    local lens, box = camera(), drawn_bounds(mailbox)
    local nearest = math.sqrt((math.max(box.min.x, math.min(lens.x, box.max.x)) - lens.x) ^ 2
        + (math.max(box.min.z, math.min(lens.z, box.max.z)) - lens.z) ^ 2)
    local head = on_screen { mailbox.x, mailbox.y + 1.05, mailbox.z }
    local pictured = head.ahead > 0 and head.x > screen.left and head.x < screen.right and head.y > screen.bottom
        and head.y < screen.top
    near_for = pictured and nearest < math.min(1.2, 0.75 * flat_distance(lens, player())) and near_for + 1 or 0
    -- It is looked for every few frames, and clears away quickly, not at once.
    if near_for > GLIMPSE then
        expect(drawn_opacity(mailbox) < 1, ("the mailbox %.2f m from the lens, nearer than she is, to clear away"):format(nearest))
        if not shown then shot "past-the-mailbox" shown = true end
    end
end
let_go()
expect(shown, "the camera to pass close by the mailbox")

-- Low down and zoomed in with the yard's fence or a hedge right before the lens, that piece of it clears away rather
-- than standing across the middle of her. Each place is 1.1 m from the fence or hedge, the view turned to look past it.
step "the yard's fence and the hedges right before the lens clear away rather than hide her"
for _, case in ipairs {
    { "along the yard's front fence", { 301.9, -58 }, 270, 5, 2 },
    { "along the yard's front fence, higher", { 301.9, -58 }, 270, 20, 3.5 },
    { "over the hedge by Kiva's cottage", { 290.8, -52.6 }, 135, 5, 3.5 },
    { "over the hedge by Kiva's cottage, from the other side", { 289.2, -52.6 }, 225, 5, 3.5 },
} do
    start_from { hour = 10, position = { case[2][1], GROUND + 0.05, case[2][2] } }
    turn_camera(case[3])
    tilt_camera(case[4])
    zoom_camera(case[5])
    wait(0.6)
    local way = in_the_way()
    expect(way == nil, ("nothing to hide her %s, but %s does"):format(case[1], tostring(way)))
    if case[4] == 5 and case[3] == 270 then shot "along-the-fence" end
end


-- Out in the street by the general store, as beside Malcolm at its front, a view turned past a corner of the store
-- looks along its side wall. Standing there, the view stays the way she turned it, with her in it and the camera out of
-- the wall; walking round, no wall fills the picture. Its walls run from x 288.25 to 293.75 and z -77.25 to -70.75.
local STORE_CORNERS = { { 293.75, -77.25 }, { 293.75, -70.75 }, { 288.25, -70.75 }, { 288.25, -77.25 } }
local OUT_FROM_CORNER = 0.9 -- metres out along either wall
local WALKING_WALL = 1 / 2 -- of the picture
local STANDING_WALL = 0.9 -- of the picture: a wall beside her may fill a side, never all of it
local HELD_DEGREES = 2
local STORE_MIDDLE = { 291, -74 }
local function out_from(corner, metres)
    local x, z = corner[1] - STORE_MIDDLE[1], corner[2] - STORE_MIDDLE[2]
    return { corner[1] + (x > 0 and metres or -metres), GROUND + 0.05, corner[2] + (z > 0 and metres or -metres) }
end
local function expect_view_of_her(where, most)
    local view = camera()
    expect(view.frames_player, "the player to be in the picture " .. where)
    expect(view.clear and not view.cut, ("the camera in no wall %s, but in %s at %.2f %.2f %.2f"):format(where,
        tostring(view.wall or view.cut), view.x, view.y, view.z))
    expect(distance(view, player()) > CLOSEST, "the camera to keep its distance " .. where)
    expect(view.walled < most, ("no more than %.2f of the picture wall %s, but %.2f (yaw %.0f, pitch %.0f, zoom %.1f)")
        :format(most, where, view.walled, view.yaw, view.pitch, view.zoom))
end

step "out by the general store's corners, the camera keeps a view of her and the way she turned it"
-- With the automatic camera off, as a new game has it.
start_from { hour = 10, position = out_from(STORE_CORNERS[1], OUT_FROM_CORNER) }
choose_automatic_camera(false)
for i, corner in ipairs(STORE_CORNERS) do
    for yaw = 0, 315, 45 do
        start_from { hour = 10, position = out_from(corner, OUT_FROM_CORNER) }
        turn_camera(yaw)
        local turned_to = camera().yaw
        wait(2.5)
        local where = ("by corner %d, turned to %d degrees"):format(i, yaw)
        expect_view_of_her(where, STANDING_WALL)
        local turned = math.abs((camera().yaw - turned_to + 540) % 360 - 180)
        expect(turned < HELD_DEGREES, ("the view to stay %s, but it turned %.1f degrees"):format(where, turned))
        if i == 1 and yaw == 90 then shot "by-the-store-corner" end
    end
end

step "walking round the general store, the camera keeps a view of her rather than of its walls"
start_from { hour = 10, position = out_from(STORE_CORNERS[#STORE_CORNERS], 1.4) }
for i, corner in ipairs(STORE_CORNERS) do
    local past = out_from(corner, 1.4)
    wait_until("her past corner " .. i, function()
        steer_to(past)
        expect_view_of_her("walking to corner " .. i, WALKING_WALL)
        return flat_distance(player(), past) < 0.5
    end, 20)
end
let_go()
wait(2.5)
expect_view_of_her("once round the store", STANDING_WALL)

-- Round the general store's back corners with the view left as it was, she walks towards the camera held in by its
-- back wall, between it and the hedge: it rose over the hedge at once and looked steeply down on her hair for a
-- moment, and the next piece of the hedge hid her feet before it cleared away. Walked round both ways, the view tips a
-- little a frame and keeps her feet in it.
local TIPPING = 8 -- degrees a frame; the view tipped by 14 at once
local STEEPEST = 40 -- degrees down; it came to 47
-- Along the store's north side the view, held turned to the north, looks into the store's wall close behind her: the
-- camera has room only above her, and rises as steeply as it ever does of itself, keeping her feet in.
local NORTH_WALL_STEEPEST = 57
step "walking round the general store's back both ways, the view tips gently and keeps her feet in the picture"
for _, way in ipairs { { 2, 3, 4 }, { 4, 3, 2 } } do
    start_from { hour = 10, position = out_from(STORE_CORNERS[way[1]], 1.4) }
    turn_camera(0)
    wait(1)
    local last, frame = camera().pitch, 0
    for k = 2, #way do
        local past, where = out_from(STORE_CORNERS[way[k]], 1.4), ("walking round to corner %d"):format(way[k])
        local north = way[k - 1] + way[k] == 5 -- between corners 2 and 3
        local steepest = north and NORTH_WALL_STEEPEST or STEEPEST
        wait_until("her past corner " .. way[k], function()
            steer_to(past)
            local view = camera()
            expect(math.abs(view.pitch - last) < TIPPING, ("the view not to tip at once %s, but it tipped %.1f degrees")
                :format(where, view.pitch - last))
            expect(view.pitch < steepest, ("the view not to look steeply down on her %s, but at %.0f"):format(where,
                view.pitch))
            expect(view.frames_player, "her feet and head in the picture " .. where)
            last, frame = view.pitch, frame + 1
            if way[1] == 2 and frame % 20 == 0 then shot(("round-the-store-back-%03d"):format(frame)) end
            return flat_distance(player(), past) < 0.5
        end, 12)
    end
    let_go()
end

-- Her back to a shop's outer wall, under its eaves, with the view turned round behind her: the lens was pressed onto
-- her head and the picture was all hair. It rises on over her and looks down on her and the ground ahead of her.
local BACKS_TO_WALLS = {
    { "the general store's west wall", { 287.8, -74 }, 270 },
    { "the general store's back wall", { 291, -77.6 }, 180 },
    { "the general store's north wall", { 291, -70.4 }, 0 },
    { "the clothes shop's back wall", { 325, -77.6 }, 180 },
}
local MOST_OF_THE_PICTURE = 0.5 -- that her drawn outline may cover
local function share_of_picture(thing)
    local box, screen = drawn_box(thing), screen_box "HUD"
    local wide = math.max(0, math.min(box.right, screen.right) - math.max(box.left, screen.left))
    local high = math.max(0, math.min(box.top, screen.top) - math.max(box.bottom, screen.bottom))
    return wide * high / ((screen.right - screen.left) * (screen.top - screen.bottom))
end
local function looks_down_on_her(camera_name)
    for _, spot in ipairs(BACKS_TO_WALLS) do
        local what, at, away = table.unpack(spot)
        start_from { hour = 10, position = { at[1], GROUND + 0.05, at[2] } }
        face { at[1] + math.sin(math.rad(away)), GROUND, at[2] + math.cos(math.rad(away)) }
        for _, turn in ipairs { 0, 30, -30, 60, -60 } do
            local where = ("by %s, the %s turned %+d degrees from behind her"):format(what, camera_name, turn)
            turn_camera(away + turn)
            wait(1)
            local view, her = camera(), player()
            local near = distance(view, { her.x, her.y + HEAD, her.z })
            expect(near > OVER_HER_HEAD, ("the lens %.1f m or more from her head %s, but %.2f m"):format(OVER_HER_HEAD,
                where, near))
            local share = share_of_picture "Player"
            expect(share < MOST_OF_THE_PICTURE, ("her to fill less than %.1f of the picture %s, but %.2f"):format(
                MOST_OF_THE_PICTURE, where, share))
            expect(view.frames_player, "her feet and head in the picture " .. where)
            expect(view.clear, "the lens out of the wall " .. where)
            expect(find("Player/body/Skin").shown, "her drawn, the lens not inside her, " .. where)
            if turn == 0 or what:find "north" then
                shot(("back-to-%s-%s%+d"):format(what:gsub("[^%w]+", "-"), camera_name:gsub("[^%w]+", "-"), turn))
            end
        end
    end
end

step "her back to a shop's wall, the view turned round behind her looks down on her rather than into her hair"
looks_down_on_her "view"

-- The automatic camera's own cast met the eaves and the window box right by her head, and left the lens in her hair.
step "with the automatic camera on, her back to a shop's wall, it too looks down on her rather than into her hair"
choose_automatic_camera(true)
looks_down_on_her "automatic camera"

-- Turned round from before her to behind her by the north wall, the automatic camera glides up over her, a little a
-- frame, and ends looking down on her.
step "with the automatic camera on, by the general store's north wall it rises over her smoothly"
local NORTH = BACKS_TO_WALLS[3][2]
local function from_before_her()
    start_from { hour = 10, position = { NORTH[1], GROUND + 0.05, NORTH[2] } }
    face { NORTH[1], GROUND, NORTH[2] + 1 }
    turn_camera(180)
    wait(1)
    axis("Camera Horizontal", 0.8)
end
from_before_her()
expect(camera().automatic, "the automatic camera to stay on")
local last = camera()
for _ = 1, 3 * FRAMES_PER_SECOND do
    frames(1)
    local now = camera()
    expect(math.abs(now.pitch - last.pitch) < TIPPING, ("the automatic camera to tip a little a frame, but it tipped "
        .. "%.1f degrees"):format(now.pitch - last.pitch))
    expect(find("Player/body/Skin").shown, "her drawn as the automatic camera comes round behind her")
    last = now
end
let_go()
wait(1)
local her = player()
expect(distance(camera(), { her.x, her.y + HEAD, her.z }) > OVER_HER_HEAD, "the automatic camera come round behind "
    .. "her to stand off her head")
from_before_her()
strip("automatic-camera-round-by-the-north-wall", 12, 8)
let_go()

-- Coming round from before her to behind her at each of those walls, either way and with either camera, the lens
-- went in low over her head as the wall pulled it in: for some frames it was in her hair, or so near it that the
-- picture was all hair. On every frame of the way round it keeps clear of her head as drawn, her face and hair.
local HAIR_ROOM = 0.45 -- metres: nearer, her hair fills the picture
local function head_bounds()
    local box = drawn_bounds "Player/body/Face"
    local low, high = { box.min.x, box.min.y, box.min.z }, { box.max.x, box.max.y, box.max.z }
    for _, part in ipairs(children "Player/body") do
        for _, piece in ipairs(children(part)) do
            if piece.name == "Hair" and piece.box then
                local min, max = piece.box.min, piece.box.max
                low = { math.min(low[1], min.x), math.min(low[2], min.y), math.min(low[3], min.z) }
                high = { math.max(high[1], max.x), math.max(high[2], max.y), math.max(high[3], max.z) }
            end
        end
    end
    return low, high
end
local function off_her_head(lens)
    local low, high = head_bounds()
    local sum = 0
    for i, at in ipairs { lens.x, lens.y, lens.z } do
        local out = math.max(low[i] - at, 0, at - high[i])
        sum = sum + out * out
    end
    return math.sqrt(sum)
end

step "coming round behind her at a shop's wall, either camera keeps its lens clear of her head on every frame"
for _, automatic in ipairs { true, false } do
    start_from { hour = 10, position = { BACKS_TO_WALLS[1][2][1], GROUND + 0.05, BACKS_TO_WALLS[1][2][2] } }
    if camera().automatic ~= automatic then choose_automatic_camera(automatic) end
    local camera_name = automatic and "automatic camera" or "view"
    for _, spot in ipairs(BACKS_TO_WALLS) do
        local what, at, away = table.unpack(spot)
        for _, way in ipairs { 0.8, -0.8 } do
            start_from { hour = 10, position = { at[1], GROUND + 0.05, at[2] } }
            face { at[1] + math.sin(math.rad(away)), GROUND, at[2] + math.cos(math.rad(away)) }
            turn_camera(away + 180)
            wait(1)
            axis("Camera Horizontal", way)
            local nearest = math.huge
            for _ = 1, 3 * FRAMES_PER_SECOND do
                frames(1)
                nearest = math.min(nearest, off_her_head(camera()))
            end
            let_go()
            expect(nearest >= HAIR_ROOM, ("the %s's lens %.2f m or more from her head coming round by %s, turned %s, but "
                .. "%.2f m"):format(camera_name, HAIR_ROOM, what, way > 0 and "right" or "left", nearest))
        end
    end
end

-- Behind the café's display case, seen across the room from well back, the case stood before her middle and she was
-- lost behind it: it fades to a ghost, glass and all, while it hides her.
step "behind the café's display case, seen from across the room, she is seen through it"
start_from { hour = 6, day = 2, position = { 308, FLOOR, -45 } }
walk_to({ 312.3, FLOOR, -45.3 }, 0.2)
face { 314, FLOOR, -45 }
zoom_camera(10)
turn_camera(60)
wait(1.2)
expect(camera().frames_player, "her feet and head in the picture behind the case")
local CASE_GHOST = 0.25 -- at most, of the case's opacity, its glass drawn lighter than that already
expect(find("Kitchen/Display Case").opacity <= CASE_GHOST, ("the case before her faded to a ghost, but at %.2f")
    :format(find("Kitchen/Display Case").opacity))
shot "behind-the-display-case"
