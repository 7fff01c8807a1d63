-- The logo and the loading screen's cat.

local function svg(width, height, view, body)
    return ([[<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s"
        stroke-linecap="round" stroke-linejoin="round">%s</svg>]]):format(width, height, view, body)
end

-- The name as round strokes; the last letter is a cat's face.
local NAME = "M70 250V125L125 205L180 125V250 M238 182V250 M290 250V182M290 212Q298 178 328 182 " ..
    "M372 211H452C456 148 368 146 368 210C368 258 420 264 446 248 M498 122V232Q498 250 512 250"
local FACE = "M556 196L552 128L600 160Q618 156 636 160L684 128L680 196C700 240 668 266 618 266C568 266 536 240 556 196Z"

local function logo_layer(colour, grow, drop)
    return ([[<g transform="translate(0 %d)" stroke="%s"><path d="%s" fill="none" stroke-width="%d"/>
        <path d="%s" fill="%s" stroke-width="%d"/><circle cx="238" cy="132" r="16" fill="%s" stroke-width="%d"/></g>]])
        :format(drop, colour, NAME, 26 + grow, FACE, colour, 6 + grow, colour, 6 + grow)
end

local logo = svg(1080, 540, "15 20 720 360",
    '<g opacity=".3">' .. logo_layer("#5a3a78", 40, 12) .. "</g>" .. logo_layer("#fffcf6", 40, 0) ..
    logo_layer("#b04f74", 12, 2) .. logo_layer("#f58fab", 0, 0) .. [[
    <path d="]] .. FACE .. [[" fill="#fff0dc" stroke="#fff0dc" stroke-width="6"/>
    <path d="M566 150L568 180L590 166ZM670 150L668 180L646 166Z" fill="#ffb7d0" stroke="#ffb7d0" stroke-width="5"/>
    <g fill="#3a2b3f"><ellipse cx="588" cy="214" rx="9" ry="11"/><ellipse cx="648" cy="214" rx="9" ry="11"/></g>
    <g fill="#fff"><circle cx="591" cy="210" r="3.5"/><circle cx="651" cy="210" r="3.5"/></g>
    <g fill="#ffb7d0"><ellipse cx="572" cy="234" rx="11" ry="7"/><ellipse cx="664" cy="234" rx="11" ry="7"/></g>
    <path d="M602 232Q610 242 618 230Q626 242 634 232" fill="none" stroke="#3a2b3f" stroke-width="4"/>
    <path d="M613 224H623L618 230Z" fill="#e97f98" stroke="#e97f98" stroke-width="3"/>
    <circle cx="238" cy="132" r="19" fill="#ffe27a"/>
    <path d="M64 150V128M284 196V184M492 146V124M372 184Q382 164 400 160" fill="none" stroke="#ffd3e0" stroke-width="8"/>]])

local function zed(x, y, size)
    return ([[<path d="M%d %dh%dl-%d %dh%d" fill="none" stroke="#8f74c9" stroke-width="7"/>]])
        :format(x, y, size, size, size, size)
end

local function sleepy_cat(breath)
    return svg(800, 600, "0 0 400 300", [[
        <ellipse cx="200" cy="268" rx="170" ry="18" fill="#cdb8ee"/>
        <rect x="36" y="206" width="328" height="60" rx="30" fill="#86d5c5" stroke="#4aa596" stroke-width="5"/>
        <path d="M70 246H330" stroke="#d5f5ec" stroke-width="5" stroke-dasharray="2 16"/>
        <g fill="#ffbe78" stroke="#c9763c" stroke-width="5">
        <path d="M130 226C110 ]] .. 104 - 10 * breath .. " 320 " .. 80 - 14 * breath .. [[ 330 190Q330 228 290 228Z"/>
        <path d="M232 ]] .. 128 - 9 * breath .. "q8 14 2 28M264 " .. 132 - 8 * breath .. "q4 14-4 26M294 " .. 146 - 5 * breath .. [[q0 12-10 20"
            fill="none" stroke="#ef9a52" stroke-width="9"/>
        <path d="M326 200C336 246 250 246 216 ]] .. 234 - 4 * breath .. [[C200 226 208 208 226 212C260 220 300 220 308 198"/>
        <path d="M76 168L72 106L116 132Q134 128 152 132L196 106L192 168C208 208 180 230 134 230C88 230 60 208 76 168Z"/>
        <ellipse cx="100" cy="228" rx="21" ry="12" fill="#fff6ea"/><ellipse cx="166" cy="228" rx="21" ry="12" fill="#fff6ea"/></g>
        <path d="M84 124L86 150L105 138ZM184 124L182 150L163 138Z" fill="#ffb7d0"/>
        <path d="M122 140v12M134 138v16M146 140v12" stroke="#ef9a52" stroke-width="6"/>
        <path d="M94 182q11 11 22 0M152 182q11 11 22 0M122 200q6 8 12-1q6 9 12 1" fill="none" stroke="#3a2b3f" stroke-width="4"/>
        <path d="M129 192h10l-5 6z" fill="#e97f98" stroke="#e97f98" stroke-width="2"/>
        <g fill="#ff9fae"><ellipse cx="90" cy="200" rx="10" ry="6"/><ellipse cx="178" cy="200" rx="10" ry="6"/></g>]] ..
        zed(206, 74, 16) .. (breath == 1 and zed(240, 34, 26) or ""))
end

return {logo = logo, sleepy_cat_0 = sleepy_cat(0), sleepy_cat_1 = sleepy_cat(1)}
