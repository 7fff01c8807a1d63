-- What the character creator offers. Saves store places in these lists: only append.

local function pictures(prefix, names)
    local list = {}
    for name in names:gmatch("%S+") do list[#list + 1] = "face/" .. prefix .. name end
    return list
end

return {
    -- True for the plain panels in place of the tabs.
    panels = false,
    skin = "ffdfc9",
    -- The face's slots, in their saved order. `first` is what a new player has, counted from 0.
    slots = {
        { name = "EyeBase", choices = pictures("", "iris"), first = 0, color = "4fd0cf" },
        { name = "Eye", choices = pictures("pupil_", "round wide cat heart star flower"), first = 0, color = "2c2440" },
        { name = "EyeShine", choices = pictures("shine_", "dewy dot twinkle bubbles heart glassy"), first = 0 },
        { name = "Eyebrow", choices = pictures("brow_", "soft thick arched worried keen dots"), first = 0, color = "63404e" },
        { name = "Eyelash", choices = pictures("eye_", "bright gentle doll bold sleepy sly"), first = 0, color = "452638" },
        { name = "Mouth", choices = pictures("mouth_", "cheery smile kitten grin fang calm"), first = 0 },
        { name = "Lips", choices = pictures("lips_", "soft full bow lower lined dab"), color = "f2748f" },
        { name = "Blush", choices = pictures("blush_", "soft oval lines round heart swirl"), first = 2, color = "ff8f9c" },
        { name = "Eyeline", choices = pictures("liner_", "wing double lower under pearls twinkle"), color = "6b3a63" },
        { name = "Accessory1", choices = pictures("paint_", "whiskers star hearts daisy paw stripes"), color = "9a7be0" },
        { name = "Accessory2", choices = pictures("nose_", "button kitten rosy line heart plaster"), color = "ee8a8f" },
        { name = "Accessory3", choices = pictures("freckles_", "few many bridge spot dimples stubble"), color = "a8674c" },
    },
    -- Colours that are one press away; the picker has all the others.
    skins = { "ffeadd", "ffdfc9", "f9cfae", "f0bd94", "dfa67c", "c98f66", "b47a56", "996245", "7d4e39", "633d30",
        "c9e8c0", "bcd9f7", "d9c2f2", "ffc4d6", "fff0b3" },
    eyes = { "4fd0cf", "6aa8ff", "7fcf6a", "f0b040", "b5703f", "f27aa5" },
    hair = { "ffab9e", "ffd98a", "f0975a", "c9604f", "a8714f", "6e4a40", "463a52", "f4eef2", "aab0c4", "ffb7d0",
        "c9b0f0", "8a76d0", "8fc4f5", "86d5c5", "a6d67f" },
}
