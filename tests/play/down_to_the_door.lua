-- From the head of the café's stairs, one way held takes her all the way down while the view swings round of itself,
-- never turning her back up; at their foot, the way held at the front door takes her there, never back onto the stairs.
-- Keys give the nearest of the eight ways; the stick and the drag are held straight at it, as first seen.

local FLOOR, UPPER = 48.55, 51.85
local HEAD = { 302.5, UPPER + 0.05, -39.35 }
local DOWN = { 1, 0, 0 } -- the stairs fall along +x
local DOORWAY = { 307.15, 308.85, -48.28 } -- its jambs' x, and the front wall's z
local DOWN_WITHIN, DOOR_WITHIN = 6, 5 -- seconds
local ON_THE_STAIRS = 0.1 -- metres over the floor

-- The stick, or the keys nearest it, for a way in the world as the view shows it now.
local function stick_for(way)
    local yaw = math.rad(camera().yaw)
    local ahead, right = way[1] * math.sin(yaw) + way[3] * math.cos(yaw), way[1] * math.cos(yaw) - way[3] * math.sin(yaw)
    local angle = math.atan(right, ahead)
    if device() == "keyboard" then angle = math.floor(angle / (math.pi / 4) + 0.5) * (math.pi / 4) end
    return math.sin(angle), math.cos(angle)
end

local function toward(place)
    local me = player()
    local dx, dz = place[1] - me.x, place[3] - me.z
    local length = math.sqrt(dx * dx + dz * dz)
    return { dx / length, 0, dz / length }
end

local function from_the_doorway(me)
    local x = math.max(DOORWAY[1], math.min(DOORWAY[2], me.x))
    return flat_distance(me, { x, FLOOR, DOORWAY[3] })
end

-- Holds one way until `arrived`; returns how far the view swung meanwhile, and the lowest and highest she went.
local function hold_until(way, arrived, seconds, what)
    local x, y = stick_for(way)
    move(x, y)
    local first, swung, lowest, highest = camera().yaw, 0, math.huge, -math.huge
    wait_until(what, function()
        local me = player()
        swung = math.max(swung, math.abs((camera().yaw - first + 180) % 360 - 180))
        lowest, highest = math.min(lowest, me.y), math.max(highest, me.y)
        return arrived(me)
    end, seconds)
    let_go()
    return swung, lowest, highest
end

local VIEWS = {
    { name = "following, down the stairs", yaw = 90 },
    { name = "following, from the room", yaw = 0 },
    { name = "following, from over the lawn", yaw = 180 },
    { name = "automatic, from the landing's end", yaw = 270, automatic = true },
    { name = "automatic, down the stairs", yaw = 90, automatic = true },
    { name = "automatic, from the room", yaw = 0, automatic = true },
}

local widest = 0
for i, view in ipairs(VIEWS) do
    step(("%s: one way held takes her down the stairs and on, and at their foot the way to the door takes her there")
        :format(view.name))
    start_from { hour = 10, position = HEAD }
    if view.automatic and not camera().automatic then choose_automatic_camera(true) end
    if not view.automatic and camera().automatic then choose_automatic_camera(false) end
    turn_camera(view.yaw)
    wait(0.5)
    local swung = hold_until(DOWN, function(me) return me.y < FLOOR + 0.02 and me.x > 309.5 end, DOWN_WITHIN,
        "her at the foot of the stairs")
    widest = math.max(widest, swung)
    expect(player().x > 309.5, ("her past the foot, not back up at %.2f m"):format(player().x))
    if i == 4 then shot "at-the-foot" end
    wait(0.3)
    local door = { (DOORWAY[1] + DOORWAY[2]) / 2, FLOOR, DOORWAY[3] }
    local turned, _, highest = hold_until(toward(door), function(me) return from_the_doorway(me) < 1.5 end, DOOR_WITHIN,
        "her at the door")
    widest = math.max(widest, turned)
    expect(highest < FLOOR + ON_THE_STAIRS, ("her kept off the stairs on the way to the door, but %.2f m up"):format(highest - FLOOR))
    if i == 4 then shot "at-the-door" end
end
-- Without a swing on the way, nothing here would show that a held way outlasts one.
expect(widest > 45, ("the view to swing round on the way in some view, but at most %.0f degrees"):format(widest))
