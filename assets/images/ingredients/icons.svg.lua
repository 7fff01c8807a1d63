-- One picture for each kind of ingredient, named after it.
local d = require "images/lib/doodle"
local path, oval, disc, slab, line, dots, discs = d.path, d.oval, d.disc, d.slab, d.line, d.dots, d.discs

local leaf = path("M32 16q2-11 14-9q-2 11-14 9z", "9ed98c")
local crown = path("M32 21l-13 1l6-6l-4-6l9 3l2-7l3 7l9-3l-4 6l6 6z", "9ed98c")
local bowl = path("M8 34h48q0 22-24 22T8 34z", "86d5c5")

local function jar(fill, lid, mark)
    return { slab(14, 17, 36, 41, 10, fill), slab(17, 7, 30, 11, 4, lid), mark }
end
local function bottle(fill, cap, mark)
    return { path("M25 13h14v6q9 7 9 16v17q0 7-7 7H23q-7 0-7-7V35q0-9 9-16z", fill), slab(23, 5, 18, 9, 3, cap), mark }
end
local function squeezy(fill)
    return { path("M29 15l2-11h2l2 11z", fill), slab(19, 20, 26, 39, 8, fill), slab(23, 14, 18, 7, 2, "ffffff"), disc(32, 40, 7, "fffcf6") }
end
local function strawberry(fill, seeds)
    return { path("M32 18q22-4 21 13q-2 18-21 28q-19-10-21-28q-1-17 21-13z", fill),
        dots({ 21, 31, 32, 31, 43, 31, 26, 40, 38, 40, 32, 49 }, 1.8, seeds), crown }
end
local function bramble(fill)
    return { leaf, discs({ 32, 50, 23, 43, 41, 43, 19, 32, 45, 32, 25, 23, 39, 23, 32, 40, 32, 30 }, 7.5, fill) }
end
local function shine(x, y) return line(("M%d %dq1-6 6-8"):format(x, y), "ffffff") end

