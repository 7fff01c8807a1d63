-- What the player does with things.

function wait_until_free()
    wait_until("the player is free", function() return not player().paused and time_scale() == 1 end)
    frames(2)
end

-- Walks up to a thing and presses the grab button on it.
function use(thing)
    approach(thing)
    press "Grab"
end

-- Turns her on the spot so that the thing is that many degrees round from straight ahead.
function face_past(thing, degrees)
    local here, there = player(), position(thing)
    local yaw = math.atan(there.x - here.x, there.z - here.z) + math.rad(degrees)
    face { here.x + math.sin(yaw), here.y, here.z + math.cos(yaw) }
end

-- Returns once the thing is in place, in the hands or overhead.
function pick_up(thing)
    use(thing)
    wait_until("the player holds something", function() return player().holding end, 2)
    wait_until_free()
    wait(1)
end

local HER_RADIUS = 0.24  -- metres of her own size, from her middle to her front

-- Stands with `metres` of her own size between her front and the near side of what the thing draws, facing it, and
-- tells what the prompt offers there.
function offered_from(thing, metres)
    local box, here, size = drawn_bounds(thing), player(), find("Player").scale
    local middle = { x = (box.min.x + box.max.x) / 2, z = (box.min.z + box.max.z) / 2 }
    local half = { x = (box.max.x - box.min.x) / 2, z = (box.max.z - box.min.z) / 2 }
    local way = { x = here.x - middle.x, z = here.z - middle.z }
    local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
    way.x, way.z = way.x / length, way.z / length
    local to_side = math.min(half.x / math.max(math.abs(way.x), 1e-3), half.z / math.max(math.abs(way.z), 1e-3))
    local out = to_side + (HER_RADIUS + metres) * size
    walk_to({ middle.x + way.x * out, here.y, middle.z + way.z * out }, 0.03 * size)
    face(thing)
    wait(0.3)
    return player().target
end

function put_down()
    press "Store"
    wait_until("the hands are empty", function() return not player().holding end, 2)
    wait(0.5)
end

-- Runs that many seconds with the stick as it is held, watching every frame after the first `warm_up` seconds; returns
-- the longest time she went slower than `slowest` metres a second, in seconds. `watch`, if given, sees each frame.
function longest_crawl(seconds, slowest, warm_up, watch)
    local crawl, longest, before = 0, 0, player()
    for frame = 1, seconds * FRAMES_PER_SECOND do
        frames(1)
        local now = player()
        if watch then watch(now) end
        local slow = flat_distance(now, before) * FRAMES_PER_SECOND < slowest
        crawl = (slow and frame > warm_up * FRAMES_PER_SECOND) and crawl + 1 or 0
        longest = math.max(longest, crawl / FRAMES_PER_SECOND)
        before = now
    end
    return longest
end
