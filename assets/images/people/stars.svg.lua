-- The grade of a dish that was sold.
local function star(fill, edge)
    return ([[<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
        <path d="M64 14 79 46 114 51 88 75 95 110 64 93 33 110 40 75 14 51 49 46Z" fill="#%s" stroke="#%s" stroke-width="9" stroke-linejoin="round"/>
        <path d="M48 57 56 55 60 45" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/></svg>]]):format(fill, edge)
end

return {
    star_gold = star("ffe27a", "d9a033"),
    star_silver = star("e3e8f5", "98a1bf"),
    star_bronze = star("eab088", "b3724a"),
    star_plain = star("fff0dc", "dcc5b0"),
}
