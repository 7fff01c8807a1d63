-- Strollers give her room: one passing where she stands keeps a friendly distance, and one heading for the waypoint
-- she stands on stops short of her, then strolls on.

local BODIES = 0.24 + 0.22  -- metres: her radius and a stroller's
local FRIENDLY = 0.4         -- metres between bodies, at the least
local function waypoints() return children "Village Walk" end

local function waypoint(index)
    local walk = waypoints()
    return walk[(index - 1) % #walk + 1]
end

-- The index of the waypoint that the stroller walks to, along the loop.
local function heading_for(name)
    local nearest, best = 1, math.huge
    for i, point in ipairs(waypoints()) do
        local d = flat_distance(name, point)
        if d < best then nearest, best = i, d end
    end
    local before = flat_distance(name, waypoint(nearest))
    wait(0.5)
    return flat_distance(name, waypoint(nearest)) < before and nearest or nearest + 1
end

-- Watches the stroller come within reach and go past, with a picture as it comes abreast; the metres between bodies
-- at the nearest, and the slowest pace it kept meanwhile.
local function watch_pass(name, picture)
    local closest, slowest, was, came = math.huge, math.huge, position(name), false
    local STEP_SECONDS = 0.25
    wait_until(name .. " to come by and go on", function()
        wait(STEP_SECONDS)
        local now, apart = position(name), flat_distance(name, player())
        if picture and apart < 1 then
            shot(picture)
            picture = nil
        end
        if apart < 2.5 then
            came = true
            slowest = math.min(slowest, flat_distance(now, was) / STEP_SECONDS)
        end
        closest, was = math.min(closest, apart), now
        return came and apart > 3
    end, 90)
    return closest - BODIES, slowest
end

local function stand_at(place, name)
    walk_to(place, 0.15, 40)
    face(name)
end

step "a stroller passing where she stands"
start_from { hour = 10, position = { 318, 48.6, -64 } }
local PASSER = "Day Tripper"
local next_point = heading_for(PASSER)
local from, to = position(waypoint(next_point)), position(waypoint(next_point + 1))
stand_at({ (from.x + to.x) / 2, from.y, (from.z + to.z) / 2 }, PASSER)
wait_until(PASSER .. " to come near", function() return flat_distance(PASSER, player()) < 4 end, 60)
look_towards(PASSER)
local clear, slowest = watch_pass(PASSER, "pass")
expect(clear >= FRIENDLY, ("%s to pass %.2f m clear of her, at least %.2f"):format(PASSER, clear, FRIENDLY))
expect(slowest > 0.1, ("%s to keep walking as it passes, not at %.2f m/s"):format(PASSER, slowest))

step "a stroller whose waypoint she stands on"
start_from { hour = 10, position = { 314, 48.6, -72 } }
local IDLER = "Birdwatcher"
local taken = waypoint(heading_for(IDLER) + 1)
stand_at(taken, IDLER)
expect(flat_distance(taken, player()) < 0.3, "her to stand on the waypoint")
look_towards(IDLER)
wait_until(IDLER .. " to come near", function() return flat_distance(IDLER, player()) < 2.5 end, 60)
shot "waypoint-taken"
clear = watch_pass(IDLER)
expect(clear >= FRIENDLY, ("%s to stop %.2f m clear of her, at least %.2f"):format(IDLER, clear, FRIENDLY))
