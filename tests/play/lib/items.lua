-- The bag, the chest and the shops.

local BAG_GRIDS = { Furniture = "Furniture", Potion = "Potions", Toy = "Toys", Clothes = "Clothes" }
local KEEPERS = {
    general = { "Malcolm", "Let me see the furniture." }, potion = { "Sorrel", "What's brewing?" },
    flower = { "Tansy", "What's in bloom?" }, oliver = { "Oliver", "Show me your toys." },
    clothes = { "Zuzu", "Show me the collection." },
}

function count_in(list, name)
    local count = 0
    for _, stack in ipairs(list) do count = count + (stack.name == name and stack.count or 0) end
    return count
end

function owned(name) return count_in(stacks(BAG_GRIDS[item(name).type] .. " Grid"), name) end

-- For the `records` of `start_from`: a bag with these items, each a name or { name, count }.
function bag_records(list, records)
    records = records or {}
    for _, entry in ipairs(list) do
        local row = item(entry[1] or entry)
        local key = BAG_GRIDS[row.type] .. " Inventory"
        records[key] = records[key] or { items = {} }
        table.insert(records[key].items, { itemID = row.id, itemValue = entry[2] or 1 })
    end
    return records
end

local function nudge(x, y)
    move(x, y)
    frames(3)
    move(0, 0)
    frames(3)
end

-- Moves the grid cursor to an item: by a tap on touch, else step by step. A grid that uses at the first tap, as the
-- Toys tab does, may close on it; a shop's asks about it.
function point_at_item(name, grid)
    grid = grid or grid_cursor().grid
    local slot
    for _, stack in ipairs(stacks(grid)) do slot = slot or stack.name == name and stack.slot end
    expect(slot, name .. " in " .. grid)
    for _ = 1, 60 do
        local at = grid_cursor()
        if not at or at.grid == grid and at.slot == slot then return slot end
        local across, down = slot % at.width - at.slot % at.width, slot // at.width - at.slot // at.width
        if device() == "touch" then click(("%s/%d"):format(grid, slot + 1))
        elseif at.grid ~= grid or across > 0 then nudge(1, 0)
        elseif across < 0 then nudge(-1, 0)
        else nudge(0, down > 0 and -1 or 1) end
    end
    error("the cursor does not reach " .. name, 2)
end

-- Confirms on the cursor's slot: a tap on it on touch, else the confirm button.
function confirm_slot()
    local at = grid_cursor()
    if device() == "touch" then click(("%s/%d"):format(at.grid, at.slot + 1)) else press "UISubmit" end
end

function choose_item(name, grid)
    point_at_item(name, grid)
    -- A shop's tap on a card asks about it at once.
    if grid_cursor() and not active "Purchase" then confirm_slot() end
    frames(4)
end

-- "Furniture", "Potions", "Toys" or, in the chest, "Clothes".
function open_tab(tab)
    for _ = 1, 5 do
        if active("Tab Buttons/" .. tab .. "/Open") then return end
        if device() == "touch" then choose("Tab Buttons/" .. tab) else press "UITabRight" end
    end
    error("the tab " .. tab .. " does not open", 2)
end

function open_bag(tab)
    press "Inventory"
    wait_until("the bag opens", function() return active "Inventory Screen" end, 1)
    wait(0.3)
    if tab then open_tab(tab) end
end

-- Opens the bag and uses a potion or a toy.
function use_item(name)
    open_bag(BAG_GRIDS[item(name).type])
    choose_item(name)
end

-- Opens the bag and takes a piece of furniture out of a set.
function take_out(set, name)
    open_bag "Furniture"
    choose("Sets/" .. set)
    choose_item(name)
end

-- Through the keeper, up to the moment the shop shows.
function talk_into_shop(key)
    talk_to(table.unpack(KEEPERS[key]))
    wait_until("the shop opens", function() return active("Store " .. key .. "/Shop Screen") end, 2)
end

function open_shop(key)
    talk_into_shop(key)
    -- A player takes in the shop before choosing, long enough that her presses are no more of the talk's.
    wait(2)
end

-- In an open daily shop.
function buy(name)
    choose_item(name)
    wait(0.3)
    if device() == "touch" then choose "Purchase/Yes" else press "UISubmit" end
end

function close_screen()
    press "UICancel"
    wait_until_free()
    frames(4)
end
