-- Oliver's evening on the square, from his stall to his wandering round the fountain: he walks round the lamps,
-- planters and benches, his feet clear of them as they are drawn, and never stands in one.

local BODY = 0.22 -- metres, a villager's half width
-- How far each kind of thing is drawn out from its middle: round ones by a radius, benches by half their width and
-- depth, out to the arms and from the front legs to the leaning back.
local ROUND = { lamp = 0.2, planter = 0.7 }
local BENCH = { wide = 0.84, deep = 0.31, back = -0.06 }
local EVENING = 17.9 -- hours, a few minutes before he leaves his stall for the square
local WATCH_SECONDS = 150
local LOOK_EVERY = 0.1 -- seconds

start_from { hour = EVENING, position = { 300.5, 48.6, -76 }, friends = { Oliver = 40 } }

local things = {}
for _, thing in ipairs(children "Heart Village/Props") do
    local kind = thing.name:match "^%a+"
    if ROUND[kind] then things[#things + 1] = { thing = thing, radius = ROUND[kind], name = kind } end
    if kind == "Bench" then things[#things + 1] = { thing = thing, bench = true, name = thing.name } end
end
expect(#things > 20, "the square's lamps, planters and benches to be found")

-- Metres from a walker's middle to the thing as drawn; below nought inside it.
local function apart(at, entry)
    local dx, dz = at.x - entry.thing.x, at.z - entry.thing.z
    if not entry.bench then return math.sqrt(dx * dx + dz * dz) - entry.radius end
    local yaw = math.rad(entry.thing.yaw)
    local across = dx * math.cos(yaw) - dz * math.sin(yaw)
    local along = dx * math.sin(yaw) + dz * math.cos(yaw) - BENCH.back
    local ox, oz = math.max(math.abs(across) - BENCH.wide, 0), math.max(math.abs(along) - BENCH.deep, 0)
    if ox == 0 and oz == 0 then return -math.min(BENCH.wide - math.abs(across), BENCH.deep - math.abs(along)) end
    return math.sqrt(ox * ox + oz * oz)
end

step "standing by the square to watch"
walk_to({ 302, 48.6, -76 }, 0.4, 20)
look_towards "Fountain"
zoom_camera(9)

step "Oliver walks over from his stall and round the square"
local path, still = {}, {}
local started = now()
while now() - started < WATCH_SECONDS do
    wait(LOOK_EVERY)
    path[#path + 1] = position "Oliver"
    -- Often while he crosses from his stall, then now and again.
    local every = now() - started < 21 and 3 or 30
    if math.floor((now() - started) / every) ~= math.floor((now() - started - LOOK_EVERY) / every) then
        look_towards "Oliver"
        shot(("oliver-%03d"):format(math.floor(now() - started)))
    end
end
strip("oliver-resting", 4, 20)

step "Oliver's path kept clear of what he passed"
-- A bench he rests on is his seat: sitting is what it is for.
local STILL_LOOKS = math.floor(2 / LOOK_EVERY)
local seats = {}
for i = STILL_LOOKS + 1, #path do
    if flat_distance(path[i], path[i - STILL_LOOKS]) < 0.02 then
        for _, entry in ipairs(things) do
            if entry.bench and apart(path[i], entry) < BODY then seats[entry] = true end
        end
    end
end
local walked, closest, where = 0, math.huge, nil
for i, at in ipairs(path) do
    if i > 1 then walked = walked + flat_distance(at, path[i - 1]) end
    for _, entry in ipairs(things) do
        if not seats[entry] then
            local gap = apart(at, entry)
            local name = ("%s at %.1f, %.1f"):format(entry.name, entry.thing.x, entry.thing.z)
            if gap < closest then closest, where = gap, name end
            expect(gap >= BODY, ("Oliver's feet clear of the %s, %.2f m from it at %.1f, %.1f"):format(name, gap, at.x, at.z))
        end
    end
end
print(("Oliver walked %.0f m, coming within %.2f m of the %s"):format(walked, closest, where))
expect(walked > 10, "Oliver to walk from his stall onto the square")
