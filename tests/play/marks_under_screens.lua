-- A villager's talk mark, shown over her as she comes up to her, is gone while a screen is open in front of the world,
-- and back over her once it is closed.

local MARK = "Townsfolk Markers/Talk Marker"
local KIVA_IN_THE_YARD = { 307, 48.6, -56 }

local function mark_on_screen()
    if not active(MARK) then return false end
    local at, whole = screen_box(MARK), screen_box "HUD"
    return at.right > whole.left and at.left < whole.right and at.top > whole.bottom and at.bottom < whole.top
end

local function open_wardrobe()
    press "CharacterCreator"
    wait_until("the wardrobe opens", function() return active "Creator Tabs" end, 2)
    wait(0.5)
end

local function close_wardrobe()
    leave_creator()
    wait_until_free()
end

local SCREENS = {
    { "the wardrobe", open_wardrobe, close_wardrobe },
    { "the bag", open_bag, close_screen },
    { "the pause menu", open_pause_menu, close_screen },
}

start_from { hour = 10, position = KIVA_IN_THE_YARD }
walk_to("Kiva", 1.6)
wait_until("her talk mark over Kiva", mark_on_screen, 3)
for _, screen in ipairs(SCREENS) do
    local name, open, close = table.unpack(screen)
    step("with " .. name .. " open")
    open()
    frames(2)
    shot((name:gsub(" ", "-")))
    expect(not mark_on_screen(), "no talk mark over " .. name)
    close()
    wait_until("her talk mark over Kiva again after " .. name, mark_on_screen, 3)
end
