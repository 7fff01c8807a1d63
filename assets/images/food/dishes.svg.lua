local d = require "images/lib/doodle"
local path, oval, disc, dots, discs = d.path, d.oval, d.disc, d.dots, d.discs

local function dollop(x, y) return path(("M%g %gq-8-1-5-7q3-2 5-6q2 4 5 6q3 6-5 7z"):format(x, y), "ffffff") end

return d.sheet(256, {
    cookie = { path("M11 25L9 7l16 7q7-2 14 0l16-7l-2 18q6 8 3 17q-5 15-24 15T8 42q-3-9 3-17z", "eebb78"),
        dots({ 22, 34, 42, 34 }, 3.2, "6b4438"), dots({ 29, 22, 39, 24, 24, 49, 38, 50, 16, 17, 48, 17 }, 1.9, "94604c"),
        dots({ 15, 41, 49, 41 }, 3.4, "ffa9b0"), d.line("M27 40q2.500 4 5 0q2.500 4 5 0", "6b4438", 2.2) },
    pizza = { disc(32, 32, 27, "eebb78"), d.bare(disc(32, 32, 21.5, "ee6a58")),
        d.bare(path("M14 30q2-14 15-16q10-2 16 6q8 7 4 18q-4 12-17 12q-16-2-18-20z", "ffdf7a")),
        discs({ 24, 25, 41, 28, 30, 41 }, 5.2, "f56f5c"), d.bare(oval(33, 19, 3.5, 2, "6fbf7f") .. oval(41, 40, 2.2, 3.5, "6fbf7f") .. oval(19, 36, 2, 3.2, "6fbf7f")) },
    berry_tart = { path("M5 36l6 16q21 9 42 0l6-16z", "eebb78"), d.line("M16 44l2 8M27 46l1 8M37 46l-1 8M48 44l-2 8", "cf9458", 2),
        oval(32, 35, 27, 10, "ffe9a0"), dollop(19, 32), dollop(45, 32),
        path("M32 10q11 12 9 20q-2 5-9 5t-9-5q-2-8 9-20z", "f0687c"), dots({ 32, 20, 28, 27, 36, 27 }, 1.2, "fff0b0"),
        dollop(13, 40), dollop(51, 40), dollop(32, 45), discs({ 22, 39, 42, 39 }, 3.6, "8a9be8") },
    latte = { oval(32, 52, 28, 7, "ffe27a"), path("M50 30q12-1 10 9t-12 8", "86d5c5"), d.bare(path("M50 34q6 0 5 5t-7 5", "fff0dc")),
        path("M8 26q1 24 24 26q23-2 24-26z", "86d5c5"), oval(32, 26, 24, 8, "c98a5c"), d.bare(oval(32, 26, 19, 6, "fff3e0")),
        d.bare(path("M32 31q-9-4-6-7q3-2 6 1q3-3 6-1q3 3-6 7z", "c98a5c")) },
})
