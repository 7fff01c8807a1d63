-- A new player's clothes. Each slot has two colours, which go to whatever is worn there; the second shows only in a
-- gradient or a pattern.
return {
    Hair = { "ffab9e", "ffe9a8", wears = "Twintails" },
    Top = { "fff3e2", "ff9db8", wears = "Cafe Shirt" },
    BottomUnder = { "8fa8e0", "fff0dc", wears = "Comfy Shorts" },
    BottomOver = { "86d5c5", "fff8ee", wears = "Pleated Skirt" },
    Socks = { "ffd3e0", "fff8ee", wears = "Knee Socks" },
    Shoe = { "e97f98", "fff0dc", wears = "Button Shoes" },
    OuterWear = { "ffe27a", "ffb7d0" },
    Head = { "c9b0f0", "fff0dc" },
    Hand = { "e97f98", "fff0dc" },
    Accessory = { "ffb787", "fff0dc" },
    AccEyes = { "b06a8c", "ffe27a" },
    AccFace = { "b98a72", "fff0dc" },
}