return d.sheet(128, {
    Flour = { path("M18 16q-9 22-6 36q1 6 8 6h24q7 0 8-6q3-14-6-36z", "f3d4ae"), path("M18 16q14-18 28 0z", "ffffff"),
        slab(14, 15, 36, 8, 4, "fff0dc"), line("M32 52V31M32 46l-6-5M32 46l6-5M32 39l-6-5M32 39l6-5", "d99a3d") },
    Sugar = { slab(7, 32, 24, 23, 5, "ffffff"), slab(33, 32, 24, 23, 5, "ffe3ee"), slab(20, 9, 24, 23, 5, "ffffff"),
        dots({ 14, 40, 23, 47, 41, 47, 49, 40, 28, 17, 36, 24 }, 1.4, "ffb7d0") },
    Butter = { oval(32, 46, 28, 9, "bfe8dd"), path("M12 28l10-10h30v17l-10 10H12z", "ffe27a"), path("M12 28h30l10-10M42 28v17") },
    Egg = { path("M32 6q13 2 19 28q2 23-19 24q-21-1-19-24q6-26 19-28z", "fff6e8"), dots({ 39, 43, 43, 36, 33, 49 }, 1.7, "e8bd8a"), shine(21, 32) },
    Cream = { path("M10 46q-2-9 8-11q-2-10 8-12q7-5 5-15q14 6 12 17q7 3 4 10q10 3 7 11q-3 10-22 10T10 46z", "ffffff"), path("M18 35q14 7 29 0M26 23q8 5 17 2") },
    Yeast = jar("e8cfa0", "c9b0f0", discs({ 26, 42, 38, 34, 37, 48 }, 3.5, "fff6e8")),
    Apple = { path("M32 19q22-10 23 15q-2 26-23 22q-21 4-23-22q1-25 23-15z", "f0687c"), leaf, shine(17, 34) },
    Banana = { path("M47 8l6 1q9 40-26 47q-16 1-21-9q42 2 41-39z", "ffe27a"), line("M20 50q26-3 30-28", "e0b040", 2) },
    Blueberry = { discs({ 32, 22, 20, 42, 44, 42 }, 13, "8a9be8"), dots({ 32, 17, 17, 39, 47, 39 }, 3, "5a5fa8") },
    Cherry = { path("M19 38q5-20 19-30q-1 18 7 32"), path("M38 8q11-5 17 5q-11 4-17-5z", "9ed98c"), discs({ 19, 45, 45, 47 }, 11, "e0506e") },
    Lemon = { path("M5 38q4-3 5-8q10-21 36-11q5 3 11 3q1 5-2 10q-5 23-35 17q-5-2-12-2q-4-3-3-9z", "ffe866"), shine(17, 35) },
    Orange = { disc(32, 37, 21, "ffa552"), leaf, dots({ 41, 44, 45, 37, 35, 49 }, 1.3, "d9782e"), shine(19, 34) },
    Water = { path("M32 6q19 23 19 34q-1 18-19 18T13 40q0-11 19-34z", "9fd0f7"), shine(21, 42) },
    Strawberry = strawberry("f0687c", "fff0b0"),
    WhiteStrawberry = strawberry("fff3f0", "f0687c"),
    Salt = { path("M21 22h22l5 30q0 6-6 6H22q-6 0-6-6z", "ffffff"), path("M20 22q0-15 12-15t12 15z", "b9c0d8"), dots({ 27, 16, 32, 13, 37, 16 }, 1.4, "6b4a6e") },
    Oil = bottle("e3d86a", "b98a72", oval(32, 42, 6, 8, "6fbf7f")),
    Milk = bottle("ffffff", "9fd0f7", slab(16, 34, 32, 15, 0, "9fd0f7") .. dots({ 32, 41.5 }, 4.5, "ffffff")),
    CoffeeBeans = { oval(22, 27, 13, 18, "a8745a"), path("M22 9q-6 10 0 18t0 18"), oval(42, 40, 14, 17, "8f604c"), path("M42 23q-6 10 0 17t0 17") },
    CreamCheese = { path("M14 28q4-14 18-11q14-6 18 11z", "ffffff"), path("M10 32h44l-5 22H15z", "d8e9fb"), slab(7, 26, 50, 8, 4, "9fd0f7") },
    Chocolate = { slab(16, 6, 32, 44, 4, "94604c"), path("M32 6v30M16 17h32M16 28h32"), path("M13 40l38-8v22q0 4-4 4H17q-4 0-4-4z", "e97f98") },
    Cinnamon = { path("M7 44L44 9l9 9l-37 35z", "c9885a"), path("M18 50L52 20l7 9l-34 29z", "b5744c"), line("M27 26l15 16", "e97f98", 5) },
    Vanilla = { line("M10 58q28-8 45-42M18 60q26-6 40-28", "7d5548", 4), discs({ 25, 13, 36, 21, 32, 34, 18, 34, 14, 21 }, 8, "fff6d8"), disc(25, 25, 5, "ffe27a") },
    Tea = { path("M46 30q14-2 11 9q-2 7-13 7"), path("M9 26h39q2 29-19 29T9 26z", "ffffff"), oval(28.5, 26, 19.5, 5, "a8d68c"), line("M22 16q4-4 0-9M34 16q4-4 0-9", "c9b0f0") },
    Tomato = { oval(32, 37, 24, 20, "f56f5c"), crown, shine(16, 38) },
    CutDough = { path("M32 7l8 15l17 3l-12 13l2 18l-15-8l-15 8l2-18L7 25l17-3z", "f9e2b8"), dots({ 27, 31, 37, 31, 32, 39 }, 1.6, "d9b27c") },
    Cheese = { path("M6 32L40 11q16 5 18 19v22H6z", "ffd65c"), path("M6 32l52-2"), dots({ 18, 42, 35, 45, 48, 39, 38, 22 }, 4, "e8a93a") },
    Pickle = { path("M11 41q20-5 27-28q7-9 15-2q6 6-1 19q-13 24-35 26q-14-4-6-15z", "86b95f"), dots({ 22, 47, 33, 41, 42, 31, 46, 19 }, 1.8, "5b8a42") },
    Bread = { path("M14 29q-9-3-7-11q4-10 25-10t25 10q2 8-7 11v23q0 4-4 4H18q-4 0-4-4z", "e0a86c"),
        d.bare(path("M20 26q-8-2-7-6q4-6 19-6t19 6q1 4-7 6v24H20z", "fff0dc")) },
    Lettuce = { path("M32 57q-16-2-18-13q-11-6-3-16q-1-13 12-14q9-12 18 0q13 1 12 14q8 10-3 16q-2 11-18 13z", "a8e08c"), line("M32 56V20M32 45l-12-10M32 45l12-10M32 33l-7-7M32 33l7-7", "f0ffe0") },
    Mustard = squeezy "f5cf45",
    Ketchup = squeezy "ea5a55",
    Mayonnaise = squeezy "fff3d0",
    FriedEgg = { path("M8 30q0-20 20-19q10-6 20 3q13 9 8 22q-1 20-20 17q-14 7-20-6q-9-6-8-17z", "ffffff"), disc(32, 32, 11, "ffc94a") },
    Blackberry = bramble "7a5fb0",
    Raspberry = bramble "f078a0",
    Kiwi = { disc(32, 32, 25, "b98a62"), d.bare(disc(32, 32, 20, "a8d860") .. disc(32, 32, 7, "f6ffd8")),
        dots({ 32, 20, 41, 23, 44, 32, 41, 41, 32, 44, 23, 41, 20, 32, 23, 23 }, 1.6, "3a2b3f") },
    Grape = { leaf, discs({ 32, 52, 25, 40, 39, 40, 17, 26, 47, 26, 32, 27 }, 8.5, "b58ce8") },
    ChocolateTruffle = { disc(32, 30, 20, "94604c"), line("M19 25q13-9 26 0M17 33q15-9 30 0", "fff0dc", 2.5), path("M9 38l8 19h30l8-19l-8 3l-7-2l-8 3l-8-3l-7 2z", "ffb7d0") },
    BobaPearl = { discs({ 32, 21, 19, 43, 45, 43 }, 12.5, "6a4c48"), dots({ 28, 17, 15, 39, 41, 39 }, 2.8, "e8d0c8") },
    Batter = { line("M38 30L53 8", "b98a72", 5), path("M12 34q4-14 20-12q16-2 20 12z", "f9e2b8"), bowl },
})
