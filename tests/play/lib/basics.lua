-- Waiting, expecting and measuring.

FRAMES_PER_SECOND = 60

function wait(seconds) frames(math.floor(seconds * FRAMES_PER_SECOND + 0.5)) end

-- One of the list, at random.
function any(list) return list[math.random(#list)] end

function expect(holds, what)
    if not holds then error("expected " .. what, 2) end
    return holds
end

function expect_equal(found, wanted, what)
    if found ~= wanted then error(("expected %s to be %s, found %s"):format(what, wanted, found), 2) end
end

function expect_near(found, wanted, tolerance, what)
    if not (math.abs(found - wanted) <= tolerance) then
        error(("expected %s to be %s, give or take %s, found %s"):format(what, wanted, tolerance, found), 2)
    end
end

-- Runs frames until `holds` returns something, and returns that; nil after `seconds`.
function try_until(holds, seconds)
    for _ = 0, seconds * FRAMES_PER_SECOND do
        local result = holds()
        if result then return result end
        frames(1)
    end
end

function wait_until(what, holds, seconds)
    return try_until(holds, seconds or 10) or error("timed out waiting until " .. what, 2)
end

function wait_for_scene(name)
    wait_until(name .. " is loaded", function() return scene() == name end, 20)
end

function active(thing)
    local found = find(thing)
    return found ~= nil and found.active
end

function distance(a, b)
    a, b = position(a), position(b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

function flat_distance(a, b)
    a, b = position(a), position(b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2)
end

-- How many faded pieces are drawn for things whose path holds `part`, such as "Trees/".
function veils_of(part)
    local count = 0
    for _, veil in ipairs(find_all("Veil")) do
        if veil.path:find(part, 1, true) then count = count + 1 end
    end
    return count
end
