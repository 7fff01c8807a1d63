-- A shirt for each way of colouring one.
local SHIRT = "M23 10q9 8 18 0l18 11l-6 12l-7-3v24H18V30l-7 3l-6-12z"

local function shirt(fill, defs)
    return ([[<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64"><defs>%s</defs>
        <path d="%s" fill="%s" stroke="#6b4a6e" stroke-width="2.4" stroke-linejoin="round"/></svg>]]):format(defs or "", SHIRT, fill)
end

return {
    plain = shirt "#86d5c5",
    gradient = shirt("url(#fade)", [[<linearGradient id="fade" x2="0" y2="1"><stop offset=".15" stop-color="#ffe27a"/>
        <stop offset=".55" stop-color="#ff9db8"/><stop offset="1" stop-color="#b79af0"/></linearGradient>]]),
    pattern = shirt("url(#dots)", [[<pattern id="dots" width="14" height="14" patternUnits="userSpaceOnUse">
        <rect width="14" height="14" fill="#c9b0f0"/><g fill="#fff8ee"><circle cx="4" cy="3.5" r="2.6"/>
        <circle cx="11" cy="10.5" r="2.6"/></g></pattern>]]),
}
