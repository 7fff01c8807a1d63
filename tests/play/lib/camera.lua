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

-- A turn she did not ask for, as onto a mount or out of the door, went round at 200 degrees a second and she lost the
-- way she was going: it goes round no faster than the eye follows the world going by.
READABLE_TURN = 125 -- degrees a second, at the fastest over a tenth of a second

-- Degrees between two yaws, the short way round.
function yaw_apart(a, b) return math.abs((a - b + 540) % 360 - 180) end

-- The fastest the view's yaw turns over `seconds`, in degrees a second, measured over tenths of a second.
function fastest_turn_over(seconds)
    local fastest, last, since = 0, camera().yaw, now()
    local stop = now() + seconds
    while now() < stop do
        frames(1)
        if now() - since >= 0.1 then
            fastest = math.max(fastest, yaw_apart(camera().yaw, last) / (now() - since))
            last, since = camera().yaw, now()
        end
    end
    return fastest
end

-- Whether all that a thing draws is in the picture, before the lens; and the pixels it takes.
function in_picture(thing)
    local box, screen = drawn_box(thing), screen_box "HUD"
    local where = ("%.0f..%.0f across, %.0f..%.0f up, %.1f m ahead"):format(box.left, box.right, box.bottom, box.top,
        on_screen(thing).ahead)
    return on_screen(thing).ahead > 0 and box.left >= screen.left and box.right <= screen.right and
        box.bottom >= screen.bottom and box.top <= screen.top, where
end

-- Fails on the first frame within `seconds` on which what `thing()` names is out of the picture, as a throw flies and
-- lands; `strip_name` keeps a picture every `frames_apart` frames.
function expect_kept_in_picture(what, thing, seconds, strip_name)
    local stop, frame = now() + seconds, 0
    while now() < stop do
        local seen, where = in_picture(thing())
        expect(seen, ("%s in the picture %.2f s on, but at %s"):format(what, seconds - (stop - now()), where))
        if strip_name and frame % 6 == 0 and frame // 6 < 8 then shot(("%s-%d"):format(strip_name, frame // 6)) end
        frame = frame + 1
        frames(1)
    end
end
