-- Her own rain cloud hangs over her, up where the follow camera shows what lies ahead: while a bubble points at
-- something it stands before, it fades to let that be seen, and is whole again once it hides nothing pointed at.

local BUYING_A_CHAIR = {}
for entry = 1, 5 do BUYING_A_CHAIR[tostring(entry)] = "success" end
BUYING_A_CHAIR["6"] = "active"
local CLOUD = "Pet Cloud/pet_cloud"
local FADED = 0.7 -- of its opacity, at most, before what it would hide

start_from { hour = 9, position = { 308, 48.6, -60 }, records = bag_records { "Rain Potion" },
    quests = { ["Getting Started"] = { state = "active", entries = BUYING_A_CHAIR } } }

local function tip_behind_cloud()
    local tip, box = bubble_tip "Malcolm", drawn_box(CLOUD)
    return tip and box and tip.x > box.left and tip.x < box.right and tip.y > box.bottom and tip.y < box.top
end

step "her cloud over her, and the bubble to Malcolm ahead"
take_potion "Rain"
wait_until("the cloud grown", function() return find("Pet Cloud").scale >= 1 end, 4)

-- The camera behind her and looking down a little, far things stand high in the picture: turned about the way to him,
-- the bubble's tip comes to lie behind the cloud and clear of it.
local LOOKING_DOWN = 25 -- degrees
local behind, clear
for _, aside in ipairs { 0, 5, -5, 10, -10, 15, -15, 25, -25, 35, -35 } do
    face "Malcolm"
    turn_camera(player().yaw + aside)
    tilt_camera(LOOKING_DOWN)
    wait(1)
    local opacity = find(CLOUD).opacity
    if tip_behind_cloud() then
        behind = behind or aside
        expect(opacity <= FADED, ("the cloud faded before the bubble's tip, %.2f opaque, %d degrees aside"):format(opacity, aside))
        if behind == aside then shot "faded-before-the-tip" end
    elseif bubble_tip "Malcolm" then
        clear = clear or aside
        expect(opacity == 1, ("the cloud whole with the tip clear of it, %.2f opaque, %d degrees aside"):format(opacity, aside))
        if clear == aside then shot "whole-beside-the-tip" end
    end
end
expect(behind and clear, "the bubble's tip seen both behind the cloud and clear of it")
