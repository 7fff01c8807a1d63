-- Eight random characters, each loaded from a saved game and pictured in the creator.

math.randomseed(seed())

-- Deals a list's entries in a shuffled order, so that neighbours differ.
local function deck(list)
    local left = {}
    return function()
        if #left == 0 then table.move(list, 1, #list, 1, left) end
        return table.remove(left, math.random(#left))
    end
end

local function colour(hex)
    local function channel(at) return tonumber(hex:sub(at, at + 1), 16) / 255 end
    return { r = channel(1), g = channel(3), b = channel(5), a = 1 }
end

local function colours(text)
    local list = {}
    for hex in text:gmatch "%x+" do list[#list + 1] = colour(hex) end
    return deck(list)
end

local skin = colours "ffeadd ffdfc9 f9cfae f0bd94 dfa67c c98f66 996245 7d4e39"
local iris = colours "4fd0cf 6aa8ff 7fcf6a f0b040 b5703f f27aa5 a58af0"
local hair = colours "ffd98a f0975a a8714f 463a52 f4eef2 ffb7d0 8a76d0 86d5c5"
local cloth = colours "ffb7d0 c9b0f0 86d5c5 fff0dc e97f98 ffe27a 9fd0f7 ffc4a3 8a6bc9 7f9bdc"

local function choices(none)
    local list = { 0, 1, 2, 3, 4, 5 }
    for _ = 1, none or 0 do list[#list + 1] = -1 end
    return deck(list)
end
local FACE = { deck { 0 }, choices(), choices(), choices(), choices(), choices(), choices(18), choices(), choices(6),
    choices(8), choices(8), choices(6) }

-- Item ids by slot.
local HAIR_SLOT = 13
local WARDROBE = {
    [4] = deck { -1, -1, -1, -1, 700, 701, 703, 705 }, [5] = deck { 600, 601, 602, 603, 604 }, [6] = deck { 620, 621, 622 },
    [7] = deck { 660, 661, 662 }, [9] = deck { -1, -1, -1, 680, 681, 683 }, [10] = deck { -1, -1, 630, 631, 632 },
    [11] = deck { -1, 650, 651 }, [12] = deck { -1, -1, -1, 640, 641, 642 },
    [HAIR_SLOT] = deck { 720, 721, 722, 723, 724, 725, 726, 727 }, [14] = deck { -1, -1, -1, -1, -1, 740, 743, 745 },
}

local function random_face()
    local face = { skinColor = skin(), reorderedUpdate = true, slotCurrent = {}, color = { iris() } }
    for hex in ("2c2440 ffffff 5c3d48 452638 ffffff e0607f ff8f9c 6b3a63 9a7be0 ee8a8f 94573f"):gmatch "%x+" do
        table.insert(face.color, colour(hex))
    end
    for slot, deal in ipairs(FACE) do face.slotCurrent[slot] = deal() end
    return face
end

local function random_clothes()
    local clothes = { items = {}, gradients = {} }
    for slot = 0, 18 do
        clothes.items[slot + 1] = WARDROBE[slot] and WARDROBE[slot]() or -1
        clothes.gradients[slot + 1] = { color1 = slot == HAIR_SLOT and hair() or cloth() }
    end
    return clothes
end

for number = 1, 8 do
    step("person " .. number)
    local face = random_face()
    local records = small_save { records = { Face = face, Clothes = random_clothes() } }
    records.Player.idle, records.Player.blendShapes = number % 3, {}
    for shape = 1, 14 do records.Player.blendShapes[shape] = shape <= 6 and math.random(0, 100) or 0 end
    write_save(0, records)
    restart()
    continue_game()

    press "CharacterCreator"
    wait(1)
    shot(tostring(number))
    choose "Figure"
    expect_near(option_value "Hips" * 100, records.Player.blendShapes[2], 0.01, "the hips")
    press "UITabRight"
    wait(1)
    expect(active("Eyelash " .. face.slotCurrent[5] + 1 .. "/Chosen"), "the eyes to be marked")
    shot(number .. "-face")
end
