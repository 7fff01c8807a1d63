-- Walking up from the square to the café past the signpost at the crossroads, on either side of the path and zoomed in
-- or out: its arms fanned out round the post never fill half the picture before her while drawn solid.

local GROUND = 48.5
local FROM_Z, TO_Z, PASSED_Z = -72, -55, -59
local SECONDS = 15
local SIGNPOST = "signpost"
-- Of the picture's width, by the box round it: standing at her side, no bigger than she is, it may span a third.
local WIDEST_SOLID = 0.35

-- How much of the picture's width the signpost spans, where it stands nearer the lens than she does.
local function solid_share_before_her()
    local sign, eye, box = find(SIGNPOST), camera(), drawn_bounds(SIGNPOST)
    local nearest = { math.max(box.min.x, math.min(eye.x, box.max.x)), eye.y,
        math.max(box.min.z, math.min(eye.z, box.max.z)) }
    if (sign.opacity or 1) < 1 or flat_distance(eye, nearest) > flat_distance(eye, player()) then return 0 end
    local hud = screen_box "HUD"
    local left, right = math.huge, -math.huge
    for _, x in ipairs { box.min.x, box.max.x } do
        for _, y in ipairs { box.min.y, box.max.y } do
            for _, z in ipairs { box.min.z, box.max.z } do
                local seen = on_screen { x, y, z }
                if seen.ahead > 0 then left, right = math.min(left, seen.x), math.max(right, seen.x) end
            end
        end
    end
    if right < left then return 0 end
    left, right = math.max(left, hud.left), math.min(right, hud.right)
    return math.max(0, right - left) / (hud.right - hud.left)
end

local LANES = {
    { "on the path's left, zoomed in", 306.8, 0 },
    { "by the signpost, zoomed in close", 306.6, 3 },
    { "on the path's left, zoomed out", 306.2, 8 },
    { "on the path's right", 309, 0 },
}

for i, lane in ipairs(LANES) do
    local what, x, zoom = lane[1], lane[2], lane[3]
    step("from the square up to the café " .. what)
    start_from { hour = 10, position = { x, GROUND, FROM_Z } }
    if zoom > 0 then zoom_camera(zoom) end
    look_towards { x, GROUND, TO_Z }
    wait(1)
    steer_to { x, GROUND, TO_Z }
    local widest, shown = 0, false
    wait_until("her past the signpost " .. what, function()
        frames(2)
        widest = math.max(widest, solid_share_before_her())
        if not shown and player().z > -63.5 then
            strip("past-" .. i, 4, 6)
            shown = true
        end
        return player().z > PASSED_Z
    end, SECONDS)
    let_go()
    expect(widest <= WIDEST_SOLID,
        ("the signpost cleared before it filled a broad band of the picture %s, but it spanned %.0f%% of it solid")
        :format(what, 100 * widest))
end
