-- Backed onto a house's wall under its eaves, walking into the general store's corner by the flower stall or riding up
-- to a home's front and turning the view: the camera never stays looking down into her hair. Within a moment it
-- sees her from behind and a little above, the whole of her in the picture, with room between the lens and her head.

local GROUND = 48.5
local STEEPEST = 60 -- degrees of pitch: steeper, the picture is the top of her head
local CLOSEST = 1 -- metres from her head: nearer, the picture is all hair
local MOMENT = 1.5 -- seconds that the view may take to come off her hair, and round off the wall
local HELD = 1 -- seconds that it then stays off it, untouched
local MOST_WALLED = 0.5 -- share of the picture that a wall before her may fill
-- Degrees of pitch: with no room behind her at all, the lens stands right over her and the view looks out ahead of her
-- from there, no steeper than this, for her feet to stay in the picture.
local LOOKING_OUT = 66

local function head() local me = player() return { me.x, me.y + 1.5, me.z } end

-- Riding, the followed point stands over the mount, not on her: the picture is judged by her head alone.
local function seen_well(steepest)
    local view = camera()
    local framed = ride() ~= nil or view.frames_player
    return view.pitch < (steepest or STEEPEST) and framed and distance(view, head()) > CLOSEST, view
end

-- Waits a moment for the view to come off her hair, then watches it stay off, untouched.
local function expect_seen_well(where, strip_name, steepest)
    let_go()
    wait_until("the view to see her well " .. where, function() return seen_well(steepest) end, MOMENT)
    if strip_name then strip(strip_name, 6, 6) end
    local stop = now() + HELD
    while now() < stop do
        frames(1)
        local well, view = seen_well(steepest)
        expect(well, ("the view to see her well %s, but it looks down at %.0f degrees from %.2f m, framing her: %s")
            :format(where, view.pitch, distance(view, head()), tostring(view.frames_player)))
    end
    local view = camera()
    expect(view.walled < MOST_WALLED, ("no wall to fill the picture %s, but it fills %.2f of it"):format(where, view.walled))
end

-- With the view turned so, she walks up to the shop's front corner from the flower stall and presses on into it.
local CORNER, INTO = { 294.05, GROUND, -77.9 }, { 293.6, GROUND, -77.3 }
local YAWS = { 200, 230 }

for _, yaw in ipairs(YAWS) do
    local where = ("walking into the shop's corner with the view at %d degrees"):format(yaw)
    step(where)
    start_from { hour = 8.85, day = 2, position = { 298.6, GROUND + 0.05, -80.9 } }
    turn_camera(yaw)
    walk_to(CORNER, 0.15, 10)
    turn_camera(yaw)
    steer_to(INTO)
    local steep = 0
    local stop = now() + 0.8
    while now() < stop do
        frames(1)
        local pitch = camera().pitch
        steep = pitch < STEEPEST and 0 or steep + 1 / FRAMES_PER_SECOND
        expect(steep < MOMENT, ("the view not to look straight down %s for long, but it looks down at %.0f degrees")
            :format(where, pitch))
    end
    expect_seen_well(where, yaw == YAWS[1] and "shop-corner" or nil)
    shot(("shop-corner-%d"):format(yaw))
end

-- Home 1 faces the square; she rides up to its front and turns the view round until the lens backs onto the wall.
step "riding up to a home's front wall and turning the view"
start_from { position = { 285, GROUND + 0.08, -62 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 285, y = 48.6, z = -60 } } } }
get_on "Wisteria"
wait_until("the ride comes up to the home's front", function()
    steer_to { 285, GROUND, -50 }
    return ride().z > -57.5
end, 8)
let_go()
axis("Camera Horizontal", 0.8)
wait(1.5)
expect_seen_well("by the home's front wall on the mount", "home-front")
shot "home-front"

-- With the bunny on her head, in the lane behind the general store with the view turned away from its wall, then
-- walking along the lane: the view rose till the picture was her hat and the bunny, with no way ahead in it. It looks
-- out ahead over her, the way she turned it.
local BUNNY = "Clover"
local LANE, AWAY = { 287.5, -74 }, 270
for _, side in ipairs { 0, 1, -1 } do
    local where = "with the bunny on her head, her back to the general store's west wall"
    if side ~= 0 then where = where .. (", walking along it to the %s"):format(side > 0 and "left" or "right") end
    step(where)
    local beside = { LANE[1] - 0.8, GROUND, LANE[2] }
    start_from { hour = 13, position = { LANE[1], GROUND + 0.05, LANE[2] }, records = { ["Animal " .. BUNNY] = {
        team = 0, size = 1, hasBeenMet = true, position = { x = beside[1], y = beside[2] + 0.1, z = beside[3] } } } }
    wait(1)
    pick_up(BUNNY)
    press "Store"
    wait_until("the bunny on her head", function() return within(BUNNY, "Player") and not player().holding end, 2)
    pcall(walk_to, { LANE[1], GROUND + 0.05, LANE[2] }, 0.3, 5)
    local way = math.rad(AWAY + 90 * side)
    face { LANE[1] + math.sin(way) * 3, GROUND, LANE[2] + math.cos(way) * 3 }
    turn_camera(AWAY)
    if side ~= 0 then
        steer_to { LANE[1] + math.sin(way) * 2, GROUND, LANE[2] + math.cos(way) * 2 }
        wait(1)
    end
    expect_seen_well(where, side == 0 and "bunny-by-the-wall" or nil, LOOKING_OUT)
    expect_near(camera().yaw % 360, AWAY, 2, "the view's yaw, as she turned it")
    shot(("bunny-by-the-wall-%d"):format(side))
end
