-- Reading the screen.

-- The first text on the screen (or on and below `within`) that contains `part`.
function sees(part, within)
    for _, text in ipairs(texts(within)) do
        if text:find(part, 1, true) then return text end
    end
end

function wait_for_text(part, seconds)
    return try_until(function() return sees(part) end, seconds or 5)
        or error(("no text says %q; the screen has: %s"):format(part, table.concat(texts(), " | ")), 2)
end

-- Whether two things on the screen cover each other.
-- Whether two boxes of `screen_box` cover each other.
function boxes_overlap(p, q)
    return p.left < q.right and q.left < p.right and p.bottom < q.top and q.bottom < p.top
end

function overlap(a, b)
    return boxes_overlap(screen_box(a), screen_box(b))
end

function expect_texts_fit()
    local clipped = clipped_texts()
    if #clipped > 0 then error("these texts do not fit: " .. table.concat(clipped, " | "), 2) end
end

-- Out of the front screen, by its way back.
function back()
    press "UICancel"
    wait(0.3)
end

-- From a menu that has the Options page, such as the title or the pause menu.
function set_language(name)
    choose "Options"
    set_option("Language", name)
    back()
end

-- What a player meets: the smallest window, 4:3, 21:9 and 4K.
SCREEN_SIZES = { { 960, 540 }, { 1280, 720 }, { 1024, 768 }, { 2560, 1080 }, { 3840, 2160 } }

-- Fails on a text that does not fit, is cut by the screen's edge or half hidden, and on touch a button under a fingertip.
function expect_layout_sound(where)
    local faults = layout_faults()
    if #faults > 0 then error(("the screen %s has:\n  %s"):format(where or "", table.concat(faults, "\n  ")), 2) end
end
