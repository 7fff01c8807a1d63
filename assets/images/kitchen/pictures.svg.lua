local d = require "images/lib/doodle"

local STAR = "M32 5l8.500 16.500l18.500 3l-13.200 13.200l3 18.500L32 47.800l-16.800 8.400l3-18.500L5 24.500l18.500-3z"

local function medal(fill)
    return { d.path(STAR, fill), d.dots({ 26, 32, 38, 32 }, 2, "6b4a6e"), d.line("M29 36.500q3 3 6 0", "6b4a6e", 2),
        d.dots({ 22, 36.5, 42, 36.5 }, 2.4, "ffa9b0") }
end

local pictures = d.sheet(192, {
    gold = medal "ffd84f",
    silver = medal "dfe6f5",
    bronze = medal "e0a070",
    none = { '<g stroke="#d9c5c0" stroke-dasharray="4 5">', d.path(STAR, "f7ece2"), "</g>" },
    pointer = { d.path("M14 12h36q6 0 3 6L36 54q-4 6-8 0L11 18q-3-6 3-6z", "e97f98") },
    whisk = { d.path("M27 37q-17-25 3-31q24-2 7 31zM30 37q-6-22 2-31q8 9 2 31", "ffffff"), d.slab(27, 36, 10, 23, 4, "ffb7d0") },
    flame = { d.path("M32 5q3 13 14 22q10 12 4 22q-6 10-18 10T14 49q-5-10 4-21q3 5 6 6q-1-16 8-29z", "ffa552"),
        d.bare(d.path("M32 33q11 11 8 17q-3 5-8 5t-8-5q-3-6 8-17z", "ffe27a")) },
    oven = { d.path("M9 26L8 7l15 9h18l15-9l-1 19v24q0 7-7 7H16q-7 0-7-7z", "ffb7d0"), d.path("M18 50V40q0-10 14-10t14 10v10z", "ffa552"),
        d.dots({ 23, 24, 41, 24 }, 2.2, "6b4a6e") },
})

-- The instruction paper, whose foot is torn off by its shader.
pictures.paper = [[<svg xmlns="http://www.w3.org/2000/svg" width="540" height="720">
<rect x="6" y="18" width="532" height="720" rx="22" fill="#5a3a78" opacity=".2"/>
<rect x="2" y="14" width="530" height="720" rx="22" fill="#fffcf6" stroke="#f5ddc2" stroke-width="4"/>
<path d="M30 92h474" stroke="#ffb7d0" stroke-width="5" stroke-linecap="round" stroke-dasharray="1 14"/>
<rect x="200" y="3" width="140" height="28" rx="5" fill="#86d5c5" opacity=".85" transform="rotate(-2 270 16)"/></svg>]]

return pictures
