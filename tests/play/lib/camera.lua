-- The camera, as `camera()` tells it.

-- Fields that cost rays or a search of every mesh: worked out only when read, most reads wanting the yaw alone.
local WORKED_OUT_WHEN_READ = { clear = true, wall = true, walled = true, above_ground = true, cut = true }

function camera()
    local view, taken = camera_at_once(), frames_run()
    return setmetatable(view, {
        __index = function(_, field)
            if WORKED_OUT_WHEN_READ[field] then return camera_detail(field, taken) end
        end,
    })
end
